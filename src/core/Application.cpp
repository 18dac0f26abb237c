#include "core/Application.h"

#include <algorithm>

#include "core/CourtNumbering.h"
#include "core/HelpTexts.h"
#include "core/PuljeDef.h"
#include "core/SameClubCheck.h"
#include "platform/Desktop.h"
#include "schedule/ResultCheck.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;

Application::Application(Desktop& desktopRef)
    : desktop(desktopRef),
      deltager(settings, desktopRef),
      process(settings, tilmelding, deltager, desktopRef),
      fordelKey(settings),
      skema(settings, deltager, desktopRef),
      trmWrite(settings, tilmelding, deltager, kampNr, desktopRef),
      trmRead(*this),
      trmFiles(*this),
      Form_AutoIncrWr_Trm(*this) {}

void Application::FormActivate(const std::filesystem::path& programArgument) {
  if (activated_) return;
  activated_ = true;
  config.Load(configLocation, settings);
  settings.RadioGroup_StaevneFormat = static_cast<int>(StaevneFormat::Par);
  settings.activeTab = Tab::Indstillinger;
  deltager.setupHeader(true);
  tilmelding.setupHeader(settings.type());
  tilmelding.showColumns(settings.type(), settings.CheckBox_Debug);
  RadioGroup_PuljePreloadClick(0);
  if (!programArgument.empty()) trmFiles.load(programArgument);
}

bool Application::FormCloseQuery() {
  if (const WriteResult saved = config.Save(); !saved) reportWriteFailure(desktop, config.configFile, saved);
  return confirmDiscardChanges();
}

bool Application::confirmDiscardChanges() {
  if (!deltager.unsavedChanges) return true;
  return desktop.messageBox(
             " Der udført ændringer; som ikke er gemt! \r\n\r\n"
             " Klik på OK hvis du IKKE vil gemme ændringerne. \r\n"
             " Klik på Annuller, hvis du vil vende tilbage og gemme i en TRM-fil."_cp,
             "Der er udført ændringer! "_cp, Buttons::OkCancel) == Answer::Ok;
}

void Application::clearTournament() {
  deltager.counters = {};
  settings.Edit_AntalDeltagere.clear();
  settings.Edit_Puljer.clear();
  settings.Edit_Baner.clear();
  settings.Edit_Kampe.clear();
  settings.Edit_Klubber.clear();
  settings.Edit_Mangler.clear();
  tilmelding.reset(settings);
  tilmelding.setupHeader(settings.type());
  tilmelding.showColumns(settings.type(), settings.CheckBox_Debug);
  deltager.clear();
  deltager.matchNumbersExist = false;
  kampNr.reset();
  settings.KampNrGenerateTime.clear();
  settings.liveScoreScreenPicts = {};
  settings.CheckBox_NewRaekkeNames = false;
  settings.enabled.Memo_PuljeDef = true;
  settings.enabled.RadioGroup_PuljePreload = true;
  settings.enabled.RadioGroup_StaevneFormat = true;
  settings.enabled.CheckBox_Random = true;
  settings.CheckBox_ExportNames = false;
  deltager.unsavedChanges = false;
  tilmelding.setReadButtonFace(settings);
}

void Application::Button_ClearAllClick() {
  if (!confirmDiscardChanges()) return;
  clearTournament();
}

void Application::RadioGroup_StaevneFormatClick(int index) {
  if (!settings.enabled.RadioGroup_StaevneFormat || !isValidStaevneFormat(index)) return;
  settings.RadioGroup_StaevneFormat = index;
  const StaevneFormat type = settings.type();
  settings.GroupBox_Hold_IndlKampe_Visible = typeInfo(type).showsIndledendeKampe;
  if (!settings.fordelingsKeyClicked) settings.Edit_FordelingsKey = typeInfo(type).distributionKeyDefault;
  tilmelding.setupHeader(type);
  tilmelding.showColumns(type, settings.CheckBox_Debug);
  deltager.setupHeader(true);
}

void Application::RadioGroup_PuljePreloadClick(int index) {
  if (!settings.enabled.RadioGroup_PuljePreload || index < 0 || index >= kPresetCount) return;
  settings.RadioGroup_PuljePreload = index;
  settings.Memo_PuljeDef = presetText(index);
}

void Application::Edit_FordelingsKeyClick() {
  settings.fordelingsKeyClicked = true;
}

void Application::Edit_FordelingsKeyChange(const std::string& text) {
  settings.Edit_FordelingsKey = text;
}

void Application::CheckBox_DebugClick(bool on) {
  settings.CheckBox_Debug = on;
  tilmelding.showColumns(settings.type(), on);
  deltager.setupHeader(false);
}

void Application::RadioButton_CountUpMouseUp() {
  settings.RadioButton_CountUp = true;
  courtSettingsChanged(deltager);
}

void Application::RadioButton_CountDownMouseUp() {
  settings.RadioButton_CountUp = false;
  courtSettingsChanged(deltager);
}

void Application::CheckBox_BaneInfoLockedClick(bool on) {
  settings.CheckBox_BaneInfoLocked = on;
  courtSettingsChanged(deltager);
}

void Application::showHelp(int topic) {
  desktop.showInformation("Hjælpetekst"_cp, helpText(topic));
}

void Application::StringGrid_TilmeldingMouseDown(int row, int col) {
  tilmelding.selectCell(row, col, settings);
}

void Application::Button_EditRaekkeClick() {
  tilmelding.editMarkedLine(settings, desktop);
}

void Application::Button_RykRaekkeOpClick() {
  if (settings.enabled.Button_RykRaekkeOp) tilmelding.moveMarkedLine(true, settings);
}

void Application::Button_RykRaekkeNedClick() {
  if (settings.enabled.Button_RykRaekkeNed) tilmelding.moveMarkedLine(false, settings);
}

void Application::Button_Check_DoubleKlub_MatchClick() {
  checkSameClub(deltager, desktop, false);
}

// --- Schedule tab ---

void Application::TabSheet_SkemaShow() {
  skema.buildTabs();
  const int pools = skema.poolCount();
  if (pools == 0) return;
  skema.loadPool(std::clamp(settings.TabControl_Skema_TabIndex, 0, pools - 1));
}

void Application::TabSheet_SkemaHide() {
  skema.leave();
}

void Application::TabControl_SkemaChange(int index) {
  skema.storePool();
  skema.loadPool(index);
}

void Application::Button_NextPuljeClick() {
  skema.storePool();
  skema.loadPool(std::min(skema.poolIndex() + 1, skema.poolCount() - 1));
}

void Application::Button_PrevPuljeClick() {
  skema.storePool();
  skema.loadPool(std::max(skema.poolIndex() - 1, 0));
}

bool Application::StringGrid_SkemaSelectCell(int col, int row) {
  return skema.selectCell(col, row);
}

bool Application::StringGrid_SkemaKeyDown(GridKey key) {
  return skema.keyDown(key);
}

void Application::StringGrid_SkemaKeyUp() {
  skema.keyUp();
}

void Application::StringGrid_SkemaKeyPress(GridKey key, std::string_view typed) {
  skema.keyPress(key, typed);
}

void Application::StringGrid_SkemaSetEditText(const std::string& text) {
  skema.setEditText(text);
}

void Application::StringGrid_SkemaClick() {
  skema.recalculate();
}

void Application::CheckBox_ShowResultColumnClick(bool on) {
  settings.CheckBox_ShowResultColumn = on;
  skema.recalculate();
}

void Application::CheckBox_ImportResultClick(bool on) {
  skema.importResultChanged(on);
}

void Application::CheckBox_AutoTransfer_ResultClick(bool on) {
  skema.autoTransferChanged(on);
}

void Application::Edit_WinnerInfoChange(const std::string& text) {
  settings.Edit_WinnerInfo = text;
}

void Application::Button_CheckPuljeResultClick() {
  checkResults(deltager, desktop, false);
}

}  // namespace turnova

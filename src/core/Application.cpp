#include "core/Application.h"

#include <algorithm>

#include "core/CourtNumbering.h"
#include "core/HelpTexts.h"
#include "core/PuljeDef.h"
#include "core/SameClubCheck.h"
#include "platform/Desktop.h"
#include "schedule/ResultCheck.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;

Application::Application(Desktop& desktopRef)
    : desktop(desktopRef),
      deltager(settings, desktopRef),
      process(settings, tilmelding, deltager, desktopRef),
      fordelKey(settings),
      skema(settings, deltager, desktopRef),
      trmWrite(settings, tilmelding, deltager, kampNr, desktopRef),
      trmRead(settings, tilmelding, deltager, kampNr, logo, config, desktopRef,
              [this] { clearTournament(); }),
      trmFiles(*this),
      Form_AutoIncrWr_Trm(*this) {}

void Application::FormActivate(const std::filesystem::path& programArgument) {
  if (activated_) return;
  activated_ = true;
  // The logo choice is offered only when the program has its configuration.
  if (config.Load(configLocation, settings)) logo.scanFolder(config.programFolder);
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
  kampNrEntry.reset();
  settings.TabSheet_KampNummer_Visible = false;
  settings.KampNrGenerateTime.clear();
  settings.liveScoreScreenPicts = {};
  settings.CheckBox_NewRaekkeNames = false;
  settings.enabled.Memo_PuljeDef = true;
  settings.enabled.RadioGroup_PuljePreload = true;
  settings.enabled.RadioGroup_StaevneFormat = true;
  settings.enabled.CheckBox_Random = true;
  settings.CheckBox_ExportNames = false;
  printFane.reset();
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

void Application::PageControl1Change(Tab leaving, Tab entering) {
  if (leaving == entering) return;
  if (leaving == Tab::Skema) TabSheet_SkemaHide();
  if (leaving == Tab::KampNummer) TabSheet_KampNummerHide();
  if ((leaving == Tab::Deltagerliste || entering == Tab::Print) && tilmelding.numberOfLines() > 0) {
    deltager.counters.missing = deltager.countMissingNameFields();
    deltager.refreshCounters();
  }
  settings.activeTab = entering;
  Form_Rediger.pageChanged(entering);
  if (entering == Tab::Skema) TabSheet_SkemaShow();
  if (entering == Tab::KampNummer) TabSheet_KampNummerShow();
}

void Application::Button_Show_Installation_FolderClick() {
  if (configLocation.programFolder.empty() || !desktop.openPath(configLocation.programFolder)) {
    desktop.showMessage("  Mappen kunne ikke åbnes! "_cp);
  }
}

void Application::Button_NoHeaderLimitClick() {
  desktop.showInformation(
      "Information",
      "Overskriften (stævnets navn, sted og dato med logo) fylder en del af siden.\r\n\r\n"
      "Store puljer kan kun få plads på ét ark, når overskriften udelades. Skriv i feltet den "
      "puljestørrelse, hvorfra overskriften skal udelades: med 10 får puljer med 9 eller færre "
      "deltagere en overskrift, større puljer ingen.\r\n"
      "For holdturnering tæller antallet af hold. 0 udelader overskriften på alle skemaer."_cp);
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

// --- Match numbers ---

void Application::matchNumbersChanged() {
  const bool numbers = kampNr.exist();
  settings.CheckBox_KampSkemaNo = numbers;
  settings.CheckBox_KampSkemaNo_Enabled = numbers;
  settings.CheckBox_AllPlayers_Visible = numbers && !isSingleEntry(settings.type());
}

void Application::Button_DanAlleKampNumreClick() {
  skema.storePool();
  if (kampNr.generateAll(deltager, C_Kamp_Nr::keysOf(fordelKey), desktop)) matchNumbersChanged();
}

void Application::Dan_ChangedPulje_KampNumreClick() {
  skema.storePool();
  if (kampNr.generateChanged(deltager, C_Kamp_Nr::keysOf(fordelKey), desktop)) matchNumbersChanged();
}

void Application::Button_ClearKampNumreClick() {
  kampNr.clearAll(deltager, desktop);
  kampNrEntry.reset();
  matchNumbersChanged();
}

void Application::Button_ClearAktivePuljeKampNumreClick() {
  const int first = skema.poolLoaded() ? skema.poolFirstRow()
                                       : deltager.poolStartOfPoolNumber(settings.TabControl_Skema_TabIndex);
  if (first >= deltager.rowCount()) return;
  kampNr.clearPool(deltager, first);
  matchNumbersChanged();
}

void Application::TabSheet_KampNummerShow() {
  settings.activeTab = Tab::KampNummer;
  kampNrEntry.enter();
}

void Application::TabSheet_KampNummerHide() {
  kampNrEntry.leave();
}

void Application::Edit_ActiveKampNrKeyUp(const std::string& text) {
  settings.Edit_ActiveKampNr = text;
  kampNrEntry.show();
}

void Application::Edit_Points_AKeyUp(const std::string& text) {
  settings.Edit_Points_A = text;
  kampNrEntry.registerSide(true);
}

void Application::Edit_Points_BKeyUp(const std::string& text) {
  settings.Edit_Points_B = text;
  kampNrEntry.registerSide(false);
}

void Application::Button_ShowSkemaClick() {
  const C_Kamp_Nr::Slot& slot = kampNr.slot(kampNrEntry.activeSlot());
  const int ordinal = C_Kamp_Nr::poolOrdinal(deltager, slot.poolId);
  if (!slot.inUse() || ordinal < 0) return;
  kampNrEntry.leave();
  settings.activeTab = Tab::Skema;
  settings.TabControl_Skema_TabIndex = ordinal;
  skema.buildTabs();
  if (!skema.loadPool(ordinal)) return;
  skema.selectCell(skema.firstOpponentColumn() + slot.entryB, slot.entryA + 2);
}

void Application::Button_ShowKampNrClick() {
  const auto match = skema.currentMatch();
  if (!match) {
    desktop.messageBox("Der er ikke markeret en kamp i skemaet", "Kamp ikke markeret", Buttons::Ok);
    return;
  }
  const int found = kampNr.lookup(deltager, skema.poolFirstRow(), match->first, match->second);
  if (found == C_Kamp_Nr::kNotFound) {
    desktop.showMessage(
        "Kamp nummeret er ikke fundet!\r\nNummeret findes ikke i fordelingsnøglen;\r\n er der tale om en "
        "indledende kamp ?"_cp);
  } else {
    settings.Edit_ActiveKampNr = text::intToStr(found + C_Kamp_Nr::kNumberOffset);
  }
  skema.storePool();
  TabSheet_KampNummerShow();
}

// --- Editing ---

bool Application::StringGrid_DeltagerMouseDown(int row, int col, bool rightButton) {
  if (rightButton) {
    editing.cancelDrag();
    Form_Rediger.show();
    return false;
  }
  return editing.mouseDown(row, col);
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

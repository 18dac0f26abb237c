/*
 * Handles the main window's own events and ties the other controllers together through Services.
 * The first activation loads the configuration and logos, sets up the registration headers and
 * preset, offers any crash recovery through Autosave and FilesController, and then announces the
 * fresh state on the change signal. Closing and clearing first ask through confirmDiscardChanges
 * and then end the autosave. clearTournament resets each part of the tournament and sends
 * TournamentCleared last, after the other change notices.
 */
#include "control/MainWindowController.h"

#include "control/FilesController.h"
#include "control/MatchNumberController.h"
#include "control/ParticipantsController.h"
#include "control/ScheduleController.h"
#include "control/SettingsController.h"
#include "core/C_Deltager.h"
#include "core/C_Tilmelding.h"
#include "core/HelpTexts.h"
#include "core/UnsavedChanges.h"
#include "html/C_Logo.h"
#include "html/C_Print_Fane.h"
#include "platform/Desktop.h"
#include "schedule/C_Kamp_Nr.h"
#include "schedule/MatchNumberEntry.h"
#include "storage/AtomicWrite.h"
#include "storage/Autosave.h"
#include "storage/C_Config.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;

void MainWindowController::FormActivate(const std::filesystem::path& programArgument) {
  // Activation events can repeat, and only the first one does the setup.
  if (activated_) return;
  activated_ = true;
  Settings& settings = s_.settings;
  // The logo choice is offered when the program has its configuration, and at
  // the very first start when the default logo came with the program: the
  // first printout then carries it and nothing is reported.
  if (s_.config.Load(s_.configLocation, settings)) {
    s_.logo.scanFolders(s_.config.logoFolders());
  } else if (!s_.config.findLogo(C_Config::kDefaultLogo).empty()) {
    s_.logo.setName(C_Config::kDefaultLogo);
    s_.logo.scanFolders(s_.config.logoFolders());
  }
  // The format is set after the configuration load, so it overrides whatever that load put in
  // settings.
  settings.RadioGroup_StaevneFormat = static_cast<int>(StaevneFormat::Par);
  s_.window.activeTab = Tab::Indstillinger;
  s_.deltager.setupHeader(true);
  s_.tilmelding.setupHeader(settings.type());
  s_.tilmelding.showColumns(settings.type(), settings.CheckBox_Debug);
  s_.settingsController.RadioGroup_PuljePreloadClick(0);
  const bool recovered = offerRecovery();
  // A recovery that was opened takes the place of the file named on the command line, which is
  // then not loaded.
  if (!recovered && !programArgument.empty()) s_.files.load(programArgument);
  // These notices are sent whether or not anything was loaded, so every listener fills itself from
  // the current state.
  s_.changes.notify({Change::TableReset});
  s_.changes.notify({Change::Registration});
  s_.changes.notify({Change::SettingsChanged});
}

bool MainWindowController::offerRecovery() {
  Autosave& autosave = s_.autosave;
  if (!autosave.active()) return false;
  autosave.pruneKept();
  namespace fs = std::filesystem;
  for (const RecoveryFile& recovery : autosave.pendingRecoveries()) {
    std::error_code error;
    // Saved after its last autosave (by another Turnova, say): nothing to recover,
    // but nothing is thrown away either.
    if (!recovery.tournamentFile.empty() && fs::exists(recovery.tournamentFile, error) &&
        fs::last_write_time(recovery.tournamentFile, error) >= fs::last_write_time(recovery.file, error)) {
      autosave.moveAside(recovery.file);
      continue;
    }
    const Answer answer = s_.desktop.messageBox(
        "Turnova blev ikke lukket normalt. Der findes en automatisk gemt udgave af stævnet \""_cp +
            recovery.name + "\" fra "_cp + danishTimeText(recovery.time) +
            " med ændringer, der ikke er gemt. Vil du åbne den?"_cp,
        "Automatisk gemt stævne"_cp, Buttons::YesNo);
    // Any answer other than Yes moves the copy aside, and the next recovery is offered.
    if (answer != Answer::Yes) {
      autosave.moveAside(recovery.file);
      continue;
    }
    // The first recovery that loads ends the offer; any later ones in the list are not asked
    // about.
    if (s_.files.load(recovery.file)) {
      s_.files.adoptRecovered(recovery.tournamentFile);
      return true;
    }
    const auto kept = autosave.moveAside(recovery.file);
    // When moveAside returns no new path, the message names the original file.
    s_.desktop.showMessage("Den automatisk gemte udgave kunne ikke læses. Filen er bevaret som \""_cp +
                           pathText(kept.value_or(recovery.file)) + "\".");
  }
  return false;
}

bool MainWindowController::openKept(const std::filesystem::path& keptFile) {
  // The recovery data is read before loading, so the file the copy belongs to is known for
  // adoptRecovered.
  const RecoveryFile kept = readRecoveryFile(keptFile);
  if (!s_.files.load(keptFile)) return false;
  s_.files.adoptRecovered(kept.tournamentFile);
  return true;
}

bool MainWindowController::FormCloseQuery() {
  // The configuration is written before the question, so it is saved even when the close is then
  // cancelled.
  if (const WriteResult saved = s_.config.Save(); !saved)
    reportWriteFailure(s_.desktop, s_.config.configFile, saved);
  // Captured before the question, because only a close that gives up unsaved changes keeps a copy
  // aside; the autosave is discarded either way.
  const bool givingUp = s_.deltager.unsavedChanges;
  if (!confirmDiscardChanges(s_.deltager, s_.desktop)) return false;
  if (givingUp) s_.autosave.keepAside();
  s_.autosave.discard();
  return true;
}

void MainWindowController::clearTournament() {
  Settings& settings = s_.settings;
  s_.deltager.counters = {};
  s_.deltager.shownCounters = {};
  s_.tilmelding.reset();
  s_.tilmelding.setupHeader(settings.type());
  s_.tilmelding.showColumns(settings.type(), settings.CheckBox_Debug);
  s_.participants.closeWindows();
  s_.schedule.newTournament();
  s_.deltager.clear();
  s_.kampNr.reset();
  s_.matchNumberEntry.reset();
  settings.KampNrGenerateTime.clear();
  settings.liveScoreScreenPicts = {};
  settings.CheckBox_NewRaekkeNames = false;
  s_.window.enabled.Memo_PuljeDef = true;
  s_.window.enabled.RadioGroup_PuljePreload = true;
  s_.window.enabled.RadioGroup_StaevneFormat = true;
  s_.window.enabled.CheckBox_Random = true;
  s_.window.Form_Progress_Visible = false;
  settings.CheckBox_ExportNames = false;
  s_.printFane.reset();
  // The changed flag is cleared before the notices, so listeners see a tournament with nothing
  // unsaved.
  s_.deltager.unsavedChanges = false;
  s_.files.resetSaveState();
  s_.tilmelding.setReadButtonFace(s_.window);
  s_.changes.notify({Change::TableReset});
  s_.changes.notify({Change::Registration});
  s_.changes.notify({Change::MatchNumbers});
  s_.changes.notify({Change::SettingsChanged});
  // TournamentCleared is sent last, once every other part has already been reset.
  s_.changes.notify({Change::TournamentCleared});
}

void MainWindowController::Button_ClearAllClick() {
  if (!confirmDiscardChanges(s_.deltager, s_.desktop)) return;
  clearTournament();
  // The autosave is discarded only after the tournament has been cleared.
  s_.autosave.discard();
}

void MainWindowController::PageControl1Change(Tab leaving, Tab entering) {
  if (leaving == entering) return;
  // Leave handlers run before activeTab changes and show handlers after it, so each sees the tab
  // it belongs to as the current one.
  if (leaving == Tab::Skema) s_.schedule.TabSheet_SkemaHide();
  if (leaving == Tab::KampNummer) s_.matchNumbers.TabSheet_KampNummerHide();
  // The counters are recounted only when the registration has lines.
  if ((leaving == Tab::Deltagerliste || entering == Tab::Print) && s_.tilmelding.numberOfLines() > 0) {
    s_.deltager.counters.missing = s_.deltager.countMissingNameFields();
    s_.deltager.refreshCounters();
  }
  s_.window.activeTab = entering;
  s_.participants.Form_Rediger.pageChanged(entering);
  if (entering == Tab::Skema) s_.schedule.TabSheet_SkemaShow();
  if (entering == Tab::KampNummer) s_.matchNumbers.TabSheet_KampNummerShow();
}

void MainWindowController::Button_Show_Installation_FolderClick() {
  if (s_.configLocation.programFolder.empty() || !s_.desktop.openPath(s_.configLocation.programFolder)) {
    s_.desktop.showMessage("  Mappen kunne ikke åbnes! "_cp);
  }
}

void MainWindowController::showHelp(int topic) {
  turnova::showHelp(s_.desktop, topic);
}

}  // namespace turnova

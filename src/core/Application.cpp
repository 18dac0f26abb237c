/*
 * Builds one instance of every service and controller of a tournament in the initializer list,
 * handing each the shared objects it needs by reference, then wires the callbacks that cross
 * between them. C++ builds the members in the order Application.h declares them, not the order of
 * this list. The constructor body then connects the participant table to the match numbers and to
 * the change signal, and connects the files controller's save events to the autosave.
 */
#include "core/Application.h"

namespace turnova {

// The lambdas given to trmRead, registration and autosave capture this and reach mainWindow and
// files, which are built later. They therefore only work once this constructor has finished.
Application::Application(Desktop& desktopRef)
    : desktop(desktopRef),
      deltager(settings, desktopRef),
      process(settings, window, tilmelding, deltager, desktopRef, changes),
      fordelKey(settings),
      skema(settings, deltager, desktopRef, changes),
      matchNumberEntry(settings, deltager, kampNr, desktopRef),
      editing(settings, deltager, kampNr, skema, desktopRef, changes),
      trmWrite(settings, tilmelding, deltager, kampNr, desktopRef),
      logo(settings, desktopRef),
      trmRead(settings, window, tilmelding, deltager, kampNr, logo, config, desktopRef,
              [this] { clearTournament(); }),
      htmlOutput(desktopRef, config, logo),
      printSkema(settings, deltager, fordelKey, htmlOutput, desktopRef),
      printFane(settings, deltager, printSkema, config, desktopRef),
      winnerList(settings, deltager, htmlOutput, desktopRef),
      printCheckIn(settings, deltager, htmlOutput, desktopRef),
      printPuljeOversigt(settings, deltager, htmlOutput, desktopRef),
      printFdlKey(settings, deltager, fordelKey, htmlOutput, desktopRef),
      printKampNr(settings, deltager, kampNr, htmlOutput, desktopRef),
      printKampSkema(settings, deltager, fordelKey, kampNr, htmlOutput, desktopRef),
      printQrCode(settings, htmlOutput),
      formatConvert(tilmelding, deltager, kampNr, desktopRef),
      liveScore(settings, deltager, config, desktopRef, changes),
      liveShare(settings, deltager, liveScore, desktopRef, changes),
      settingsController(settings, window, tilmelding, deltager, changes),
      registration(settings, window, tilmelding, process, desktopRef, changes,
                   [this] { files.resetSaveState(); }),
      participants(settings, window, deltager, editing, desktopRef),
      schedule(deltager, skema, desktopRef),
      matchNumbers({settings, window, deltager, kampNr, matchNumberEntry, fordelKey, skema, schedule,
                    desktopRef, changes}),
      files({settings, window, tilmelding, deltager, kampNr, fordelKey, config, trmWrite, trmRead, desktopRef,
             changes}),
      printing({settings, settingsController, printFane, winnerList, htmlOutput, logo, kampNr, schedule,
                desktopRef, printCheckIn, printPuljeOversigt, printFdlKey, printKampNr, printKampSkema}),
      Form_Progress(deltager, window),
      autosave({deltager, trmWrite, desktopRef, changes}, [this] { return files.tournamentFile(); }),
      mainWindow({settings, window, tilmelding, deltager, kampNr, matchNumberEntry, config, configLocation,
                  logo, printFane, desktopRef, changes, settingsController, files, schedule, matchNumbers,
                  participants, autosave}),
      exports(
          {settings, window, deltager, skema, kampNr, matchNumberEntry, formatConvert, desktopRef, changes}),
      Form_LiveScore_Ctrl(settings, deltager, liveScore, liveShare, printQrCode, config, desktopRef,
                          changes) {
  // The table asks kampNr each time rather than holding it, so C_Deltager needs no match-number
  // type. Until this line, matchNumbersExist() answers false.
  deltager.setMatchNumbersQuery([this] { return kampNr.exist(); });
  // Every pool change and recomputed standing reaches the listeners, whoever made it.
  deltager.attach(changes);
  // After a save, the autosave copy is dropped. When unsaved changes are given up, it is kept
  // aside instead of being dropped.
  files.onSaved = [this] { autosave.discard(); };
  files.onChangesGivenUp = [this] { autosave.keepAside(); };
}

}  // namespace turnova

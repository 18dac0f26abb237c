#pragma once

#include "control/ExportController.h"
#include "control/FilesController.h"
#include "control/LiveScorePanelModel.h"
#include "control/MainWindowController.h"
#include "control/MatchNumberController.h"
#include "control/ParticipantsController.h"
#include "control/PrintController.h"
#include "control/ProgressModel.h"
#include "control/RegistrationController.h"
#include "control/ScheduleController.h"
#include "control/SettingsController.h"
#include "core/C_Deltager.h"
#include "core/C_Process.h"
#include "core/C_Tilmelding.h"
#include "core/Settings.h"
#include "core/TableEditing.h"
#include "core/TournamentChange.h"
#include "core/WindowState.h"
#include "export/C_FormatConvert.h"
#include "html/C_Logo.h"
#include "html/C_Print_CheckIn.h"
#include "html/C_Print_Fane.h"
#include "html/C_Print_Fdl_Key.h"
#include "html/C_Print_KampNr.h"
#include "html/C_Print_KampSkema.h"
#include "html/C_Print_PuljeOversigt.h"
#include "html/C_Print_QrCode.h"
#include "html/C_Print_Skema.h"
#include "html/HtmlOutput.h"
#include "html/WinnerList.h"
#include "livescore/C_LiveScore.h"
#include "livescore/LiveShare.h"
#include "schedule/C_FordelKey.h"
#include "schedule/C_Kamp_Nr.h"
#include "schedule/C_Skema.h"
#include "schedule/MatchNumberEntry.h"
#include "storage/Autosave.h"
#include "storage/C_Config.h"
#include "storage/C_TRM_Read.h"
#include "storage/C_TRM_Write.h"

namespace turnova {

class Desktop;

// A running tournament: one instance of every service, made in the order of
// the day, and one controller per area of the window that answers its
// controls. The Qt window, the command-line tool and the tests each create
// one and drive it; nothing below it knows it.
class Application {
 public:
  explicit Application(Desktop& desktop);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // --- Services ---
  Desktop& desktop;
  ChangeSignal changes;
  Settings settings;
  WindowState window;
  C_Tilmelding tilmelding;
  C_Deltager deltager;  // owns StringGrid_Deltager
  C_Process process;
  C_FordelKey fordelKey;
  C_Skema skema;  // owns StringGrid_Skema
  C_Kamp_Nr kampNr;
  MatchNumberEntry matchNumberEntry;  // the "Kamp nummer" page
  TableEditing editing;
  C_Config config;
  // Set by the front end before the first activation: where the program
  // lives and the user's folders. Left empty, no configuration is read or written.
  ConfigLocation configLocation;
  C_TRM_Write trmWrite;
  C_Logo logo;
  C_TRM_Read trmRead;
  HtmlOutput htmlOutput;
  C_Print_Skema printSkema;
  C_Print_Fane printFane;
  WinnerList winnerList;
  C_Print_CheckIn printCheckIn;
  C_Print_PuljeOversigt printPuljeOversigt;
  C_Print_Fdl_Key printFdlKey;
  C_Print_KampNr printKampNr;
  C_Print_KampSkema printKampSkema;
  C_Print_QrCode printQrCode;
  C_FormatConvert formatConvert;
  C_LiveScore liveScore;
  LiveShare liveShare;  // "Del på netværket"; stops before the tournament it shows goes

  // --- Controllers ---
  SettingsController settingsController;
  RegistrationController registration;
  ParticipantsController participants;
  ScheduleController schedule;
  MatchNumberController matchNumbers;
  FilesController files;
  PrintController printing;
  ProgressModel Form_Progress;  // " Stævne fremdrift"
  // Given its folder by the front end (Autosave::start); off until then.
  Autosave autosave;
  MainWindowController mainWindow;
  ExportController exports;
  LiveScorePanelModel Form_LiveScore_Ctrl;  // "Live Score opsætning"

  // "Slet navne-indlæsning" without its question.
  void clearTournament() { mainWindow.clearTournament(); }
};

}  // namespace turnova

#pragma once

#include <filesystem>

#include "core/Settings.h"
#include "core/TournamentChange.h"
#include "core/WindowState.h"

namespace turnova {

class Autosave;
class C_Config;
class C_Deltager;
class C_Kamp_Nr;
class C_Logo;
class C_Print_Fane;
class C_Tilmelding;
class Desktop;
class FilesController;
class MatchNumberEntry;
class MatchNumberController;
class ParticipantsController;
class ScheduleController;
class SettingsController;
struct ConfigLocation;

// The main window's own events: the first activation, leaving the program,
// clearing the tournament and changing tabs.
class MainWindowController {
 public:
  struct Services {
    Settings& settings;
    WindowState& window;
    C_Tilmelding& tilmelding;
    C_Deltager& deltager;
    C_Kamp_Nr& kampNr;
    MatchNumberEntry& matchNumberEntry;
    C_Config& config;
    const ConfigLocation& configLocation;
    C_Logo& logo;
    C_Print_Fane& printFane;
    Desktop& desktop;
    ChangeSignal& changes;
    SettingsController& settingsController;
    FilesController& files;
    ScheduleController& schedule;
    MatchNumberController& matchNumbers;
    ParticipantsController& participants;
    Autosave& autosave;
  };
  explicit MainWindowController(const Services& services) : s_(services) {}

  // First activation of the main window: the configuration, default type,
  // the registration header and pool-size preset 0, then the TRM file the
  // program was started with, when there is one.
  void FormActivate(const std::filesystem::path& programArgument = {});
  // Leaving the program (window close, "Afslut program", the menu): writes
  // the configuration, then asks when something is unsaved. True to close;
  // unsaved changes left behind are kept aside for 14 days.
  bool FormCloseQuery();

  // "Slet navne-indlæsning" without its question: the whole tournament goes,
  // the settings stay.
  void clearTournament();
  // "Slet navne-indlæsning": asks first when something is unsaved.
  void Button_ClearAllClick();

  // The organiser leaves one tab and enters another (PageControl1Changing /
  // PageControl1Change): the shown pool is stored when "Skema" is left, the
  // counters are brought up to date when "Deltagerliste" is left or "Print"
  // entered, and the Skema page is filled when it is entered.
  void PageControl1Change(Tab leaving, Tab entering);
  // "Gendan automatisk gemt stævne…": opens a kept copy as a load does
  // (asking first when something is unsaved); it belongs to the file it was
  // autosaved from and stays unsaved. True when it was opened.
  bool openKept(const std::filesystem::path& keptFile);
  // "Åben Installations mappe".
  void Button_Show_Installation_FolderClick();
  // Every "Hjælp" button: the topic in the information window.
  void showHelp(int topic);

 private:
  // Offers every recovery file a crash left; true when one was opened.
  bool offerRecovery();

  Services s_;
  bool activated_ = false;
};

}  // namespace turnova

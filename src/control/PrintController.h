#pragma once

namespace turnova {

class C_Kamp_Nr;
class C_Logo;
class C_Print_CheckIn;
class C_Print_PuljeOversigt;
class C_Print_Fane;
class C_Print_Fdl_Key;
class C_Print_KampNr;
class C_Print_KampSkema;
class Desktop;
class HtmlOutput;
class ScheduleController;
class SettingsController;
class WinnerList;
struct Settings;

// The "Print" page: schedules in the chosen print mode, the check-in list,
// the winner list, the pool overview, the output folder and the logo.
class PrintController {
 public:
  struct Services {
    Settings& settings;
    SettingsController& settingsController;
    C_Print_Fane& printFane;
    WinnerList& winnerList;
    HtmlOutput& htmlOutput;
    C_Logo& logo;
    const C_Kamp_Nr& kampNr;
    const ScheduleController& schedule;
    Desktop& desktop;
    C_Print_CheckIn& printCheckIn;
    C_Print_PuljeOversigt& printPuljeOversigt;
    C_Print_Fdl_Key& printFdlKey;
    C_Print_KampNr& printKampNr;
    C_Print_KampSkema& printKampSkema;
  };
  explicit PrintController(const Services& services) : s_(services) {}

  // "Print" of " Print / fil type": the schedules in RadioGroup_PrintOut's mode.
  void Button_PrintClick();
  void RadioGroup_PrintOutClick(int index);
  // "Print" of " Print Vinder liste:  ".
  void Button_WinnerListPrintClick();
  // "Print" of " Print Check-In: ".
  void Button_PrintCheckinClick();
  // "Vis Kamp-Skema-nr": also shows or hides "Alle Spillere".
  void CheckBox_KampSkemaNoClick(bool on);
  // "Print" of " Print Pulje oversigt: ".
  void Button_PrintStaevneClick();
  // "Åbn fil folder".
  void Button_OpenFileFolderClick();
  void ComboBox_LogoChange(int index);
  // The information about leaving the headline off large schedules.
  void Button_NoHeaderLimitClick();

  // Match numbers on the check-in list can be chosen only while they exist;
  // putting them on every player's line only while they are shown, and only
  // where an entry has more than one player.
  bool CheckBox_KampSkemaNo_Enabled() const;
  bool CheckBox_AllPlayers_Visible() const;

  // --- Distribution keys and the match papers ---
  // "Print" of "  Print Fordelingsnøgler: ".
  void Button_Print_Fdl_KeyClick();
  // "Print Kampnummer liste".
  void PrintKampnummer_listeClick();
  // "Print Kamp Skema, alle puljer" and "Print skema for den aktive pulje".
  void Button_PrintKampSkemaClick();
  void Button_PrintActiveSkemaClick();
  // "Tilføj "Vinder Kupon"".
  void CheckBox_SpillerKuponClick(bool on);
  // "Åben fil folder" beside the match papers.
  void Button_OpenPrintoutFolderClick();

 private:
  Services s_;
};

}  // namespace turnova

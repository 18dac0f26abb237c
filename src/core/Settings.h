#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/StaevneFormat.h"

namespace turnova {

// Tabs of the main window, by index.
enum class Tab : int {
  Indstillinger = 0,
  Tilmeldingsliste = 1,
  Deltagerliste = 2,
  Skema = 3,
  Print = 4,
  KampNummer = 5,
  Avanceret = 6,
  PrintList = 7,
  SgGridTemp = 8,
  Debug = 9,
};

// Which controls the organiser may use right now. Operations lock and unlock
// them; the window follows.
struct ControlsEnabled {
  bool RadioGroup_StaevneFormat = true;
  bool CheckBox_Random = true;
  bool Memo_PuljeDef = true;
  bool RadioGroup_PuljePreload = true;
  bool Button_ReadTextFile = true;
  bool Button_RykRaekkeOp = false;
  bool Button_RykRaekkeNed = false;
};

// The tournament settings and the state of the main window's controls,
// one field per control, named after it. Texts are Windows-1252.
struct Settings {
  Settings();

  StaevneFormat type() const { return static_cast<StaevneFormat>(RadioGroup_StaevneFormat); }

  int RadioGroup_StaevneFormat = 0;
  int RadioGroup_PuljePreload = 0;
  std::string Memo_PuljeDef;  // pool-size lines, each ending in CR LF
  std::string Edit_StaevneNavn;
  std::string Edit_Location;
  bool RadioButton_CountUp = true;  // RadioButton_CountDown is the other choice
  bool CheckBox_BaneInfoLocked = false;
  std::string Edit_FordelingsKey = "5";
  bool CheckBox_Hold_IndlKampe = false;
  bool CheckBox_Random = false;
  bool CheckBox_ExportNames = false;
  bool CheckBox_ExportPoints = false;
  std::string ComboBox_Logo;
  bool CheckBox_Debug = false;

  std::string Button_ReadTextFile_Caption;
  std::string Edit_Edit_Raekke;
  ControlsEnabled enabled;
  Tab activeTab = Tab::Indstillinger;

  // Set once the organiser has clicked into Edit_FordelingsKey; from then on
  // choosing a type leaves the typed limit alone.
  bool fordelingsKeyClicked = false;

  // --- Print tab ---
  // "Print / fil type": 0 "Udprint alle samlet", 1 "Udprint det aktive skema",
  // 2 "Alle, som individuelle filer", 3 "Alle som oversigt; ingen sideskift".
  int RadioGroup_PrintOut = 0;
  std::string Edit_WinnerListLevel = "2";  // "Antal:" places per pool in the winner list
  std::string Edit_PrintSize = "102";      // font size of the schedules in percent, 40 to 120
  std::string Edit_NoHeaderLimit = "10";
  bool CheckBox_KampSkemaNo = false;
  bool CheckBox_AllPlayers = false;
  bool CheckBox_SortingBase_Raekke = false;
  bool CheckBox_OnlyRaekkeFinale = false;
  bool CheckBox_SidstePlads = false;
  bool CheckBox_DetailedInfos = true;
  bool CheckBox_FinalePuljeMarking = false;
  bool CheckBox_SingleHold_Finaler = false;
  bool CheckBox_NewRaekkeNames = false;  // Avanceret tab: classes printed under their new names

  // --- Match numbers ---
  // Time-stamp text of the last match numbering.
  std::string KampNrGenerateTime;
  // --- Live score ---
  std::string Edit_TextSize = "100";
  std::string Edit_Column_Count = "3";
  std::string Edit_PauseDelay;  // empty until the control panel is first shown
  bool CheckBox_KlubName = true;
  bool CheckBox_Full_player_name = false;
  bool CheckBox_Only_First_name = false;
  // Entry k: 0-based index of the last pool on screen k + 1.
  std::array<int, 10> liveScoreScreenPicts{};
};

}  // namespace turnova

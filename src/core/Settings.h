#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/StaevneFormat.h"

namespace turnova {

// The options of a tournament that it keeps in its TRM file and the
// operations read, one field per control, named after it. What the window
// shows beyond them (captions, enabled, visible, the shown tab) belongs to
// WindowState or is asked of the core. Texts are Windows-1252.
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
  bool CheckBox_SpillerKupon = false;    // Avanceret tab: winner coupons under the personal schedules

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

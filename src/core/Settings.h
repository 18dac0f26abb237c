#pragma once

#include <string>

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
  bool GroupBox_Hold_IndlKampe_Visible = false;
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

  // The tournament counters as the Print tab shows them.
  std::string Edit_AntalDeltagere;
  std::string Edit_Puljer;
  std::string Edit_Baner;
  std::string Edit_Kampe;
  std::string Edit_Klubber;
  std::string Edit_Mangler;

  // Pool building adds one when the pool overview window should open.
  int poolOverviewRequests = 0;

  // --- Files and configuration ---

  // --- Schedule tab ---

  // --- Print tab ---

  // --- Match numbers ---

  // --- Live score ---
};

}  // namespace turnova

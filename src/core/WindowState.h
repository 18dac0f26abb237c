#pragma once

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

// The controls a tournament locks once it has gone past them: the type and
// the names file once names are read, the pool sizes once pools are built.
struct ControlsEnabled {
  bool RadioGroup_StaevneFormat = true;
  bool CheckBox_Random = true;
  bool Memo_PuljeDef = true;
  bool RadioGroup_PuljePreload = true;
  bool Button_ReadTextFile = true;
};

// What operations ask of the window beyond the tournament itself: the page
// to show and the locked controls. Never saved.
struct WindowState {
  Tab activeTab = Tab::Indstillinger;
  ControlsEnabled enabled;
  // " Stævne fremdrift" is open; clearing the tournament closes it.
  bool Form_Progress_Visible = false;
};

}  // namespace turnova

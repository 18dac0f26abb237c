#pragma once

#include <string>

namespace turnova {

class C_Deltager;
class Desktop;
class TableEditing;
struct Settings;

// The court dialog Form_Bane_Calc: whether one pool takes part in the
// automatic court numbering. Mode 0 works on an existing pool; modes 1 and 2
// ask it for a new pool or a new class before it is inserted.
class CourtCalcModel {
 public:
  enum Mode { ExistingPool = 0, NewPool = 1, NewClass = 2 };

  CourtCalcModel(Settings& settings, C_Deltager& deltager, TableEditing& editing, Desktop& desktop);

  bool visible = false;
  int mode = ExistingPool;
  // Mode 0: a row of the pool. Modes 1 and 2: the row the new pool goes to,
  // after the pool above it.
  int row = -1;

  std::string Caption;
  bool CheckBox_BaneAutoCalc = true;
  std::string Label_Pulje;  // "   Pulje" or "Efter pulje"
  std::string Edit_Pulje;   // the pool's name, or the pool the new one follows
  bool Edit_NewPulje_Visible = false;
  std::string Edit_NewPulje;  // name of the new pool or class
  bool Button_ReCalculate_BaneNrNow_Visible = true;

  void open(int row, int mode);
  void Button_OkClick();
  void Button_CloseClick();
  void CheckBox_BaneAutoCalcClick(bool checked);
  void Button_ReCalculate_BaneNrNowClick();
  void Button_HelpClick();

  static std::string helpText(int mode);

 private:
  void recountAndClose();

  Settings& settings_;
  C_Deltager& deltager_;
  TableEditing& editing_;
  Desktop& desktop_;
};

// The window "Fast 'BaneNr' tekst" (Form_Bane_FixedNr): one fixed court
// text for every pool, held by the court lock.
class FixedCourtTextModel {
 public:
  FixedCourtTextModel(Settings& settings, C_Deltager& deltager, Desktop& desktop);

  const std::string Caption;
  bool visible = false;
  std::string Edit_Fixed_BaneNr_Text;

  void show() { visible = true; }
  void Button_Set_Fixed_TextClick();
  void Button_Clear_TextClick();
  void Button_HelpClick();
  void Button_CloseClick() { visible = false; }

 private:
  Settings& settings_;
  C_Deltager& deltager_;
  Desktop& desktop_;
};

}  // namespace turnova

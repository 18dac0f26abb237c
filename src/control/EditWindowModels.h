#pragma once

#include <string>

#include "core/Settings.h"
#include "core/WindowState.h"

namespace turnova {

class C_Deltager;
class CourtCalcModel;
class Desktop;
class FixedCourtTextModel;
class TableEditing;
class EditFieldModel;
class MoveModel;

// The editing window "Rediger Deltagerliste" (Form_Rediger), opened with the
// right mouse button on the participant table. The window draws these fields
// and calls these operations; it decides nothing itself. Its buttons work
// only while the tab "Deltagerliste" is shown.
class EditParticipantsModel {
 public:
  EditParticipantsModel(const WindowState& window, C_Deltager& deltager, TableEditing& editing,
                        Desktop& desktop, MoveModel& move, EditFieldModel& editField,
                        CourtCalcModel& courtCalc, FixedCourtTextModel& fixedCourtText);

  const std::string Caption;
  bool visible = false;
  std::string Edit_Find;
  bool CheckBox_WholeWords = false;

  bool enabled() const;
  // "Indsæt " shows while a line is chosen with "Kopier Linje".
  bool Button_InsertLine_Visible() const;

  void show();
  // The main window changed tab: the copy source goes, and the "Avanceret"
  // tab closes the window.
  void pageChanged(Tab entered);

  void Button_InsertNewClick();
  void Button_Delete_MarkedClick();
  void Button_EditTextClick();
  void ButtonInsertNewPuljeClick();
  void Button_InsertNewRaekkeClick();
  void Button_CopyPuljeClick();
  void Button_FindFirstClick();
  void Button_FindNextClick();
  void Button_MoveClick();
  void Button_BaneNr_CalculateClick();
  void Button_CopyLineClick();
  void Button_InsertLineClick();
  void Button_Fixed_BaneNrClick();
  void Button_EditMenuhelpClick();
  void Button_CloseWindowClick();

 private:
  // Every button but "Kopier Linje" and "Indsæt " forgets the copy source;
  // false when the window may not be used now.
  bool press();
  int marked(const std::string& noMarkText);
  void newPoolOrClass(int mode);

  const WindowState& window_;
  C_Deltager& deltager_;
  TableEditing& editing_;
  Desktop& desktop_;
  MoveModel& move_;
  EditFieldModel& editField_;
  CourtCalcModel& courtCalc_;
  FixedCourtTextModel& fixedCourtText_;
};

// The move window (Form_Move): a "from" and a "to" row, each shown by its
// entry and pool, moved one entry or one whole pool at a time.
class MoveModel {
 public:
  MoveModel(C_Deltager& deltager, TableEditing& editing, Desktop& desktop);

  bool visible = false;
  int fromRow = 0;  // 0 when empty
  int toRow = 0;
  // The entry's player and club cells joined with "; ", and its pool's name.
  std::string Edit_From;
  std::string Edit_FromPulje;
  std::string Edit_To;
  std::string Edit_ToPulje;

  // "from" becomes the marked row, "to" empty.
  void show();
  void Button_InsertFromClick();
  void Button_InsertToClick();
  void Button_SwapToAndFromClick();
  void Button_DoMoveClick();
  void Button_MovePuljeClick();
  void Button_HelpMoveClick();
  void Button_HelpMovePuljeClick();
  void Button_CloseClick();

  void refresh();

 private:
  bool bothSet();
  void setRow(int& target, int row);

  C_Deltager& deltager_;
  TableEditing& editing_;
  Desktop& desktop_;
};

// The field editor "Rediger felt" (Form_EditField).
class EditFieldModel {
 public:
  EditFieldModel(C_Deltager& deltager, TableEditing& editing);

  const std::string Caption;
  bool visible = false;
  std::string Label_FieldTitle;  // the column's header
  std::string Edit_EditField;
  int row = -1;
  int col = -1;

  void open(int row, int col);
  void Button_OkClick();
  void Button_CancelClick();

 private:
  C_Deltager& deltager_;
  TableEditing& editing_;
};

}  // namespace turnova

#pragma once

#include "control/CourtWindowModels.h"
#include "control/EditWindowModels.h"

namespace turnova {

class C_Deltager;
class Desktop;
class TableEditing;
struct Settings;
struct WindowState;

// The "Deltagerliste" page: selecting, dragging and the editing windows, and
// the pool-name, class and result buttons of "Avanceret".
class ParticipantsController {
 public:
  ParticipantsController(Settings& settings, const WindowState& window, C_Deltager& deltager,
                         TableEditing& editing, Desktop& desktop);

  // The windows of the participant table. The editing window reaches the
  // others, so they are made first.
  MoveModel Form_Move;
  EditFieldModel Form_EditField;
  CourtCalcModel Form_Bane_Calc;
  FixedCourtTextModel Form_Bane_FixedNr;
  EditParticipantsModel Form_Rediger;

  // A click selects, the right button opens the editing window, a left press
  // may start a drag that a drop ends in a move.
  void StringGrid_DeltagerSelectCell(int col, int row);
  // Returns whether a drag may start from the row once the mouse moves.
  bool StringGrid_DeltagerMouseDown(int row, int col, bool rightButton);
  bool StringGrid_DeltagerDragOver(int row) const;
  void StringGrid_DeltagerDragDrop(int row);
  void StringGrid_DeltagerEndDrag();
  // A new tournament starts with none of these windows open.
  void closeWindows();
  // Settings page: the fixed court text window.
  void Button_Fixed_BaneNr_TextClick() { Form_Bane_FixedNr.show(); }
  // "Avanceret": pool names, class order, results and the same-club check.
  void Button_ShiftPuljeNamesClick();
  void Button_Consecutively_PuljeNamesClick();
  void Button_SwapRaekkerClick();
  void Button_Clear_pulje_resultsClick();
  void Button_Clear_Staevne_ResultsClick();
  void Button_Check_DoubleKlub_MatchClick();

 private:
  C_Deltager& deltager_;
  TableEditing& editing_;
  Desktop& desktop_;
};

}  // namespace turnova

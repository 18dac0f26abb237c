/*
 * Owns the five windows of the participant table and passes the grid's mouse, drag and "Avanceret"
 * button events to TableEditing. The same-club check goes to checkSameClub. Form_Rediger is given
 * references to the other four windows, so it can open them from the editing window.
 */
#include "control/ParticipantsController.h"

#include "core/SameClubCheck.h"
#include "core/TableEditing.h"

namespace turnova {

// Members are initialised in the order they are declared, and Form_Rediger is declared last, so
// the four windows it is given are already built.
ParticipantsController::ParticipantsController(Settings& settings, const WindowState& window,
                                               C_Deltager& deltager, TableEditing& editing, Desktop& desktop)
    : Form_Move(deltager, editing, desktop),
      Form_EditField(deltager, editing),
      Form_Bane_Calc(settings, deltager, editing, desktop),
      Form_Bane_FixedNr(settings, deltager, desktop),
      Form_Rediger(window, deltager, editing, desktop, Form_Move, Form_EditField, Form_Bane_Calc,
                   Form_Bane_FixedNr),
      deltager_(deltager),
      editing_(editing),
      desktop_(desktop) {}

void ParticipantsController::closeWindows() {
  // The editing window closes through its own button handler, while the others are only hidden.
  Form_Rediger.Button_CloseWindowClick();
  Form_Move.visible = false;
  Form_EditField.visible = false;
  Form_Bane_Calc.visible = false;
  Form_Bane_FixedNr.visible = false;
}

void ParticipantsController::StringGrid_DeltagerSelectCell(int col, int row) {
  // The grid reports column then row, and TableEditing takes row then column.
  editing_.selectCell(row, col);
}

bool ParticipantsController::StringGrid_DeltagerMouseDown(int row, int col, bool rightButton) {
  if (rightButton) {
    // A right click cancels any drag in progress and returns false, so no drag starts from a press
    // that opens the editing window.
    editing_.cancelDrag();
    Form_Rediger.show();
    return false;
  }
  // For the left button, TableEditing decides whether a drag may start from this row.
  return editing_.mouseDown(row, col);
}

bool ParticipantsController::StringGrid_DeltagerDragOver(int row) const {
  return editing_.dragOver(row);
}

void ParticipantsController::StringGrid_DeltagerDragDrop(int row) {
  editing_.dragDrop(row);
}

void ParticipantsController::StringGrid_DeltagerEndDrag() {
  // A drag that ends without a drop is cancelled, so no move happens.
  editing_.cancelDrag();
}

void ParticipantsController::Button_ShiftPuljeNamesClick() {
  editing_.shiftPuljeNamesClick();
}

void ParticipantsController::Button_Consecutively_PuljeNamesClick() {
  editing_.consecutivelyPuljeNamesClick();
}

void ParticipantsController::Button_SwapRaekkerClick() {
  editing_.swapRaekkerClick();
}

void ParticipantsController::Button_Clear_pulje_resultsClick() {
  editing_.clearPuljeResultsClick();
}

void ParticipantsController::Button_Clear_Staevne_ResultsClick() {
  editing_.clearStaevneResultsClick();
}

void ParticipantsController::Button_Check_DoubleKlub_MatchClick() {
  checkSameClub(deltager_, desktop_, false);
}

}  // namespace turnova

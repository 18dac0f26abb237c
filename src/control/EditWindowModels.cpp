/*
 * Backs the participant edit window, the move window and the field editor as models: fields the
 * windows draw and handlers they call. EditParticipantsModel handlers check that the participant
 * tab is active and drop the copy source through press(). They take the marked row from
 * TableEditing and ask before pools or typed content would be lost. Then they call TableEditing or
 * open one of the other models. TableEditing's markedRow, markedCol and copySource are the state
 * the models share. MoveModel keeps a from and a to row, re-describes both in refresh() after each
 * change, and empties them after a move. EditFieldModel copies one cell into an edit box and
 * writes it back on OK.
 */
#include "control/EditWindowModels.h"

#include <utility>
#include <vector>

#include "control/CourtWindowModels.h"
#include "core/C_Deltager.h"
#include "core/CourtNumbering.h"
#include "core/HelpTexts.h"
#include "core/TableEditing.h"
#include "platform/Desktop.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;

namespace {

// The player and club cells of an entry row: from the first player up to the
// registered class.
std::vector<std::string> entryCells(const C_Deltager& d, int row) {
  // Columns run from SpillerA up to, but not including, Raekke, so the result follows the table's
  // column order. It is empty if Raekke is not after SpillerA.
  std::vector<std::string> cells;
  for (int column = d.col(Lc::SpillerA); column < d.col(Lc::Raekke); ++column) {
    cells.push_back(text::trim(d.cell(row, column)));
  }
  return cells;
}

// Cells are trimmed, so a line that holds only spaces counts as empty.
bool hasContent(const C_Deltager& d, int row) {
  for (const std::string& cell : entryCells(d, row)) {
    if (!cell.empty()) return true;
  }
  return false;
}

}  // namespace

// --- Form_Rediger ---

EditParticipantsModel::EditParticipantsModel(const WindowState& window, C_Deltager& deltager,
                                             TableEditing& editing, Desktop& desktop, MoveModel& move,
                                             EditFieldModel& editField, CourtCalcModel& courtCalc,
                                             FixedCourtTextModel& fixedCourtText)
    : Caption("Rediger Deltagerliste"),
      window_(window),
      deltager_(deltager),
      editing_(editing),
      desktop_(desktop),
      move_(move),
      editField_(editField),
      courtCalc_(courtCalc),
      fixedCourtText_(fixedCourtText) {}

// The window's buttons work only while the Deltagerliste tab is active.
bool EditParticipantsModel::enabled() const {
  return window_.activeTab == Tab::Deltagerliste;
}

// copySource is set to -1 to mean none. Any positive value is a chosen source row.
bool EditParticipantsModel::Button_InsertLine_Visible() const {
  return editing_.copySource > 0;
}

void EditParticipantsModel::show() {
  if (enabled()) visible = true;
}

// Any tab change forgets the copy source. Only Avanceret also hides the window.
void EditParticipantsModel::pageChanged(Tab entered) {
  editing_.copySource = -1;
  if (entered == Tab::Avanceret) visible = false;
}

// When the window may not be used, returns false and leaves the copy source as it is.
bool EditParticipantsModel::press() {
  if (!enabled()) return false;
  editing_.copySource = -1;
  return true;
}

// Returns markedRow only if it is a data row. Otherwise it shows the given message and returns -1.
// Callers test row < 1, which also turns away row 0, the header row that EditFieldModel reads
// titles from.
int EditParticipantsModel::marked(const std::string& noMarkText) {
  const int row = editing_.markedRow;
  if (editing_.isDataRow(row)) return row;
  desktop_.showMessage(noMarkText);
  return -1;
}

void EditParticipantsModel::Button_InsertNewClick() {
  if (!press()) return;
  const int row = marked("Markér først en linje, der hvor en nye linje skal indsættes."_cp);
  // confirmPools lets the user stop before pools that would be renumbered are changed.
  if (row < 1 || !editing_.confirmPools(row)) return;
  editing_.insertEmptyLine(row);
}

void EditParticipantsModel::Button_Delete_MarkedClick() {
  if (!press()) return;
  const int row = marked("Markér først den linje, som ønskes slettet."_cp);
  if (row < 1 || !editing_.confirmPools(row)) return;
  // Asks only when a trimmed player or club cell is non-empty. An empty line is deleted without a
  // question.
  if (hasContent(deltager_, row) &&
      desktop_.messageBox(
          "   Du er ved at slette en linje med indhold i !\r\n\r\nBemærk også, at HVIS der er indtastet "
          "points-resultater\r\n i denne pulje, så vil disse IKKE stå korrekt !\r\n\r\nKlik på OK hvis du "
          "VIL "
          "slette linjen.\r\n Klik på Annuller, hvis du IKKE vil slette."_cp,
          "Sletning af en linje med indhold i !! ", Buttons::OkCancel) != Answer::Ok) {
    return;
  }
  editing_.deleteLine(row);
}

void EditParticipantsModel::Button_EditTextClick() {
  if (!press()) return;
  const int row = marked("Markér først den linje, som der ønskes ændret i."_cp);
  // Columns below 2 are never opened in the field editor.
  if (row < 1 || editing_.markedCol < 2) return;
  editField_.open(row, editing_.markedCol);
}

// classBoundaryInsertRow gives a negative value when the marked row is not next to a class
// boundary. Its result is the row the new pool will take. The insertion itself happens in
// CourtCalcModel::Button_OkClick.
void EditParticipantsModel::newPoolOrClass(int mode) {
  const int at = editing_.classBoundaryInsertRow(editing_.markedRow);
  if (at < 0) {
    desktop_.showMessage(
        "Denne funktion er kun mulig, hvis der er markeret en linje over eller under et Rækkeskift."_cp);
    return;
  }
  // The new pool renumbers the ones after it: formed match numbers and typed
  // results are asked about before the court dialog opens.
  if (!editing_.confirmPools(editing_.markedRow)) return;
  courtCalc_.open(at, mode);
}

void EditParticipantsModel::ButtonInsertNewPuljeClick() {
  if (!press()) return;
  newPoolOrClass(CourtCalcModel::NewPool);
}

void EditParticipantsModel::Button_InsertNewRaekkeClick() {
  if (!press()) return;
  // Only Yes goes on to create a new class.
  if (desktop_.messageBox(
          "Er du sikker på, at det ikke er en ny Pulje, du vil indsætte ?\r\nHvis du indsættet en ny række, "
          "hvor "
          "der burde have været indsat en ny pulje, så vil finalepuljer ikke vises korrekt med grøn "
          "baggrundsfarve\r\nKlik på Ja, hvid du VIL indsætte en ny række. Klik på Nej hvis du vil gå tilbage."_cp,
          " Ny Række eller pulje"_cp, Buttons::YesNo) != Answer::Yes) {
    return;
  }
  newPoolOrClass(CourtCalcModel::NewClass);
}

void EditParticipantsModel::Button_CopyPuljeClick() {
  if (!press()) return;
  C_Deltager& d = deltager_;
  const int row = editing_.markedRow;
  // The marked row must be the pool's first row, that is, poolFirstRow(row) == row.
  if (!editing_.isDataRow(row) || d.poolFirstRow(row) != row) {
    desktop_.showMessage(
        "Denne funktion kræver, at der er markering på den første linje den pulje, som skal kopieres."_cp);
    return;
  }
  if (!editing_.confirmPools(row)) return;
  // The name is read before copying, so both messages show the source pool's name.
  const std::string name = d.cell(row, Lc::Pulje);
  if (desktop_.messageBox(
          "Du er ved at lave en kopi af puljen.\r\n Benyttes til \"Retur kampe\": Der dannes 2 "
          "skemaer, alle kampe afvikles 2 gange på samme baner.\r\n\r\n"_cp +
              name + "           Er det OK ?",
          "Kopier en pulje ?", Buttons::OkCancel) != Answer::Ok) {
    return;
  }
  editing_.copyPool(row);
  desktop_.showMessage("Der er nu dannet en kopi af puljen:\r\n\r\n   " + name +
                       "\r\n\r\nHust at ændre navnet på den ene pulje."_cp);
}

void EditParticipantsModel::Button_FindFirstClick() {
  // FindFirst passes true and FindNext passes false as the third argument. Both use the same
  // search text and whole-word flag.
  if (press()) editing_.find(Edit_Find, CheckBox_WholeWords, true);
}

void EditParticipantsModel::Button_FindNextClick() {
  if (press()) editing_.find(Edit_Find, CheckBox_WholeWords, false);
}

void EditParticipantsModel::Button_MoveClick() {
  if (!press()) return;
  // The move window opens only with a data row marked. MoveModel::show puts that row into "from".
  if (marked("Markér først den linje, som ønskes flyttet."_cp) < 1) return;
  move_.show();
}

void EditParticipantsModel::Button_BaneNr_CalculateClick() {
  if (!press()) return;
  const int row = marked("Markér først en linje i puljen."_cp);
  if (row < 1) return;
  // Copied pools get no court numbers, so no dialog opens for them.
  if (deltager_.isCopied(row)) {
    desktop_.showMessage("En 'kopieret pulje'; banenumre beregnes IKKE.");
    return;
  }
  // Recounts and reports the court change before opening, so the dialog starts from current pool
  // data.
  deltager_.recountPools();
  courtSettingsChanged(deltager_);
  courtCalc_.open(row, CourtCalcModel::ExistingPool);
}

void EditParticipantsModel::Button_CopyLineClick() {
  // Skips press(), so choosing a source never clears itself. Row 0 and unmarked rows leave the
  // previous source in place.
  if (!enabled()) return;
  const int row = marked("Markér først den linie, som ønskes kopieret fra."_cp);
  if (row > 0) editing_.copySource = row;
}

void EditParticipantsModel::Button_InsertLineClick() {
  if (!enabled() || !Button_InsertLine_Visible()) return;
  const int row = editing_.markedRow;
  if (!editing_.isDataRow(row)) return;
  // A target with content is overwritten only after Yes. The source is kept afterward, so the same
  // line can be pasted again.
  if (hasContent(deltager_, row) &&
      desktop_.messageBox(
          "Felterne, du prøver at kopiere til, er IKKE tomme!\r\n\r\nKlik på \"Ja\" hvis du VIL "
          "kopiere til linjen; linjens felter overskrives!!\r\nKlik på \"Nej\" hvis du IKKE du vil "
          "udføre kopieringen.\r\n"_cp,
          "Felterne på linjen, der skal kopieres TIL, er IKKE tomme.\r\n"_cp,
          Buttons::YesNo) != Answer::Yes) {
    return;
  }
  editing_.copyLine(editing_.copySource, row);
}

void EditParticipantsModel::Button_Fixed_BaneNrClick() {
  if (press()) fixedCourtText_.show();
}

void EditParticipantsModel::Button_EditMenuhelpClick() {
  // Help and Close clear the copy source even when the window is disabled.
  editing_.copySource = -1;
  showHelp(desktop_, static_cast<int>(HelpTopic::EditWindow));
}

void EditParticipantsModel::Button_CloseWindowClick() {
  editing_.copySource = -1;
  visible = false;
}

// --- Form_Move ---

MoveModel::MoveModel(C_Deltager& deltager, TableEditing& editing, Desktop& desktop)
    : deltager_(deltager), editing_(editing), desktop_(desktop) {}

void MoveModel::show() {
  visible = true;
  // A marked row that is not a data row leaves "from" empty (0).
  fromRow = editing_.isDataRow(editing_.markedRow) ? editing_.markedRow : 0;
  toRow = 0;
  refresh();
}

// A row that is not a data row is ignored, and the target keeps its old value.
void MoveModel::setRow(int& target, int row) {
  if (!editing_.isDataRow(row)) return;
  target = row;
  refresh();
}

void MoveModel::Button_InsertFromClick() {
  setRow(fromRow, editing_.markedRow);
}

void MoveModel::Button_InsertToClick() {
  setRow(toRow, editing_.markedRow);
}

void MoveModel::Button_SwapToAndFromClick() {
  std::swap(fromRow, toRow);
  refresh();
}

// Checks that both rows are set (0 means empty) and differ, showing a message for the first rule
// that fails.
bool MoveModel::bothSet() {
  if (fromRow < 1 || toRow < 1) {
    desktop_.showMessage("Både \"Flyt til\" og \"Flyt fra\" skal være udfyldt."_cp);
    return false;
  }
  if (fromRow == toRow) {
    desktop_.showMessage("\"Flyt til\" og \"Flyt fra\" kan IKKE være samme linje."_cp);
    return false;
  }
  return true;
}

void MoveModel::Button_DoMoveClick() {
  // Both pools must be confirmed before the row moves. After a move both rows are emptied.
  if (!bothSet() || !editing_.confirmPools(fromRow, toRow)) return;
  editing_.moveRow(fromRow, toRow);
  fromRow = toRow = 0;
  refresh();
}

void MoveModel::Button_MovePuljeClick() {
  if (!bothSet()) return;
  // movePool returning false keeps both rows, so the user can change them and try again.
  if (!editing_.movePool(fromRow, toRow)) return;
  fromRow = toRow = 0;
  refresh();
}

void MoveModel::Button_HelpMoveClick() {
  showHelp(desktop_, static_cast<int>(HelpTopic::MoveEntry));
}

void MoveModel::Button_HelpMovePuljeClick() {
  showHelp(desktop_, static_cast<int>(HelpTopic::MovePool));
}

void MoveModel::Button_CloseClick() {
  visible = false;
}

// A row that is no longer a data row, for example after lines were deleted, becomes 0 with empty
// texts. The entry joins only non-empty cells: "Ann", "", "Club" gives "Ann; Club".
void MoveModel::refresh() {
  const C_Deltager& d = deltager_;
  const auto describe = [&](int& row, std::string& entry, std::string& pool) {
    if (!editing_.isDataRow(row)) row = 0;
    entry.clear();
    pool.clear();
    if (row == 0) return;
    std::vector<std::string> cells;
    for (std::string& cell : entryCells(d, row)) {
      if (!cell.empty()) cells.push_back(std::move(cell));
    }
    entry = text::join(cells, "; ");
    pool = d.cell(d.poolFirstRow(row), Lc::Pulje);
  };
  describe(fromRow, Edit_From, Edit_FromPulje);
  describe(toRow, Edit_To, Edit_ToPulje);
}

// --- Form_EditField ---

EditFieldModel::EditFieldModel(C_Deltager& deltager, TableEditing& editing)
    : Caption("Rediger felt"), deltager_(deltager), editing_(editing) {}

void EditFieldModel::open(int atRow, int atCol) {
  row = atRow;
  col = atCol;
  // Row 0 holds the column headers, so it gives the field title.
  Label_FieldTitle = deltager_.cell(0, col);
  Edit_EditField = deltager_.cell(row, col);
  visible = true;
}

void EditFieldModel::Button_OkClick() {
  // Hides first. If the row stopped being a data row while the editor was open, the text is
  // dropped. Otherwise the cell is written and TableEditing is told through fieldEdited.
  visible = false;
  if (!editing_.isDataRow(row)) return;
  deltager_.setCell(row, col, Edit_EditField);
  editing_.fieldEdited(row, col);
}

void EditFieldModel::Button_CancelClick() {
  visible = false;
}

}  // namespace turnova

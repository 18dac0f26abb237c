/*
 * Holds the models behind the participant-list edit window, the extended move window and the
 * single-field editor. Every RedigerModel button first passes enabled(), which allows it only on
 * the Deltagerliste tab, and most also pass press(), which cancels a pending line copy. The
 * handlers then check the row marked in app_.editing, ask for confirmation where pools or filled
 * lines are at stake, and hand the change to app_.editing or open another model. MoveModel keeps a
 * from row and a to row, and refresh re-describes both after every change.
 */
#include "core/EditWindows.h"

#include <utility>
#include <vector>

#include "core/Application.h"
#include "core/CourtNumbering.h"
#include "core/HelpTexts.h"
#include "platform/Desktop.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;

namespace {

// The player and club cells of an entry row: from the first player up to the
// registered class.
std::vector<std::string> entryCells(const C_Deltager& d, int row) {
  // Cells are trimmed, so a cell holding only spaces counts as empty in hasContent and is dropped
  // by MoveModel::refresh.
  std::vector<std::string> cells;
  for (int column = d.col(Lc::SpillerA); column < d.col(Lc::Raekke); ++column) {
    cells.push_back(text::trim(d.cell(row, column)));
  }
  return cells;
}

bool hasContent(const C_Deltager& d, int row) {
  for (const std::string& cell : entryCells(d, row)) {
    if (!cell.empty()) return true;
  }
  return false;
}

}  // namespace

// --- Form_Rediger ---

RedigerModel::RedigerModel(Application& app) : Caption("Rediger Deltagerliste"), app_(app) {}

bool RedigerModel::enabled() const {
  return app_.settings.activeTab == Tab::Deltagerliste;
}

// copySource is positive only between Button_CopyLineClick and the next pressed button, page
// change or close.
bool RedigerModel::Button_InsertLine_Visible() const {
  return app_.editing.copySource > 0;
}

void RedigerModel::show() {
  if (enabled()) visible = true;
}

// Any tab change drops a pending copy. Only entering the Avanceret tab hides the window.
void RedigerModel::pageChanged(Tab entered) {
  app_.editing.copySource = -1;
  if (entered == Tab::Avanceret) visible = false;
}

// Shared by the buttons that must cancel a pending line copy. Button_CopyLineClick and
// Button_InsertLineClick call enabled() instead, so the copy source survives between them.
bool RedigerModel::press() {
  if (!enabled()) return false;
  app_.editing.copySource = -1;
  return true;
}

// Returns the marked row only if it is a data row. Otherwise it shows noMarkText and returns -1,
// which callers test as row < 1.
int RedigerModel::marked(const std::string& noMarkText) {
  const int row = app_.editing.markedRow;
  if (app_.editing.isDataRow(row)) return row;
  app_.desktop.showMessage(noMarkText);
  return -1;
}

void RedigerModel::Button_InsertNewClick() {
  if (!press()) return;
  const int row = marked("Markér først en linje, der hvor en nye linje skal indsættes."_cp);
  if (row < 1 || !app_.editing.confirmPools(row)) return;
  app_.editing.insertEmptyLine(row);
}

void RedigerModel::Button_Delete_MarkedClick() {
  if (!press()) return;
  const int row = marked("Markér først den linje, som ønskes slettet."_cp);
  if (row < 1 || !app_.editing.confirmPools(row)) return;
  // An empty line is deleted without asking. A line with any player or club text needs Ok.
  if (hasContent(app_.deltager, row) &&
      app_.desktop.messageBox(
          "   Du er ved at slette en linje med indhold i !\r\n\r\nBemærk også, at HVIS der er indtastet "
          "points-resultater\r\n i denne pulje, så vil disse IKKE stå korrekt !\r\n\r\nKlik på OK hvis du "
          "VIL "
          "slette linjen.\r\n Klik på Annuller, hvis du IKKE vil slette."_cp,
          "Sletning af en linje med indhold i !! ", Buttons::OkCancel) != Answer::Ok) {
    return;
  }
  app_.editing.deleteLine(row);
}

void RedigerModel::Button_EditTextClick() {
  if (!press()) return;
  const int row = marked("Markér først den linje, som der ønskes ændret i."_cp);
  // Columns below 2 are not offered for editing; the click is ignored without a message.
  if (row < 1 || app_.editing.markedCol < 2) return;
  app_.Form_EditField.open(row, app_.editing.markedCol);
}

void RedigerModel::newPoolOrClass(int mode) {
  // A negative result means the marked row is not next to a class boundary, so there is nowhere to
  // insert. Otherwise the court dialog opens in the given mode and performs the insertion on Ok.
  const int at = app_.editing.classBoundaryInsertRow(app_.editing.markedRow);
  if (at < 0) {
    app_.desktop.showMessage(
        "Denne funktion er kun mulig, hvis der er markeret en linje over eller under et Rækkeskift."_cp);
    return;
  }
  app_.Form_Bane_Calc.open(at, mode);
}

void RedigerModel::ButtonInsertNewPuljeClick() {
  if (!press()) return;
  newPoolOrClass(BaneCalcModel::NewPool);
}

void RedigerModel::Button_InsertNewRaekkeClick() {
  if (!press()) return;
  // Only an explicit Yes goes on; No or closing the box cancels.
  if (app_.desktop.messageBox(
          "Er du sikker på, at det ikke er en ny Pulje, du vil indsætte ?\r\nHvis du indsættet en ny række, "
          "hvor "
          "der burde have været indsat en ny pulje, så vil finalepuljer ikke vises korrekt med grøn "
          "baggrundsfarve\r\nKlik på Ja, hvid du VIL indsætte en ny række. Klik på Nej hvis du vil gå tilbage."_cp,
          " Ny Række eller pulje"_cp, Buttons::YesNo) != Answer::Yes) {
    return;
  }
  newPoolOrClass(BaneCalcModel::NewClass);
}

void RedigerModel::Button_CopyPuljeClick() {
  if (!press()) return;
  C_Deltager& d = app_.deltager;
  const int row = app_.editing.markedRow;
  // The marked row must be the first row of its pool; poolFirstRow returns that same row only
  // then.
  if (!app_.editing.isDataRow(row) || d.poolFirstRow(row) != row) {
    app_.desktop.showMessage(
        "Denne funktion kræver, at der er markering på den første linje den pulje, som skal kopieres."_cp);
    return;
  }
  if (!app_.editing.confirmPools(row)) return;
  // The name is copied before copyPool runs, so both messages show the name of the original pool.
  const std::string name = d.cell(row, Lc::Pulje);
  if (app_.desktop.messageBox(
          "Du er ved at lave en kopi af puljen.\r\n Benyttes til \"Retur kampe\": Der dannes 2 "
          "skemaer, alle kampe afvikles 2 gange på samme baner.\r\n\r\n"_cp +
              name + "           Er det OK ?",
          "Kopier en pulje ?", Buttons::OkCancel) != Answer::Ok) {
    return;
  }
  app_.editing.copyPool(row);
  app_.desktop.showMessage("Der er nu dannet en kopi af puljen:\r\n\r\n   " + name +
                           "\r\n\r\nHust at ændre navnet på den ene pulje."_cp);
}

void RedigerModel::Button_FindFirstClick() {
  if (press()) app_.editing.find(Edit_Find, CheckBox_WholeWords, true);
}

void RedigerModel::Button_FindNextClick() {
  if (press()) app_.editing.find(Edit_Find, CheckBox_WholeWords, false);
}

void RedigerModel::Button_MoveClick() {
  if (!press()) return;
  if (marked("Markér først den linje, som ønskes flyttet."_cp) < 1) return;
  app_.Form_Move.show();
}

void RedigerModel::Button_BaneNr_CalculateClick() {
  if (!press()) return;
  const int row = marked("Markér først en linje i puljen."_cp);
  if (row < 1) return;
  // A copied pool takes its courts from the pool above it, so the dialog is not opened for it.
  if (app_.deltager.isCopied(row)) {
    app_.desktop.showMessage("En 'kopieret pulje'; banenumre beregnes IKKE.");
    return;
  }
  // Recounts and renumbers before opening, so the dialog shows the pool's current state.
  app_.deltager.recountPools();
  courtSettingsChanged(app_.deltager);
  app_.Form_Bane_Calc.open(row, BaneCalcModel::ExistingPool);
}

void RedigerModel::Button_CopyLineClick() {
  if (!enabled()) return;
  const int row = marked("Markér først den linie, som ønskes kopieret fra."_cp);
  // Only records the source. The copy happens in Button_InsertLineClick on a later marked row.
  if (row > 0) app_.editing.copySource = row;
}

void RedigerModel::Button_InsertLineClick() {
  // Needs a pending copy source; without one the click does nothing.
  if (!enabled() || !Button_InsertLine_Visible()) return;
  const int row = app_.editing.markedRow;
  if (!app_.editing.isDataRow(row)) return;
  if (hasContent(app_.deltager, row) &&
      app_.desktop.messageBox(
          "Felterne, du prøver at kopiere til, er IKKE tomme!\r\n\r\nKlik på \"Ja\" hvis du VIL "
          "kopiere til linjen; linjens felter overskrives!!\r\nKlik på \"Nej\" hvis du IKKE du vil "
          "udføre kopieringen.\r\n"_cp,
          "Felterne på linjen, der skal kopieres TIL, er IKKE tomme.\r\n"_cp,
          Buttons::YesNo) != Answer::Yes) {
    return;
  }
  app_.editing.copyLine(app_.editing.copySource, row);
}

void RedigerModel::Button_Fixed_BaneNrClick() {
  if (press()) app_.Form_Bane_FixedNr.show();
}

void RedigerModel::Button_EditMenuhelpClick() {
  app_.editing.copySource = -1;
  app_.showHelp(static_cast<int>(HelpTopic::EditWindow));
}

void RedigerModel::Button_CloseWindowClick() {
  app_.editing.copySource = -1;
  visible = false;
}

// --- Form_Move ---

MoveModel::MoveModel(Application& app) : app_(app) {}

// Starts the from field with the marked row when it is a data row, and always clears the to field.
void MoveModel::show() {
  visible = true;
  fromRow = app_.editing.isDataRow(app_.editing.markedRow) ? app_.editing.markedRow : 0;
  toRow = 0;
  refresh();
}

// A row that is not a data row is ignored, and the target keeps its previous value.
void MoveModel::setRow(int& target, int row) {
  if (!app_.editing.isDataRow(row)) return;
  target = row;
  refresh();
}

void MoveModel::Button_InsertFromClick() {
  setRow(fromRow, app_.editing.markedRow);
}

void MoveModel::Button_InsertToClick() {
  setRow(toRow, app_.editing.markedRow);
}

// Swaps only the two fields; nothing in the list moves.
void MoveModel::Button_SwapToAndFromClick() {
  std::swap(fromRow, toRow);
  refresh();
}

// Both rows must be set and must differ, and a message tells which check failed.
bool MoveModel::bothSet() {
  if (fromRow < 1 || toRow < 1) {
    app_.desktop.showMessage("Både \"Flyt til\" og \"Flyt fra\" skal være udfyldt."_cp);
    return false;
  }
  if (fromRow == toRow) {
    app_.desktop.showMessage("\"Flyt til\" og \"Flyt fra\" kan IKKE være samme linje."_cp);
    return false;
  }
  return true;
}

// Both rows' pools must be confirmed, because the move changes both pools. Afterwards both fields
// are cleared, since the row numbers no longer point at the same lines.
void MoveModel::Button_DoMoveClick() {
  if (!bothSet() || !app_.editing.confirmPools(fromRow, toRow)) return;
  app_.editing.moveRow(fromRow, toRow);
  fromRow = toRow = 0;
  refresh();
}

void MoveModel::Button_MovePuljeClick() {
  if (!bothSet()) return;
  // movePool does its own checks; when it returns false the fields keep their rows.
  if (!app_.editing.movePool(fromRow, toRow)) return;
  fromRow = toRow = 0;
  refresh();
}

void MoveModel::Button_HelpMoveClick() {
  app_.showHelp(static_cast<int>(HelpTopic::MoveEntry));
}

void MoveModel::Button_HelpMovePuljeClick() {
  app_.showHelp(static_cast<int>(HelpTopic::MovePool));
}

void MoveModel::Button_CloseClick() {
  visible = false;
}

// Run after every change. A stored row that is no longer a data row, for example after lines were
// deleted, is reset to 0 and its text fields are emptied.
void MoveModel::refresh() {
  const C_Deltager& d = app_.deltager;
  const auto describe = [&](int& row, std::string& entry, std::string& pool) {
    if (!app_.editing.isDataRow(row)) row = 0;
    entry.clear();
    pool.clear();
    if (row == 0) return;
    std::vector<std::string> cells;
    for (std::string& cell : entryCells(d, row)) {
      // Empty cells are left out. For example, the cells "Jens", "" and "Vejle" show as "Jens;
      // Vejle".
      if (!cell.empty()) cells.push_back(std::move(cell));
    }
    entry = text::join(cells, "; ");
    pool = d.cell(d.poolFirstRow(row), Lc::Pulje);
  };
  describe(fromRow, Edit_From, Edit_FromPulje);
  describe(toRow, Edit_To, Edit_ToPulje);
}

// --- Form_EditField ---

EditFieldModel::EditFieldModel(Application& app) : Caption("Rediger felt"), app_(app) {}

// The field title is the header cell of the column, taken from row 0.
void EditFieldModel::open(int atRow, int atCol) {
  row = atRow;
  col = atCol;
  Label_FieldTitle = app_.deltager.cell(0, col);
  Edit_EditField = app_.deltager.cell(row, col);
  visible = true;
}

// Hides the dialog first, then writes only if the stored row is still a data row. fieldEdited runs
// after the cell is set, so it sees the new value.
void EditFieldModel::Button_OkClick() {
  visible = false;
  if (!app_.editing.isDataRow(row)) return;
  app_.deltager.setCell(row, col, Edit_EditField);
  app_.editing.fieldEdited(row, col);
}

void EditFieldModel::Button_CancelClick() {
  visible = false;
}

}  // namespace turnova

/*
 * Keeps the registration grid, whose row 0 is a fixed header and whose rows 1 to numberOfLines_
 * hold entries. setupHeader lays out the header for a tournament type. addLine appends each
 * names-file entry, with a copy of its class and a "Used" mark, and removeRow and reset shrink or
 * empty the list. Moving an entry to another class takes three calls that share selectedRow_ and
 * Edit_Edit_Raekke: selectCell records the clicked cell, editMarkedLine checks it and enables the
 * move buttons, and moveMarkedLine rewrites the class. moveMarkedLine also sets changed_, which
 * switches the read button's caption.
 */
#include "core/C_Tilmelding.h"

#include <algorithm>

#include "core/PoolSizeLines.h"
#include "core/Settings.h"
#include "core/WindowState.h"
#include "platform/Desktop.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;

namespace {

// One header cell: its caption, and the pixel width given to its column by setupHeader.
struct HeaderColumn {
  std::string_view text;
  int width;
};

// Header captions for columns 1 onward, in the order the type's fields appear in a names-file
// line. Element i goes to column i + 1, so these lists also fix which column clubColumn names for
// each type.
std::vector<HeaderColumn> headerColumns(StaevneFormat type) {
  switch (type) {
    case StaevneFormat::Enkeltmand:
    // Single-player types have three fields, so the class lands in column 3.
    case StaevneFormat::FireMandsMix: return {{" Spiller:", 180}, {" Klub:", 170}, {" Række:"_cp, 60}};
    case StaevneFormat::ToKlubber:
      return {{" Spiller-A:", 160},
              {" Klub-A:", 100},
              {" Spiller-B:", 160},
              {" Klub-B:", 100},
              {" Række:"_cp, 60}};
    // Four players and one shared club come before the class, so the club is column 5 and the
    // class is column 6.
    case StaevneFormat::Hold:
      return {{" Spiller-A:", 160}, {" Spiller-B:", 160}, {" Spiller-C:", 160},
              {" Spiller-D:", 160}, {" Klub:", 100},      {" Række:"_cp, 60}};
    case StaevneFormat::Par:
    // Par and any unlisted type share the two-player layout: the club is in column 3 and the class
    // in column 4.
    default: return {{" Spiller-A:", 160}, {" Spiller-B:", 160}, {" Klub:", 100}, {" Række:"_cp, 60}};
  }
}

// Width of column 0, the " Nr:" column that holds the file line number.
constexpr int kNrWidth = 30;
// Width given to every column before the type's own widths are applied. Columns the type does not
// use keep this width and an empty caption.
constexpr int kHiddenWidth = 64;

}  // namespace

// The grid starts with two rows, the header and one empty data row, and with all kColumns columns.
C_Tilmelding::C_Tilmelding() : StringGrid_Tilmelding(2, kColumns) {}

// Returns the type's names-file field count. addLine stores field k in column k, so this is the
// column of the last field of a line, which is the class.
int C_Tilmelding::classColumn(StaevneFormat type) {
  return typeInfo(type).namesFileFields;
}

// Must agree with headerColumns. For example, the Hold captions Spiller-A to Spiller-D fill
// columns 1 to 4, so " Klub:" is column 5. For ToKlubber this returns the first club, Klub-A.
int C_Tilmelding::clubColumn(StaevneFormat type) {
  switch (type) {
    case StaevneFormat::Enkeltmand:
    case StaevneFormat::FireMandsMix:
    case StaevneFormat::ToKlubber: return 2;
    case StaevneFormat::Hold: return 5;
    case StaevneFormat::Par:
    default: return 3;
  }
}

// The field columns 1 to namesFileFields plus column 0, which showColumns uses as a count from the
// left.
int C_Tilmelding::typeColumns(StaevneFormat type) {
  return typeInfo(type).namesFileFields + 1;
}

// Rebuilds the whole header, so it can run again after the type changes. beginUpdate and endUpdate
// bracket the changes so the grid is redrawn once.
void C_Tilmelding::setupHeader(StaevneFormat type) {
  TextGrid& grid = StringGrid_Tilmelding;
  grid.beginUpdate();
  grid.setColCount(kColumns);
  grid.setShownColumns(kColumns);
  grid.setFixedRows(1);
  grid.setFixedCols(1);
  // Blanks every header cell and narrows every column first. A type with fewer fields therefore
  // leaves no caption from a previous, longer layout in columns it does not use.
  for (int col = 1; col < kColumns; ++col) {
    grid.setCell(0, col, std::string());
    grid.setColWidth(col, kHiddenWidth);
  }
  grid.setCell(0, kColNr, " Nr:");
  grid.setColWidth(kColNr, kNrWidth);
  // Writes the type's captions over the blanked cells, starting at column 1 because column 0
  // already holds " Nr:".
  const auto columns = headerColumns(type);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    grid.setCell(0, static_cast<int>(i) + 1, std::string(columns[i].text));
    grid.setColWidth(static_cast<int>(i) + 1, columns[i].width);
  }
  // The two fixed trailing columns are written last, so they are set even for a type whose fields
  // reach up to column 7.
  grid.setCell(0, kColClassAsRead, "Række, fra file; ikke 'Editable'"_cp);
  grid.setColWidth(kColClassAsRead, 200);
  grid.setCell(0, kColUsed, "Used");
  grid.setColWidth(kColUsed, 40);
  grid.endUpdate();
}

// With all false, only the first typeColumns(type) columns are shown. For a type with four fields
// that is 5 columns, which hides the class-as-read and "Used" columns.
void C_Tilmelding::showColumns(StaevneFormat type, bool all) {
  StringGrid_Tilmelding.setShownColumns(all ? kColumns : typeColumns(type));
}

// Rows are filled in call order, so the list keeps file order. fieldCount only feeds
// largestFieldCount_; the cells come from fields.
void C_Tilmelding::addLine(StaevneFormat type, const std::vector<std::string>& fields, int fieldCount,
                           int lineNumber) {
  TextGrid& grid = StringGrid_Tilmelding;
  // The new row index is the count after incrementing, because row 0 is the header. The first call
  // fills row 1.
  ++numberOfLines_;
  largestFieldCount_ = std::max(largestFieldCount_, fieldCount);
  const int row = numberOfLines_;
  // Grows the grid only when it is too short. Rows left from an earlier, longer list are reused,
  // and clearRow wipes their old cells.
  if (grid.rowCount() < row + 1) grid.setRowCount(row + 1);
  grid.clearRow(row);
  // At most 8 fields are copied, into columns 1 to 8. For example, 9 fields fill columns 1 to 8
  // with the first 8, and column 8 is then overwritten by the class copy below. Extra fields are
  // dropped.
  const int stored = std::min<int>(static_cast<int>(fields.size()), kColClassAsRead);
  for (int k = 1; k <= stored; ++k) grid.setCell(row, k, fields[k - 1]);
  // Must follow the field copy, because it reads the class cell that loop just wrote. It keeps the
  // class as read, so later moves of the class column can be compared against it.
  grid.setCell(row, kColClassAsRead, grid.cell(row, classColumn(type)));
  grid.setCell(row, kColUsed, "1");
  grid.setCell(row, kColNr, text::intToStr(lineNumber));
}

// Keeps at least two rows. With no entries the grid still has one empty row below the fixed header
// row.
void C_Tilmelding::setRowCountFromLines() {
  StringGrid_Tilmelding.setRowCount(std::max(numberOfLines_ + 1, 2));
}

// Ignores the header row and any index past the last entry, so the line count is changed only for
// a row that was really removed.
void C_Tilmelding::removeRow(int row) {
  if (row < 1 || row > numberOfLines_) return;
  StringGrid_Tilmelding.deleteRow(row);
  --numberOfLines_;
  setRowCountFromLines();
}

// Clearing the edit box drops the text of an earlier edit or move, so it cannot be taken for the
// newly clicked line.
void C_Tilmelding::selectCell(int row, int col) {
  selectedRow_ = row;
  selectedCol_ = col;
  Edit_Edit_Raekke.clear();
}

// Needs a data row chosen with selectCell. A negative selection, which is the state after reset,
// or a row beyond the list only shows a message.
void C_Tilmelding::editMarkedLine(const Settings& settings, Desktop& desktop) {
  if (selectedRow_ < 1 || selectedRow_ > numberOfLines_) {
    desktop.showMessage(std::string("Marker først den linje, som der ønskes ændret i"_cp));
    return;
  }
  const std::string& club = StringGrid_Tilmelding.cell(selectedRow_, clubColumn(settings.type()));
  // The text ends with the twelve Windows-1252 bytes "ændres til ?". moveMarkedLine cuts exactly
  // twelve bytes before appending the new class, which leaves "Klub: <club>; ".
  Edit_Edit_Raekke = "Klub: " + club + "; ændres til ?"_cp;
  moveEnabled_ = true;
}

// Changes only the class cell. The class-as-read column keeps the file's value, and the grid is
// not re-pooled here.
void C_Tilmelding::moveMarkedLine(bool up, const Settings& settings) {
  if (selectedRow_ < 1 || selectedRow_ > numberOfLines_) return;
  const StaevneFormat type = settings.type();
  const int classCol = classColumn(type);
  const std::string classText = StringGrid_Tilmelding.cell(selectedRow_, classCol);
  // Matching uses the upper-cased class, but the rest that is kept after the key comes from the
  // original text, so its case is preserved.
  const std::string classUpper = text::upperCase(classText);

  // The neighbour of the last pool-size line whose key starts the class text.
  const auto lines = readPoolSizeLines(settings.Memo_PuljeDef, type);
  // Stays the class text when no pool-size key starts the class.
  std::string newClass = "Udefineret!!!";
  // Walking from the end makes the later of two matching keys win. For example, with keys M1 then
  // M1K5, the class M1K5 matches M1K5 rather than M1.
  for (int i = static_cast<int>(lines.size()) - 1; i >= 0; --i) {
    const std::string& key = lines[i].key;
    // An empty key would prefix every class, so it is skipped.
    if (key.empty() || !text::startsWith(classUpper, key)) continue;
    const std::string rest = classText.substr(key.size());
    // Up takes the previous line and down the next one, clamped at both ends. For example, with
    // keys M1, M2, A1 and the class "M2 x", up gives "M1 x" and down gives "A1 x". Moving up from
    // M1 keeps M1.
    const int neighbour = up ? std::max(i - 1, 0) : std::min(i + 1, static_cast<int>(lines.size()) - 1);
    newClass = lines[neighbour].key + rest;
    break;
  }

  // The " +" or " -" suffix shows in the grid that this entry was moved.
  StringGrid_Tilmelding.setCell(selectedRow_, classCol, newClass + (up ? " +" : " -"));

  std::string& edit = Edit_Edit_Raekke;
  // Removes up to twelve trailing bytes. min guards an edit box that selectCell left empty.
  edit.erase(edit.size() - std::min<std::size_t>(edit.size(), 12));
  edit += (up ? "oprykket til " : "nedrykket til ") + newClass;

  // Switches the read button to "Gendan puljer", and disables the move buttons until
  // editMarkedLine is run again.
  changed_ = true;
  moveEnabled_ = false;
}

// The caption depends only on changed_, which moveMarkedLine sets and reset clears.
std::string C_Tilmelding::Button_ReadTextFile_Caption() const {
  return changed_ ? std::string("Gendan puljer") : std::string("Læs navne-text fil"_cp);
}

// Only enables the button. Its caption comes from Button_ReadTextFile_Caption.
void C_Tilmelding::setReadButtonFace(WindowState& window) const {
  window.enabled.Button_ReadTextFile = true;
}

// Returns the list to its constructed state, with no entries, no selection and the original
// read-button caption. The header row is kept.
void C_Tilmelding::reset() {
  numberOfLines_ = 0;
  largestFieldCount_ = 0;
  selectedRow_ = -1;
  selectedCol_ = -1;
  changed_ = false;
  moveEnabled_ = false;
  // The row count is cut to two first, so the loop only has to blank data row 1 in every column.
  StringGrid_Tilmelding.setRowCount(2);
  StringGrid_Tilmelding.beginUpdate();
  for (int col = 0; col < StringGrid_Tilmelding.colCount(); ++col) {
    StringGrid_Tilmelding.setCell(1, col, std::string());
  }
  StringGrid_Tilmelding.endUpdate();
}

}  // namespace turnova

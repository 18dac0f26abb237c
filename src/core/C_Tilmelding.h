#pragma once

#include <string>
#include <vector>

#include "core/StaevneFormat.h"
#include "core/TextGrid.h"

namespace turnova {

class Desktop;
struct Settings;
struct WindowState;

// The registration list: the entries exactly as the names file gave them,
// one row per entry in file order. Column 0 is the entry's line number in the
// file, columns 1 to 7 the type's fields, column 8 the class as read and
// column 9 the "Used" mark (1 until pool building places the entry).
class C_Tilmelding {
 public:
  static constexpr int kColumns = 10;
  static constexpr int kColNr = 0;
  static constexpr int kColClassAsRead = 8;
  static constexpr int kColUsed = 9;

  C_Tilmelding();

  TextGrid StringGrid_Tilmelding;

  // Column of the class ("Række") and of the (first) club for a type.
  static int classColumn(StaevneFormat type);
  static int clubColumn(StaevneFormat type);
  // Columns shown for a type: " Nr:" and the type's fields.
  static int typeColumns(StaevneFormat type);

  void setupHeader(StaevneFormat type);
  void showColumns(StaevneFormat type, bool all);

  // Appends a row: field k goes to column k for k up to 8, then column 8
  // copies the class cell, "Used" becomes "1" and " Nr:" the line number.
  void addLine(StaevneFormat type, const std::vector<std::string>& fields, int fieldCount, int lineNumber);
  int numberOfLines() const { return numberOfLines_; }
  int largestFieldCount() const { return largestFieldCount_; }
  void setRowCountFromLines();
  void removeRow(int row);

  // The organiser clicked a cell: remember it and empty Edit_Edit_Raekke.
  void selectCell(int row, int col);
  int selectedRow() const { return selectedRow_; }
  int selectedCol() const { return selectedCol_; }

  // "Redigér markeret linje".
  void editMarkedLine(const Settings& settings, Desktop& desktop);
  // "Ryk en række op" / "Ryk en række ned".
  void moveMarkedLine(bool up, const Settings& settings);

  bool changed() const { return changed_; }
  // "Læs navne-text fil", or "Gendan puljer" once an entry changed class.
  std::string Button_ReadTextFile_Caption() const;
  // The club of the marked line, and what it was moved to.
  std::string Edit_Edit_Raekke;
  // "Ryk en række op/ned" work on a line just chosen with "Redigér markeret linje".
  bool Button_RykRaekke_Enabled() const { return moveEnabled_; }

  // Gives Button_ReadTextFile its face: "Gendan puljer" after a move,
  // otherwise "Læs navne-text fil"; either way the button is enabled.
  void setReadButtonFace(WindowState& window) const;

  void reset();

 private:
  int numberOfLines_ = 0;
  int largestFieldCount_ = 0;
  int selectedRow_ = -1;
  int selectedCol_ = -1;
  bool changed_ = false;
  bool moveEnabled_ = false;
};

}  // namespace turnova

#pragma once

#include <string>
#include <vector>

#include "core/StaevneFormat.h"
#include "core/TextGrid.h"

namespace turnova {

class Desktop;
struct Settings;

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
  void selectCell(int row, int col, Settings& settings);
  int selectedRow() const { return selectedRow_; }
  int selectedCol() const { return selectedCol_; }

  // "Redigér markeret linje".
  void editMarkedLine(Settings& settings, Desktop& desktop);
  // "Ryk en række op" / "Ryk en række ned".
  void moveMarkedLine(bool up, Settings& settings);

  bool changed() const { return changed_; }

  // Gives Button_ReadTextFile its face: "Gendan puljer" after a move,
  // otherwise "Læs navne-text fil"; either way the button is enabled.
  void setReadButtonFace(Settings& settings) const;

  void reset(Settings& settings);

 private:
  int numberOfLines_ = 0;
  int largestFieldCount_ = 0;
  int selectedRow_ = -1;
  int selectedCol_ = -1;
  bool changed_ = false;
};

}  // namespace turnova

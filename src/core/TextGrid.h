#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Signal.h"

namespace turnova {

// Which part of a grid changed: one cell, or (`reset`) the row or column
// count, widths, shown columns or many cells at once.
struct GridChange {
  bool reset = false;
  int row = -1;
  int col = -1;
};

// A table of text cells addressed (row, column), with fixed rows and columns
// at the top left, a display width per column and a count of shown columns
// (the first `shownColumns` are visible). Reads outside the table give an
// empty text; writes outside it are ignored.
class TextGrid {
 public:
  TextGrid(int rows = 2, int cols = 1);

  int rowCount() const { return rows_; }
  int colCount() const { return cols_; }
  void setRowCount(int rows);
  void setColCount(int cols);

  int fixedRows() const { return fixedRows_; }
  int fixedCols() const { return fixedCols_; }
  void setFixedRows(int n);
  void setFixedCols(int n);

  const std::string& cell(int row, int col) const;
  // The text is copied into the cell's own storage, which a reloaded table
  // keeps from its last fill: no allocation for a text that fits.
  void setCell(int row, int col, std::string_view text);

  int colWidth(int col) const;
  void setColWidth(int col, int width);

  int shownColumns() const { return shown_; }
  void setShownColumns(int n);

  // Empties every cell; counts, widths and shown columns stay.
  void clearCells();
  void clearRow(int row);
  // Removes `row`; the rows below move up one and the count goes down by one.
  void deleteRow(int row);

  // Starts and ends a change of many cells: the listeners hear one reset at the end.
  void beginUpdate();
  void endUpdate();

  // Views subscribe here to redraw what changed.
  Signal<GridChange>& changed() const { return changed_; }

 private:
  bool inside(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }
  void notifyReset();
  void emptyRow(int row);
  void markFilled(int row, int col, std::string_view text) {
    if (!text.empty() && col < kTrackedCols) maybeFilled_[row][col / 64] |= std::uint64_t{1} << (col % 64);
  }

  int rows_;
  int cols_;
  int fixedRows_ = 1;
  int fixedCols_ = 1;
  int shown_;
  // [row][col]; the rows from rows_ on are spare ones, all empty.
  std::vector<std::vector<std::string>> cells_;
  // Per row, a bit for each of the first 128 columns that may hold text, so
  // emptying a wide row need not look at every cell of it.
  static constexpr int kTrackedCols = 128;
  std::vector<std::array<std::uint64_t, 2>> maybeFilled_;
  std::vector<int> widths_;
  int updateDepth_ = 0;
  bool resetPending_ = false;
  mutable Signal<GridChange> changed_;
};

}  // namespace turnova

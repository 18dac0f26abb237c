/*
 * Holds a grid of text cells with column widths, fixed rows and columns and a count of shown
 * columns, and reports changes through a Signal. A single changed cell is reported by its row and
 * column, while every structural change sends a reset. Between beginUpdate and endUpdate, which
 * may nest, changes are only recorded, and one reset goes out when the outermost batch ends. A
 * bitmask per row records which of the first kTrackedCols columns may hold text, so emptying a row
 * visits only those.
 */
#include "core/TextGrid.h"

#include <algorithm>
#include <bit>

namespace turnova {
namespace {
const std::string kEmpty;
constexpr int kDefaultWidth = 64;
}  // namespace

TextGrid::TextGrid(int rows, int cols)
    : rows_(std::max(rows, 0)),
      cols_(std::max(cols, 0)),
      shown_(cols_),
      cells_(rows_, std::vector<std::string>(cols_)),
      maybeFilled_(rows_),
      widths_(cols_, kDefaultWidth) {}

void TextGrid::setRowCount(int rows) {
  rows = std::max(rows, 0);
  if (rows == rows_) return;
  if (rows < rows_) {
    // Rows given up stay allocated and empty for the next growth: a load
    // empties the table and then fills it again to about the same size.
    for (int row = rows; row < rows_; ++row) emptyRow(row);
  } else if (static_cast<std::size_t>(rows) > cells_.size()) {
    // Growing past the kept rows appends new empty rows; growing within them reuses the emptied
    // ones.
    while (cells_.size() < static_cast<std::size_t>(rows)) {
      cells_.emplace_back(static_cast<std::size_t>(cols_));
      maybeFilled_.emplace_back();
    }
  }
  rows_ = rows;
  notifyReset();
}

void TextGrid::setColCount(int cols) {
  cols = std::max(cols, 0);
  if (cols == cols_) return;
  // Every allocated row is resized, the kept ones beyond rows_ too, and the shown columns are
  // clamped to the new count.
  for (auto& row : cells_) row.resize(cols);
  widths_.resize(cols, kDefaultWidth);
  cols_ = cols;
  shown_ = std::min(shown_, cols_);
  notifyReset();
}

void TextGrid::setFixedRows(int n) {
  fixedRows_ = std::max(n, 0);
  notifyReset();
}

void TextGrid::setFixedCols(int n) {
  fixedCols_ = std::max(n, 0);
  notifyReset();
}

const std::string& TextGrid::cell(int row, int col) const {
  // Reads outside the grid return a shared empty string.
  return inside(row, col) ? cells_[row][col] : kEmpty;
}

void TextGrid::setCell(int row, int col, std::string_view text) {
  if (!inside(row, col)) return;
  std::string& target = cells_[row][col];
  // Inside a batch that already owes its reset an equal text changes nothing
  // anyone hears, so the comparison is skipped.
  if (updateDepth_ > 0 && resetPending_) {
    target.assign(text);
    markFilled(row, col, text);
    return;
  }
  // Outside a batch, an equal text is not written again and sends nothing.
  if (target == text) return;
  target.assign(text);
  markFilled(row, col, text);
  if (updateDepth_ > 0) {
    resetPending_ = true;
  } else {
    changed_.notify({false, row, col});
  }
}

int TextGrid::colWidth(int col) const {
  return col >= 0 && col < cols_ ? widths_[col] : 0;
}

void TextGrid::setColWidth(int col, int width) {
  if (col < 0 || col >= cols_ || widths_[col] == width) return;
  widths_[col] = width;
  notifyReset();
}

void TextGrid::setShownColumns(int n) {
  n = std::clamp(n, 0, cols_);
  if (n == shown_) return;
  shown_ = n;
  notifyReset();
}

void TextGrid::clearCells() {
  for (int row = 0; row < rows_; ++row) emptyRow(row);
  notifyReset();
}

void TextGrid::clearRow(int row) {
  if (row < 0 || row >= rows_) return;
  emptyRow(row);
  notifyReset();
}

void TextGrid::deleteRow(int row) {
  if (row < 0 || row >= rows_) return;
  // Unlike shrinking with setRowCount, deleting also removes the row's storage.
  cells_.erase(cells_.begin() + row);
  maybeFilled_.erase(maybeFilled_.begin() + row);
  --rows_;
  notifyReset();
}

// The texts keep their storage for the next fill.
void TextGrid::emptyRow(int row) {
  std::vector<std::string>& cells = cells_[row];
  const int size = static_cast<int>(cells.size());
  // Visits only the set bits of the row's two 64-bit words: bits &= bits-1 drops the lowest set
  // bit, and countr_zero gives its column. E.g. 0b1010 in word 1 clears columns 65 and 67. Columns
  // from kTrackedCols on have no bits and are cleared one by one.
  for (std::size_t word = 0; word < 2; ++word) {
    for (std::uint64_t bits = maybeFilled_[row][word]; bits != 0; bits &= bits - 1) {
      const int col = static_cast<int>(word) * 64 + std::countr_zero(bits);
      if (col < size) cells[col].clear();
    }
  }
  maybeFilled_[row] = {};
  for (int col = kTrackedCols; col < size; ++col) cells[col].clear();
}

void TextGrid::beginUpdate() {
  ++updateDepth_;
}

void TextGrid::endUpdate() {
  // An endUpdate without a matching beginUpdate does nothing. The reset goes out only when the
  // depth returns to 0 and a change was recorded.
  if (updateDepth_ > 0 && --updateDepth_ == 0 && resetPending_) {
    resetPending_ = false;
    changed_.notify({true});
  }
}

void TextGrid::notifyReset() {
  if (updateDepth_ > 0) {
    resetPending_ = true;
  } else {
    changed_.notify({true});
  }
}

}  // namespace turnova

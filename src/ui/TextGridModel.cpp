/*
 * Presents a TextGrid to Qt views as a flat table. Grid row 0 becomes the horizontal header, so
 * model row r is grid row r+1. Row and column counts are cached and re-read only on a grid reset.
 * Single-cell changes become header or data signals, and changes outside the cached shape are
 * dropped.
 */
#include "ui/TextGridModel.h"

#include <QPalette>

#include "ui/QtText.h"

namespace turnova::ui {
namespace {

// A cell shows at most this many characters, so a runaway line in a names
// file cannot make every repaint crawl.
constexpr std::size_t kShownCellLength = 500;

// The limit counts std::string bytes. Example: a 600-byte cell shows its first 500 bytes followed
// by an ellipsis.
QString cellText(const std::string& cell) {
  if (cell.size() <= kShownCellLength) return toQ(cell);
  return toQ(cell.substr(0, kShownCellLength)) + QChar(0x2026);
}

}  // namespace

TextGridModel::TextGridModel(TextGrid& grid, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(grid),
      gridListener_(grid.changed(), [this](const GridChange& change) { gridChanged(change); }) {
  takeShape();
}

void TextGridModel::takeShape() {
  // One is subtracted because grid row 0 is the header. The clamp makes a grid with no rows give
  // zero model rows rather than -1.
  rows_ = std::max(grid_.rowCount() - 1, 0);
  cols_ = grid_.shownColumns();
}

void TextGridModel::setBackground(std::function<QColor(int, int)> background) {
  beginResetModel();
  background_ = std::move(background);
  endResetModel();
}

int TextGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int TextGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row() + 1;
  const int col = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: return cellText(grid_.cell(row, col));
    case Qt::BackgroundRole:
      // Fixed columns always use the palette's button colour and never ask background_. An invalid
      // colour from background_ falls back to the view's default.
      if (col < grid_.fixedCols()) return QPalette().color(QPalette::Button);
      if (background_) {
        const QColor colour = background_(row, col);
        if (colour.isValid()) return colour;
      }
      return {};
    default: return {};
  }
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return toQ(grid_.cell(0, section));
  // Vertical headers number the rows from 1.
  return section + 1;
}

void TextGridModel::gridChanged(const GridChange& change) {
  if (change.reset) {
    beginResetModel();
    takeShape();
    endResetModel();
    emit layoutReset();
    return;
  }
  // A change beyond the cached shape reaches the view only at the next reset. Example: change.row
  // 3 refreshes model row 2.
  if (change.col >= cols_) return;
  if (change.row == 0) {
    emit headerDataChanged(Qt::Horizontal, change.col, change.col);
    return;
  }
  if (change.row - 1 >= rows_) return;
  const QModelIndex at = index(change.row - 1, change.col);
  emit dataChanged(at, at);
}

}  // namespace turnova::ui

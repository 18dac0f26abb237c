/*
 * Presents the core's result table for the shown pool as a flat Qt table: every grid cell is one
 * model cell, and text, colours, bold font, alignment and selectability are all asked of the core
 * at paint time. The model listens to the grid's change notices: a reset rereads the row and
 * column counts inside a model reset and emits layoutReset so the view can redo its column widths,
 * while a single-cell notice repaints just that cell. colourChanged() repaints every cell's
 * colours, because moving the current cell also recolours other cells.
 */
#include "ui/ScheduleGridModel.h"

#include <QColor>
#include <QFont>

#include "schedule/C_Skema.h"
#include "ui/QtText.h"

namespace turnova::ui {

// The listener is made in the initializer list, so grid notices reach gridChanged from the moment
// the model exists.
ScheduleGridModel::ScheduleGridModel(C_Skema& skema, QObject* parent)
    : QAbstractTableModel(parent),
      skema_(skema),
      gridListener_(skema.StringGrid_Skema.changed(),
                    [this](const GridChange& change) { gridChanged(change); }) {
  takeShape();
}

void ScheduleGridModel::takeShape() {
  // With no pool loaded the model reports an empty table, whatever the grid still holds.
  rows_ = skema_.poolLoaded() ? skema_.StringGrid_Skema.rowCount() : 0;
  cols_ = skema_.poolLoaded() ? skema_.StringGrid_Skema.colCount() : 0;
}

int ScheduleGridModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : rows_;
}

int ScheduleGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : cols_;
}

QVariant ScheduleGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const int row = index.row();
  const int col = index.column();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return toQ(skema_.StringGrid_Skema.cell(row, col));
    case Qt::BackgroundRole:
    case Qt::ForegroundRole: {
      // currentCell() gives column first; cellColour, cellKind and isSelectable also take column
      // first, while the grid's cell() takes row first.
      const auto [curCol, curRow] = skema_.currentCell();
      const CellColour colour = skema_.cellColour(col, row, col == curCol && row == curRow);
      return QColor::fromRgb(role == Qt::BackgroundRole ? colour.background : colour.text);
    }
    case Qt::FontRole: {
      const SkemaCellKind kind = skema_.cellKind(col, row);
      if (kind == SkemaCellKind::PoolName || kind == SkemaCellKind::Placement) {
        QFont bold;
        bold.setBold(true);
        return bold;
      }
      return {};
    }
    case Qt::TextAlignmentRole: {
      const SkemaCellKind kind = skema_.cellKind(col, row);
      // Result, sum, placement, transfer, own and minus-row cells are centred; every other kind is
      // left-aligned, and all are centred vertically.
      const bool number = kind == SkemaCellKind::Result || kind == SkemaCellKind::Sum ||
                          kind == SkemaCellKind::Placement || kind == SkemaCellKind::Transfer ||
                          kind == SkemaCellKind::Own || kind == SkemaCellKind::MinusRow;
      return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignHCenter : Qt::AlignLeft));
    }
    default: return {};
  }
}

Qt::ItemFlags ScheduleGridModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  Qt::ItemFlags f = Qt::ItemIsEnabled;
  // Every cell is enabled so it can be clicked; only cells the core calls selectable can be
  // selected.
  if (skema_.isSelectable(index.column(), index.row())) f |= Qt::ItemIsSelectable;
  return f;
}

void ScheduleGridModel::gridChanged(const GridChange& change) {
  if (change.reset) {
    // The counts are reread between begin and end, so views see the old shape until the reset
    // starts and the new one after it.
    beginResetModel();
    takeShape();
    endResetModel();
    emit layoutReset();
    return;
  }
  // A notice for a cell outside the shape the views know of is dropped, since index() has no valid
  // cell there; with rows_ at 5, a notice for row 5 is ignored.
  if (change.row >= rows_ || change.col >= cols_) return;
  const QModelIndex at = index(change.row, change.col);
  emit dataChanged(at, at);
}

void ScheduleGridModel::colourChanged() {
  // An empty table returns early, which keeps index(-1, -1) out of the signal.
  if (rowCount() == 0 || columnCount() == 0) return;
  emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1),
                   {Qt::BackgroundRole, Qt::ForegroundRole});
}

}  // namespace turnova::ui

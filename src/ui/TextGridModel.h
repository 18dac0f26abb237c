#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <functional>

#include "core/TextGrid.h"

namespace turnova::ui {

// Presents a core TextGrid: grid row 0 is the header, grid rows 1.. are the
// model's rows 0.., and only the grid's shown columns appear. The model never
// changes the grid; it redraws when the grid reports a change.
class TextGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TextGridModel(TextGrid& grid, QObject* parent = nullptr);

  // Background of a data cell (grid row and column); an invalid colour keeps the default.
  void setBackground(std::function<QColor(int row, int col)> background);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

  TextGrid& grid() { return grid_; }

 signals:
  // Row count, shown columns or widths changed: views re-apply the widths.
  void layoutReset();

 private:
  void gridChanged(const GridChange& change);
  void takeShape();

  TextGrid& grid_;
  // The shape the views were last told of; see ScheduleGridModel.
  int rows_ = 0;
  int cols_ = 0;
  Subscription<GridChange> gridListener_;
  std::function<QColor(int, int)> background_;
};

}  // namespace turnova::ui

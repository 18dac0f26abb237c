#pragma once

#include <QAbstractTableModel>

#include "core/TextGrid.h"

namespace turnova {
class C_Skema;
}

namespace turnova::ui {

// The shown pool's result table as the core lays it out: every grid row is
// a model row (the grid draws its own header rows), and the colours come
// from the core's cell kinds.
class ScheduleGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit ScheduleGridModel(C_Skema& skema, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  // The current or mirror cell moved: their colours change.
  void colourChanged();

 signals:
  void layoutReset();

 private:
  void gridChanged(const GridChange& change);
  void takeShape();

  C_Skema& skema_;
  // The shape the views were last told of. Counts change in the core before
  // the model hears of it; answering with these until the reset begins keeps
  // the views' picture consistent.
  int rows_ = 0;
  int cols_ = 0;
  Subscription<GridChange> gridListener_;
};

}  // namespace turnova::ui

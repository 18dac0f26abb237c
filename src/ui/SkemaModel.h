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
class SkemaModel : public QAbstractTableModel, public GridObserver {
  Q_OBJECT

 public:
  explicit SkemaModel(C_Skema& skema, QObject* parent = nullptr);
  ~SkemaModel() override;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

  void cellChanged(int row, int col) override;
  void gridReset() override;
  // The current or mirror cell moved: their colours change.
  void colourChanged();

 signals:
  void layoutReset();

 private:
  C_Skema& skema_;
};

}  // namespace turnova::ui

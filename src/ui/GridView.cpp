#include "ui/GridView.h"

#include <QHeaderView>

#include "ui/TextGridModel.h"

namespace turnova::ui {

GridView::GridView(TextGridModel* model, QWidget* parent) : QTableView(parent), model_(model) {
  setModel(model);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setAlternatingRowColors(false);
  setWordWrap(false);
  verticalHeader()->setVisible(false);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(true);
  setStyleSheet(
      QStringLiteral("QTableView { gridline-color: #c8c8c8; selection-background-color: rgb(0,0,192); "
                     "selection-color: white; }"));
  connect(model, &TextGridModel::layoutReset, this, &GridView::applyWidths);
  applyWidths();
}

void GridView::applyWidths() {
  for (int col = 0; col < model_->columnCount(); ++col) {
    setColumnWidth(col, model_->grid().colWidth(col));
  }
}

}  // namespace turnova::ui

#pragma once

#include <QTableView>

#include <functional>

namespace turnova::ui {

class TextGridModel;

// A table view of a core grid: a column is as wide as the grid says, its
// header and its content (up to a cap), rows are compact, and the grid's fixed columns stay in place while
// the others scroll sideways. Fixed cells are drawn in the button face colour.
class GridView : public QTableView {
  Q_OBJECT

 public:
  GridView(TextGridModel* model, QWidget* parent = nullptr);

  void applyWidths();
  // Columns that take the width the view has to spare (the name columns);
  // without them the spare width stays empty at the right.
  void setStretchColumns(std::function<bool(int col)> stretches);
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  void setupFrozenView();
  void updateFrozenGeometry();
  int frozenWidth() const;
  int shownWidth(int col) const;
  void spreadSpareWidth();

  TextGridModel* model_;
  QTableView* frozen_ = nullptr;
  int fixedCols_ = 0;
  std::function<bool(int)> stretches_;
  std::vector<int> fitted_;  // each column's width before spare width is spread
};

}  // namespace turnova::ui

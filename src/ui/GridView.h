#pragma once

#include <QTableView>

namespace turnova::ui {

class TextGridModel;

// A table view of a core grid: column widths come from the grid, rows are
// compact, and the grid's fixed columns stay in place while the others
// scroll sideways. Fixed cells are drawn in the button face colour.
class GridView : public QTableView {
  Q_OBJECT

 public:
  GridView(TextGridModel* model, QWidget* parent = nullptr);

  void applyWidths();
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

 private:
  void setupFrozenView();
  void updateFrozenGeometry();
  int frozenWidth() const;
  int shownWidth(int col) const;

  TextGridModel* model_;
  QTableView* frozen_ = nullptr;
  int fixedCols_ = 0;
};

}  // namespace turnova::ui

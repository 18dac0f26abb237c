#pragma once

#include <QTableView>

namespace turnova::ui {

class TextGridModel;

// A table view of a core grid: column widths come from the grid, rows are
// compact, one row is selected at a time.
class GridView : public QTableView {
  Q_OBJECT

 public:
  GridView(TextGridModel* model, QWidget* parent = nullptr);

  void applyWidths();

 private:
  TextGridModel* model_;
};

}  // namespace turnova::ui

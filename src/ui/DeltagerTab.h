#pragma once

#include <QWidget>

namespace turnova {
class Application;
}

namespace turnova::ui {

class GridView;
class TextGridModel;

// The tab "Deltagerliste": the participant table, every pool with its
// entries, names, courts and results, shaded pool by pool.
class DeltagerTab : public QWidget {
  Q_OBJECT

 public:
  DeltagerTab(Application& app, QWidget* parent = nullptr);

  void refresh();
  GridView* grid() const { return StringGrid_Deltager; }

 signals:
  void changed();

 private:
  Application& app_;
  TextGridModel* model_;
  GridView* StringGrid_Deltager;
};

}  // namespace turnova::ui

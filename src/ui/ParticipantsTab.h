#pragma once

#include <QWidget>

namespace turnova {
class Application;
}

namespace turnova::ui {

class GridView;
class TextGridModel;

// The tab "Deltagerliste": the participant table, every pool with its
// entries, names, courts and results, shaded pool by pool. A click marks a
// cell, the right button opens the editing window, and a line dragged onto
// another line moves the entry there.
class ParticipantsTab : public QWidget {
  Q_OBJECT

 public:
  ParticipantsTab(Application& app, QWidget* parent = nullptr);

  void refresh();
  GridView* grid() const { return StringGrid_Deltager; }

 signals:
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  int rowAt(const QPoint& viewportPos) const;

  Application& app_;
  TextGridModel* model_;
  GridView* StringGrid_Deltager;
  QPoint pressPos_;
  bool dragPossible_ = false;
  bool dragging_ = false;
  int scrollRequestsSeen_ = 0;
};

}  // namespace turnova::ui

#pragma once

#include <QTableView>
#include <QWidget>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabBar;

namespace turnova {
class Application;
}

namespace turnova::ui {

class ScheduleGridModel;

// The result table of one pool: keys and clicks go to the core, which moves
// the current cell, stores the results and recomputes the standings.
class SkemaView : public QTableView {
  Q_OBJECT

 public:
  SkemaView(Application& app, ScheduleGridModel* model, QWidget* parent = nullptr);

  void applyLayout();
  void followCurrentCell();

 signals:
  void changed();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  Application& app_;
  ScheduleGridModel* model_;
};

// The tab "Skema": one tab per pool over the pool's result table.
class ScheduleTab : public QWidget {
  Q_OBJECT

 public:
  ScheduleTab(Application& app, QWidget* parent = nullptr);

  void refresh();
  // The page is shown: lay the grid out and give it the keyboard.
  void entered();
  SkemaView* grid() const { return StringGrid_Skema; }

 signals:
  void changed();

 private:
  Application& app_;
  ScheduleGridModel* model_;
  QTabBar* TabControl_Skema;
  SkemaView* StringGrid_Skema;
  QPushButton* Button_PrevPulje;
  QPushButton* Button_NextPulje;
  QPushButton* Button_ShowKampNr;
  QCheckBox* CheckBox_ShowResultColumn;
  QCheckBox* CheckBox_ImportResult;
  QCheckBox* CheckBox_AutoTransfer_Result;
  QLineEdit* Edit_WinnerInfo;
  bool refreshing_ = false;
};

}  // namespace turnova::ui

#pragma once

#include <QWidget>

class QGroupBox;
class QLabel;

namespace turnova {
class Application;
}

namespace turnova::ui {

// The tab "Avanceret": checks of the pools and, later, exports and renaming.
class AdvancedTab : public QWidget {
  Q_OBJECT

 public:
  AdvancedTab(Application& app, QWidget* parent = nullptr);

  void refresh();

 signals:
  void changed();

 private:
  Application& app_;
  QLabel* KampNrInfoPanel;
  QGroupBox* GroupBox_Avanc_Debug;
};

}  // namespace turnova::ui

#pragma once

#include <QWidget>

class QCheckBox;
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
  QWidget* buildMatchPrintGroup();

  Application& app_;
  QLabel* KampNrInfoPanel;
  QCheckBox* CheckBox_SpillerKupon;
  QGroupBox* GroupBox_Avanc_Debug;
};

}  // namespace turnova::ui

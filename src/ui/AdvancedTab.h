#pragma once

#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;

namespace turnova {
class Application;
}

namespace turnova::ui {

// The tab "Avanceret": checks of the pools, match numbers, the special files and class names.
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
  class SpecialFilesGroup* specialFiles_;
  class ClassNamesGroup* classNames_;
};

}  // namespace turnova::ui

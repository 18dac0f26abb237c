#pragma once

#include <QWidget>

class QPushButton;

namespace turnova {
class Application;
}

namespace turnova::ui {

// "Auto increment TRM filer": starts, continues and stops the numbered file series.
class TForm_AutoIncrWr_Trm : public QWidget {
  Q_OBJECT

 public:
  TForm_AutoIncrWr_Trm(Application& app, QWidget* parent = nullptr);

  // Shows or hides the window as the core says.
  void refresh();

 signals:
  void changed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  Application& app_;
  QPushButton* Button_Continue;
  QPushButton* Button_StopFile_Serie;
  bool placed_ = false;
};

}  // namespace turnova::ui

#pragma once

#include <QDialog>
#include <filesystem>
#include <functional>
#include <vector>

class QPushButton;
class QTableWidget;

namespace turnova {
class Application;
}

namespace turnova::ui {

// "Gendan automatisk gemt stævne": the copies kept aside when the organiser
// left without saving, newest first, with their time, tournament and number
// of results; "Åbn" opens the chosen one.
class KeptCopiesWindow : public QDialog {
  Q_OBJECT

 public:
  // `opened` runs after a copy was opened, so the window shows it.
  KeptCopiesWindow(Application& app, std::function<void()> opened, QWidget* parent = nullptr);

  // Lists the kept copies as they are now.
  void reload();

 private:
  void openSelected();

  Application& app_;
  std::function<void()> opened_;
  QTableWidget* Table_Kept;
  QPushButton* Button_Open;
  std::vector<std::filesystem::path> files_;
};

}  // namespace turnova::ui

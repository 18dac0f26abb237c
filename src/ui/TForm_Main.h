#pragma once

#include <QMainWindow>

class QTabWidget;

namespace turnova {
class Application;
}

namespace turnova::ui {

class QtDesktop;
class RegistrationTab;
class SettingsTab;

// The main window: the tabs of the organiser's day over one Application.
class TForm_Main : public QMainWindow {
  Q_OBJECT

 public:
  // `desktop` may be null (tests drive the window through a scripted desktop).
  TForm_Main(Application& app, QtDesktop* desktop, QWidget* parent = nullptr);

  static QString caption();

 public slots:
  // Shows the core's state in every tab.
  void refresh();
  void Button_ReadTextFileClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void buildMenu();

  Application& app_;
  QTabWidget* PageControl1;
  SettingsTab* settingsTab_;
  RegistrationTab* registrationTab_;
};

}  // namespace turnova::ui

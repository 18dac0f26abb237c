#pragma once

#include <QMainWindow>

class QAction;
class QTabWidget;

#include <filesystem>
#include <functional>
#include <map>

#include "core/TournamentChange.h"
#include "core/WindowState.h"

namespace turnova {
class Application;
}

namespace turnova::ui {

class AdvancedTab;
class ParticipantsTab;
class PoolOverviewWindow;
class ProgressWindow;
class PrintTab;
class QtDesktop;
class RegistrationTab;
class SettingsTab;
class ScheduleTab;
class MatchNumberTab;
class TForm_AutoIncrWr_Trm;
class ModelWindow;
class DebugTab;
class LiveScoreWindow;
class KeptCopiesWindow;

// The main window: the tabs of the organiser's day over one Application.
class TForm_Main : public QMainWindow {
  Q_OBJECT

 public:
  // `desktop` may be null (tests drive the window through a scripted desktop).
  TForm_Main(Application& app, QtDesktop* desktop, QWidget* parent = nullptr);

  static QString caption();
  // The TRM file the program was started with, opened at first activation.
  void setProgramArgument(const std::filesystem::path& path) { programArgument_ = path; }
  PoolOverviewWindow* poolOverview() const { return Form_PuljeOverview; }
  ProgressWindow* progressWindow() const { return Form_Progress; }
  LiveScoreWindow* liveScoreWindow() const { return Form_LiveScore_Ctrl; }
  KeptCopiesWindow* keptCopiesWindow() const { return Form_KeptCopies; }

 public slots:
  // Brings up to date what the core said changed since the last call, and
  // the small state every click may touch (windows, menu, visible tabs).
  void refresh();
  // Every page, as after a load.
  void refreshAll();
  void Button_ReadTextFileClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void buildMenu();
  void addTab(Tab tab, QWidget* page, const QString& caption);
  void showTab(Tab tab);

  Application& app_;
  QTabWidget* PageControl1;
  std::map<Tab, QWidget*> pages_;
  Tab shownTab_ = Tab::Indstillinger;
  SettingsTab* settingsTab_;
  RegistrationTab* registrationTab_;
  ParticipantsTab* participantsTab_;
  ScheduleTab* scheduleTab_;
  MatchNumberTab* matchNumberTab_;
  PrintTab* printTab_;
  AdvancedTab* advancedTab_;
  PoolOverviewWindow* Form_PuljeOverview;
  ProgressWindow* Form_Progress;
  TForm_AutoIncrWr_Trm* Form_AutoIncrWr_Trm;
  std::vector<ModelWindow*> editWindows_;
  DebugTab* debugTab_;
  std::vector<QWidget*> debugPages_;
  std::vector<std::pair<QAction*, std::function<bool()>>> guardedActions_;
  std::filesystem::path programArgument_;
  LiveScoreWindow* Form_LiveScore_Ctrl;
  KeptCopiesWindow* Form_KeptCopies;
  // The pages whose state changed since they were last drawn.
  enum Part : unsigned {
    kSettingsPage = 1u << 0,
    kRegistrationPage = 1u << 1,
    kParticipantsPage = 1u << 2,
    kSchedulePage = 1u << 3,
    kPrintPage = 1u << 4,
    kMatchNumberPage = 1u << 5,
    kAdvancedPage = 1u << 6,
    kEveryPage = (1u << 7) - 1,
  };
  void changeHeard(const TournamentChange& change);
  unsigned stale_ = kEveryPage;
  bool overviewWanted_ = false;
  bool overviewStale_ = false;
  Subscription<TournamentChange> changeListener_;
};

}  // namespace turnova::ui

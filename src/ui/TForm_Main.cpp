/*
 * Builds the main window over one Application: the tab pages, the side windows and the file menu,
 * with every operation routed back through refresh. Each page and window emits changed after it
 * acts, and that signal calls refresh. The core's change broadcasts arrive through changeHeard,
 * which only sets bits in stale_, so refresh redraws just those pages plus the one on screen. The
 * shown tab and the core's app_.window.activeTab are kept in step both ways: a click on a tab
 * writes the new tab into the core, and refresh moves the tab widget when the core's value
 * differs. Pool overview requests are likewise held until the next refresh.
 */
#include "ui/TForm_Main.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenuBar>
#include <QTabWidget>

#include <functional>
#include <utility>

#include "Version.h"
#include "core/Application.h"
#include "ui/AdvancedTab.h"
#include "ui/DebugTabs.h"
#include "ui/EditingWindows.h"
#include "ui/FileSeriesWindow.h"
#include "ui/KeptCopiesWindow.h"
#include "ui/LiveScoreWindow.h"
#include "ui/MatchNumberTab.h"
#include "ui/ParticipantsTab.h"
#include "ui/PoolOverviewWindow.h"
#include "ui/PrintTab.h"
#include "ui/ProgressWindow.h"
#include "ui/QtDesktop.h"
#include "ui/RegistrationTab.h"
#include "ui/ScheduleTab.h"
#include "ui/SettingsTab.h"

#include "ui/WidgetHelpers.h"

namespace turnova::ui {
QString TForm_Main::caption() {
  return QStringLiteral("Turnova Ver. ") + QString::fromLatin1(kProgramVersion);
}

TForm_Main::TForm_Main(Application& app, QtDesktop* desktop, QWidget* parent)
    : QMainWindow(parent), app_(app) {
  setObjectName(QStringLiteral("TForm_Main"));
  setWindowTitle(caption());
  if (desktop != nullptr) desktop->setParentWindow(this);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  settingsTab_ = new SettingsTab(app_, PageControl1);
  registrationTab_ = new RegistrationTab(app_, PageControl1);
  participantsTab_ = new ParticipantsTab(app_, PageControl1);
  scheduleTab_ = new ScheduleTab(app_, PageControl1);
  printTab_ = new PrintTab(app_, PageControl1);
  matchNumberTab_ = new MatchNumberTab(app_, PageControl1);
  advancedTab_ = new AdvancedTab(app_, PageControl1);
  addTab(Tab::Indstillinger, settingsTab_, u("Indstillinger"));
  addTab(Tab::Tilmeldingsliste, registrationTab_, u("Tilmeldingsliste"));
  addTab(Tab::Deltagerliste, participantsTab_, u("Deltagerliste"));
  addTab(Tab::Skema, scheduleTab_, u("Skema"));
  addTab(Tab::Print, printTab_, u("Print"));
  addTab(Tab::KampNummer, matchNumberTab_, u("Kamp nummer"));
  addTab(Tab::Avanceret, advancedTab_, u("Avanceret"));
  debugTab_ = new DebugTab(app_, PageControl1);
  // The order of debugPages_ matters: the addTab calls below pick pages by position, and refresh
  // shows or hides all three together from the debug setting.
  debugPages_ = {
      makeWorkAreaTab("TabSheet_PrintList",
                      u("Arbejdsområde for udskrifterne. Det tømmes efter hver udskrift."), PageControl1),
      makeWorkAreaTab("TabSheet1", u("Arbejdsområde for puljedannelsen. Det tømmes efter hver dannelse."),
                      PageControl1),
      debugTab_};
  addTab(Tab::PrintList, debugPages_[0], u("Print List"));
  addTab(Tab::SgGridTemp, debugPages_[1], u("SG-Grid Temp"));
  addTab(Tab::Debug, debugPages_[2], u("Debug"));
  setCentralWidget(PageControl1);
  Form_PuljeOverview = new PoolOverviewWindow(app_, this);
  Form_AutoIncrWr_Trm = new TForm_AutoIncrWr_Trm(app_, this);
  Form_Progress = new ProgressWindow(app_, this);
  connect(Form_Progress, &ProgressWindow::changed, this, &TForm_Main::refresh);
  connect(Form_AutoIncrWr_Trm, &TForm_AutoIncrWr_Trm::changed, this, &TForm_Main::refresh);
  editWindows_ = {new EditParticipantsWindow(app_, this), new MoveWindow(app_, this),
                  new EditFieldWindow(app_, this), new TForm_Bane_Calc(app_, this),
                  new FixedCourtTextWindow(app_, this)};
  for (ModelWindow* window : editWindows_) connect(window, &ModelWindow::changed, this, &TForm_Main::refresh);
  Form_LiveScore_Ctrl = new LiveScoreWindow(app_, this);
  // Restoring a kept copy is handled like a load, so this window calls refreshAll, which marks
  // every page stale before drawing instead of relying on stale_.
  Form_KeptCopies = new KeptCopiesWindow(
      app_, [this] { refreshAll(); }, this);
  connect(Form_LiveScore_Ctrl, &LiveScoreWindow::changed, this, &TForm_Main::refresh);

  connect(settingsTab_, &SettingsTab::changed, this, &TForm_Main::refresh);
  // The menu item and the settings-tab button reach the same slot, so a text-file read always runs
  // the core's handler and then refresh.
  connect(settingsTab_, &SettingsTab::readTextFileRequested, this, &TForm_Main::Button_ReadTextFileClick);
  // Exit goes through close, so closeEvent's query can still refuse it.
  connect(settingsTab_, &SettingsTab::exitRequested, this, &QWidget::close);
  connect(registrationTab_, &RegistrationTab::changed, this, &TForm_Main::refresh);
  connect(participantsTab_, &ParticipantsTab::changed, this, &TForm_Main::refresh);
  connect(scheduleTab_, &ScheduleTab::changed, this, &TForm_Main::refresh);
  connect(matchNumberTab_, &MatchNumberTab::changed, this, &TForm_Main::refresh);
  connect(printTab_, &PrintTab::changed, this, &TForm_Main::refresh);
  connect(advancedTab_, &AdvancedTab::changed, this, &TForm_Main::refresh);
  connect(printTab_, &PrintTab::showPoolOverviewRequested, Form_PuljeOverview,
          &PoolOverviewWindow::showOverview);
  // The new index is mapped back to its Tab by scanning pages_, and the result goes both to
  // shownTab_ and the core. An index with no page, such as -1, or a signal that lands on the tab
  // already shown leaves leaving equal to shownTab_. In that case the leave and enter hooks and
  // the refresh are skipped.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
    const Tab leaving = shownTab_;
    for (const auto& [tab, page] : pages_) {
      if (PageControl1->widget(index) == page) shownTab_ = app_.window.activeTab = tab;
    }
    if (leaving == shownTab_) return;
    app_.mainWindow.PageControl1Change(leaving, shownTab_);
    // entered runs only for these three pages, after the core has been told of the switch and
    // before refresh draws them.
    if (shownTab_ == Tab::Skema) scheduleTab_->entered();
    if (shownTab_ == Tab::KampNummer) matchNumberTab_->entered();
    if (shownTab_ == Tab::Debug) debugTab_->entered();
    refresh();
  });

  // Core changes only mark pages stale here. Nothing is redrawn until the next refresh call.
  changeListener_ = Subscription<TournamentChange>(
      app_.changes, [this](const TournamentChange& change) { changeHeard(change); });

  buildMenu();
  resize(1280, 700);
}

// pages_ is the only link from a Tab value to its widget; both the tab-change handler and showTab
// look pages up in it.
void TForm_Main::addTab(Tab tab, QWidget* page, const QString& caption) {
  pages_[tab] = page;
  PageControl1->addTab(page, caption);
}

// shownTab_ is set even when the tab has no page. Otherwise refresh would find activeTab and
// shownTab_ still different and retry on every call.
void TForm_Main::showTab(Tab tab) {
  const auto page = pages_.find(tab);
  if (page != pages_.end()) PageControl1->setCurrentWidget(page->second);
  shownTab_ = tab;
}

void TForm_Main::buildMenu() {
  QMenu* files = menuBar()->addMenu(u("&Filer"));
  // The outer lambda captures by reference only for use while buildMenu runs. The triggered
  // handler copies self and handler because it fires long after buildMenu has returned. Each entry
  // runs its FilesController member on app_.files and then refresh.
  const auto entry = [&, self = this](const char* text, const char* name, QKeySequence shortcut,
                                      std::function<void(FilesController&)> handler) {
    QAction* action = files->addAction(u(text));
    action->setObjectName(QString::fromLatin1(name));
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, [self, handler] {
      handler(self->app_.files);
      self->refresh();
    });
    return action;
  };
  // This item is not built with entry, because it uses the same slot as the settings-tab button.
  QAction* read = files->addAction(u("&Indlæs tekstfil"));
  read->setObjectName(QStringLiteral("Opentext1"));
  read->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(read, &QAction::triggered, this, &TForm_Main::Button_ReadTextFileClick);
  files->addSeparator();
  entry("&Gem i TRM fil", "SaveAsTrmFile", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
        &FilesController::SaveAsTrmFileClick);
  // refresh re-evaluates this predicate every time, so the action is enabled only while the files
  // controller reports the operation available.
  guardedActions_.emplace_back(
      entry("&Opdatér gemt TRM fil", "UpdateSavedTrmFile", QKeySequence(Qt::CTRL | Qt::Key_S),
            &FilesController::UpdateSavedTrmFileClick),
      [this] { return app_.files.Button_UpdateSavedTrmFile_Enabled(); });
  entry("Gem &alternativ TRM kopi", "SaveAlternativeTrmFile", QKeySequence(),
        &FilesController::SaveAlternativeTrmFileClick);
  entry("A&uto Increment TRM fil", "Auto_Incr_TRM_File", QKeySequence(),
        &FilesController::Auto_Incr_TRM_FileClick);
  guardedActions_.emplace_back(
      entry("&Dan næste Trm fil", "CreateNextFile", QKeySequence(Qt::CTRL | Qt::Key_N),
            &FilesController::CreateNextFileClick),
      [this] { return app_.files.Button_AutoIncr_Next_file_Enabled(); });
  files->addSeparator();
  entry("Indlæs &TRM Fil", "IndlsTRMFil1", QKeySequence(Qt::CTRL | Qt::Key_O),
        &FilesController::IndlsTRMFil1Click);
  QAction* kept = files->addAction(u("&Gendan automatisk gemt stævne…"));
  kept->setObjectName(QStringLiteral("RestoreKeptCopy"));
  // reload runs before show, so the list is read again each time the window is opened.
  connect(kept, &QAction::triggered, this, [this] {
    Form_KeptCopies->reload();
    Form_KeptCopies->show();
    Form_KeptCopies->raise();
  });
  files->addSeparator();
  QAction* exit = files->addAction(u("E&xit: Afslut program"));
  exit->setObjectName(QStringLiteral("ExitForladprogram1"));
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(exit, &QAction::triggered, this, &QWidget::close);
}

// The core's FormCloseQuery decides whether the window closes. Ignoring the event keeps the window
// open, whether the close came from the menu, the settings tab or the window frame.
void TForm_Main::closeEvent(QCloseEvent* event) {
  if (app_.mainWindow.FormCloseQuery()) {
    event->accept();
  } else {
    event->ignore();
  }
}

// FormActivate gets programArgument_ on every show event. The path is empty unless
// setProgramArgument was called before.
void TForm_Main::showEvent(QShowEvent* event) {
  app_.mainWindow.FormActivate(programArgument_);
  refresh();
  QMainWindow::showEvent(event);
}

void TForm_Main::Button_ReadTextFileClick() {
  app_.registration.Button_ReadTextFileClick();
  refresh();
}

// Maps each change kind to the pages that show the data it touches and ORs their bits into stale_.
// For example, ResultsChanged adds 8|32|4 = 44. TournamentCleared marks nothing.
void TForm_Main::changeHeard(const TournamentChange& change) {
  switch (change.kind) {
    case Change::PoolChanged:
    case Change::TableReset:
      stale_ |= kParticipantsPage | kPrintPage | kSchedulePage | kMatchNumberPage;
      break;
    case Change::ResultsChanged: stale_ |= kSchedulePage | kMatchNumberPage | kParticipantsPage; break;
    case Change::Registration: stale_ |= kRegistrationPage | kSettingsPage; break;
    case Change::SettingsChanged: stale_ |= kSettingsPage | kPrintPage | kAdvancedPage; break;
    case Change::MatchNumbers: stale_ |= kMatchNumberPage | kPrintPage | kAdvancedPage | kSchedulePage; break;
    case Change::FileState: stale_ |= kSettingsPage; break;
    case Change::Navigation: stale_ |= kSchedulePage | kMatchNumberPage; break;
    case Change::TournamentCleared: break;
    case Change::PoolOverview:
      // For PoolOverview, row 1 asks for the overview to be shown. Any other row only updates an
      // overview that is already open.
      if (change.row == 1) {
        overviewWanted_ = true;
      } else {
        overviewStale_ = true;
      }
      break;
  }
}

void TForm_Main::refreshAll() {
  stale_ = kEveryPage;
  refresh();
}

void TForm_Main::refresh() {
  // The page the organiser works on may hold state no change names (a
  // marked cell, a typed field), so it is always drawn.
  const QWidget* current = PageControl1->currentWidget();
  // stale_ is zeroed before any page draws, so changes heard during the redraw set fresh bits for
  // the next call instead of being cleared unseen. Example: with only kPrintPage set and the
  // schedule page on screen, the print and schedule pages are drawn and the others are skipped.
  const unsigned stale = std::exchange(stale_, 0u);
  const auto due = [&](Part part, const QWidget* page) { return (stale & part) != 0 || page == current; };
  if (due(kSettingsPage, settingsTab_)) settingsTab_->refresh();
  if (due(kRegistrationPage, registrationTab_)) registrationTab_->refresh();
  if (due(kParticipantsPage, participantsTab_)) participantsTab_->refresh();
  if (due(kSchedulePage, scheduleTab_)) scheduleTab_->refresh();
  if (due(kPrintPage, printTab_)) printTab_->refresh();
  if (due(kMatchNumberPage, matchNumberTab_)) matchNumberTab_->refresh();
  if (due(kAdvancedPage, advancedTab_)) advancedTab_->refresh();
  // Tab visibility is recomputed on every call from core state, not only when a page is stale.
  PageControl1->setTabVisible(PageControl1->indexOf(matchNumberTab_),
                              app_.matchNumbers.TabSheet_KampNummer_Visible());
  for (QWidget* page : debugPages_)
    PageControl1->setTabVisible(PageControl1->indexOf(page), app_.settings.CheckBox_Debug);
  Form_AutoIncrWr_Trm->refresh();
  Form_Progress->refresh();
  for (const auto& [action, enabled] : guardedActions_) action->setEnabled(enabled());
  // A differing activeTab means the core moved the organiser. showTab fires currentChanged, which
  // runs the leave and enter hooks and a nested refresh.
  if (app_.window.activeTab != shownTab_) showTab(app_.window.activeTab);
  for (ModelWindow* window : editWindows_) window->refresh();
  Form_LiveScore_Ctrl->refresh();
  // Both flags are cleared when the overview is shown, so a pending update does not cause a second
  // pass.
  if (std::exchange(overviewWanted_, false)) {
    overviewStale_ = false;
    Form_PuljeOverview->showOverview();
  } else if (std::exchange(overviewStale_, false)) {
    Form_PuljeOverview->refreshIfOpen();
  }
}

}  // namespace turnova::ui

#include "ui/TForm_Main.h"

#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QTabWidget>

#include "core/Application.h"
#include "ui/QtDesktop.h"
#include "ui/RegistrationTab.h"
#include "ui/SettingsTab.h"

namespace turnova::ui {
namespace {
QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}
}  // namespace

QString TForm_Main::caption() {
  return QStringLiteral("Turnova Ver. 240506");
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
  PageControl1->addTab(settingsTab_, u("Indstillinger"));
  PageControl1->addTab(registrationTab_, u("Tilmeldingsliste"));
  setCentralWidget(PageControl1);

  connect(settingsTab_, &SettingsTab::changed, this, &TForm_Main::refresh);
  connect(settingsTab_, &SettingsTab::readTextFileRequested, this, &TForm_Main::Button_ReadTextFileClick);
  connect(registrationTab_, &RegistrationTab::changed, this, &TForm_Main::refresh);
  connect(PageControl1, &QTabWidget::currentChanged, this,
          [this](int index) { app_.settings.activeTab = static_cast<Tab>(index); });

  buildMenu();
  resize(1280, 700);
}

void TForm_Main::buildMenu() {
  QMenu* files = menuBar()->addMenu(u("&Filer"));
  QAction* read = files->addAction(u("&Indlæs tekstfil"));
  read->setObjectName(QStringLiteral("Opentext1"));
  read->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  connect(read, &QAction::triggered, this, &TForm_Main::Button_ReadTextFileClick);
  files->addSeparator();
  QAction* exit = files->addAction(u("E&xit: Afslut program"));
  exit->setObjectName(QStringLiteral("ExitForladprogram1"));
  exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(exit, &QAction::triggered, this, &QWidget::close);
}

void TForm_Main::showEvent(QShowEvent* event) {
  app_.FormActivate();
  refresh();
  QMainWindow::showEvent(event);
}

void TForm_Main::Button_ReadTextFileClick() {
  app_.process.Button_ReadTextFileClick();
  refresh();
}

void TForm_Main::refresh() {
  settingsTab_->refresh();
  registrationTab_->refresh();
  const int tab = static_cast<int>(app_.settings.activeTab);
  if (tab < PageControl1->count() && PageControl1->currentIndex() != tab) PageControl1->setCurrentIndex(tab);
}

}  // namespace turnova::ui

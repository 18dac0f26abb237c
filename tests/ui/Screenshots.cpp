// Writes a picture of every tab of the main window, filled from an example
// file, so a change of layout can be looked at: scripts/screenshots.sh runs it
// under Xvfb at 1366x768.
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QScreen>
#include <QTabWidget>
#include <QTest>

#include "ScriptedDesktop.h"
#include "core/Application.h"
#include "schedule/PoolResults.h"
#include "ui/ProgressWindow.h"
#include "ui/TForm_Main.h"

int main(int argc, char* argv[]) {
  QApplication qapp(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
  QDir().mkpath(folder);

  turnova::test::ScriptedDesktop desktop;
  turnova::Application app(desktop);
  turnova::ui::TForm_Main window(app, nullptr);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;

  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("PageControl1"));
  int shot = 0;
  auto shoot = [&](const QString& what) {
    QTest::qWait(200);
    // File names without blanks, so the user guide can link them as they are.
    const QString name = QStringLiteral("%1-%2").arg(++shot).arg(QString(what).replace(u' ', u'-'));
    window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
  };
  shoot(QStringLiteral("start"));

  desktop.chooseFile(std::filesystem::path(TURNOVA_EXAMPLES) / "par-utf8-bom.txt");
  window.Button_ReadTextFileClick();
  app.matchNumbers.Button_DanAlleKampNumreClick();
  app.matchNumberEntry.page.Edit_ActiveKampNr = "100";
  window.refresh();
  for (int i = 0; i < tabs->count(); ++i) {
    if (!tabs->isTabVisible(i)) continue;
    tabs->setCurrentIndex(i);
    shoot(tabs->tabText(i).toLower());
  }

  // The editing window and the court dialog over the participant table.
  auto shootWindow = [&](const char* objectName, const QString& what) {
    window.refresh();
    QTest::qWait(200);
    if (auto* tool = window.findChild<QWidget*>(QString::fromLatin1(objectName))) {
      tool->grab().save(folder + QStringLiteral("/%1-%2.png").arg(++shot).arg(what));
    }
  };
  tabs->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("TabSheet_Deltager")));
  app.participants.Form_Rediger.visible = true;
  shootWindow("Form_Rediger", QStringLiteral("rediger"));
  app.participants.Form_Rediger.visible = false;
  app.participants.Form_Bane_Calc.open(5, 1);
  shootWindow("Form_Bane_Calc", QStringLiteral("ny-pulje"));
  app.participants.Form_Bane_Calc.Button_CloseClick();
  window.refresh();

  // The progress window with the first pool played and the second begun.
  turnova::C_Deltager& d = app.deltager;
  for (int pool = 0; pool < 2; ++pool) {
    const int first = d.poolStartOfPoolNumber(pool);
    const int size = pool == 0 ? d.poolSize(first) : 2;
    for (int a = 0; a < size; ++a) {
      for (int b = 0; b < size; ++b) {
        if (a != b) d.setCell(first + a, turnova::dcol::kP0 + b, a < b ? "20" : "9");
      }
    }
  }
  app.Form_Progress.Button_Print_StaevneProgressClick();
  window.refresh();
  QTest::qWait(200);
  window.progressWindow()->grab().save(folder + QStringLiteral("/%1-fremdrift.png").arg(++shot));

  // The live-score panel sharing on loopback, and the phone page it serves
  // in Chromium at a phone's size.
  for (int pool = 0; pool < 2; ++pool) turnova::recomputePool(d, d.poolStartOfPoolNumber(pool));
  app.Form_LiveScore_Ctrl.Button_liveScore_OpenClick();
  app.Form_LiveScore_Ctrl.shareBindAddress = "127.0.0.1";
  app.Form_LiveScore_Ctrl.Edit_Port = "18080";
  app.Form_LiveScore_Ctrl.CheckBox_DelNetvaerkClick(true);
  shootWindow("Form_LiveScore_Ctrl", QStringLiteral("del paa netvaerket"));
  if (app.liveShare.running()) {
    const QString phone = QDir(folder).absoluteFilePath(QStringLiteral("%1-telefon.png").arg(++shot));
    QProcess::execute(
        QStringLiteral("chromium"),
        {QStringLiteral("--headless"), QStringLiteral("--no-sandbox"), QStringLiteral("--disable-gpu"),
         QStringLiteral("--no-first-run"), QStringLiteral("--hide-scrollbars"),
         QStringLiteral("--user-data-dir=") + QDir::tempPath() + QStringLiteral("/turnova-shot"),
         QStringLiteral("--window-size=390,844"), QStringLiteral("--virtual-time-budget=3000"),
         QStringLiteral("--screenshot=") + phone,
         QString::fromStdString(app.Form_LiveScore_Ctrl.phoneUrls.front())});
  }
  return 0;
}

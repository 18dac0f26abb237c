// " Stævne fremdrift" on the window: opened from its three buttons, a bar in
// every pool's row, "Opdater" and "Luk vindue".

#include <QAbstractButton>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <memory>

#include "ScriptedDesktop.h"
#include "core/Application.h"
#include "ui/ProgressWindow.h"
#include "ui/TForm_Main.h"

using namespace turnova;

class ProgressWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::ScriptedDesktop> desktop;
  std::unique_ptr<Application> app;
  std::unique_ptr<ui::TForm_Main> window;

  // Finds a widget by object name. qFatal ends the whole run if the name is missing, so a renamed
  // widget fails at once instead of causing a null dereference.
  template <typename W>
  W* child(QWidget* parent, const char* name) {
    W* widget = parent->findChild<W*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no widget named %s", name);
    return widget;
  }
  ui::ProgressWindow* progress() { return window->progressWindow(); }
  QString total(const char* name) { return child<QLineEdit>(progress(), name)->text(); }

 private slots:
  // Runs before each test with a fresh desktop, application and window. It reads the example file
  // through the real button, so every test starts with more than one pool.
  void init() {
    desktop = std::make_unique<test::ScriptedDesktop>();
    app = std::make_unique<Application>(*desktop);
    window = std::make_unique<ui::TForm_Main>(*app, nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    desktop->chooseFile(std::filesystem::path(TURNOVA_EXAMPLES) / "par-utf8-bom.txt");
    child<QAbstractButton>(window.get(), "Button_ReadTextFile")->click();
    QVERIFY(app->deltager.poolCount() > 1);
  }

  // The window is destroyed before the application it was built on. Then any problem the scripted
  // desktop recorded fails the test.
  void cleanup() {
    window.reset();
    app.reset();
    for (const std::string& problem : desktop->problems()) QFAIL(problem.c_str());
  }

  void everyButtonOpensTheWindowWithABarForEveryPool() {
    for (const char* button :
         {"Button_Print_StaevneProgress", "Button_Avance_StaevneProgress", "Button_KampNr_StaevneProgress"}) {
      // The window is closed and the main window redrawn before each button, so each of the three
      // buttons is shown to open it from the closed state.
      app->Form_Progress.Button_CloseClick();
      window->refresh();
      QVERIFY(!progress()->isVisible());
      child<QAbstractButton>(window.get(), button)->click();
      QVERIFY2(progress()->isVisible(), button);
    }
    const QAbstractItemModel* table = child<QTableView>(progress(), "StringGrid_Progress")->model();
    QCOMPARE(table->rowCount(), app->deltager.poolCount());
    for (int row = 0; row < table->rowCount(); ++row) {
      // Column 4 carries the bar as a point: x must equal the number shown in column 2 of the same
      // row, and y starts at 0.
      const QVariant bar = table->index(row, 4).data(ui::ProgressTableModel::kBarRole);
      QVERIFY(bar.isValid());
      QCOMPARE(bar.toPoint().x(), table->index(row, 2).data().toString().toInt());
      QCOMPARE(bar.toPoint().y(), 0);
    }
    QCOMPARE(total("Edit_PuljeCount"), QString::number(app->deltager.poolCount()));
    QCOMPARE(total("Edit_Percent"), QStringLiteral("0"));
  }

  void opdaterTakesTheNewResultsAndLukVindueCloses() {
    child<QAbstractButton>(window.get(), "Button_Print_StaevneProgress")->click();
    const int first = app->deltager.poolStartOfPoolNumber(0);
    // These are the two results of one match between the pool's first two rows: 20 on the first
    // row against the second, and 9 on the second against the first.
    app->deltager.setCell(first, dcol::kP0 + 1, "20");
    app->deltager.setCell(first + 1, dcol::kP0, "9");
    // Before Opdater the totals still show 0, so the window does not pick up changed results on
    // its own.
    QCOMPARE(total("Edit_KampPlayed"), QStringLiteral("0"));
    child<QAbstractButton>(progress(), "Button_Update")->click();
    QCOMPARE(total("Edit_KampPlayed"), QStringLiteral("1"));
    const QAbstractItemModel* table = child<QTableView>(progress(), "StringGrid_Progress")->model();
    QCOMPARE(table->index(0, 4).data(ui::ProgressTableModel::kBarRole).toPoint().y(), 1);
    QCOMPARE(table->index(0, 3).data().toString(), QStringLiteral("1"));

    child<QAbstractButton>(progress(), "Button_Close")->click();
    QVERIFY(!progress()->isVisible());
    // Both the widget and the application's Form_Progress state must report closed.
    QVERIFY(!app->Form_Progress.visible());
    // The main window's next drawing leaves it closed.
    window->refresh();
    QVERIFY(!progress()->isVisible());
  }

  void clearingTheTournamentClosesIt() {
    child<QAbstractButton>(window.get(), "Button_Print_StaevneProgress")->click();
    QVERIFY(progress()->isVisible());
    // Clearing the tournament alone does not hide the widget; the main window's refresh that
    // follows is what hides it.
    app->clearTournament();
    window->refresh();
    QVERIFY(!progress()->isVisible());
  }
};

QTEST_MAIN(ProgressWindowTest)
#include "ProgressWindowTest.moc"

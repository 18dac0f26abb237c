// "Live Score opsætning" on the window: opened from the group "Live Score"
// on "Avanceret", its buttons reach the panel, a result typed while it runs
// reaches the screen page once the timer fires, and clearing hides it.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "DesktopTest.h"
#include "ScriptedDesktop.h"
#include "core/Application.h"
#include "schedule/PoolResults.h"
#include "ui/LiveScoreWindow.h"
#include "ui/TForm_Main.h"

using namespace turnova;

class LiveScoreWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::ScriptedDesktop> desktop;
  std::unique_ptr<Application> app;
  std::unique_ptr<ui::TForm_Main> window;
  std::unique_ptr<test::TempDir> folder;

  template <typename W>
  W* child(QWidget* parent, const char* name) {
    W* widget = parent->findChild<W*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no widget named %s", name);
    return widget;
  }
  ui::LiveScoreWindow* panel() { return window->liveScoreWindow(); }
  void click(const char* name) { child<QAbstractButton>(panel(), name)->click(); }

 private slots:
  void init() {
    desktop = std::make_unique<test::ScriptedDesktop>();
    app = std::make_unique<Application>(*desktop);
    folder = std::make_unique<test::TempDir>();
    window = std::make_unique<ui::TForm_Main>(*app, nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    app->config.liveScoreFolder = folder->path() / "LiveScoreDir";
    desktop->chooseFile(std::filesystem::path(TURNOVA_EXAMPLES) / "par-utf8-bom.txt");
    child<QAbstractButton>(window.get(), "Button_ReadTextFile")->click();
    QVERIFY(app->deltager.poolCount() > 1);
  }

  void cleanup() {
    window.reset();
    app.reset();
    folder.reset();
    for (const std::string& problem : desktop->problems()) QFAIL(problem.c_str());
  }

  void theAdvancedTabOpensThePanelWithItsScreens() {
    QVERIFY(!panel()->isVisible());
    QWidget* advanced = child<QWidget>(window.get(), "TabSheet_Advanced");
    child<QAbstractButton>(advanced, "Button_liveScore_Open")->click();
    QVERIFY(panel()->isVisible());
    QCOMPARE(panel()->windowTitle(), QStringLiteral("Live Score opsætning"));
    QCOMPARE(child<QLineEdit>(panel(), "Edit_PauseDelay")->text(), QStringLiteral("3"));
    QCOMPARE(child<QLineEdit>(panel(), "Edit_TextSize")->text(), QStringLiteral("100"));
    QVERIFY(child<QCheckBox>(panel(), "CheckBox_KlubName")->isChecked());
    QCOMPARE(child<QComboBox>(panel(), "ComboBox_Edit_ScreenPicts")->count(), 1);
    QVERIFY(!child<QAbstractButton>(panel(), "Button_LiveScorePause")->isEnabled());

    child<QAbstractButton>(advanced, "Button_LiveScore_GenerelHelp")->click();
    QCOMPARE(desktop->informations.size(), std::size_t{1});
    QVERIFY(desktop->informations[0].text.starts_with("Live score:"));
  }

  void startRewritesAfterAResultAndPauseAndCloseKeepTheirPromises() {
    child<QAbstractButton>(child<QWidget>(window.get(), "TabSheet_Advanced"), "Button_liveScore_Open")
        ->click();
    click("Button_LiveScore_Init");
    QCOMPARE(desktop->opened.size(), std::size_t{1});
    QVERIFY(app->liveScore.running());
    QVERIFY(child<QAbstractButton>(panel(), "Button_LiveScorePause")->isEnabled());
    QVERIFY(child<QLineEdit>(panel(), "Edit_PauseDelay")->isHidden());
    const auto page = [&] { return test::readFile(app->config.liveScoreFolder / "LiveScore_1.html"); };
    QVERIFY(page().find("<tr class=\"row-w\">") == std::string::npos);

    // A result typed in the first pool, as the grid stores it.
    const int first = app->deltager.poolStartOfPoolNumber(0);
    app->deltager.setCell(first, dcol::kP0 + 1, "20");
    app->deltager.setCell(first + 1, dcol::kP0, "9");
    recomputePool(app->deltager, first);
    QCOMPARE(desktop->timerDelays, std::vector<int>{200});
    desktop->fireTimers();
    QVERIFY(page().find("<tr class=\"row-w\">") != std::string::npos);

    click("Button_CloseWindow");
    QVERIFY(!panel()->isVisible());
    QVERIFY(app->liveScore.running());

    child<QAbstractButton>(child<QWidget>(window.get(), "TabSheet_Advanced"), "Button_liveScore_Open")
        ->click();
    click("Button_LiveScorePause");
    QCOMPARE(desktop->messages.back().caption, std::string("Kontrolpanel kører videre"));
    QVERIFY(!app->liveScore.running());
    QVERIFY(!child<QLineEdit>(panel(), "Edit_PauseDelay")->isHidden());
  }

  void clearingHidesThePanel() {
    child<QAbstractButton>(child<QWidget>(window.get(), "TabSheet_Advanced"), "Button_liveScore_Open")
        ->click();
    click("Button_LiveScore_Init");
    app->deltager.unsavedChanges = true;
    desktop->answer(Answer::Ok);
    child<QAbstractButton>(window.get(), "Button_ClearAll")->click();
    QVERIFY(!panel()->isVisible());
    QVERIFY(!app->liveScore.running());
  }
};

QTEST_MAIN(LiveScoreWindowTest)
#include "LiveScoreWindowTest.moc"

// "Live Score opsætning" on the window: opened from the group "Live Score"
// on "Avanceret", its buttons reach the panel, a result typed while it runs
// reaches the screen page once the timer fires, and clearing hides it.

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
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

// Each test starts from a shown main window with the example pair file read and more than one
// pool. The live score folder lies inside a fresh temporary directory, and the panel is reached
// from the "Avanceret" tab.
class LiveScoreWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::ScriptedDesktop> desktop;
  std::unique_ptr<Application> app;
  std::unique_ptr<ui::TForm_Main> window;
  std::unique_ptr<test::TempDir> folder;

  // Looks the name up among parent's descendants and stops the run with qFatal when it is absent.
  // A renamed object then fails loudly instead of being dereferenced as null.
  template <typename W>
  W* child(QWidget* parent, const char* name) {
    W* widget = parent->findChild<W*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no widget named %s", name);
    return widget;
  }
  // Fetched from the main window on every call, so it is the panel belonging to the window built
  // in init.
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
    // Set before the file is read and before any test starts live score, so every page is written
    // inside the temporary directory.
    app->config.liveScoreFolder = folder->path() / "LiveScoreDir";
    desktop->chooseFile(std::filesystem::path(TURNOVA_EXAMPLES) / "par-utf8-bom.txt");
    child<QAbstractButton>(window.get(), "Button_ReadTextFile")->click();
    QVERIFY(app->deltager.poolCount() > 1);
  }

  // The window goes before the Application it was built from, and the folder after both. The
  // desktop outlives all three so its recorded problems can still be read.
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
    // Pause stays disabled until live score has been started.
    QVERIFY(!child<QAbstractButton>(panel(), "Button_LiveScorePause")->isEnabled());

    // The general help button sits on the Advanced tab, not on the panel, and must raise exactly
    // one information box.
    child<QAbstractButton>(advanced, "Button_LiveScore_GenerelHelp")->click();
    QCOMPARE(desktop->informations.size(), std::size_t{1});
    QVERIFY(desktop->informations[0].text.starts_with("Live score:"));
  }

  void startRewritesAfterAResultAndPauseAndCloseKeepTheirPromises() {
    child<QAbstractButton>(child<QWidget>(window.get(), "TabSheet_Advanced"), "Button_liveScore_Open")
        ->click();
    // Starting opens one page through the desktop, enables Pause and hides the pause delay field
    // while running.
    click("Button_LiveScore_Init");
    QCOMPARE(desktop->opened.size(), std::size_t{1});
    QVERIFY(app->liveScore.running());
    QVERIFY(child<QAbstractButton>(panel(), "Button_LiveScorePause")->isEnabled());
    QVERIFY(child<QLineEdit>(panel(), "Edit_PauseDelay")->isHidden());
    const auto page = [&] { return test::readFile(app->config.liveScoreFolder / "LiveScore_1.html"); };
    // Before any result is typed, the page holds no row of class row-w.
    QVERIFY(page().find("<tr class=\"row-w\">") == std::string::npos);

    // A result typed in the first pool, as the grid stores it.
    const int first = app->deltager.poolStartOfPoolNumber(0);
    // Two opposing cells of the first pool are filled. The recompute then lets live score react to
    // the pool's change.
    app->deltager.setCell(first, dcol::kP0 + 1, "20");
    app->deltager.setCell(first + 1, dcol::kP0, "9");
    recomputePool(app->deltager, first);
    // The rewrite is only scheduled, with a single delay of 200. The page changes once fireTimers
    // runs the scripted timer.
    QCOMPARE(desktop->timerDelays, std::vector<int>{200});
    desktop->fireTimers();
    QVERIFY(page().find("<tr class=\"row-w\">") != std::string::npos);

    // Closing the panel only hides it. Live score keeps running until Pause is pressed.
    click("Button_CloseWindow");
    QVERIFY(!panel()->isVisible());
    QVERIFY(app->liveScore.running());

    child<QAbstractButton>(child<QWidget>(window.get(), "TabSheet_Advanced"), "Button_liveScore_Open")
        ->click();
    // Pause stops live score, reports with the caption "Kontrolpanel kører videre" and shows the
    // delay field again.
    click("Button_LiveScorePause");
    QCOMPARE(desktop->messages.back().caption, std::string("Kontrolpanel kører videre"));
    QVERIFY(!app->liveScore.running());
    QVERIFY(!child<QLineEdit>(panel(), "Edit_PauseDelay")->isHidden());
  }

  void theShareBoxServesOnTheChosenPortUntilPauseAndATakenPortTurnsItOff() {
    child<QAbstractButton>(child<QWidget>(window.get(), "TabSheet_Advanced"), "Button_liveScore_Open")
        ->click();
    click("Button_LiveScore_Init");
    // This computer alone, chosen in the list.
    auto* bind = child<QComboBox>(panel(), "ComboBox_Bind");
    QCOMPARE(bind->currentText(), QStringLiteral("Alle netværk"));
    QCOMPARE(bind->itemText(bind->count() - 1), QStringLiteral("Kun denne computer"));
    // The signal is emitted directly because QComboBox emits activated only on a user's choice,
    // not on setCurrentIndex.
    emit bind->activated(bind->count() - 1);
    QCOMPARE(app->Form_LiveScore_Ctrl.shareBindAddress, std::string("127.0.0.1"));
    auto* box = child<QCheckBox>(panel(), "CheckBox_DelNetvaerk");
    auto* port = child<QLineEdit>(panel(), "Edit_Port");
    QVERIFY(!box->isChecked());
    QCOMPARE(port->text(), QStringLiteral("8080"));
    QVERIFY(!child<QAbstractButton>(panel(), "Button_PrintQr")->isEnabled());

    // A port another program holds: a Danish message, and the box goes off.
    const int taken = ::socket(AF_INET, SOCK_STREAM, 0);
    // Zero-initialised, so the port is 0 and the system picks a free loopback port. getsockname
    // then reads which port it was, and listen keeps it held.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    QCOMPARE(::bind(taken, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    QCOMPARE(::listen(taken, 1), 0);
    socklen_t length = sizeof address;
    ::getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length);
    const int takenPort = ntohs(address.sin_port);
    // The field and the controller both get the held port before the box is clicked.
    port->setText(QString::number(takenPort));
    app->Form_LiveScore_Ctrl.Edit_PortChange(std::to_string(takenPort));
    // With the port held, serving fails. The box unchecks itself, sharing stays off and a "Fejl"
    // message names the port.
    box->click();
    QVERIFY(!box->isChecked());
    QVERIFY(!app->liveShare.running());
    QCOMPARE(desktop->messages.back().text, "Port " + std::to_string(takenPort) +
                                                " bruges allerede af et andet program. Vælg en anden port.");
    QCOMPARE(desktop->messages.back().caption, std::string("Fejl"));
    ::close(taken);  // now free for us

    // After the socket is closed the same port is free. Checking now starts the server and locks
    // the port field while it serves.
    box->click();
    QVERIFY(box->isChecked());
    QVERIFY(app->liveShare.running());
    QVERIFY(!port->isEnabled());
    // Talks to the server on the loopback address with a five-second read timeout, so a hanging
    // server fails the test instead of blocking it.
    httplib::Client client("127.0.0.1", takenPort);
    client.set_read_timeout(5);
    const auto phone = client.Get("/m");
    QVERIFY(phone);
    QCOMPARE(phone->status, 200);
    // The standings must contain a pools array that opens with an object.
    QVERIFY(client.Get("/standings.json")->body.find("\"pools\":[\n{") != std::string::npos);
    // The phone page's address on the chosen network, and its QR code.
    QCOMPARE(app->Form_LiveScore_Ctrl.phoneUrls,
             std::vector<std::string>{"http://127.0.0.1:" + std::to_string(takenPort) + "/m"});
    // The QR code and the address list appear only once sharing runs, and the QR print button is
    // enabled with them.
    QVERIFY(child<QLabel>(panel(), "Label_Qr")->isVisible());
    QVERIFY(child<QLabel>(panel(), "Label_PhoneUrls")->text().contains(QStringLiteral("127.0.0.1")));
    QVERIFY(child<QAbstractButton>(panel(), "Button_PrintQr")->isEnabled());

    // Pause also stops the share server: the box unchecks and a new request no longer gets an
    // answer.
    click("Button_LiveScorePause");
    QVERIFY(!box->isChecked());
    QVERIFY(!app->liveShare.running());
    QVERIFY(!client.Get("/m"));
  }

  void clearingHidesThePanel() {
    child<QAbstractButton>(child<QWidget>(window.get(), "TabSheet_Advanced"), "Button_liveScore_Open")
        ->click();
    click("Button_LiveScore_Init");
    // Marked unsaved so that clearing asks first. The scripted Ok lets the clearing go ahead,
    // which must hide the panel and stop live score.
    app->deltager.unsavedChanges = true;
    desktop->answer(Answer::Ok);
    child<QAbstractButton>(window.get(), "Button_ClearAll")->click();
    QVERIFY(!panel()->isVisible());
    QVERIFY(!app->liveScore.running());
  }
};

QTEST_MAIN(LiveScoreWindowTest)
#include "LiveScoreWindowTest.moc"

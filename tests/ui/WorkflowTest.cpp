/*
 * Drives the main window through a user's day with a scripted desktop that supplies chosen files
 * and message-box answers, and records messages, information texts and problems. Each test starts
 * from a fresh application. Calling start() again in the middle of a test relaunches it with a
 * program argument. The helpers read the example file and save it as a .trm file in a temporary
 * folder. Tests then check reopening, closing with changes, clearing names, stepping through pools
 * on the schedule tab and every help button.
 */
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ScriptedDesktop.h"
#include "core/Application.h"
#include "core/HelpTexts.h"
#include "text/Cp1252.h"
#include "ui/PoolOverviewWindow.h"
#include "ui/TForm_Main.h"

using namespace turnova;

namespace {

QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// Returns the text up to the first '\r', or all of it when there is none, because find gives npos.
std::string firstLine(const std::string& text) {
  return text.substr(0, text.find('\r'));
}

}  // namespace

// A day in the window: start, read, type, save, close, reopen.
class WorkflowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::ScriptedDesktop> desktop;
  std::unique_ptr<Application> app;
  std::unique_ptr<ui::TForm_Main> window;
  QTemporaryDir dir;

  void start(const std::filesystem::path& argument = {}) {
    // The window goes before the application it refers to. The argument is set before show(), and
    // the reopen test expects the file to be loaded once start returns.
    window.reset();
    app.reset();
    desktop = std::make_unique<test::ScriptedDesktop>();
    app = std::make_unique<Application>(*desktop);
    window = std::make_unique<ui::TForm_Main>(*app, nullptr);
    window->setProgramArgument(argument);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }
  template <typename W>
  W* child(const char* name, QObject* in = nullptr) {
    // With no `in`, the search covers the main window. Passing a sub-window is needed where
    // several windows share a name such as Button_Help.
    W* widget = (in ? in : window.get())->findChild<W*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no widget named %s", name);
    return widget;
  }
  QTabWidget* tabs() { return child<QTabWidget>("PageControl1"); }
  void readExample() {
    desktop->chooseFile(std::filesystem::path(TURNOVA_EXAMPLES) / "par-utf8-bom.txt");
    child<QAbstractButton>("Button_ReadTextFile")->click();
    // The pool overview is hidden after the read, so later steps work on the main window.
    window->poolOverview()->hide();
  }
  std::filesystem::path savedTournament() {
    readExample();
    // The file name contains æ, so saving and reopening also exercise a non-ASCII path.
    const auto path = std::filesystem::path(dir.path().toStdString()) / "stævne.trm";
    desktop->chooseFile(path);
    child<QAbstractButton>("Button_SaveAsTrmFile")->click();
    return path;
  }

 private slots:
  void init() { start(); }
  void cleanup() {
    window.reset();
    app.reset();
    for (const std::string& problem : desktop->problems()) QFAIL(problem.c_str());
  }

  void startingWithATrmFileOpensIt() {
    const auto path = savedTournament();
    QVERIFY(std::filesystem::exists(path));
    const int rows = app->deltager.rowCount();
    // Relaunching with the saved .trm must bring back the same rows, land on Deltagerliste and
    // disable the tournament-format choice.
    start(path);
    QCOMPARE(app->deltager.rowCount(), rows);
    QCOMPARE(tabs()->tabText(tabs()->currentIndex()), u("Deltagerliste"));
    QVERIFY(!child<QWidget>("RadioGroup_StaevneFormat_0")->isEnabled());
  }

  void closingWithChangesAsksAndCancelKeepsTheWindow() {
    readExample();
    // The answer is queued before close(). Cancel makes close() return false and keeps the window,
    // and the warning's caption is checked.
    desktop->answer(Answer::Cancel);
    QVERIFY(!window->close());
    QVERIFY(window->isVisible());
    QCOMPARE(desktop->messages.back().caption, std::string("Der er udført ændringer! "));

    desktop->answer(Answer::Ok);
    QVERIFY(window->close());
  }

  void slettNavneIndlaesningWithCancelChangesNothing() {
    readExample();
    const int rows = app->deltager.rowCount();
    // Cancel on the confirmation must leave both the participant rows and the 25 registration
    // lines untouched.
    desktop->answer(Answer::Cancel);
    child<QAbstractButton>("Button_ClearAll")->click();
    QCOMPARE(app->deltager.rowCount(), rows);
    QCOMPARE(app->tilmelding.numberOfLines(), 25);
  }

  void nextPoolStopsOnTheLastPoolAndLeavingSkemaStoresTheResult() {
    readExample();
    tabs()->setCurrentWidget(child<QWidget>("TabSheet_Skema"));
    auto* poolTabs = child<QTabBar>("TabControl_Skema");
    // Clicking two times more than there are pool tabs shows that the button stops at the last
    // pool instead of wrapping.
    for (int i = 0; i < poolTabs->count() + 2; ++i) child<QAbstractButton>("Button_NextPulje")->click();
    QCOMPARE(poolTabs->currentIndex(), poolTabs->count() - 1);

    auto* grid = child<QAbstractItemView>("StringGrid_Skema");
    // Return starts editing the current cell and "16" is typed. Leaving the schedule tab is what
    // writes it into the participant data.
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClicks(grid, QStringLiteral("16"));
    tabs()->setCurrentWidget(child<QWidget>("TabSheet_Deltager"));
    const int first = app->deltager.poolStartOfPoolNumber(poolTabs->count() - 1);
    bool stored = false;
    for (int row = first; row < app->deltager.rowCount(); ++row) {
      // Columns 71 to 76 of every row from the last pool's start to the table's end are scanned.
      // Any cell holding "16" counts.
      for (int j = 0; j < 6; ++j) stored = stored || app->deltager.cell(row, 71 + j) == "16";
    }
    QVERIFY(stored);
  }

  void everyHelpButtonShowsItsTopic() {
    // Each pair links a button's object name to the topic whose text it must show. Only first
    // lines are compared.
    const std::pair<const char*, HelpTopic> buttons[] = {
        {"Button_HelpIndstiling", HelpTopic::Indstillinger},
        {"Button_HelpBane", HelpTopic::Bane},
        {"Button_HelpPulje", HelpTopic::Pulje},
        {"Button_FordelingsKey", HelpTopic::FordelingsKey},
        {"Button_HelpAntal", HelpTopic::Antal},
        {"Button_HelpStaevneType", HelpTopic::StaevneType},
        {"Button_HelpReadTextFile", HelpTopic::ReadTextFile},
        {"Button_HelpRediger", HelpTopic::Rediger},
        {"Button_PrintHelp", HelpTopic::Print},
        {"Button_WinnerListHelp", HelpTopic::WinnerList},
        {"Button_QuickIntro", HelpTopic::QuickIntro},
        {"Button_PrintSizeHelp", HelpTopic::PrintSize},
        {"Button_Winner_Information_Help", HelpTopic::WinnerInformation},
        {"Button_Random_Help", HelpTopic::Random},
        {"Button_SkemaImport", HelpTopic::SkemaImport},
        {"Button_LogoHelp", HelpTopic::Logo},
        {"Button_Help_Hold_IndlKampe", HelpTopic::HoldIndlKampe},
        {"Button_Help_Show_ResultColumn", HelpTopic::ShowResultColumn},
        {"Button_Help_TilmeldingEdit", HelpTopic::TilmeldingEdit},
        {"Button_KampNrHelp", HelpTopic::KampNr},
        {"Button_KampNr_pointsResult", HelpTopic::KampNrPoints},
        {"Button_Help_Chek_Kamp_Result", HelpTopic::CheckKampResult},
        {"Button_Help_2_spillere_samme_klub", HelpTopic::SameClub},
        {"Button_FinalePulje_Help", HelpTopic::FinalePulje},
        {"Button_SingleHold_Help", HelpTopic::SingleHold},
        {"Button_HelpMove", HelpTopic::MoveEntry},
        {"Button_HelpMovePulje", HelpTopic::MovePool},
    };
    for (const auto& [name, topic] : buttons) {
      child<QAbstractButton>(name)->click();
      QVERIFY2(!desktop->informations.empty(), name);
      QCOMPARE(desktop->informations.back().caption, std::string("Hjælpetekst"));
      // helpText is treated as Windows-1252, so its first line is converted to UTF-8 before
      // comparing with what the desktop received.
      QCOMPARE(firstLine(desktop->informations.back().text), text::cp1252ToUtf8(firstLine(helpText(topic))));
    }
    // These sub-windows each have a Button_Help, so the search is limited to one window at a time.
    child<QAbstractButton>("Button_Help", child<QWidget>("Form_AutoIncrWr_Trm"))->click();
    QCOMPARE(firstLine(desktop->informations.back().text),
             text::cp1252ToUtf8(firstLine(helpText(HelpTopic::AutoIncrement))));
    child<QAbstractButton>("Button_Help", child<QWidget>("Form_Bane_FixedNr"))->click();
    QCOMPARE(firstLine(desktop->informations.back().text),
             text::cp1252ToUtf8(firstLine(helpText(HelpTopic::FixedBaneText))));
    // The participant tab is made current before its edit-menu help button is clicked.
    tabs()->setCurrentWidget(child<QWidget>("TabSheet_Deltager"));
    child<QAbstractButton>("Button_EditMenuhelp")->click();
    QCOMPARE(firstLine(desktop->informations.back().text),
             text::cp1252ToUtf8(firstLine(helpText(HelpTopic::EditWindow))));
  }
};

QTEST_MAIN(WorkflowTest)
#include "WorkflowTest.moc"

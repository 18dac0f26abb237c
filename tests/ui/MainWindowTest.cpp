/*
 * Drives the main window through its widgets, found by object name, and checks what they show as
 * well as what reaches the Application's settings, participant data and the scripted desktop. Each
 * test gets a fresh ScriptedDesktop, Application and shown TForm_Main from init. Cleanup destroys
 * the window before the Application and fails the test on any problem the desktop recorded. Most
 * tests first read the example pair file through the read button, which fills the registration
 * grid, builds the pools and opens the pool overview; several tests hide that overview before
 * going on. Messages, information boxes, opened paths and file dialogs are read back from the
 * desktop's lists, with no real dialog shown.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ScriptedDesktop.h"
#include "core/Application.h"
#include "core/ParticipantColumns.h"
#include "core/PoolSizeLines.h"
#include "text/Cp1252.h"
#include "ui/PoolOverviewWindow.h"
#include "ui/TForm_Main.h"

using namespace turnova;

namespace {
// Literals carry Danish letters, so they are decoded as UTF-8 before being compared with widget
// text.
QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}
// Settings hold text in CP-1252. It is converted back to UTF-8 so it can be compared with this
// file's literals.
std::string utf8(const std::string& cp1252) {
  return text::cp1252ToUtf8(cp1252);
}
}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<test::ScriptedDesktop> desktop;
  std::unique_ptr<Application> app;
  std::unique_ptr<ui::TForm_Main> window;

  // Stops the run with qFatal when no widget has the name, so a renamed object fails at once
  // instead of being used as null.
  template <typename W>
  W* child(const char* name) {
    W* widget = window->findChild<W*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no widget named %s", name);
    return widget;
  }
  void click(const char* name) { child<QAbstractButton>(name)->click(); }
  QTabWidget* tabs() { return child<QTabWidget>("PageControl1"); }
  QAbstractItemView* registrationGrid() { return child<QAbstractItemView>("StringGrid_Tilmelding"); }
  // Reads the display role from the model, which is the text the cell shows. That can differ from
  // the stored value, as the runaway-line test checks.
  QString gridText(int row, int col) {
    auto* model = registrationGrid()->model();
    return model->data(model->index(row, col)).toString();
  }
  // The file is queued with the desktop before the click, because the button asks the desktop
  // which file to read.
  void readExample(const char* name) {
    desktop->chooseFile(std::filesystem::path(TURNOVA_EXAMPLES) / name);
    click("Button_ReadTextFile");
  }

 private slots:
  void init() {
    desktop = std::make_unique<test::ScriptedDesktop>();
    app = std::make_unique<Application>(*desktop);
    window = std::make_unique<ui::TForm_Main>(*app, nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
  }

  void cleanup() {
    window.reset();
    app.reset();
    for (const std::string& problem : desktop->problems()) QFAIL(problem.c_str());
  }

  void startsOnTheSettingsWithTheDefaults() {
    QCOMPARE(window->windowTitle(), u("Turnova Ver. 240506"));
    const QStringList captions{
        u("Indstillinger"), u("Tilmeldingsliste"), u("Deltagerliste"), u("Skema"),        u("Print"),
        u("Kamp nummer"),   u("Avanceret"),        u("Print List"),    u("SG-Grid Temp"), u("Debug")};
    QCOMPARE(tabs()->count(), captions.size());
    for (int i = 0; i < captions.size(); ++i) QCOMPARE(tabs()->tabText(i), captions[i]);
    QVERIFY(!tabs()->isTabVisible(5));                               // "Kamp nummer" waits for match numbers
    for (int i = 7; i < 10; ++i) QVERIFY(!tabs()->isTabVisible(i));  // debug only
    QCOMPARE(tabs()->currentIndex(), 0);
    // The first format and the first pool preset start selected, and the memo holds that preset's
    // eight lines of size 4.
    QVERIFY(child<QRadioButton>("RadioGroup_StaevneFormat_0")->isChecked());
    QCOMPARE(child<QRadioButton>("RadioGroup_StaevneFormat_0")->text(), u("Normalt stævne (Par)"));
    QVERIFY(child<QRadioButton>("RadioGroup_PuljePreload_0")->isChecked());
    QCOMPARE(child<QPlainTextEdit>("Memo_PuljeDef")->toPlainText(),
             u("M1=4\nM2=4\nA1=4\nA2=4\nB1=4\nB2=4\nC1=4\nC2=4\n"));
    QCOMPARE(child<QLineEdit>("Edit_StaevneNavn")->text(), u("Stævne titel"));
    QCOMPARE(child<QLineEdit>("Edit_Location")->text(), u("Stævnested og -dato"));
    QCOMPARE(child<QLineEdit>("Edit_FordelingsKey")->text(), u("5"));
    QVERIFY(child<QRadioButton>("RadioButton_CountUp")->isChecked());
    QCOMPARE(child<QPushButton>("Button_ReadTextFile")->text(), u("Læs navne-text fil"));
    // The Hold group of opening matches stays hidden until the Hold format is chosen.
    QVERIFY(child<QGroupBox>("GroupBox_Hold_IndlKampe")->isHidden());
  }

  void choosingHoldSetsTheKeyLimitAndShowsIndledendeKampe() {
    // Choosing Hold sets the key field to 2 and shows the group of opening matches.
    click("RadioGroup_StaevneFormat_3");
    QCOMPARE(app->settings.type(), StaevneFormat::Hold);
    QCOMPARE(child<QLineEdit>("Edit_FordelingsKey")->text(), u("2"));
    QVERIFY(!child<QGroupBox>("GroupBox_Hold_IndlKampe")->isHidden());

    // Once the organiser clicks into the field and types, the type leaves it alone.
    auto* key = child<QLineEdit>("Edit_FordelingsKey");
    // The click and the typing mark the field as the organiser's own, so switching back to the
    // first format keeps 7 and does not restore a default.
    QTest::mouseClick(key, Qt::LeftButton);
    key->selectAll();
    QTest::keyClicks(key, QStringLiteral("7"));
    click("RadioGroup_StaevneFormat_0");
    QCOMPARE(key->text(), u("7"));
    QCOMPARE(app->settings.Edit_FordelingsKey, std::string("7"));
  }

  void editsReachTheSettings() {
    auto* title = child<QLineEdit>("Edit_StaevneNavn");
    title->clear();
    QTest::keyClicks(title, u("Vejle Åbent"));
    QCOMPARE(utf8(app->settings.Edit_StaevneNavn), std::string("Vejle Åbent"));

    // Preset 2 copies presetText(2) into the pool definition.
    click("RadioGroup_PuljePreload_2");
    QCOMPARE(app->settings.Memo_PuljeDef, presetText(2));
    auto* memo = child<QPlainTextEdit>("Memo_PuljeDef");
    // The memo text uses \n, but the setting stores \r\n between lines and adds none after the
    // last.
    memo->setPlainText(QStringLiteral("M1=5\nÆ1=4"));
    QCOMPARE(utf8(app->settings.Memo_PuljeDef), std::string("M1=5\r\nÆ1=4"));

    // Down counting clears the up flag, and the random check box sets its flag.
    click("RadioButton_CountDown");
    QVERIFY(!app->settings.RadioButton_CountUp);
    click("CheckBox_Random");
    QVERIFY(app->settings.CheckBox_Random);
  }

  void readingAFileFillsTheRegistrationList() {
    readExample("par-utf8-bom.txt");
    QCOMPARE(registrationGrid()->model()->rowCount(), 25);
    QCOMPARE(registrationGrid()->model()->columnCount(), 5);
    QCOMPARE(registrationGrid()->model()->headerData(1, Qt::Horizontal).toString(), u(" Spiller-A:"));
    QCOMPARE(gridText(0, 1), u("Jens Hansen"));
    QCOMPARE(gridText(1, 2), u("Per Ærø"));
    QCOMPARE(gridText(8, 0), u("10"));  // the empty ninth line keeps the numbering
    // After a read, the read button, the format choice and the random check box are locked against
    // changes that would no longer match the pools.
    QVERIFY(!child<QPushButton>("Button_ReadTextFile")->isEnabled());
    QVERIFY(!child<QRadioButton>("RadioGroup_StaevneFormat_0")->isEnabled());
    QVERIFY(!child<QCheckBox>("CheckBox_Random")->isEnabled());
    // The file dialog's title is recorded in CP-1252 and converted for the comparison.
    QCOMPARE(utf8(desktop->fileDialogs.at(0).title), std::string("Indlæs tekst fil (Tilmeldingsliste)"));
  }

  void readingAFileBuildsThePoolsAndShowsTheOverview() {
    readExample("par-utf8-bom.txt");
    // Reading switches to the participant list and fills it with the same 25 rows, in 8 columns.
    QCOMPARE(tabs()->tabText(tabs()->currentIndex()), u("Deltagerliste"));
    auto* grid = child<QAbstractItemView>("StringGrid_Deltager");
    QCOMPARE(grid->model()->rowCount(), 25);
    QCOMPARE(grid->model()->columnCount(), 8);
    QCOMPARE(grid->model()->headerData(2, Qt::Horizontal).toString(), u(" Spiller-A:"));
    QCOMPARE(grid->model()->data(grid->model()->index(0, 6)).toString(), u("M1 Pulje 1"));
    // Neighbouring pools are shaded apart; the fixed columns are not shaded.
    const QColor first = grid->model()->data(grid->model()->index(0, 3), Qt::BackgroundRole).value<QColor>();
    QCOMPARE(first, QColor(240, 255, 176));
    // Participant data rows here sit one above the model's rows, as row 1 of the data against
    // model row 0. The subtraction finds the second pool's first row in the model.
    const int secondPool = app->deltager.poolStartOfPoolNumber(1) - 1;
    QCOMPARE(grid->model()->data(grid->model()->index(secondPool, 3), Qt::BackgroundRole).value<QColor>(),
             QColor(255, 240, 176));
    QVERIFY(grid->model()->data(grid->model()->index(0, 0), Qt::BackgroundRole).value<QColor>() != first);

    auto* overview = window->poolOverview();
    QVERIFY(overview->isVisible());
    QCOMPARE(overview->windowTitle(), u("Pulje overblik"));
    // The overview is raised by the read itself and starts with its summary line.
    QVERIFY(overview->text().startsWith(u(" Der er dannet ")));

    QCOMPARE(child<QLineEdit>("Edit_AntalDeltagere")->text(), u("50"));
    // The pools field shows the pool count kept in the participant counters.
    QCOMPARE(child<QLineEdit>("Edit_Puljer")->text(), QString::number(app->deltager.counters.pools));
  }

  void resultsAreTypedIntoTheSkemaWithTheKeyboard() {
    readExample("par-utf8-bom.txt");
    window->poolOverview()->hide();
    // The overview is hidden first so it does not sit over the Skema page.
    tabs()->setCurrentWidget(child<QWidget>("TabSheet_Skema"));
    auto* poolTabs = child<QTabBar>("TabControl_Skema");
    QCOMPARE(poolTabs->count(), app->deltager.poolCount());
    QCOMPARE(poolTabs->currentIndex(), 0);
    auto* grid = child<QAbstractItemView>("StringGrid_Skema");
    QVERIFY(grid->model()->rowCount() > 4);

    // Return opens the current cell for editing, the digits fill it and the second Return commits.
    // Exactly one of columns 71 to 74 in rows 1 to 4 must then hold "20".
    QTest::keyClick(grid, Qt::Key_Return);
    QTest::keyClicks(grid, QStringLiteral("20"));
    QTest::keyClick(grid, Qt::Key_Return);
    int twenties = 0;
    for (int row = 1; row <= 4; ++row) {
      for (int j = 0; j < 4; ++j) twenties += app->deltager.cell(row, 71 + j) == "20" ? 1 : 0;
    }
    QCOMPARE(twenties, 1);

    // Next and previous move the pool tab. A second previous on the first pool leaves it there.
    click("Button_NextPulje");
    QCOMPARE(poolTabs->currentIndex(), 1);
    click("Button_PrevPulje");
    click("Button_PrevPulje");  // stays on the first pool
    QCOMPARE(poolTabs->currentIndex(), 0);
  }

  void matchNumbersShowTheKampNummerTab() {
    readExample("par-utf8-bom.txt");
    window->poolOverview()->hide();
    // Building every match number makes the hidden "Kamp nummer" tab visible.
    click("Button_DanAlleKampNumre");
    QVERIFY(tabs()->isTabVisible(5));
    tabs()->setCurrentIndex(5);
    auto* number = child<QLineEdit>("Edit_ActiveKampNr");
    number->selectAll();
    // Typing match number 100 loads that match, filling its pool field.
    QTest::keyClicks(number, QStringLiteral("100"));
    QCOMPARE(child<QLineEdit>("Edit_KampNr_Res_Pulje")->text().isEmpty(), false);
    auto* pointsA = child<QLineEdit>("Edit_Points_A");
    pointsA->setFocus();
    // Typing 12 for side A fills side B with 20.
    QTest::keyClicks(pointsA, QStringLiteral("12"));
    QCOMPARE(child<QLineEdit>("Edit_Points_B")->text(), u("20"));
  }

  // "Vis pulje Skema" and "Vis KampNr" lead back and forth to the same match.
  void showSkemaAndBackKeepTheMatch() {
    readExample("par-utf8-bom.txt");
    window->poolOverview()->hide();
    click("Button_DanAlleKampNumre");
    tabs()->setCurrentIndex(5);
    auto* number = child<QLineEdit>("Edit_ActiveKampNr");
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("103"));
    // The pool of match 103 is kept so the round trip can be checked to come back to the same
    // match.
    const QString pool = child<QLineEdit>("Edit_KampNr_Res_Pulje")->text();
    click("Button_ShowSkema");
    QCOMPARE(tabs()->currentWidget()->objectName(), QStringLiteral("TabSheet_Skema"));
    QVERIFY(app->skema.currentMatch().has_value());
    // The message count is noted so the trip back can be shown to raise no message.
    const std::size_t before = desktop->messages.size();
    click("Button_ShowKampNr");
    QCOMPARE(desktop->messages.size(), before);
    QCOMPARE(tabs()->currentIndex(), 5);
    QCOMPARE(number->text(), u("103"));
    QCOMPARE(child<QLineEdit>("Edit_KampNr_Res_Pulje")->text(), pool);
  }

  // The Enter that closes "Fejl i indtastet værdi" is released in the field;
  // that release must not register the value again and reopen the box.
  void theReleaseOfTheKeyThatClosedABoxRegistersNothing() {
    readExample("par-utf8-bom.txt");
    window->poolOverview()->hide();
    click("Button_DanAlleKampNumre");
    tabs()->setCurrentIndex(5);
    auto* number = child<QLineEdit>("Edit_ActiveKampNr");
    number->selectAll();
    QTest::keyClicks(number, QStringLiteral("100"));
    auto* pointsA = child<QLineEdit>("Edit_Points_A");
    pointsA->setFocus();
    const std::size_t before = desktop->messages.size();
    // Typing 5 for side A is rejected with exactly one "Fejl i indtastet værdi" message.
    QTest::keyClicks(pointsA, QStringLiteral("5"));
    QCOMPARE(desktop->messages.size(), before + 1);
    QCOMPARE(desktop->messages.back().text, std::string("Fejl i indtastet værdi"));
    // Releases of Return reach both fields, as they would after closing the box, and must add no
    // message.
    QTest::keyRelease(pointsA, Qt::Key_Return);
    QTest::keyRelease(number, Qt::Key_Return);
    QCOMPARE(desktop->messages.size(), before + 1);
  }

  void printButtonsReachThePrintouts() {
    tabs()->setCurrentWidget(child<QWidget>("TabSheet_PrintOut"));
    // With nothing read, Print only reports that nothing is loaded. Print choice and size still
    // reach the settings.
    click("Button_Print");
    QCOMPARE(desktop->messages.back().text, std::string("Der er intet indlæst..."));
    click("RadioGroup_PrintOut_3");
    QCOMPARE(app->settings.RadioGroup_PrintOut, 3);
    auto* size = child<QLineEdit>("Edit_PrintSize");
    size->selectAll();
    QTest::keyClicks(size, QStringLiteral("90"));
    QCOMPARE(app->settings.Edit_PrintSize, std::string("90"));
    // The header limit button answers with an information box captioned "Information".
    click("Button_NoHeaderLimit");
    QCOMPARE(desktop->informations.back().caption, std::string("Information"));
  }

  void rightButtonOpensTheEditingWindowAndItsButtonsWork() {
    readExample("par-utf8-bom.txt");
    window->poolOverview()->hide();
    auto* grid = child<QAbstractItemView>("StringGrid_Deltager");
    const int rowsBefore = grid->model()->rowCount();
    const QRect cell = grid->visualRect(grid->model()->index(1, 3));
    // A right click on a participant cell opens the editing window for that list.
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
    auto* rediger = child<QWidget>("Form_Rediger");
    QVERIFY(rediger->isVisible());
    QCOMPARE(rediger->windowTitle(), u("Rediger Deltagerliste"));
    desktop->answer(Answer::Ok);  // the line has content
    // Deleting the marked line removes exactly one row from the grid.
    click("Button_Delete_Marked");
    QCOMPARE(grid->model()->rowCount(), rowsBefore - 1);
    click("Button_CloseWindow");
    QVERIFY(!rediger->isVisible());
  }

  // The tool windows open over the middle of the main window, stay owned by
  // it, and keep where the organiser moved them.
  void toolWindowsOpenOverTheMainWindowAndKeepTheirPlace() {
    // A known position for the main window makes the later centring checks meaningful.
    window->move(200, 100);
    readExample("par-utf8-bom.txt");
    auto* overview = window->poolOverview();
    QVERIFY(overview->isVisible());
    // The overview is a tool window parented to the main window, centred over it.
    QCOMPARE(overview->parentWidget(), window.get());
    QVERIFY(overview->windowFlags().testFlag(Qt::Tool));
    QVERIFY(window->frameGeometry().contains(overview->frameGeometry().center()));
    overview->hide();

    auto* grid = child<QAbstractItemView>("StringGrid_Deltager");
    tabs()->setCurrentWidget(child<QWidget>("TabSheet_Deltager"));
    const QRect cell = grid->visualRect(grid->model()->index(1, 3));
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
    auto* rediger = child<QWidget>("Form_Rediger");
    QVERIFY(window->frameGeometry().contains(rediger->frameGeometry().center()));
    // The minimum width is wider than the title text, so the title is not cut.
    QVERIFY(rediger->minimumWidth() > rediger->fontMetrics().horizontalAdvance(rediger->windowTitle()));
    // A position set by hand must survive closing and reopening, so reopening does not centre the
    // window again.
    rediger->move(5, 5);
    click("Button_CloseWindow");
    QTest::mouseClick(grid->viewport(), Qt::RightButton, {}, cell.center());
    QCOMPARE(rediger->pos(), QPoint(5, 5));
  }

  // The court dialog holds a row of the table: nothing else may be used
  // while it is open. Its texts are the ones the organiser reads in the help.
  void theCourtDialogsAreModalWithTheirTexts() {
    readExample("par-utf8-bom.txt");
    window->poolOverview()->hide();
    auto* calc = child<QWidget>("Form_Bane_Calc");
    auto* fixed = child<QWidget>("Form_Bane_FixedNr");
    // Both court dialogs are application modal and stay so even before they are opened.
    QCOMPARE(calc->windowModality(), Qt::ApplicationModal);
    QCOMPARE(fixed->windowModality(), Qt::ApplicationModal);
    QCOMPARE(child<QAbstractButton>("CheckBox_BaneAutoCalc")->text(),
             u("Automatisk beregning af puljens banenumre"));
    QCOMPARE(child<QAbstractButton>("Button_Clear_Text")->text(), u("Slet teksten"));
    QCOMPARE(
        child<QWidget>("CheckBox_BaneInfoLocked")->toolTip(),
        u("Hvis feltet markeres, fastholdes \"Bane numre\" (Kun aktuelt ved \"Sidste øjebliks\" ændringer)"));
    QCOMPARE(child<QWidget>("Button_OpenFileFolder")->toolTip(),
             u("Åbner den folder, som alle filer er placeret i"));
    // The logo is chosen among the settings.
    QVERIFY(child<QWidget>("TabSheet_Indstilning")->isAncestorOf(child<QWidget>("ComboBox_Logo")));

    // Mode 0 hides the new name with its label.
    app->participants.Form_Bane_Calc.open(1, 0);
    window->refreshAll();
    QVERIFY(calc->isVisible());
    QVERIFY(child<QWidget>("Edit_NewPulje")->isHidden());
    const auto labels = calc->findChildren<QLabel*>();
    // Only labels reading "Navn:" are checked, and each of them must be hidden with the name
    // field.
    for (QLabel* label : labels) {
      if (label->text() == u("Navn:")) QVERIFY(label->isHidden());
    }
    click("Button_Close");
  }

  // Every page fits a 1366×768 laptop screen, with room for a task bar and
  // the window's title.
  void everyPageFitsALaptopScreen() {
    readExample("par-utf8-bom.txt");
    window->poolOverview()->hide();
    // Match numbers are built first so the extra "Kamp nummer" tab counts toward the size.
    click("Button_DanAlleKampNumre");
    const QSize least = window->minimumSizeHint();
    QVERIFY2(least.width() <= 1366, qPrintable(QString::number(least.width())));
    // 700 of the 768 rows leaves height for a task bar and the title.
    QVERIFY2(least.height() <= 700, qPrintable(QString::number(least.height())));
  }

  // Club names are not cut, and the spare width goes to the name columns.
  void participantColumnsFitTheirContent() {
    // A fixed 1366×768 size makes the column widths be measured at laptop size.
    window->resize(1366, 768);
    readExample("par-utf8-bom.txt");
    window->poolOverview()->hide();
    tabs()->setCurrentWidget(child<QWidget>("TabSheet_Deltager"));
    auto* grid = child<QTableView>("StringGrid_Deltager");
    auto* model = grid->model();
    // Columns are looked up through logicalColumn for the Par format rather than by position.
    const int club = logicalColumn(StaevneFormat::Par, static_cast<int>(Lc::Klub));
    const int court = logicalColumn(StaevneFormat::Par, static_cast<int>(Lc::Bane));
    for (int row = 0; row < model->rowCount(); ++row) {
      const QString text = model->data(model->index(row, club)).toString();
      // Each club text must be narrower than its column, with the row's text shown on failure.
      QVERIFY2(grid->fontMetrics().horizontalAdvance(text) < grid->columnWidth(club), qPrintable(text));
    }
    // The court column must stay below 200 wide, so it does not take the spare width.
    QVERIFY(grid->columnWidth(court) < 200);
  }

  void draggingALineMovesTheEntry() {
    readExample("par-utf8-bom.txt");
    window->poolOverview()->hide();
    auto* grid = child<QAbstractItemView>("StringGrid_Deltager");
    const QString moved = grid->model()->data(grid->model()->index(0, 2)).toString();
    const QPoint from = grid->visualRect(grid->model()->index(0, 2)).center();
    const QPoint to = grid->visualRect(grid->model()->index(5, 2)).center();
    // QTest::mouseMove carries no pressed button, so the move is sent as a QMouseEvent with the
    // left button held between press and release.
    QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(to), grid->viewport()->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(grid->viewport(), &move);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, to);
    // The dragged name leaves row 0 and must turn up in rows 1 to 7.
    QVERIFY(grid->model()->data(grid->model()->index(0, 2)).toString() != moved);
    bool found = false;
    for (int row = 1; row < 8; ++row)
      found = found || grid->model()->data(grid->model()->index(row, 2)).toString() == moved;
    QVERIFY(found);
  }

  void sameClubCheckButtonReportsOnTheAdvancedTab() {
    readExample("par-utf8-bom.txt");
    // The same-club check runs on the example file and reports that it found no error.
    click("Button_Check_DoubleKlub_Match");
    QCOMPARE(desktop->messages.back().text, std::string("Ingen fejl fundet"));
  }

  void aRunawayLineIsShownShortened() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lang.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The first field is 10 MiB of one letter, followed by a name, a club and a row.
    file.write(QByteArray(10 * 1024 * 1024, 'x') + ",Bo,Vejle,M1\r\n");
    file.close();
    desktop->chooseFile(path.toStdString());
    click("Button_ReadTextFile");
    // The registration data keeps the whole field, while the grid shows it cut to 501 characters.
    // The next field is still read correctly.
    QCOMPARE(app->tilmelding.StringGrid_Tilmelding.cell(1, 1).size(), size_t(10 * 1024 * 1024));
    QCOMPARE(gridText(0, 1).size(), 501);
    QCOMPARE(gridText(0, 2), u("Bo"));
  }

  void clearingEveryResultNeedsTheDebugFlag() {
    readExample("par-utf8-bom.txt");
    tabs()->setCurrentIndex(6);  // "Avanceret"
    // The debug group on "Avanceret" stays hidden until the debug box on the settings tab is
    // checked.
    QVERIFY(child<QGroupBox>("GroupBox_Avanc_Debug")->isHidden());
    tabs()->setCurrentIndex(0);
    click("CheckBox_Debug");
    tabs()->setCurrentIndex(6);
    QVERIFY(!child<QGroupBox>("GroupBox_Avanc_Debug")->isHidden());
  }

  void debugFlagShowsAllRegistrationColumns() {
    readExample("par-utf8-bom.txt");
    tabs()->setCurrentIndex(0);
    // The debug flag widens the registration grid to 10 columns and the participant grid to 114.
    // It also shows tabs 7 to 9, and the last tab's memo starts with the version line.
    click("CheckBox_Debug");
    QCOMPARE(registrationGrid()->model()->columnCount(), 10);
    QCOMPARE(registrationGrid()->model()->headerData(9, Qt::Horizontal).toString(), u("Used"));
    for (int i = 7; i < 10; ++i) QVERIFY(tabs()->isTabVisible(i));
    QCOMPARE(child<QAbstractItemView>("StringGrid_Deltager")->model()->columnCount(), 114);
    tabs()->setCurrentIndex(9);
    QVERIFY(child<QPlainTextEdit>("Memo_Temp")->toPlainText().startsWith(u("<version/=Ver. 240506,2>")));
  }

  void movingAnEntryTurnsTheReadButtonIntoGendanPuljer() {
    readExample("par-utf8-bom.txt");
    auto* grid = registrationGrid();
    const QRect cell = grid->visualRect(grid->model()->index(9, 1));
    // Row 9 is selected before editing, and Up stays disabled until an edit is started.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(!child<QPushButton>("Button_RykRaekkeOp")->isEnabled());
    click("Button_EditRaekke");
    QCOMPARE(child<QLineEdit>("Edit_Edit_Raekke")->text(), u("Klub: Hedensted; ændres til ?"));
    // Moving up marks the row's group with "+" and rewrites the edit line. Up is disabled again,
    // and the read button returns, enabled, as "Gendan puljer".
    click("Button_RykRaekkeOp");
    QCOMPARE(gridText(9, 4), u("M1   Pil op +"));
    QCOMPARE(child<QLineEdit>("Edit_Edit_Raekke")->text(), u("Klub: Hedensted; oprykket til M1   Pil op"));
    QVERIFY(!child<QPushButton>("Button_RykRaekkeOp")->isEnabled());
    QCOMPARE(child<QPushButton>("Button_ReadTextFile")->text(), u("Gendan puljer"));
    QVERIFY(child<QPushButton>("Button_ReadTextFile")->isEnabled());
  }

  void editWithoutAMarkedLineSaysSo() {
    tabs()->setCurrentIndex(1);
    click("Button_EditRaekke");
    // Editing with no line marked raises exactly one message asking for a line.
    QCOMPARE(desktop->messages.size(), size_t(1));
    QCOMPARE(desktop->messages[0].text, std::string("Marker først den linje, som der ønskes ændret i"));
  }

  void helpButtonsShowTheirTopic() {
    const std::pair<const char*, const char*> buttons[] = {
        {"Button_HelpIndstiling", "Herfra starter planlægning af et stævne."},
        {"Button_HelpBane", "Her styres, om baner skal tælles opad eller nedad."},
        {"Button_HelpPulje", "Her besluttes den tilsigtede puljestørrelse; individuelt for hver \"Række\"."},
        {"Button_FordelingsKey",
         "Her bestemmes, om de udprintede skemaer skal indeholde en \"Fordelingsnøgle\"."},
        {"Button_HelpStaevneType", "Her vælges hvilken \"Stævne type\", der er tale om."},
        {"Button_QuickIntro", "Hurtig introduktion:"},
        {"Button_Random_Help", "Bland spillere:"},
    };
    for (const auto& [name, firstLine] : buttons) {
      click(name);
      QCOMPARE(desktop->informations.back().caption, std::string("Hjælpetekst"));
      const std::string& text = desktop->informations.back().text;
      // Help texts use \r line breaks, so only the text before the first \r is compared with the
      // expected first line.
      QCOMPARE(text.substr(0, text.find('\r')), std::string(firstLine));
    }
    tabs()->setCurrentIndex(1);
    // The registration editing help lives on tab 1, so that tab is shown first.
    click("Button_Help_TilmeldingEdit");
    const std::string& text = desktop->informations.back().text;
    QCOMPARE(text.substr(0, text.find('\r')), std::string("Redigér tilmeldingsliste:"));
  }

  void keyAndMatchPaperButtonsReachThePrintouts() {
    QTemporaryDir folder;
    // Printouts are written to a temporary folder, so each opened path can be compared against it.
    app->config.tempFolder = folder.path().toStdString();
    readExample("par-utf8-bom.txt");
    window->poolOverview()->hide();
    app->settings.Edit_FordelingsKey = std::string("3");
    tabs()->setCurrentWidget(child<QWidget>("TabSheet_PrintOut"));
    click("Button_Print_Fdl_Key");
    QVERIFY(!desktop->opened.empty());
    QCOMPARE(desktop->opened.back(), app->config.tempFolder / "FordelingsKey.html");

    tabs()->setCurrentWidget(child<QWidget>("TabSheet_Advanced"));
    click("PrintKampnummer_liste");
    // The match number list refuses to print until match numbers are built.
    QCOMPARE(desktop->messages.back().text, std::string("Der er ikke dannet kampe..."));
    click("Button_DanAlleKampNumre");
    click("PrintKampnummer_liste");
    QCOMPARE(desktop->opened.back(), app->config.tempFolder / "KampNummerListe.html");
    // The player coupon box sets its setting. The match sheet buttons then open their files in the
    // printout folder.
    click("CheckBox_SpillerKupon");
    QVERIFY(app->settings.CheckBox_SpillerKupon);
    click("Button_PrintKampSkema");
    QCOMPARE(desktop->opened.back(), app->config.tempFolder / "KampAlleSkema.html");
    click("Button_PrintActiveSkema");
    QCOMPARE(desktop->opened.back(), app->config.tempFolder / "KampAktivSkema.html");
    click("Button_OpenPrintoutFolder");
    QCOMPARE(desktop->opened.back(), app->config.tempFolder);
    click("Button_SpillerKupon_Help");
    const std::string& text = desktop->informations.back().text;
    QCOMPARE(text.substr(0, text.find('\r')), std::string("Vinder Kupon:"));
  }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"

/*
 * Drives the main window's export controls with clicks and checks what each one reaches: the
 * settings flags, the files written, and the messages and help texts the scripted desktop records.
 * Each test starts from a fresh desktop, application and window loaded with the example pairs
 * file, with the load's messages cleared. Cleanup fails the test if a scripted answer or file
 * choice was left unused, or if a question had no answer.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ScriptedDesktop.h"
#include "core/Application.h"
#include "core/HelpTexts.h"
#include "text/Cp1252.h"
#include "ui/TForm_Main.h"

using namespace turnova;

// The export groups of "Indstillinger" and "Avanceret": each control reaches
// its operation.
class ExportGroupsTest : public QObject {
  Q_OBJECT

 private:
  // These are held by pointer so init() can rebuild them for each test. The window refers to the
  // application, and the application refers to the desktop.
  std::unique_ptr<test::ScriptedDesktop> desktop;
  std::unique_ptr<Application> app;
  std::unique_ptr<ui::TForm_Main> window;
  QTemporaryDir dir;

  // Aborts the whole run when the name is missing, since every later step would dereference the
  // widget.
  template <typename W>
  W* child(const char* name) {
    W* widget = window->findChild<W*>(QString::fromLatin1(name));
    if (widget == nullptr) qFatal("no widget named %s", name);
    return widget;
  }
  std::filesystem::path file(const char* name) {
    return std::filesystem::path(dir.path().toStdString()) / name;
  }

 private slots:
  void init() {
    // The window is torn down first and then the application, the reverse of their building,
    // before a new desktop replaces the one they use.
    window.reset();
    app.reset();
    desktop = std::make_unique<test::ScriptedDesktop>();
    app = std::make_unique<Application>(*desktop);
    window = std::make_unique<ui::TForm_Main>(*app, nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The read button opens a file dialog, so its answer is queued before the click.
    desktop->chooseFile(std::filesystem::path(TURNOVA_EXAMPLES) / "par-utf8-bom.txt");
    child<QAbstractButton>("Button_ReadTextFile")->click();
    QVERIFY(app->process.poolsBuilt());
    desktop->messages.clear();
    desktop->informations.clear();
  }

  void cleanup() {
    const auto problems = desktop->problems();
    for (const std::string& p : problems) qWarning("%s", p.c_str());
    QVERIFY(problems.empty());
  }

  void finalsGroupMarksAndExports() {
    auto* names = child<QCheckBox>("CheckBox_ExportNames");
    auto* points = child<QCheckBox>("CheckBox_ExportPoints");
    // Points cannot be chosen until names are, so the points box starts disabled and the names
    // click enables it.
    QVERIFY(!points->isEnabled());
    names->click();
    QVERIFY(app->settings.CheckBox_ExportNames);
    QVERIFY(points->isEnabled());
    points->click();
    QVERIFY(app->settings.CheckBox_ExportPoints);

    child<QAbstractButton>("Button_ExportText")->click();
    // With no row marked for export, the button only reports that and asks for no file.
    QCOMPARE(desktop->messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(desktop->messages[0].text),
             QStringLiteral("Ingen spillere markeret for Export ????"));

    // Marking row 1 in the export column gives the one entry that the closing message counts.
    app->deltager.setCell(1, dcol::kEx, "export");
    desktop->chooseFile(file("finale.txt"));
    child<QAbstractButton>("Button_ExportText")->click();
    QVERIFY(std::filesystem::exists(file("finale.txt")));
    QVERIFY(desktop->messages.back().text.find("1 spillere 'eksporteret'") == 0);

    child<QAbstractButton>("Button_Help_ExportImport")->click();
    QCOMPARE(desktop->informations.back().text, text::cp1252ToUtf8(helpText(HelpTopic::ExportImport)));
  }

  void specialFilesAreWritten() {
    child<QCheckBox>("CheckBox_OnlyNames")->click();
    QVERIFY(app->exports.CheckBox_OnlyNames);
    // Each button asks for its file, so one choice is queued just before each click.
    desktop->chooseFile(file("liste.csv"));
    child<QAbstractButton>("Button_Deltager_Csv_Write")->click();
    desktop->chooseFile(file("seed.csv"));
    child<QAbstractButton>("Button_Write_Seeding_Csv")->click();
    desktop->chooseFile(file("satsun.csv"));
    child<QAbstractButton>("Button_SatSun_csv")->click();
    child<QCheckBox>("CheckBox_OnlyFinaleWinPuljer")->click();
    desktop->chooseFile(file("vindere.txt"));
    child<QAbstractButton>("Button_WinTxtWrite")->click();
    for (const char* name : {"liste.csv", "seed.csv", "satsun.csv", "vindere.txt"})
      QVERIFY2(std::filesystem::exists(file(name)), name);
  }

  void mixAndClassNames() {
    // A pairs tournament is no mix tournament.
    child<QAbstractButton>("Button_MixConvert")->click();
    QCOMPARE(desktop->messages.size(), std::size_t(1));
    child<QAbstractButton>("Button_MixHelp")->click();
    QCOMPARE(desktop->informations.back().text, text::cp1252ToUtf8(helpText(HelpTopic::Mix)));

    // This is cleared first so the check below shows that the names box itself marked the
    // registration as changed.
    app->deltager.unsavedChanges = false;
    child<QCheckBox>("CheckBox_NewRaekkeNames")->click();
    QVERIFY(app->settings.CheckBox_NewRaekkeNames);
    QVERIFY(app->deltager.unsavedChanges);
    QVERIFY(app->deltager.printLabel(1).find("division/") != std::string::npos ||
            app->deltager.printLabel(1).find("Serie") != std::string::npos);
    child<QAbstractButton>("Button_Help_NyeRaekkenavne")->click();
    QCOMPARE(desktop->informations.back().text, text::cp1252ToUtf8(helpText(HelpTopic::NyeRaekkenavne)));
  }
};

QTEST_MAIN(ExportGroupsTest)
#include "ExportGroupsTest.moc"

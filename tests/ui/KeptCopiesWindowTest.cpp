// "Filer" → "Gendan automatisk gemt stævne…": a copy kept when the organiser
// left without saving is listed and opened again.

#include <QAction>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "ScriptedDesktop.h"
#include "core/Application.h"
#include "core/TournamentProgress.h"
#include "ui/KeptCopiesWindow.h"
#include "ui/TForm_Main.h"

using namespace turnova;
namespace fs = std::filesystem;

// Runs two Application lifetimes over one autosave folder. The first closes with an unsaved
// change, and the second must find and reopen the copy kept at that closing.
class KeptCopiesWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void aCopyLeftAtClosingIsListedAndOpened() {
    QTemporaryDir dir;
    const fs::path base = dir.path().toStdString();
    // Both sessions start autosave on this folder, so the copy written while the first closes is
    // the one the second lists.
    const fs::path folder = base / "Autogem";
    // Holds the first session's played count, so the list's third column can still be checked
    // after that Application is gone.
    int results = 0;
    {
      // The day before: a tournament saved, then changed, and left with "Nej".
      test::ScriptedDesktop desktop;
      Application app(desktop);
      app.autosave.start(folder);
      app.mainWindow.FormActivate();
      desktop.chooseFile(fs::path(TURNOVA_EXAMPLES) / "par-utf8-bom.txt");
      app.registration.Button_ReadTextFileClick();
      desktop.chooseFile(base / "pokal.trm");
      app.files.Button_SaveAsTrmFileClick();
      app.deltager.setCell(1, dcol::kInfo, "glemt");
      // The change is made and marked after the save, so at closing the tournament differs from
      // pokal.trm.
      app.deltager.markPoolChanged(1);
      results = tournamentProgress(app.deltager).played;
      // The scripted answer to the closing question. FormCloseQuery must return true, so the
      // window closes and the change survives only in the kept copy.
      desktop.answer(Answer::Ok);
      QVERIFY(app.mainWindow.FormCloseQuery());
      for (const std::string& problem : desktop.problems()) QFAIL(problem.c_str());
    }

    // A fresh desktop and Application that share nothing in memory with the first, so the restored
    // data can only come from the folder.
    test::ScriptedDesktop desktop;
    Application app(desktop);
    app.autosave.start(folder);
    ui::TForm_Main window(app, nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QAction* entry = window.findChild<QAction*>(QStringLiteral("RestoreKeptCopy"));
    QVERIFY(entry != nullptr);
    QCOMPARE(entry->text(), QString::fromUtf8("&Gendan automatisk gemt stævne…"));
    entry->trigger();

    ui::KeptCopiesWindow* list = window.keptCopiesWindow();
    QVERIFY(list->isVisible());
    auto* table = list->findChild<QTableWidget*>(QStringLiteral("Table_Kept"));
    QCOMPARE(table->rowCount(), 1);
    QVERIFY(table->item(0, 0)->text().contains(QStringLiteral(" kl. ")));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("pokal"));
    QCOMPARE(table->item(0, 2)->text(), QString::number(results));

    // Opening the copy restores the edited cell and leaves the tournament unsaved. Saving again
    // points at pokal.trm, not at the autosave folder.
    list->findChild<QPushButton*>(QStringLiteral("Button_Open"))->click();
    QVERIFY(!list->isVisible());
    QCOMPARE(app.deltager.cell(1, dcol::kInfo), std::string("glemt"));
    QVERIFY(app.deltager.unsavedChanges);
    QVERIFY(app.files.Button_UpdateSavedTrmFile_Enabled());
    QCOMPARE(app.config.TrmWriteFileName, base / "pokal.trm");
    for (const std::string& problem : desktop.problems()) QFAIL(problem.c_str());
  }
};

QTEST_MAIN(KeptCopiesWindowTest)
#include "KeptCopiesWindowTest.moc"

// Saving and loading as the organiser does it: the dialogs, the questions,
// the file series, and what a failed write leaves behind.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>

#include "DesktopTest.h"
#include "TrmFixture.h"
#include "storage/AtomicWrite.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

// The question shown before unsaved changes would be lost, both on leaving and before a load. The
// tests compare the whole text, so it must match the application's wording byte for byte.
const char* const kUnsavedText =
    " Der udført ændringer; som ikke er gemt! \r\n\r\n"
    " Klik på OK hvis du IKKE vil gemme ændringerne. \r\n"
    " Klik på Annuller, hvis du vil vende tilbage og gemme i en TRM-fil.";

// Each test starts from the pair example with its pools built, and has its own temporary folder as
// a member.
class TrmFilesTest : public DesktopTest {
 protected:
  void SetUp() override {
    buildExample(app, StaevneFormat::Par);
    // The save tests rely on building the example setting this flag; if it were clear, a save
    // could not be told apart from no action.
    ASSERT_TRUE(app.deltager.unsavedChanges);
  }
  TempDir dir;
};

}  // namespace

TEST_F(TrmFilesTest, SaveAsCompletesTheNameAndEnablesUpdate) {
  // chooseFile queues the answer for the next file dialog. The name has no extension, so the test
  // shows that the dialog's default extension completes it to pokal.trm.
  desktop.chooseFile(dir.path() / "pokal");
  app.files.Button_SaveAsTrmFileClick();
  ASSERT_EQ(desktop.fileDialogs.size(), 1u);
  EXPECT_EQ(desktop.fileDialogs[0].title, "Skriv (gem, for opdatering) Krocket data (TRM) fil");
  EXPECT_EQ(desktop.fileDialogs[0].filter, "TRM filer (*.trm)|*.trm");
  EXPECT_EQ(desktop.fileDialogs[0].defaultExt, "trm");
  EXPECT_TRUE(fs::exists(dir.path() / "pokal.trm"));
  EXPECT_EQ(app.config.TrmWriteFileName, dir.path() / "pokal.trm");
  // A successful save-as stores the name in the configuration and unlocks the quick update to that
  // same file.
  EXPECT_TRUE(app.files.Button_UpdateSavedTrmFile_Enabled());
  EXPECT_FALSE(app.deltager.unsavedChanges);
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(TrmFilesTest, SaveAsOverAnExistingFileAsksFirst) {
  const auto file = dir.write("pokal.trm", "gammel");
  desktop.chooseFile(file);
  // Cancel on the overwrite question leaves the old file untouched and keeps the changes flagged.
  // A second message says that nothing was written, so two messages in all.
  desktop.answer(Answer::Cancel);
  app.files.Button_SaveAsTrmFileClick();
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages[0].text, "  Må filen overskrives ? ");
  EXPECT_EQ(desktop.messages[0].caption, "Filen eksisterer! ");
  EXPECT_EQ(desktop.messages[1].text, "  Der er IKKE skrevet til Filen!  ");
  EXPECT_EQ(readFile(file), "gammel");
  EXPECT_TRUE(app.deltager.unsavedChanges);
  EXPECT_FALSE(app.files.Button_UpdateSavedTrmFile_Enabled());

  // The second attempt answers Ok, so the existing file is replaced.
  desktop.chooseFile(file);
  desktop.answer(Answer::Ok);
  app.files.Button_SaveAsTrmFileClick();
  EXPECT_NE(readFile(file), "gammel");
}

TEST_F(TrmFilesTest, CancelledSaveAsKeepsTheQuestionForLeaving) {
  // A null choice stands for a cancelled file dialog.
  desktop.chooseFile(std::nullopt);
  app.files.Button_SaveAsTrmFileClick();
  EXPECT_TRUE(app.deltager.unsavedChanges);
  desktop.answer(Answer::Cancel);
  // FormCloseQuery returns false after Cancel on the unsaved-changes question and true after Ok,
  // so closing goes ahead only on Ok.
  EXPECT_FALSE(app.mainWindow.FormCloseQuery());
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, kUnsavedText);
  EXPECT_EQ(desktop.messages[0].caption, "Der er udført ændringer! ");
  desktop.answer(Answer::Ok);
  EXPECT_TRUE(app.mainWindow.FormCloseQuery());
}

TEST_F(TrmFilesTest, UpdateConfirmationCanBeSilencedUntilTheNextSaveAs) {
  // Clicked before any save-as, update does nothing: the button is disabled and there is no file
  // name yet.
  app.files.Button_UpdateSavedTrmFileClick();  // disabled before a save as
  EXPECT_TRUE(desktop.messages.empty());
  desktop.chooseFile(dir.path() / "pokal.trm");
  app.files.Button_SaveAsTrmFileClick();

  // Set by hand so the update has something to clear.
  app.deltager.unsavedChanges = true;
  // No on the confirmation silences it. The update click further down then adds no message, and
  // the count stays at 1.
  desktop.answer(Answer::No);
  app.files.UpdateSavedTrmFileClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  const std::string name = (dir.path() / "pokal.trm").string();
  EXPECT_EQ(desktop.messages[0].text,
            "Filen \"" + name +
                "\" er opdateret ok.\r\n\r\nKlik på \"Ja\" hvis du fortsat vil se denne "
                "information.\r\nKlik på \"Nej\" hvis du ikke vil se denne information "
                "længere.\r\n");
  EXPECT_EQ(desktop.messages[0].caption, "Skal denne boks vises fremover");
  EXPECT_EQ(desktop.messages[0].buttons, Buttons::YesNo);
  EXPECT_FALSE(app.deltager.unsavedChanges);

  app.files.Button_UpdateSavedTrmFileClick();
  EXPECT_EQ(desktop.messages.size(), 1u);

  // A new save-as turns the confirmation back on: the update after it shows the box again,
  // although it had been silenced.
  desktop.chooseFile(dir.path() / "pokal.trm");
  desktop.answer(Answer::Ok);  // overwrite
  app.files.Button_SaveAsTrmFileClick();
  desktop.answer(Answer::Yes);
  app.files.Button_UpdateSavedTrmFileClick();
  EXPECT_EQ(desktop.messages.back().caption, "Skal denne boks vises fremover");
}

TEST_F(TrmFilesTest, AlternativeCopyLeavesTheSavedNameAlone) {
  desktop.chooseFile(dir.path() / "pokal.trm");
  app.files.Button_SaveAsTrmFileClick();
  desktop.chooseFile(dir.path() / "usb.trm");
  // The alternative copy goes to a second file and keeps its own name in the configuration. The
  // name that update uses stays pokal.trm.
  app.files.SaveAlternativeTrmFileClick();
  EXPECT_EQ(desktop.fileDialogs.back().title, "Skriv alternativ Krocket (TRM) fil");
  EXPECT_EQ(app.config.TrmAlternativeFileName, dir.path() / "usb.trm");
  EXPECT_EQ(app.config.TrmWriteFileName, dir.path() / "pokal.trm");
  EXPECT_TRUE(fs::exists(dir.path() / "usb.trm"));
  EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(TrmFilesTest, FileSeriesNumbersItsFilesAndStopsAtAClash) {
  FileSeriesModel& window = app.files.Form_AutoIncrWr_Trm;
  // Before any series, the window shows the base-name caption and keeps the stop button disabled.
  app.files.Button_AutoIncr_TrmFileClick();
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(utf8(window.Button_Continue_Caption()), "Vælg fil-basis-navn");
  EXPECT_FALSE(window.Button_StopFile_Serie_Enabled());

  desktop.chooseFile(dir.path() / "Pokal.trm");
  // Yes keeps the "written ok" box for later files. Numbering starts at 1, and the base name
  // itself is never written as a file.
  desktop.answer(Answer::Yes);
  window.Button_ContinueClick();
  EXPECT_FALSE(window.visible);
  EXPECT_EQ(desktop.fileDialogs.back().title, "Auto incr. filename");
  EXPECT_TRUE(fs::exists(dir.path() / "Pokal_1.trm"));
  EXPECT_FALSE(fs::exists(dir.path() / "Pokal.trm"));
  EXPECT_EQ(desktop.messages.back().text,
            "Filen \"" + (dir.path() / "Pokal_1.trm").string() + "\" er skrevet ok.\r\n\r\n");
  EXPECT_TRUE(app.files.Button_AutoIncr_Next_file_Enabled());
  EXPECT_TRUE(window.Button_StopFile_Serie_Enabled());
  window.show();
  EXPECT_EQ(utf8(window.Button_Continue_Caption()), "Skriv til næste Trm-fil");

  // No on the box after the second file silences it, so the third file adds no message and the
  // count stays at 2.
  desktop.answer(Answer::No);
  app.files.CreateNextFileClick();
  EXPECT_TRUE(fs::exists(dir.path() / "Pokal_2.trm"));
  app.files.Button_AutoIncr_Next_fileClick();  // silenced
  EXPECT_TRUE(fs::exists(dir.path() / "Pokal_3.trm"));
  EXPECT_EQ(desktop.messages.size(), 2u);

  // A file made by hand at the next number stops the series. Nothing is overwritten, both series
  // buttons are disabled and the counter drops to 0.
  dir.write("Pokal_4.trm", "fremmed");
  app.files.Button_AutoIncr_Next_fileClick();
  EXPECT_EQ(desktop.messages.back().text, "FEJL: Filen \"" + (dir.path() / "Pokal_4.trm").string() +
                                              "\" findes allerede!  Fil-serien standses!");
  EXPECT_EQ(desktop.messages.back().caption, "Filen eksisterer!");
  EXPECT_EQ(readFile(dir.path() / "Pokal_4.trm"), "fremmed");
  EXPECT_FALSE(app.files.Button_AutoIncr_Next_file_Enabled());
  EXPECT_FALSE(window.Button_StopFile_Serie_Enabled());
  EXPECT_EQ(app.trmWrite.seriesCounter, 0);

  // The next start asks for a base name again.
  desktop.chooseFile(std::nullopt);
  // With the counter back at 0, Continue asks for a base name again, so the dialog title shows
  // once more.
  window.Button_ContinueClick();
  EXPECT_EQ(desktop.fileDialogs.back().title, "Auto incr. filename");
}

TEST_F(TrmFilesTest, SeriesBaseNameRules) {
  struct Case {
    const char* chosen;
    const char* text;
    const char* caption;
  };
  // Clashes set up in advance: Cup.trm for a base name that already exists, and Finale_1.trm for
  // the first number of the series.
  dir.write("Cup.trm", "x");
  dir.write("Finale_1.trm", "x");
  const Case cases[] = {
      {"Pokal3.trm", "FEJL: Basis filnavnet må IKKE slutte med et tal. (Tal påsættes automatisk)",
       "Fejl i filnavn!"},
      {"Cup.trm", "FEJL: En bestående fil kan ikke overskrives.", "Filen eksisterer!"},
      {"Finale", "", "Filen eksisterer!"},
  };
  for (const Case& c : cases) {
    desktop.chooseFile(dir.path() / c.chosen);
    app.files.Form_AutoIncrWr_Trm.Button_ContinueClick();
    ASSERT_FALSE(desktop.messages.empty());
    // An empty expected text marks the Finale case. Its text holds the path and is checked after
    // the loop.
    if (*c.text) {
      EXPECT_EQ(desktop.messages.back().text, c.text);
    }
    EXPECT_EQ(desktop.messages.back().caption, c.caption);
    // Every refused base name leaves the series unstarted.
    EXPECT_EQ(app.trmWrite.seriesCounter, 0) << c.chosen;
  }
  // The clash of the very first file does not speak of stopping a series.
  EXPECT_EQ(desktop.messages.back().text,
            "FEJL: Filen \"" + (dir.path() / "Finale_1.trm").string() + "\" findes allerede! ");
}

TEST_F(TrmFilesTest, StopFileSerie) {
  desktop.chooseFile(dir.path() / "Pokal");
  // No silences the confirmation, yet stopping the series turns it back on, as the check on
  // showSeriesConfirmation shows.
  desktop.answer(Answer::No);
  app.files.Form_AutoIncrWr_Trm.Button_ContinueClick();
  app.files.Form_AutoIncrWr_Trm.Button_StopFile_SerieClick();
  EXPECT_EQ(app.trmWrite.seriesCounter, 0);
  EXPECT_TRUE(app.trmWrite.showSeriesConfirmation);
  EXPECT_FALSE(app.files.Button_AutoIncr_Next_file_Enabled());
  app.files.Form_AutoIncrWr_Trm.Button_HelpClick();
  EXPECT_EQ(desktop.informations.back().caption, "Hjælpetekst");
}

TEST_F(TrmFilesTest, LoadAsksFirstAndResetsTheSaveState) {
  desktop.chooseFile(dir.path() / "pokal.trm");
  app.files.Button_SaveAsTrmFileClick();
  // A series is started as well, so the load can be seen to reset both the update state and the
  // series state.
  desktop.chooseFile(dir.path() / "Serie");
  desktop.answer(Answer::No);
  app.files.Form_AutoIncrWr_Trm.Button_ContinueClick();
  app.deltager.unsavedChanges = true;

  // Cancel on the unsaved-changes question stops the read and keeps the flag.
  desktop.answer(Answer::Cancel);
  app.files.Button_ReadTrmFileClick();
  EXPECT_EQ(desktop.messages.back().text, kUnsavedText);
  EXPECT_TRUE(app.deltager.unsavedChanges);

  desktop.answer(Answer::Ok);
  desktop.chooseFile(dir.path() / "pokal");  // the first filter adds .trm
  app.files.IndlsTRMFil1Click();
  EXPECT_EQ(utf8(desktop.fileDialogs.back().title), "Læs Krocket data (TRM) fil");
  EXPECT_EQ(desktop.fileDialogs.back().filter, "TRM filer (*.trm)|*.trm|Alle filer (*.*)|*.*");
  EXPECT_FALSE(app.deltager.unsavedChanges);
  EXPECT_EQ(app.config.TrmReadFileName, dir.path() / "pokal.trm");
  // After a load the participant tab is active and the pool definition controls are locked.
  EXPECT_EQ(app.window.activeTab, Tab::Deltagerliste);
  EXPECT_FALSE(app.window.enabled.Memo_PuljeDef);
  EXPECT_FALSE(app.window.enabled.RadioGroup_PuljePreload);
  EXPECT_FALSE(app.files.Button_UpdateSavedTrmFile_Enabled());
  EXPECT_FALSE(app.files.Button_AutoIncr_Next_file_Enabled());
  EXPECT_EQ(app.trmWrite.seriesCounter, 0);
  EXPECT_FALSE(app.trmWrite.showSeriesConfirmation);
  EXPECT_FALSE(app.trmWrite.showUpdateConfirmation);
  EXPECT_FALSE(app.printing.CheckBox_KampSkemaNo_Enabled());
}

// A names file read and "Slet navne-indlæsning" start another tournament: the
// files of the one before are no place to write it.
TEST(NewTournament, ForgetsTheSavedFileAndTheFileSeries) {
  // Each case is one way to start another tournament. Its lambda receives the desktop and the
  // folder it needs to script that start.
  struct Case {
    const char* what;
    std::function<void(Application&, ScriptedDesktop&, const TempDir&)> start;
  };
  const Case cases[] = {
      {"Slet navne-indlæsning",
       [](Application& app, ScriptedDesktop&, const TempDir&) { app.mainWindow.Button_ClearAllClick(); }},
      {"a names file read",
       [](Application& app, ScriptedDesktop& desktop, const TempDir& dir) {
         desktop.chooseFile(dir.write("b.txt", "C,D,Give,M1\r\n"));
         app.registration.Button_ReadTextFileClick();
         ASSERT_EQ(app.tilmelding.numberOfLines(), 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDesktop desktop;
    // Each case gets a fresh application, so state left by the first case cannot hide a missing
    // reset in the second.
    Application app(desktop);
    app.mainWindow.FormActivate();
    TempDir dir;
    desktop.chooseFile(dir.path() / "A.trm");
    app.files.Button_SaveAsTrmFileClick();
    desktop.chooseFile(dir.path() / "Pokal.trm");
    desktop.answer(Answer::Yes);
    app.files.Form_AutoIncrWr_Trm.Button_ContinueClick();
    ASSERT_TRUE(fs::exists(dir.path() / "Pokal_1.trm"));
    ASSERT_TRUE(app.files.Button_UpdateSavedTrmFile_Enabled());
    ASSERT_TRUE(app.files.Button_AutoIncr_Next_file_Enabled());
    // Kept to show that a later update click does not write into the file of the tournament
    // before.
    const std::string savedA = readFile(dir.path() / "A.trm");

    c.start(app, desktop, dir);
    EXPECT_FALSE(app.files.Button_UpdateSavedTrmFile_Enabled());
    EXPECT_FALSE(app.files.Button_AutoIncr_Next_file_Enabled());
    EXPECT_FALSE(app.files.Form_AutoIncrWr_Trm.Button_StopFile_Serie_Enabled());
    EXPECT_FALSE(app.trmWrite.showUpdateConfirmation);
    EXPECT_FALSE(app.trmWrite.showSeriesConfirmation);
    // The menu handlers must follow the reset too: A.trm stays as it was and no Pokal_2.trm
    // appears.
    app.files.UpdateSavedTrmFileClick();
    app.files.CreateNextFileClick();
    EXPECT_EQ(readFile(dir.path() / "A.trm"), savedA);
    EXPECT_FALSE(fs::exists(dir.path() / "Pokal_2.trm"));

    // The next series asks for its base name again.
    desktop.chooseFile(std::nullopt);
    app.files.Form_AutoIncrWr_Trm.Button_ContinueClick();
    EXPECT_EQ(desktop.fileDialogs.back().title, "Auto incr. filename");
    // Each problem reported by the scripted desktop fails the case.
    for (const std::string& problem : desktop.problems()) ADD_FAILURE() << problem;
  }
}

TEST_F(TrmFilesTest, CancelledOrMissingFileLeavesTheTournament) {
  app.deltager.unsavedChanges = false;
  const int rows = app.deltager.rowCount();
  desktop.chooseFile(std::nullopt);
  // A cancelled dialog gives no message, while each missing file, chosen or given directly, gives
  // one: two in all. The unchanged row count shows that nothing was cleared.
  EXPECT_FALSE(app.files.load());
  desktop.chooseFile(dir.path() / "findes-ikke.trm");
  EXPECT_FALSE(app.files.load());
  EXPECT_FALSE(app.files.load(dir.path() / "heller-ikke.trm"));
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages[0].text, "Filen findes ikke!");
  EXPECT_EQ(desktop.messages[0].caption, "");
  EXPECT_EQ(app.deltager.rowCount(), rows);
}

// A file that cannot be a tournament is refused before anything is cleared.
TEST_F(TrmFilesTest, UnreadableFilesAreRefusedAndLeaveTheTournament) {
  const fs::path large = dir.path() / "stor.trm";
  // One byte is written so that the file exists, then its size is set just past the reader's
  // limit. The refusal must therefore come from the size and not from the content.
  std::ofstream(large).put('<');
  fs::resize_file(large, C_TRM_Read::kLargestFile + 1);  // sparse: costs no disk
  fs::create_directory(dir.path() / "mappe.trm");
  struct Case {
    fs::path file;
    const char* reason;  // empty: refused without a word
  };
  const Case cases[] = {
      {dir.path() / "findes-ikke.trm", ""},
      {dir.path() / "mappe.trm", "navnet er ikke en fil"},
      {large, "filen er for stor til at være en TRM-fil"},
  };
  const int rows = app.deltager.rowCount();
  for (const Case& c : cases) {
    desktop.messages.clear();
    EXPECT_FALSE(app.trmRead.read(c.file)) << c.file;
    if (*c.reason == '\0') {
      EXPECT_TRUE(desktop.messages.empty()) << c.file;
    } else {
      ASSERT_EQ(desktop.messages.size(), 1u) << c.file;
      EXPECT_EQ(desktop.messages[0].text,
                "Filen \"" + utf8(pathText(c.file)) + "\" kunne ikke læses:\r\n" + c.reason + ".");
      EXPECT_EQ(desktop.messages[0].caption, "Fejl ved læsning af fil");
    }
    // Every refusal, with or without a message, must leave the rows and the read file name as they
    // were.
    EXPECT_EQ(app.deltager.rowCount(), rows) << c.file;
    EXPECT_TRUE(app.config.TrmReadFileName.empty()) << c.file;
  }
}

TEST_F(TrmFilesTest, MatchNumbersComeBackWithTheFile) {
  // Numbers are made before writing, so the file carries them and the load has something to
  // restore.
  numberAllMatches(app);
  const auto file = dir.path() / "numre.trm";
  ASSERT_TRUE(app.trmWrite.write(file));
  app.deltager.unsavedChanges = false;
  // Cleared before the load, so the check below shows that the load ticks it again because the
  // file holds match numbers.
  app.settings.CheckBox_KampSkemaNo = false;
  ASSERT_TRUE(app.files.load(file));
  EXPECT_TRUE(app.kampNr.exist());
  EXPECT_EQ(app.kampNr.state(), C_Kamp_Nr::State::All);
  EXPECT_TRUE(app.deltager.matchNumbersExist());
  EXPECT_TRUE(app.settings.CheckBox_KampSkemaNo);
  EXPECT_TRUE(app.printing.CheckBox_KampSkemaNo_Enabled());
  EXPECT_TRUE(app.printing.CheckBox_AllPlayers_Visible());
  EXPECT_EQ(app.deltager.cell(3, dcol::kSkNr), "3");
  EXPECT_EQ(app.kampNr.slot(1).poolId, 1);
}

TEST_F(TrmFilesTest, FailedWriteLeavesTheOldFileAndTheFlag) {
#ifdef _WIN32
  GTEST_SKIP() << "a full disk is made by a file size limit (setrlimit), which Windows has not";
#else
  const auto file = dir.write("pokal.trm", "den gamle fil");
  // A full disk: the file may grow no further than a few bytes.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  rlimit small = old;
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  desktop.chooseFile(file);
  desktop.answer(Answer::Ok);  // overwrite
  app.files.Button_SaveAsTrmFileClick();
  // The old limit goes back at once, so the checks below and the tests after this one can write
  // normally.
  setrlimit(RLIMIT_FSIZE, &old);

  EXPECT_EQ(readFile(file), "den gamle fil");
  EXPECT_TRUE(app.deltager.unsavedChanges);
  EXPECT_FALSE(app.files.Button_UpdateSavedTrmFile_Enabled());
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages[1].text,
            "Filen \"" + file.string() + "\" kunne ikke gemmes:\r\nder er ikke plads til filen på drevet.");
  EXPECT_EQ(desktop.messages[1].caption, "Fejl ved skrivning af fil");
  // Only the original file remains in the folder: the failed write leaves no partial or temporary
  // file behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
#endif
}

TEST_F(TrmFilesTest, WriteIntoAMissingFolderFails) {
  // The atomic writer reports the missing folder as a reason and does not create the folder.
  const WriteResult result = writeFileAtomic(dir.path() / "mangler" / "pokal.trm", "ny");
  EXPECT_FALSE(result);
  EXPECT_EQ(result.reason, "mappen findes ikke");
  desktop.chooseFile(dir.path() / "mangler" / "pokal.trm");
  app.files.Button_SaveAsTrmFileClick();
  EXPECT_EQ(desktop.messages.back().caption, "Fejl ved skrivning af fil");
  EXPECT_TRUE(app.deltager.unsavedChanges);
}

// The autosave on the scripted timer, recovery at start-up, and the copies
// kept aside when the organiser leaves without saving.

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <memory>
#include <vector>

#include "DesktopTest.h"
#include "TrmFixture.h"
#include "core/TournamentProgress.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

// A program that stops without closing: its application simply goes, as
// it does in a crash, and the next one starts on the same folder.
struct Session {
  // Queues the scripted answers before autosave starts on the folder and the main window
  // activates, so any question asked at start-up finds its answer. Nothing closes the previous
  // program first, which is what makes a new Session look like a start after a crash.
  explicit Session(const fs::path& folder, std::vector<Answer> answers = {}) {
    for (Answer a : answers) desktop.answer(a);
    app.autosave.start(folder);
    app.mainWindow.FormActivate();
  }
  // Declared before app, so the desktop exists when app is built on it and is destroyed after app.
  ScriptedDesktop desktop;
  Application app{desktop};
};

// Sets a file's modification time to the given hour and minute on one fixed local date, so
// recovery texts and kept names show a known time.
void setLocalFileTime(const fs::path& file, int hour, int minute) {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 4;
  local.tm_mday = 6;
  local.tm_hour = hour;
  local.tm_min = minute;
  // With tm_isdst at -1, mktime decides daylight saving itself; tm_year and tm_mon count as
  // std::tm does, from 1900 and from zero.
  local.tm_isdst = -1;
  const auto when = std::chrono::system_clock::from_time_t(std::mktime(&local));
  // mktime turns the local time into a system_clock point, which is then converted to the
  // file_clock point that last_write_time needs.
  fs::last_write_time(file, std::chrono::file_clock::from_sys(when));
}

class AutosaveTest : public ::testing::Test {
 protected:
  // Every test starts with the example tournament already autosaved once, so write counts in the
  // tests start from 1.
  void SetUp() override {
    session = std::make_unique<Session>(folder());
    buildExample(app(), StaevneFormat::Par);
    desktop().advance(Autosave::kQuietMs);
    ASSERT_EQ(app().autosave.writeCount(), 1);
  }
  void TearDown() override {
    for (const std::string& problem : desktop().problems()) ADD_FAILURE() << problem;
  }

  // The autosave folder sits inside the test's temporary directory, next to the files that saveAs
  // writes.
  fs::path folder() const { return dir.path() / "Autogem"; }
  Application& app() { return session->app; }
  ScriptedDesktop& desktop() { return session->desktop; }
  // An edit of the first pool, as a typed result makes it.
  void change() { app().deltager.markPoolChanged((*app().deltager.pools().begin()).firstRow()); }
  void saveAs(const std::string& name) {
    desktop().chooseFile(dir.path() / name);
    app().files.Button_SaveAsTrmFileClick();
  }
  // Problems are collected before the old session goes, since they live in its desktop. The old
  // application is destroyed before the new one starts on the same folder, with no close handling,
  // as after a crash.
  void restart(std::vector<Answer> answers = {}) {
    if (session)
      for (const std::string& problem : desktop().problems()) ADD_FAILURE() << problem;
    session.reset();
    session = std::make_unique<Session>(folder(), answers);
  }
  // Saved as pokal.trm at 10.00, changed and autosaved at 14.03, then a crash.
  void crashAfterSavedAndChanged() {
    saveAs("pokal.trm");
    app().deltager.setCell(1, dcol::kInfo, "efter gem");
    change();
    desktop().advance(Autosave::kQuietMs);
    // The saved file is made older than its autosaved copy, so the copy counts as newer work and
    // is offered at start-up.
    setLocalFileTime(dir.path() / "pokal.trm", 10, 0);
    setLocalFileTime(folder() / "pokal.trm", 14, 3);
  }
  std::string recoveryQuestion(const std::string& name, const std::string& time) {
    return "Turnova blev ikke lukket normalt. Der findes en automatisk gemt udgave af stævnet \"" + name +
           "\" fra " + time + " med ændringer, der ikke er gemt. Vil du åbne den?";
  }

  TempDir dir;
  std::unique_ptr<Session> session;
};

}  // namespace

TEST_F(AutosaveTest, ABurstIsWrittenOnceTwoSecondsAfterItsLastChange) {
  for (int i = 0; i < 10; ++i) {
    change();
    desktop().advance(500);
  }
  // Ten changes at 0, 500, ..., 4500 ms leave the clock at 5000. Advancing kQuietMs - 501 reaches
  // 4500 + kQuietMs - 1, one millisecond short of the quiet period after the last change, so only
  // the set-up write exists yet.
  desktop().advance(Autosave::kQuietMs - 501);
  EXPECT_EQ(app().autosave.writeCount(), 1);
  desktop().advance(1);
  EXPECT_EQ(app().autosave.writeCount(), 2);
  // The burst's 30-second timer finds nothing left to write.
  desktop().advance(60000);
  EXPECT_EQ(app().autosave.writeCount(), 2);

  // With no tournament file chosen yet, the recovery file has this fixed name. Its contents match
  // what a save would write, while the tournament stays unsaved.
  const fs::path file = folder() / "unavngivet.trm";
  EXPECT_EQ(app().autosave.recoveryFile(), file);
  EXPECT_EQ(readFile(file), app().trmWrite.build());
  EXPECT_TRUE(app().deltager.unsavedChanges);
}

TEST_F(AutosaveTest, SteadyChangesAreWrittenEveryThirtySeconds) {
  for (int second = 1; second <= 95; ++second) {
    change();
    desktop().advance(1000);
  }
  // Changes a second apart never leave a quiet period, so only the 30-second timer writes. It
  // fires at 30, 60 and 90 seconds within the 95, giving three writes on top of the set-up one;
  // the quiet period after the last change then makes the fifth.
  EXPECT_EQ(app().autosave.writeCount(), 1 + 3);
  desktop().advance(Autosave::kQuietMs);
  EXPECT_EQ(app().autosave.writeCount(), 1 + 4);
}

TEST_F(AutosaveTest, ASaveRemovesTheRecoveryFileAndItsPendingWrite) {
  change();
  saveAs("pokal.trm");
  desktop().advance(60000);
  // Saving deletes the recovery file and its .info companion and cancels the write the change had
  // scheduled, so the count stays at the set-up write.
  EXPECT_FALSE(fs::exists(folder() / "unavngivet.trm"));
  EXPECT_FALSE(fs::exists(folder() / "unavngivet.info"));
  EXPECT_EQ(app().autosave.writeCount(), 1);

  // Later changes go to a copy named after the file; the file itself stays as saved.
  const std::string saved = readFile(dir.path() / "pokal.trm");
  change();
  desktop().advance(Autosave::kQuietMs);
  EXPECT_TRUE(fs::exists(folder() / "pokal.trm"));
  EXPECT_EQ(readFile(dir.path() / "pokal.trm"), saved);
  // Yes answers the question the update button asks before writing the saved file; once that file
  // is written, the copy is removed.
  desktop().answer(Answer::Yes);
  app().files.Button_UpdateSavedTrmFileClick();
  EXPECT_FALSE(fs::exists(folder() / "pokal.trm"));
}

TEST_F(AutosaveTest, ClearingRemovesTheRecoveryFile) {
  change();
  // Ok answers the unsaved-changes question that clearing asks; afterwards no pending write may
  // create a file in the folder again.
  desktop().answer(Answer::Ok);
  app().mainWindow.Button_ClearAllClick();
  desktop().advance(60000);
  EXPECT_TRUE(fs::is_empty(folder()));
}

TEST_F(AutosaveTest, AfterACrashJaOpensTheCopyUnsavedAndBelongingToItsFile) {
  crashAfterSavedAndChanged();
  // Yes answers the recovery question, which names the copy by its tournament name and by the
  // modification time set in crashAfterSavedAndChanged.
  restart({Answer::Yes});
  ASSERT_EQ(desktop().messages.size(), 1u);
  EXPECT_EQ(desktop().messages[0].text, recoveryQuestion("pokal", "6. maj 2026 kl. 14.03"));
  EXPECT_EQ(desktop().messages[0].caption, "Automatisk gemt stævne");
  EXPECT_EQ(desktop().messages[0].buttons, Buttons::YesNo);
  EXPECT_EQ(app().deltager.cell(1, dcol::kInfo), "efter gem");
  EXPECT_TRUE(app().deltager.unsavedChanges);
  // The opened copy points back at the organiser's file, not at the copy in the autosave folder.
  EXPECT_EQ(app().files.tournamentFile(), dir.path() / "pokal.trm");

  // "Opdatér gemt TRM-fil" writes the organiser's file, and the copy has done its work.
  app().files.Button_UpdateSavedTrmFileClick();
  EXPECT_NE(readFile(dir.path() / "pokal.trm").find("efter gem"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder() / "pokal.trm"));
}

TEST_F(AutosaveTest, AfterACrashNejKeepsTheCopyAsideUnderItsTime) {
  crashAfterSavedAndChanged();
  // No leaves the tournament empty and moves the copy into Tidligere, its name extended with the
  // copy's modification time.
  restart({Answer::No});
  EXPECT_FALSE(app().deltager.unsavedChanges);
  EXPECT_TRUE(app().files.tournamentFile().empty());
  EXPECT_FALSE(fs::exists(folder() / "pokal.trm"));
  EXPECT_TRUE(fs::exists(folder() / "Tidligere" / "pokal 2026-05-06 14.03.00.trm"));
  // Asked once only.
  restart();
  EXPECT_TRUE(desktop().messages.empty());
}

TEST_F(AutosaveTest, ACopyOlderThanItsSavedFileIsNotOffered) {
  crashAfterSavedAndChanged();
  // The saved file, now at 15.00, is newer than the copy at 14.03. No question is asked, and the
  // copy goes straight to the kept files.
  setLocalFileTime(dir.path() / "pokal.trm", 15, 0);
  restart();
  EXPECT_TRUE(desktop().messages.empty());
  EXPECT_EQ(app().autosave.keptFiles().size(), 1u);
}

TEST_F(AutosaveTest, AnUnreadableCopyIsReportedAndKept) {
  // The set-up session is destroyed first, so its autosave cannot write into the folder while it
  // is replaced by a single unreadable file.
  session.reset();
  fs::remove_all(folder());
  fs::create_directories(folder());
  std::ofstream(folder() / "unavngivet.trm") << "ikke en TRM-fil";
  restart({Answer::Yes});
  ASSERT_FALSE(desktop().messages.empty());
  // rfind from position 0 matches only at the start, so this checks that the last message begins
  // with the read-error text.
  EXPECT_EQ(desktop().messages.back().text.rfind("Den automatisk gemte udgave kunne ikke læses.", 0), 0u)
      << desktop().messages.back().text;
  ASSERT_EQ(app().autosave.keptFiles().size(), 1u);
  EXPECT_EQ(readFile(app().autosave.keptFiles()[0].file), "ikke en TRM-fil");
}

TEST_F(AutosaveTest, LeavingWithoutSavingKeepsTheLatestStateForFourteenDays) {
  buildRichTournament(app(), StaevneFormat::Par);
  saveAs("pokal.trm");
  change();  // not yet written when the organiser leaves
  desktop().answer(Answer::Ok);
  // Ok confirms leaving without saving. The close keeps the current state, including the change
  // not yet written, and removes the copy named after the file.
  ASSERT_TRUE(app().mainWindow.FormCloseQuery());
  EXPECT_FALSE(fs::exists(folder() / "pokal.trm"));

  const auto kept = app().autosave.keptFiles();
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(kept[0].name, "pokal");
  EXPECT_EQ(kept[0].tournamentFile, dir.path() / "pokal.trm");
  // A kept entry records the number of played results, so the rich tournament must have at least
  // one.
  EXPECT_EQ(kept[0].results, tournamentProgress(app().deltager).played);
  EXPECT_GT(kept[0].results, 0);
  EXPECT_EQ(readFile(kept[0].file), app().trmWrite.build());

  // The kept time is the file's own; the desktop's clock decides when it is old.
  const LocalTime t = kept[0].time;
  // Moves the kept time whole days forward through sys_days, so month and year ends roll over; the
  // time of day stays the same.
  const auto daysLater = [&](int days) {
    using namespace std::chrono;
    const year_month_day day{sys_days{year{t.year} / t.month / t.day} + std::chrono::days{days}};
    return LocalTime{int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())), t.hour, t.minute,
                     t.second};
  };
  // Exactly fourteen days later the copy survives pruning; at fifteen days it is gone.
  desktop().setNow(daysLater(14));
  app().autosave.pruneKept();
  EXPECT_EQ(app().autosave.keptFiles().size(), 1u);
  desktop().setNow(daysLater(15));
  app().autosave.pruneKept();
  EXPECT_TRUE(app().autosave.keptFiles().empty());
}

// After a save and a normal close, the next start finds no question, no pending recovery and no
// kept copy.
TEST_F(AutosaveTest, ACleanExitLeavesNothingBehind) {
  saveAs("pokal.trm");
  ASSERT_TRUE(app().mainWindow.FormCloseQuery());
  restart();
  EXPECT_TRUE(desktop().messages.empty());
  EXPECT_TRUE(app().autosave.pendingRecoveries().empty());
  EXPECT_TRUE(app().autosave.keptFiles().empty());
}

TEST_F(AutosaveTest, AKeptCopyOpensUnsavedAndBelongingToItsFile) {
  saveAs("pokal.trm");
  app().deltager.setCell(1, dcol::kInfo, "glemt");
  change();
  desktop().answer(Answer::Ok);
  ASSERT_TRUE(app().mainWindow.FormCloseQuery());
  restart();
  const auto kept = app().autosave.keptFiles();
  ASSERT_EQ(kept.size(), 1u);
  // openKept restores the copy as unsaved work belonging to pokal.trm, so the update button is
  // enabled and the write target is that file.
  ASSERT_TRUE(app().mainWindow.openKept(kept[0].file));
  EXPECT_EQ(app().deltager.cell(1, dcol::kInfo), "glemt");
  EXPECT_TRUE(app().deltager.unsavedChanges);
  EXPECT_TRUE(app().files.Button_UpdateSavedTrmFile_Enabled());
  EXPECT_EQ(app().config.TrmWriteFileName, dir.path() / "pokal.trm");
  // The kept copy stays until it is old, whatever happens to the tournament.
  EXPECT_TRUE(fs::exists(kept[0].file));
}

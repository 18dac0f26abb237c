// "Live Score opsætning": the pool choice, dividing the pools over screens,
// the name options, starting, pausing and clearing.

#include <gtest/gtest.h>

#include "SchedulePools.h"
#include "livescore/C_LiveScore.h"

using namespace turnova;
using namespace turnova::test;

namespace {

// Builds on SchedulePools for the tournament and pool helpers, and keeps a temporary folder that
// the live score folder points into, so the pages written on starting land there and go with the
// fixture.
class LiveScorePanelTest : public SchedulePools {
 protected:
  // The folder member is constructed before this body runs, so its path is ready, and the live
  // score folder is set before any test opens the panel.
  LiveScorePanelTest() { app.config.liveScoreFolder = folder.path() / "LiveScoreDir"; }

  void poolsOfTwo(int count) {
    // Gives every pool the size 2, e.g. count 3 gives sizes {2, 2, 2}; the cast suits the vector's
    // count constructor, which takes an unsigned size.
    pools(StaevneFormat::Par, std::vector<int>(static_cast<std::size_t>(count), 2));
  }
  std::vector<std::string> items() const {
    std::vector<std::string> out;
    // Each screen item goes through utf8 so the expectations can be written as UTF-8 literals
    // containing æ.
    for (const std::string& item : panel().screenItems) out.push_back(utf8(item));
    return out;
  }
  const LiveScorePanelModel& panel() const { return app.Form_LiveScore_Ctrl; }
  LiveScorePanelModel& panel() { return app.Form_LiveScore_Ctrl; }
  // Both helpers give an empty string when no message has been shown, so a check on an untouched
  // desktop compares text rather than reading an empty vector.
  std::string lastMessage() const { return desktop.messages.empty() ? "" : desktop.messages.back().text; }
  std::string lastCaption() const { return desktop.messages.empty() ? "" : desktop.messages.back().caption; }

  TempDir folder;
};

TEST_F(LiveScorePanelTest, OpeningChoosesAPoolAndListsTheScreens) {
  struct Case {
    int pools;
    const char* number;
  };
  // The three cases run in turn on the same app without a reset, and the expected pool number is
  // given per pool count. No screen table is set, so the list shows one screen from pool 1 to the
  // last pool.
  for (const Case& c : {Case{12, "11"}, Case{19, "18"}, Case{20, "8"}}) {
    poolsOfTwo(c.pools);
    panel().Button_liveScore_OpenClick();
    EXPECT_TRUE(panel().visible);
    EXPECT_EQ(panel().Edit_Pulje_Nr, c.number);
    EXPECT_EQ(panel().Edit_Pulje_Name, "M1 Pulje " + std::string(c.number));
    EXPECT_EQ(app.settings.Edit_PauseDelay, "3");
    EXPECT_EQ(items(), std::vector<std::string>{"Skærmbillede 1: \"M1 Pulje 1\"  til  \"M1 Pulje " +
                                                std::to_string(c.pools) + "\""});
  }
}

TEST_F(LiveScorePanelTest, PoolNumberStaysWithinThePools) {
  poolsOfTwo(5);
  panel().Button_liveScore_OpenClick();
  // A non-number falls back to pool 1, stepping back from pool 1 stays there, and a number past
  // the end is pulled back; with five pools, 99 ends at 4.
  panel().Edit_Pulje_NrChange("x");
  EXPECT_EQ(panel().Edit_Pulje_Nr, "1");
  panel().Button_Previous_PuljeClick();
  EXPECT_EQ(panel().Edit_Pulje_Nr, "1");
  panel().Button_Next_PuljeClick();
  EXPECT_EQ(panel().Edit_Pulje_Nr, "2");
  EXPECT_EQ(panel().Edit_Pulje_Name, "M1 Pulje 2");
  panel().Edit_Pulje_NrChange("99");
  EXPECT_EQ(panel().Edit_Pulje_Nr, "4");
}

TEST_F(LiveScorePanelTest, InsertingAScreenSplitsTheActiveScreen) {
  poolsOfTwo(12);
  panel().Button_liveScore_OpenClick();
  panel().Edit_Pulje_NrChange("6");
  // With the single screen {11} and pool 6 chosen, the screen is split before pool 6: boundary 4,
  // the zero-based index of pool 5, is added to give {4, 11} and two items.
  panel().Button_Insert_new_ScreenPictClick();
  EXPECT_EQ(items(), (std::vector<std::string>{"Skærmbillede 1: \"M1 Pulje 1\"  til  \"M1 Pulje 5\"",
                                               "Skærmbillede 2: \"M1 Pulje 6\"  til  \"M1 Pulje 12\""}));
  EXPECT_TRUE(desktop.messages.empty());

  // On the first screen the chosen pool needs two pools before it.
  panel().Edit_Pulje_NrChange("2");
  // Screen 1 now holds pools 1 to 5, yet pool 2 is refused with a message saying it is not in the
  // active screen.
  panel().Button_Insert_new_ScreenPictClick();
  EXPECT_EQ(lastCaption(), "Fejl");
  EXPECT_EQ(lastMessage(), "Pulje \"M1 Pulje 2\" findes ikke i det aktive Skærmbillede.");
  // The new screen must get at least three pools.
  panel().ComboBox_Edit_ScreenPictsSelect(1);
  panel().Edit_Pulje_NrChange("11");
  panel().Button_Insert_new_ScreenPictClick();
  // Pool 11 on the second screen (pools 6 to 12) would leave the new screen only pools 11 and 12,
  // so it is refused and the message count rises to two.
  EXPECT_EQ(desktop.messages.size(), 2u);
  panel().Edit_Pulje_NrChange("9");
  // Pool 9 is accepted: boundary 7 splits screen 2 into pools 6 to 8 and 9 to 12, and the
  // selection stays on the second screen, index 1.
  panel().Button_Insert_new_ScreenPictClick();
  EXPECT_EQ(app.settings.liveScoreScreenPicts, (std::array<int, 10>{4, 7, 11}));
  EXPECT_EQ(panel().selectedScreen, 1);
}

TEST_F(LiveScorePanelTest, NoTenthScreenAfterNine) {
  poolsOfTwo(40);
  // Nine screens; each entry is the zero-based index of the last pool on its screen, so 39 ends
  // the ninth screen at pool 40.
  app.settings.liveScoreScreenPicts = {3, 7, 11, 15, 19, 23, 27, 31, 39};
  panel().Button_liveScore_OpenClick();
  panel().ComboBox_Edit_ScreenPictsSelect(8);
  panel().Edit_Pulje_NrChange("36");
  // On the ninth screen (pools 32 to 40), pool 36 adds boundary 34, which fills all ten entries.
  panel().Button_Insert_new_ScreenPictClick();
  EXPECT_EQ(app.settings.liveScoreScreenPicts, (std::array<int, 10>{3, 7, 11, 15, 19, 23, 27, 31, 34, 39}));
  panel().ComboBox_Edit_ScreenPictsSelect(9);
  panel().Edit_Pulje_NrChange("38");
  // With all ten entries in use, a further split is refused and the last entry keeps 39.
  panel().Button_Insert_new_ScreenPictClick();
  EXPECT_EQ(lastCaption(), "Fejl");
  EXPECT_EQ(lastMessage(), "Der kan højst være 10 skærmbilleder.");
  EXPECT_EQ(app.settings.liveScoreScreenPicts[9], 39);
}

TEST_F(LiveScorePanelTest, MovingPoolsBetweenScreens) {
  poolsOfTwo(12);
  // Screen 1 holds pools 1 to 5 and screen 2 pools 6 to 12.
  app.settings.liveScoreScreenPicts = {4, 11};
  panel().Button_liveScore_OpenClick();
  struct Step {
    int screen;
    bool out;  // "Flyt pulje ud", else "Flyt pulje ind"
    std::array<int, 10> table;
    const char* refusal;  // nullptr when the move is made
  };
  // Moving out hands the last pool of the chosen screen to the next one, so the first boundary
  // drops from 4 to 3 to 2; moving in takes a pool back, 2 to 3. The last screen has no next
  // screen, so both directions are refused there and the table stays.
  const Step steps[] = {
      {0, true, {3, 11}, nullptr},
      {0, true, {2, 11}, nullptr},
      {0, true, {2, 11}, "Flytning ikke mulig"},  // three pools left on the first screen
      {0, false, {3, 11}, nullptr},
      {1, false, {3, 11}, "Ikke muligt: Du står på sidste skærmbillede"},
      {1, true, {3, 11}, "Ikke muligt: Du står på sidste skærmbillede"},
  };
  for (const Step& step : steps) {
    // Counting messages before each step shows whether this step added one.
    const std::size_t before = desktop.messages.size();
    panel().ComboBox_Edit_ScreenPictsSelect(step.screen);
    if (step.out) {
      panel().Button_MovePulje_UpClick();
    } else {
      panel().Button_MovePulje_DownClick();
    }
    EXPECT_EQ(app.settings.liveScoreScreenPicts, step.table);
    if (step.refusal == nullptr) {
      EXPECT_EQ(desktop.messages.size(), before);
    } else {
      EXPECT_EQ(lastCaption(), "Fejl");
      EXPECT_EQ(lastMessage(), step.refusal);
    }
  }
  // A screen of two pools keeps them.
  app.settings.liveScoreScreenPicts = {3, 5, 11};
  // Screen 2 of {3, 5, 11} holds only pools 5 and 6.
  panel().ComboBox_Edit_ScreenPictsSelect(1);
  panel().Button_MovePulje_UpClick();
  EXPECT_EQ(lastMessage(), "Flytning ikke mulig");
  // Reset leaves one screen ending at the last pool, index 11.
  panel().Button_ResetToSinglePictClick();
  EXPECT_EQ(app.settings.liveScoreScreenPicts, (std::array<int, 10>{11}));
  EXPECT_EQ(items().size(), 1u);
}

TEST_F(LiveScorePanelTest, WithoutPoolsNothingMoves) {
  // Without pools the list is empty, and each of the three buttons answers with a message of its
  // own while the table stays zero-filled.
  panel().Button_liveScore_OpenClick();
  EXPECT_TRUE(items().empty());
  panel().Button_Insert_new_ScreenPictClick();
  panel().Button_MovePulje_UpClick();
  panel().Button_MovePulje_DownClick();
  EXPECT_EQ(desktop.messages.size(), 3u);
  EXPECT_EQ(app.settings.liveScoreScreenPicts, (std::array<int, 10>{}));
}

TEST_F(LiveScorePanelTest, DelayIsBoundedToOneToSixtySeconds) {
  poolsOfTwo(3);
  panel().Button_liveScore_OpenClick();
  struct Case {
    const char* field;
    const char* written;
  };
  // The field is read on starting: 0 is raised to 1, 100 lowered to 60, and a non-number falls
  // back to 3, each written into the control page.
  for (const Case& c : {Case{"0", "value = 1;"}, Case{"100", "value = 60;"}, Case{"abc", "value = 3;"}}) {
    panel().Edit_PauseDelayChange(c.field);
    panel().Button_LiveScore_InitClick();
    EXPECT_NE(readFile(app.config.liveScoreFolder / "LiveScore.html").find(c.written), std::string::npos);
    panel().Button_LiveScorePauseClick();
  }
  // Three messages in all, one from each pause, so a start that follows a pause adds no warning.
  EXPECT_EQ(desktop.messages.size(), 3u);
}

TEST_F(LiveScorePanelTest, StartTwiceWarnsAndPauseShowsTheDelayField) {
  poolsOfTwo(3);
  panel().Button_liveScore_OpenClick();
  // A first start shows no message, enables pause and hides the delay field.
  panel().Button_LiveScore_InitClick();
  EXPECT_TRUE(panel().started);
  EXPECT_TRUE(panel().Button_LiveScorePause_Enabled());
  EXPECT_FALSE(panel().Edit_PauseDelay_Visible());
  EXPECT_TRUE(desktop.messages.empty());
  // Starting while already started warns that older control pages may still be open.
  panel().Button_LiveScore_InitClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].caption, "Gamle Kontrolpaneler skal lukkes");
  EXPECT_EQ(desktop.messages[0].text,
            "LiveScore er tidligere startet. Dermed kan der være dannet mere end eet \"kontrolpanel\"! \r\n"
            "Luk alle ældre \"kontrolpaneler\"; der må KUN være EET aktivt");

  // Changing the screens while started asks for a restart.
  panel().Button_Insert_new_ScreenPictClick();
  EXPECT_EQ(desktop.messages[1].caption, "LiveScore skal genstartes");

  // Pausing stops the updates and shows the delay field again, so the delay can be changed before
  // the next start.
  panel().Button_LiveScorePauseClick();
  EXPECT_EQ(desktop.messages.back().caption, "Kontrolpanel kører videre");
  EXPECT_EQ(desktop.messages.back().text,
            "LiveScore opdateres ikke længere, MEN kontrolpanelet kører videre!\r\n\r\n"
            " 'Livescore' kan genstartes med knap \"Start LiveScore\"");
  EXPECT_FALSE(app.liveScore.running());
  EXPECT_FALSE(panel().Button_LiveScorePause_Enabled());
  EXPECT_TRUE(panel().Edit_PauseDelay_Visible());
}

TEST_F(LiveScorePanelTest, NameOptionsExcludeEachOtherAndRewriteAtOnce) {
  poolsOfTwo(2);
  table().setCell(first(0), Lc::SpillerA, "Jens Hansen");
  table().setCell(first(0), Lc::Klub, "Vejle");
  panel().Button_liveScore_OpenClick();
  panel().Button_LiveScore_InitClick();
  panel().Button_LiveScorePauseClick();
  // The options are clicked after pausing, yet each click rewrites LiveScore_1.html at once, which
  // the lookups below read.
  const auto page = [&] { return readFile(app.config.liveScoreFolder / "LiveScore_1.html"); };
  panel().CheckBox_Full_player_nameClick(true);
  EXPECT_NE(page().find(">Jens Hansen, Vejle<"), std::string::npos);
  // Turning first-name-only on clears the full-name setting.
  panel().CheckBox_Only_First_nameClick(true);
  EXPECT_FALSE(app.settings.CheckBox_Full_player_name);
  EXPECT_NE(page().find(">Jens, Vejle<"), std::string::npos);
  // Turning the club off leaves first-name-only set, so only the first name remains.
  panel().CheckBox_KlubNameClick(false);
  EXPECT_TRUE(app.settings.CheckBox_Only_First_name);
  EXPECT_NE(page().find(">Jens<"), std::string::npos);
}

TEST_F(LiveScorePanelTest, ClearingStopsTheLiveScoreAndHidesThePanel) {
  poolsOfTwo(12);
  app.settings.liveScoreScreenPicts = {4, 11};
  panel().Button_liveScore_OpenClick();
  panel().Button_LiveScore_InitClick();
  // Clearing the tournament stops a started live score, hides the panel and zeroes the screen
  // table.
  app.clearTournament();
  EXPECT_FALSE(panel().visible);
  EXPECT_FALSE(panel().started);
  EXPECT_FALSE(app.liveScore.running());
  EXPECT_EQ(app.settings.liveScoreScreenPicts, (std::array<int, 10>{}));
}

TEST_F(LiveScorePanelTest, OpenFolderReportsFailure) {
  panel().Button_OpenFileFolderClick();
  EXPECT_EQ(desktop.opened, std::vector<std::filesystem::path>{app.config.liveScoreFolder});
  // With the desktop made to fail when opening, the panel reports it with a message.
  desktop.setOpenPathResult(false);
  panel().Button_OpenFileFolderClick();
  EXPECT_EQ(lastMessage(), "  Mappen kunne ikke åbnes! ");
}

}  // namespace

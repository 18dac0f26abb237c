/*
 * These tests check numberCourts, which writes a court text into the first row of each pool and
 * shows the court and match totals, and how the settings controller keeps those texts when locked,
 * renumbers on count up or down, and flags pools whose courts change. The fixture fills one class
 * of pools in the participant grid; each row starts with the text "gammel" in its court column, so
 * a test can see which cells numbering rewrote or cleared.
 */
#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "core/C_Deltager.h"
#include "core/CourtNumbering.h"

using namespace turnova;
using namespace turnova::test;

namespace {

using Texts = std::vector<std::string>;

class CourtNumbering : public DesktopTest {
 protected:
  C_Deltager& table() { return app.deltager; }
  // One class of pools of the given sizes, each row with a player.
  void pools(int type, const std::vector<int>& sizes) {
    app.settings.RadioGroup_StaevneFormat = type;
    TextGrid& grid = table().StringGrid_Deltager;
    grid.setRowCount(1);
    for (std::size_t pool = 0; pool < sizes.size(); ++pool) {
      for (int place = 0; place < sizes[pool]; ++place) {
        const int row = grid.rowCount();
        grid.setRowCount(row + 1);
        grid.setCell(row, dcol::kRk, "0");
        grid.setCell(row, dcol::kPu, std::to_string(pool));
        grid.setCell(row, table().col(Lc::SpillerA), "Spiller " + std::to_string(row));
        grid.setCell(row, table().col(Lc::Bane), "gammel");
      }
    }
    table().renumber();
  }
  // The flag bits live in the md column of the pool's first row; this replaces any bits already
  // set there.
  void setFlags(int poolNumber, int bits) {
    table().StringGrid_Deltager.setCell(table().poolStartOfPoolNumber(poolNumber), dcol::kMd,
                                        std::to_string(bits));
  }
  Texts courtTexts() {
    Texts out;
    for (const Pool& pool : table().pools()) out.push_back(table().cell(pool.firstRow(), Lc::Bane));
    return out;
  }
};

}  // namespace

// For types 0 and 1 the match total is n(n-1)/2 per pool: two pools of 4 give 6+6=12, and pools of
// 3, 2 and 1 give 3+1+0=4, the single-player pool getting " Bane -". Counting down gives the first
// pool the highest courts.
TEST_F(CourtNumbering, CountsUpAndDownOverAllPools) {
  struct Case {
    int type;
    std::vector<int> sizes;
    Texts up;
    Texts down;
    std::string courts;
    std::string matches;
  };
  const Case cases[] = {
      {0, {4, 4}, {" Bane 1-2", " Bane 3-4"}, {" Bane 3-4", " Bane 1-2"}, "4", "12"},
      {1, {3, 2, 1}, {" Bane 1", " Bane 2", " Bane -"}, {" Bane 2", " Bane 1", " Bane -"}, "2", "4"},
      {3, {3}, {" Bane 1-3"}, {" Bane 1-3"}, "3", "12"},
      {4, {4, 4}, {" Bane 1", " Bane 2"}, {" Bane 2", " Bane 1"}, "2", "6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    for (const bool up : {true, false}) {
      // The pools are rebuilt for each direction because the previous numbering overwrote the
      // court texts.
      pools(c.type, c.sizes);
      app.settings.RadioButton_CountUp = up;
      numberCourts(table());
      EXPECT_EQ(courtTexts(), up ? c.up : c.down);
      EXPECT_EQ(table().cell(2, Lc::Bane), "");  // only a pool's first row holds its courts
      EXPECT_EQ(app.deltager.shownCounters.Edit_Baner, c.courts);
      EXPECT_EQ(app.deltager.shownCounters.Edit_Kampe, c.matches);
    }
  }
}

// Pool 1 is a copy and shares pool 0's "1-2"; pool 2 is skipped and keeps " Bane 9"; pool 3 copies
// the skipped pool above it and so also shows " Bane 9"; only pools 0 and 4 take new courts,
// giving 4, while all five pools of 4 count for 5×6=30 matches.
TEST_F(CourtNumbering, CopiedPoolsShareTheCourtsAboveAndSkippedPoolsKeepTheirText) {
  pools(0, {4, 4, 4, 4, 4});
  setFlags(1, md::kCopied);
  setFlags(2, md::kNoAutoCourts);
  table().StringGrid_Deltager.setCell(table().poolStartOfPoolNumber(2), table().col(Lc::Bane), " Bane 9");
  setFlags(3, md::kCopied);
  numberCourts(table());
  EXPECT_EQ(courtTexts(), (Texts{" Bane 1-2", " Bane 1-2", " Bane 9", " Bane 9", " Bane 3-4"}));
  EXPECT_EQ(app.deltager.shownCounters.Edit_Baner, "4");
  EXPECT_EQ(app.deltager.shownCounters.Edit_Kampe, "30");  // the copies play their matches too

  app.settings.RadioButton_CountUp = false;
  numberCourts(table());
  EXPECT_EQ(courtTexts(), (Texts{" Bane 3-4", " Bane 3-4", " Bane 9", " Bane 9", " Bane 1-2"}));

  // A copy with nothing above it gets no courts.
  pools(0, {2, 2});
  setFlags(0, md::kCopied);
  numberCourts(table());
  EXPECT_EQ(courtTexts(), (Texts{"", " Bane 1"}));
}

// While the lock is on, switching to count down leaves the texts; after pool 1 grows to 5 the
// matches become 6+10=16 but the court total stays 4.
TEST_F(CourtNumbering, TheLockKeepsTheCourtTextsAndRecountsOnlyTheMatches) {
  pools(0, {4, 4});
  numberCourts(table());
  app.settingsController.CheckBox_BaneInfoLockedClick(true);
  app.settingsController.RadioButton_CountDownMouseUp();
  EXPECT_EQ(courtTexts(), (Texts{" Bane 1-2", " Bane 3-4"}));

  // An edit that grows a pool: the match total follows, the courts stand.
  TextGrid& grid = table().StringGrid_Deltager;
  grid.setRowCount(10);
  grid.setCell(9, dcol::kRk, "0");
  grid.setCell(9, dcol::kPu, "1");
  table().renumber();
  courtSettingsChanged(table());
  EXPECT_EQ(courtTexts(), (Texts{" Bane 1-2", " Bane 3-4"}));
  EXPECT_EQ(app.deltager.shownCounters.Edit_Kampe, "16");
  EXPECT_EQ(app.deltager.shownCounters.Edit_Baner, "4");

  // Unlocking renumbers at once in the direction chosen while locked, which was down.
  app.settingsController.CheckBox_BaneInfoLockedClick(false);
  EXPECT_EQ(courtTexts(), (Texts{" Bane 3-4", " Bane 1-2"}));
  app.settingsController.RadioButton_CountUpMouseUp();
  EXPECT_EQ(courtTexts(), (Texts{" Bane 1-2", " Bane 3-4"}));
}

TEST_F(CourtNumbering, NewCourtsMarkThePoolChanged) {
  pools(0, {4, 4});
  numberCourts(table());
  // All flags and the unsaved mark are cleared first, so any flag or mark seen afterwards comes
  // from the numbering below.
  for (int pool = 0; pool < 2; ++pool) setFlags(pool, 0);
  table().unsavedChanges = false;

  app.settingsController.RadioButton_CountUpMouseUp();  // nothing moves
  EXPECT_FALSE(table().unsavedChanges);
  EXPECT_FALSE(table().testFlags(1, md::kChanged));

  // Counting down moves both texts, so the first rows of both pools, rows 1 and 5, get the changed
  // flag and the table is marked unsaved.
  app.settingsController.RadioButton_CountDownMouseUp();
  EXPECT_TRUE(table().unsavedChanges);
  EXPECT_TRUE(table().testFlags(1, md::kChanged));
  EXPECT_TRUE(table().testFlags(5, md::kChanged));
}

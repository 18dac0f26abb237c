// Tournament progress: what counts as played, the totals, and that the
// window and the TRM file show the same summary.

#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "TrmFixture.h"
#include "core/TournamentProgress.h"
#include "schedule/PoolResults.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::test;

namespace {

class ProgressTest : public DesktopTest {
 protected:
  // Types the result of match k of the pool (entry rows j < o in table
  // order) into both cells; in "4 mands mix" the match column of all four.
  void playMatches(int first, int count) {
    // Typing stops once count matches are in, so passing 99 plays every match of the pool. In the
    // mix format each match is one column, kP0 + match, filled for every entry.
    C_Deltager& d = app.deltager;
    const StaevneFormat type = d.type();
    const int n = entryRowsOfPool(type, d.poolSize(first));
    if (type == StaevneFormat::FireMandsMix) {
      for (int match = 0; match < count; ++match) {
        for (int e = 0; e < n; ++e) d.setCell(participantRow(type, first, e), dcol::kP0 + match, "20");
      }
      return;
    }
    int played = 0;
    for (int j = 0; j < n && played < count; ++j) {
      for (int o = j + 1; o < n && played < count; ++o) {
        if (!isMatchCell(type, o, j)) continue;
        d.setCell(participantRow(type, first, j), resultColumn(type, n, j, o), "20");
        d.setCell(participantRow(type, first, o), resultColumn(type, n, o, j), "9");
        ++played;
      }
    }
  }
  int firstPool() const { return app.deltager.poolStartOfPoolNumber(0); }
};

}  // namespace

// An expected value of -1 stands for "all", resolved to matchesInPool. Only the first pool is
// played, so the tournament-wide played count must equal that pool's count.
TEST_F(ProgressTest, PlayedCountsEveryTypesOwnMatchCells) {
  struct Case {
    StaevneFormat type;
    int typed;     // matches typed into the first pool
    int expected;  // what the pool then counts
  };
  const Case cases[] = {
      {StaevneFormat::Par, 1, 1},          {StaevneFormat::Par, 99, -1},
      {StaevneFormat::Enkeltmand, 2, 2},   {StaevneFormat::ToKlubber, 99, -1},
      {StaevneFormat::Hold, 3, 3},         {StaevneFormat::Hold, 99, -1},
      {StaevneFormat::FireMandsMix, 1, 1}, {StaevneFormat::FireMandsMix, 3, 3},
  };
  for (const Case& c : cases) {
    app.clearTournament();
    buildExample(app, c.type);
    const int first = firstPool();
    const int matches = matchesInPool(c.type, app.deltager.poolSize(first));
    playMatches(first, c.typed);
    const int expected = c.expected < 0 ? matches : c.expected;
    EXPECT_EQ(playedMatchesOfPool(app.deltager, first), expected) << static_cast<int>(c.type);
    const TournamentProgress progress = tournamentProgress(app.deltager);
    EXPECT_EQ(progress.pools.front().matches, matches);
    EXPECT_EQ(progress.played, expected);
  }
}

TEST_F(ProgressTest, StaleCellsBeyondThePoolAndCrossesNeverCount) {
  buildExample(app, StaevneFormat::Par);
  C_Deltager& d = app.deltager;
  const int first = firstPool();
  const int size = d.poolSize(first);
  // After every match is played, stale values are added: a column one past the pool and each
  // entry's own diagonal cell. Neither may change the count.
  playMatches(first, 99);
  // Left over from a larger pool: a column past the pool and an entry's own cell.
  for (int row = first; row < first + size; ++row) {
    d.setCell(row, dcol::kP0 + size, "20");
    d.setCell(row, dcol::kP0 + (row - first), "3");
  }
  EXPECT_EQ(playedMatchesOfPool(d, first), matchesInPool(d.type(), size));
  // A cell of blanks is a typed cell.
  const int second = d.poolStartOfPoolNumber(1);
  // In the second pool, the two mirrored cells of one match hold only blanks, and the pool still
  // counts that match as played.
  d.setCell(second, dcol::kP0 + 1, "  ");
  d.setCell(second + 1, dcol::kP0, "  ");
  EXPECT_EQ(playedMatchesOfPool(d, second), 1);
}

// The percentage is floored to a whole number: 1/3 gives 33, 2/3 gives 66, 299/300 gives 99. With
// no matches at all it is 0.
TEST(TournamentProgressPercent, WholePercentRoundedDownAndZeroWithoutMatches) {
  const struct {
    int played, matches, percent;
  } cases[] = {{0, 0, 0}, {0, 6, 0}, {1, 3, 33}, {2, 3, 66}, {6, 6, 100}, {299, 300, 99}};
  for (const auto& c : cases) {
    TournamentProgress progress;
    progress.played = c.played;
    progress.matches = c.matches;
    EXPECT_EQ(progress.percent(), c.percent) << c.played << "/" << c.matches;
  }
}

// The window's rows give label = played/matches per pool, built from columns 1, 3 and 2. The last
// three TRM lines must equal the heading, the totals and that pool list. Played is 5 in the first
// pool plus all of the third pool.
TEST_F(ProgressTest, WindowAndTrmFileShowTheSameSummary) {
  buildExample(app, StaevneFormat::Hold);
  const int third = app.deltager.poolStartOfPoolNumber(2);
  playMatches(firstPool(), 5);
  playMatches(third, 99);
  app.Form_Progress.Button_Print_StaevneProgressClick();
  const ProgressModel& window = app.Form_Progress;
  ASSERT_TRUE(window.visible());

  std::vector<std::string> pools;
  for (int row = 1; row < window.rowCount(); ++row) {
    pools.push_back(window.cell(row, 1) + " = " + window.cell(row, 3) + "/" + window.cell(row, 2));
  }
  const std::vector<std::string> shown = {
      "******** Afviklede kampe *********",
      " Spillede/Total antal = " + window.Edit_KampPlayed() + "/" + window.Edit_KampCount(),
      "Puljer: " + text::join(pools, ", ")};
  const std::vector<std::string> file = trmLines(app.trmWrite.build());
  ASSERT_GE(file.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(file.end() - 3, file.end()), shown);
  EXPECT_EQ(window.Edit_PuljeCount(), text::intToStr(app.deltager.poolCount()));
  EXPECT_EQ(window.Edit_KampPlayed(),
            text::intToStr(5 + matchesInPool(StaevneFormat::Hold, app.deltager.poolSize(third))));
}

TEST_F(ProgressTest, TheWindowShowsWhatItLastTookUntilOpdater) {
  buildExample(app, StaevneFormat::Par);
  ProgressModel& window = app.Form_Progress;
  // The window shows a snapshot taken when it was opened. Later typing changes nothing until
  // Button_UpdateClick retakes it, which refreshes the totals, the grid cell and the bar alike.
  app.Form_Progress.Button_Avance_StaevneProgressClick();
  EXPECT_EQ(window.Edit_KampPlayed(), "0");
  EXPECT_EQ(window.Edit_Percent(), "0");
  EXPECT_EQ(window.bar(1).value, 0);
  EXPECT_GT(window.bar(1).maximum, 0);

  playMatches(firstPool(), 2);
  EXPECT_EQ(window.Edit_KampPlayed(), "0");
  window.Button_UpdateClick();
  EXPECT_EQ(window.Edit_KampPlayed(), "2");
  EXPECT_EQ(window.cell(1, 3), "2");
  EXPECT_EQ(window.bar(1).value, 2);

  window.Button_CloseClick();
  EXPECT_FALSE(window.visible());
}

// With no tournament, the grid still has its head row and one empty row, and the percentage shows
// 0.
TEST_F(ProgressTest, GridHasAHeadRowAndOneEmptyRowWithoutPools) {
  ProgressModel& window = app.Form_Progress;
  window.Button_KampNr_StaevneProgressClick();
  EXPECT_EQ(window.rowCount(), 2);
  EXPECT_EQ(window.cell(0, 1), "Pulje:");
  EXPECT_EQ(window.cell(0, 2), "Kampe:");
  EXPECT_EQ(window.cell(0, 3), "Spillet:");
  EXPECT_EQ(window.cell(1, 1), "");
  EXPECT_EQ(window.Edit_Percent(), "0");
}

TEST_F(ProgressTest, APoolWithoutMatchesGetsAnEmptyBarNotABusyOne) {
  buildExample(app, StaevneFormat::Par);
  // A pool of one entry has 0 matches, yet its bar keeps a positive maximum with value 0.
  app.deltager.setCell(firstPool(), dcol::kSiz, "1");
  app.Form_Progress.Button_Print_StaevneProgressClick();
  const ProgressModel::Bar bar = app.Form_Progress.bar(1);
  EXPECT_EQ(app.Form_Progress.cell(1, 2), "0");
  EXPECT_GT(bar.maximum, 0);
  EXPECT_EQ(bar.value, 0);
}

// Clearing the tournament hides an open progress window.
TEST_F(ProgressTest, ClearingTheTournamentClosesTheWindow) {
  buildExample(app, StaevneFormat::Par);
  app.Form_Progress.Button_Print_StaevneProgressClick();
  ASSERT_TRUE(app.Form_Progress.visible());
  app.clearTournament();
  EXPECT_FALSE(app.Form_Progress.visible());
}

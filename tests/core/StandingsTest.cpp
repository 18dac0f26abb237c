/*
 * Tests the standings logic in several layers: the check of one result against its mirror and the
 * error message for each code, computeStandings on a bare ResultSheet (20s, plus, minus, total and
 * placement with their tie-breaks, transfer, Mix and Hold), the tie warning that can be silenced,
 * and recomputePool and recomputeChain on the participant table, which write standings back and
 * announce each changed pool. sheetOf builds a ResultSheet from a list of matches, and places
 * reads the first count placements.
 */
#include <gtest/gtest.h>

#include "SchedulePools.h"
#include "schedule/Standings.h"

using namespace turnova;
using namespace turnova::test;

namespace {

// A sheet of n entries; each match (a, b, points of a, points of b), 0-based.
struct Match {
  // a and b are entry indices, and pa and pb are their points.
  int a, b, pa, pb;
};
ResultSheet sheetOf(int n, const std::vector<Match>& matches) {
  ResultSheet sheet;
  sheet.count = n;
  for (const Match& m : matches) {
    // The sheet is indexed [opponent][entry]: a's points against b go to score[b][a], and b's go
    // to score[a][b]. Both cells are marked played.
    sheet.score[m.b][m.a] = m.pa;
    sheet.score[m.a][m.b] = m.pb;
    sheet.played[m.b][m.a] = sheet.played[m.a][m.b] = true;
  }
  return sheet;
}

// Only the first count placements belong to the entries.
std::vector<int> places(const ResultSheet& sheet) {
  return std::vector<int>(sheet.placement.begin(), sheet.placement.begin() + sheet.count);
}

}  // namespace

// checkPair checks the result cell and needs the mirror to hold a non-negative number. It requires
// exactly one 20 between the two.
TEST(ResultValidation, CellsAndPairs) {
  const struct {
    const char* result;
    const char* mirror;
    ResultCode code;
  } cases[] = {
      {"20", "12", ResultCode::Ok},
      {"12", "20", ResultCode::Ok},
      {"20", "20", ResultCode::TwoTwenties},
      {"12", "16", ResultCode::NoTwenties},
      {"5", "20", ResultCode::Invalid},
      {"20", "5", ResultCode::Ok},  // the mirror's value is not checked
      {"12", "", ResultCode::Incomplete},
      {"12", "abc", ResultCode::Incomplete},
      {"", "20", ResultCode::Empty},
      {"  ", "20", ResultCode::Empty},
      {" 16 ", "20", ResultCode::Ok},
      {"21", "20", ResultCode::Invalid},
      {"X", "20", ResultCode::Invalid},
      {"-1", "20", ResultCode::Invalid},
      {"0", "20", ResultCode::Ok},
      {"20", "-2", ResultCode::Incomplete},
  };
  for (const auto& c : cases)
    EXPECT_EQ(checkPair(c.result, c.mirror), c.code) << c.result << " / " << c.mirror;
  // The allowed points are 0, 1, 2, 3, 4, 6, 7, 9, 12, 16 and 20; −1, 5, 21 and the rest of −1…21
  // are refused.
  for (int v = -1; v <= 21; ++v) {
    const bool allowed = v == 0 || v == 1 || v == 2 || v == 3 || v == 4 || v == 6 || v == 7 || v == 9 ||
                         v == 12 || v == 16 || v == 20;
    EXPECT_EQ(isAllowedPoints(v), allowed) << v;
  }
}

// Each error code shows exactly one message with an Ok button and the caption "Indtastningsfejl",
// and returns true.
TEST(ResultValidation, ReportShowsOnlyErrors) {
  ScriptedDesktop desktop;
  const struct {
    ResultCode code;
    const char* text;
  } shown[] = {{ResultCode::Invalid, " Pointsværdi kan ikke forekomme"},
               {ResultCode::NoTwenties, " Kampen har INGEN 20'ere som resultat"},
               {ResultCode::TwoTwenties, " Kampen har TO 20'ere som resultat"}};
  for (const auto& c : shown) {
    desktop.messages.clear();
    EXPECT_TRUE(reportResult(c.code, desktop));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, c.text);
    EXPECT_EQ(desktop.messages[0].caption, "Indtastningsfejl");
    EXPECT_EQ(desktop.messages[0].buttons, Buttons::Ok);
  }
  desktop.messages.clear();
  // Ok, Empty and Incomplete return false and show nothing.
  for (ResultCode quiet : {ResultCode::Ok, ResultCode::Empty, ResultCode::Incomplete}) {
    EXPECT_FALSE(reportResult(quiet, desktop));
  }
  EXPECT_TRUE(desktop.messages.empty());
}

TEST(ComputeStandings, CountsTwentiesPointsAndPlaces) {
  // 1 beats 2 20-12 and 3 20-4; 3 beats 2 20-16.
  ResultSheet sheet = sheetOf(3, {{0, 1, 20, 12}, {0, 2, 20, 4}, {2, 1, 20, 16}});
  RankingRecord ranking;
  // Entry 1: two 20s, 40 plus, 12 + 4 = 16 minus, total 24. Entry 2: 28 − 40 = −12. Entry 3: 24 −
  // 36 = −12.
  EXPECT_FALSE(computeStandings(ranking, sheet, StaevneFormat::Par, true));
  EXPECT_EQ(std::vector<int>(sheet.twenties.begin(), sheet.twenties.begin() + 3),
            (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(std::vector<int>(sheet.plus.begin(), sheet.plus.begin() + 3), (std::vector<int>{40, 28, 24}));
  EXPECT_EQ(std::vector<int>(sheet.minus.begin(), sheet.minus.begin() + 3), (std::vector<int>{16, 40, 36}));
  EXPECT_EQ(std::vector<int>(sheet.total.begin(), sheet.total.begin() + 3), (std::vector<int>{24, -12, -12}));
  // Entries 2 and 3 both total −12, but entry 3 has one 20 and so ranks above entry 2.
  EXPECT_EQ(places(sheet), (std::vector<int>{1, 3, 2}));
}

TEST(ComputeStandings, TieBreaks) {
  RankingRecord ranking;
  // 1 and 2: two 20s and total 4 each; 2 won their match.
  ResultSheet sheet = sheetOf(
      4, {{0, 1, 16, 20}, {0, 2, 20, 16}, {0, 3, 20, 16}, {1, 2, 20, 0}, {1, 3, 0, 20}, {2, 3, 20, 4}});
  // Entry 1: 56 − 52 = 4. Entry 2: 40 − 36 = 4. Entry 4's total of 0 beats entry 3's −8.
  EXPECT_FALSE(computeStandings(ranking, sheet, StaevneFormat::Par, true));
  ASSERT_EQ(sheet.total[0], 4);
  ASSERT_EQ(sheet.total[1], 4);
  EXPECT_EQ(places(sheet), (std::vector<int>{2, 1, 4, 3}));

  // 1 and 2 never met: they share first place and the next place is 3.
  sheet = sheetOf(3, {{0, 2, 20, 0}, {1, 2, 20, 0}});
  // The same sheet returns false here and true with the last argument set.
  EXPECT_FALSE(computeStandings(ranking, sheet, StaevneFormat::Par, false));
  EXPECT_EQ(places(sheet), (std::vector<int>{1, 1, 3}));
  EXPECT_TRUE(computeStandings(ranking, sheet, StaevneFormat::Par, true));

  // Three level in a ring: always unresolved; neighbours' matches decide.
  sheet = sheetOf(3, {{0, 1, 20, 12}, {1, 2, 20, 12}, {2, 0, 20, 12}});
  // Each entry has one 20 and 32 − 32 = 0, and each beat the next, so the tie stays and true is
  // returned.
  EXPECT_TRUE(computeStandings(ranking, sheet, StaevneFormat::Enkeltmand, true));
  EXPECT_EQ(places(sheet), (std::vector<int>{1, 1, 3}));
}

// With no match played, the transfers are not added: the ranking is empty and every place is 0.
TEST(ComputeStandings, TransferredValuesCountOnceSomethingIsPlayed) {
  ResultSheet sheet = sheetOf(3, {});
  sheet.transferredTwenties[0] = 3;
  sheet.transferredPoints[0] = 37;
  RankingRecord ranking;
  EXPECT_FALSE(computeStandings(ranking, sheet, StaevneFormat::Par, true));
  EXPECT_EQ(ranking.count, 0);
  EXPECT_EQ(places(sheet), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(sheet.twenties[0], 0);

  sheet.score[2][1] = 20;  // 2 beats 3 20-12
  sheet.score[1][2] = 12;
  sheet.played[2][1] = sheet.played[1][2] = true;
  computeStandings(ranking, sheet, StaevneFormat::Par, false);
  // Once one match exists, entry 1 ranks on its transferred three 20s and 37 points alone.
  EXPECT_EQ(sheet.twenties[0], 3);
  EXPECT_EQ(sheet.total[0], 37);
  EXPECT_EQ(places(sheet), (std::vector<int>{1, 2, 3}));
}

// Each player's total is the sum of its sides' points over the three matches.
TEST(ComputeStandings, MixHasOnlyPlusPointsAndNoTieBreak) {
  // score[match][player]: what the player's side scored in the match.
  ResultSheet sheet;
  sheet.count = 4;
  const int scores[3][4] = {{20, 20, 12, 12}, {12, 20, 12, 20}, {20, 16, 16, 20}};
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 4; ++r) {
      sheet.score[c][r] = scores[c][r];
      sheet.played[c][r] = true;
    }
  }
  RankingRecord ranking;
  // Totals: 20+12+20 = 52, 20+20+16 = 56, 12+12+16 = 40, 12+20+20 = 52. Minus stays 0.
  EXPECT_FALSE(computeStandings(ranking, sheet, StaevneFormat::FireMandsMix, true));
  EXPECT_EQ(std::vector<int>(sheet.total.begin(), sheet.total.begin() + 4),
            (std::vector<int>{52, 56, 40, 52}));
  EXPECT_EQ(std::vector<int>(sheet.minus.begin(), sheet.minus.begin() + 4), (std::vector<int>{0, 0, 0, 0}));
  // Players 1 and 4 share place 2, and the next place is 4.
  EXPECT_EQ(places(sheet), (std::vector<int>{2, 1, 4, 2}));
}

TEST(ComputeStandings, HoldRanksTeamsAndBreaksTiesOnTheirFourMatches) {
  // Teams A (rows 0, 1), B (2, 3), C (4, 5); every match 20-12. A beat B 3-1,
  // C beat A 4-0, B beat C 2-2: A and B have three 20s and -16 each.
  std::vector<Match> matches;
  const auto win = [&](int winner, int loser) { matches.push_back({winner, loser, 20, 12}); };
  win(0, 2), win(0, 3), win(1, 2), win(3, 1);
  win(4, 0), win(5, 0), win(4, 1), win(5, 1);
  win(2, 4), win(2, 5), win(4, 3), win(5, 3);
  ResultSheet sheet = sheetOf(6, matches);
  RankingRecord ranking;
  // A won 3 and lost 5, giving 24 − 40 = −16. B is the same. C won 6 and lost 2, giving 48 − 16 =
  // 32. A ranks above B on their four mutual matches.
  EXPECT_FALSE(computeStandings(ranking, sheet, StaevneFormat::Hold, true));
  EXPECT_EQ(places(sheet), (std::vector<int>{2, 0, 3, 0, 1, 0}));
  // The team total sits on its first row.
  EXPECT_EQ(std::vector<int>(sheet.total.begin(), sheet.total.begin() + 6),
            (std::vector<int>{-16, 0, -16, 0, 32, 0}));

  // Two teams that split their four matches stay level.
  matches.clear();
  win(0, 2), win(3, 0), win(1, 2), win(3, 1);
  sheet = sheetOf(4, matches);
  // With two wins each in their mutual matches, the tie stays and true is returned. Second rows
  // get 0.
  EXPECT_TRUE(computeStandings(ranking, sheet, StaevneFormat::Hold, true));
  EXPECT_EQ(places(sheet), (std::vector<int>{1, 0, 1, 0}));
}

TEST(ComputeStandings, AMeetingNotFullyPlayedDecidesNothing) {
  // Teams A (rows 0, 1), B (2, 3), C (4, 5); every match 20-12. A and B each
  // split their four matches with C, so they stand level on two 20s and 0.
  const auto win = [](std::vector<Match>& matches, int winner, int loser) {
    matches.push_back({winner, loser, 20, 12});
  };
  std::vector<Match> againstC;
  win(againstC, 0, 4), win(againstC, 0, 5), win(againstC, 4, 1), win(againstC, 5, 1);
  win(againstC, 2, 4), win(againstC, 2, 5), win(againstC, 4, 3), win(againstC, 5, 3);
  struct Case {
    const char* meeting;
    std::vector<std::pair<int, int>> wins;  // A against B: winner and loser rows
    std::vector<int> places;
  };
  const Case cases[] = {
      {"not begun", {}, {2, 0, 2, 0, 1, 0}},
      {"one match each, two to come", {{0, 2}, {3, 1}}, {2, 0, 2, 0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meeting);
    std::vector<Match> matches = againstC;
    for (const auto& [winner, loser] : c.wins) win(matches, winner, loser);
    ResultSheet sheet = sheetOf(6, matches);
    RankingRecord ranking;
    // Whether the A–B meeting has not begun or is half played, it decides nothing, and A and B
    // both stay on place 2.
    computeStandings(ranking, sheet, StaevneFormat::Hold, false);
    EXPECT_EQ(places(sheet), c.places);
  }
}

TEST(ComputeStandings, TypedZerosAreResults) {
  ResultSheet sheet = sheetOf(3, {});
  sheet.played[1][0] = true;  // entry 1 has 0 against entry 2, nothing else is typed
  RankingRecord ranking;
  // The single typed 0 makes the sheet count as played: all three entries are ranked, level on 0.
  EXPECT_FALSE(computeStandings(ranking, sheet, StaevneFormat::Par, false));
  EXPECT_EQ(ranking.count, 3);
  EXPECT_EQ(places(sheet), (std::vector<int>{1, 1, 1}));
}

class TieWarningTest : public DesktopTest {};

TEST_F(TieWarningTest, NejSilencesItForTheRestOfTheRun) {
  TieWarning warning;
  // The answers are consumed in order: Yes to the first warning, No to the second.
  desktop.answer(Answer::Yes);
  desktop.answer(Answer::No);
  warning.show(desktop);
  warning.show(desktop);
  warning.show(desktop);
  // The No answer silences the warning, so the third show asks nothing.
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages[0].caption, "Spillere står HELT lige");
  EXPECT_EQ(desktop.messages[0].buttons, Buttons::YesNo);
  EXPECT_EQ(
      desktop.messages[0].text,
      "Flere spillere står HELT lige; også på indbyrdes kampe !!!\r\n\r\nKlik på \"Ja\" hvis du fortsat vil "
      "se denne advarsel\r\nKlik på \"Nej\" hvis IKKE du vil se denne advarsel (Indtil programmet "
      "genstartes).\r\n");
  EXPECT_TRUE(warning.silenced());
}

// --- Recomputing straight from the participant table -------------------------

class PoolRecompute : public SchedulePools {};

// A pool of 3 after a pool of 3, with entry 1 beating entry 2 20-12.
TEST_F(PoolRecompute, WritesStandingsAndAnnouncesThePool) {
  pools(StaevneFormat::Par, {3, 3});
  std::vector<int> announced;
  Subscription<TournamentChange> listening(app.changes, [&](const TournamentChange& c) {
    if (c.kind == Change::ResultsChanged) announced.push_back(c.row);
  });
  match(0, 0, 1, 20, 12);
  // Any row of the pool will do. The announcement names the pool's first row.
  recomputePool(table(), first(0) + 2);
  EXPECT_EQ(announced, std::vector<int>{first(0)});
  const int row = first(0);
  EXPECT_EQ(table().cell(row, dcol::kR20), "1");
  EXPECT_EQ(table().cell(row, dcol::kSum), "1");
  EXPECT_EQ(table().cell(row, dcol::kRPlus), "20");
  EXPECT_EQ(table().cell(row, dcol::kRMinus), "12");
  EXPECT_EQ(table().cell(row, dcol::kIalt), "8");
  EXPECT_EQ(table().cell(row, dcol::kPlac), "1");
  // Entry 3 has no results and a total of 0, so it ranks above entry 2's −8.
  EXPECT_EQ(table().cell(row + 1, dcol::kPlac), "3");
  // Clearing the only result clears the standings.
  store(0, 0, 1, "");
  store(0, 1, 0, "");
  recomputePool(table(), row);
  // With nothing typed, the placement cell is emptied and placing returns −1.
  EXPECT_EQ(table().cell(row, dcol::kPlac), "");
  EXPECT_EQ(table().placing(row), -1);
}

TEST_F(PoolRecompute, ReturnMatchCopiesTakeTheirTransferInAChain) {
  // Pool 2 copies pool 1 and pool 3 copies pool 2, both with automatic transfer.
  pools(StaevneFormat::Par, {3, 3, 3});
  for (int pool : {1, 2}) {
    table().setCell(first(pool), dcol::kMd, std::to_string(md::kCopied));
    table().setCell(first(pool), dcol::kImpF, "3");
  }
  std::vector<int> announced;
  Subscription<TournamentChange> listening(app.changes, [&](const TournamentChange& c) {
    if (c.kind == Change::ResultsChanged) announced.push_back(c.row);
  });
  match(0, 0, 1, 20, 12);
  match(0, 0, 2, 20, 4);
  // Recomputing pool 1 also recomputes both copies down the chain and announces all three pools.
  recomputePool(table(), first(0));
  EXPECT_EQ(announced, (std::vector<int>{first(0), first(1), first(2)}));
  // Entry 1 of pool 1: two 20s, total 24. The copy has not played yet.
  EXPECT_EQ(table().cell(first(1), dcol::kI20), "2");
  EXPECT_EQ(table().cell(first(1), dcol::kIp), "24");
  EXPECT_EQ(table().cell(first(1), dcol::kPlac), "");
  EXPECT_EQ(table().cell(first(2), dcol::kIp), "0");  // pool 2 is not ranked yet

  match(1, 1, 2, 20, 16);
  // Called with a row of pool 3, this recomputes the whole chain from pool 1.
  recomputeChain(table(), first(2));
  EXPECT_EQ(table().cell(first(1), dcol::kR20), "2");
  EXPECT_EQ(table().cell(first(1), dcol::kIalt), "24");
  EXPECT_EQ(table().cell(first(1) + 1, dcol::kIalt), "-4");  // -8 brought in, +4 here
  // Pool 3 carries both pools once: "Ialt:" of pool 2 already holds pool 1.
  EXPECT_EQ(table().cell(first(2) + 1, dcol::kI20), "1");
  EXPECT_EQ(table().cell(first(2) + 1, dcol::kIp), "-4");

  // Without flag 2, or when the sizes differ, nothing is carried over.
  table().setCell(first(2), dcol::kImpF, "1");
  table().setCell(first(2), dcol::kI20, "");
  recomputePool(table(), first(0));
  EXPECT_EQ(table().cell(first(2), dcol::kI20), "");
}

TEST_F(PoolRecompute, EveryCellHoldingANumberCounts) {
  using Texts = std::vector<std::string>;
  struct Case {
    const char* a;  // entry 1 against entry 2
    const char* b;  // entry 2 against entry 1
    Texts twenties, plus, placement;
  };
  // Blanks and tabs around a number are ignored. "0" against an empty cell ranks all three level,
  // and a blank cell counts as nothing.
  const Case cases[] = {
      {"20 ", "12", {"1", "0", "0"}, {"20", "12", "0"}, {"1", "3", "2"}},
      {" 20\t", " 12 ", {"1", "0", "0"}, {"20", "12", "0"}, {"1", "3", "2"}},
      {"0", "", {"0", "0", "0"}, {"0", "0", "0"}, {"1", "1", "1"}},
      {"0", "0", {"0", "0", "0"}, {"0", "0", "0"}, {"1", "1", "1"}},
      {" ", "", {"", "", ""}, {"", "", ""}, {"", "", ""}},
  };
  pools(StaevneFormat::Par, {3});
  // The same pool is reused, and each case overwrites both cells before recomputing.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.a << "\" / \"" << c.b << '"');
    store(0, 0, 1, c.a);
    store(0, 1, 0, c.b);
    recomputePool(table(), first(0));
    Texts twenties, plus, placement;
    for (int row = first(0); row < first(0) + 3; ++row) {
      twenties.push_back(table().cell(row, dcol::kR20));
      plus.push_back(table().cell(row, dcol::kRPlus));
      placement.push_back(table().cell(row, dcol::kPlac));
    }
    EXPECT_EQ(twenties, c.twenties);
    EXPECT_EQ(plus, c.plus);
    EXPECT_EQ(placement, c.placement);
  }
}

TEST_F(PoolRecompute, HoldTeamsThatHaveNotMetShareThePlace) {
  // Teams 1 and 2 each split their four matches with team 3 and have not met.
  pools(StaevneFormat::Hold, {3});
  for (const auto& [winner, loser] :
       std::vector<std::pair<int, int>>{{0, 4}, {0, 5}, {4, 1}, {5, 1}, {2, 4}, {2, 5}, {4, 3}, {5, 3}}) {
    match(0, winner, loser, 20, 12);
  }
  // In the table each Hold team is one row, and its second pair's results are stored beside the
  // first pair's.
  recomputePool(table(), first(0));
  EXPECT_EQ(table().cell(first(0), dcol::kPlac), "2");
  EXPECT_EQ(table().cell(first(0) + 1, dcol::kPlac), "2");
  EXPECT_EQ(table().cell(first(0) + 2, dcol::kPlac), "1");
}

// Results with trailing blanks are written to a file and then read by a second application.
TEST_F(PoolRecompute, StandingsAreTheSameAfterASaveAndReload) {
  pools(StaevneFormat::Par, {3});
  store(0, 0, 1, "20 ");
  store(0, 1, 0, "12");
  store(0, 0, 2, "16");
  store(0, 2, 0, "20 ");
  recomputePool(table(), first(0));
  TempDir dir;
  const auto file = dir.path() / "blanks.trm";
  ASSERT_TRUE(app.trmWrite.write(file));

  ScriptedDesktop otherDesktop;
  Application other(otherDesktop);
  // Opening the file loads it into the other application's own participant table.
  other.mainWindow.FormActivate(file);
  recomputePool(other.deltager, other.deltager.poolStartOfPoolNumber(0));
  for (int row = first(0); row < first(0) + 3; ++row) {
    for (int column : {dcol::kR20, dcol::kRPlus, dcol::kRMinus, dcol::kIalt, dcol::kPlac}) {
      EXPECT_EQ(other.deltager.cell(row, column), table().cell(row, column))
          << "row " << row << " col " << column;
    }
  }
  // The trailing blank in "20 " still counts as one 20.
  EXPECT_EQ(table().cell(first(0), dcol::kR20), "1");
}

/*
 * Checks the fixed match tables that C_FordelKey hands out. Every key for Par with 2 to 10
 * entries, for Hold with 4 to 18 pairs, and for Hold with preliminary matches must be a round
 * robin: no entry twice in a round, each required pair meeting exactly once, and with an odd count
 * each entry sitting out exactly once. The other tests query single cells through the
 * application's C_FordelKey, whose answers follow the format and preliminary setting in
 * app.settings, so hold() must run before Hold queries. They also pin the negative codes for input
 * outside a key and the HTML table that a key is printed as.
 */
#include <gtest/gtest.h>

#include <set>

#include "DesktopTest.h"
#include "schedule/C_FordelKey.h"

using namespace turnova;
using namespace turnova::test;

namespace {

struct KeyCase {
  StaevneFormat type;
  bool preliminary;
  int entries;  // grid rows: pairs in Hold
};

// Hold goes by even pair counts; with preliminaries only 8, 10 and 12 pairs, that is 4, 5 and 6
// teams.
std::vector<KeyCase> everyKey() {
  std::vector<KeyCase> cases;
  for (int n = 2; n <= 10; ++n) cases.push_back({StaevneFormat::Par, false, n});
  for (int n = 4; n <= 18; n += 2) cases.push_back({StaevneFormat::Hold, false, n});
  for (int n : {8, 10, 12}) cases.push_back({StaevneFormat::Hold, true, n});
  return cases;
}

// Team meetings played beforehand with "Indledende Kampe", 1-based teams.
std::set<std::pair<int, int>> preliminaryMeetings(int teams) {
  // Only 4, 5 and 6 teams have preliminary meetings; any other count gives none.
  switch (teams) {
    case 4: return {{1, 2}, {3, 4}};
    case 5: return {{1, 2}, {1, 5}, {2, 3}, {3, 4}, {4, 5}};
    case 6: return {{1, 2}, {1, 4}, {1, 5}, {2, 4}, {2, 6}, {3, 4}, {3, 5}, {3, 6}, {5, 6}};
    default: return {};
  }
}

// Which entries must meet in the pool, as 1-based pairs a < b.
std::set<std::pair<int, int>> expectedMeetings(const KeyCase& c) {
  std::set<std::pair<int, int>> out;
  // Without preliminaries, the count 0 picks the empty set.
  const auto played = preliminaryMeetings(c.preliminary ? c.entries / 2 : 0);
  for (int a = 1; a <= c.entries; ++a) {
    for (int b = a + 1; b <= c.entries; ++b) {
      if (c.type != StaevneFormat::Hold) {
        out.insert({a, b});
        continue;
      }
      // Pairs 1 and 2 make team 1 and pairs 3 and 4 team 2; pair 5 gives (5 + 1) / 2 = 3.
      const int ta = (a + 1) / 2;
      const int tb = (b + 1) / 2;
      // Two pairs of one team never meet, nor do pairs of teams that met in the preliminaries.
      if (ta != tb && !played.count({ta, tb})) out.insert({a, b});
    }
  }
  return out;
}

}  // namespace

TEST(FordelKey, EveryKeyIsASoundRoundRobin) {
  for (const KeyCase& c : everyKey()) {
    SCOPED_TRACE(std::to_string(c.entries) + (c.type == StaevneFormat::Hold ? " pairs" : " entries") +
                 (c.preliminary ? " with preliminary matches" : ""));
    const FordelKey& key = C_FordelKey::keyFor(c.entries, c.type, c.preliminary);
    ASSERT_FALSE(key.empty());
    // Matches are stored court by court: with 7 rounds, court 2 round 4 sits at index 7 * 1 + 3 =
    // 10.
    ASSERT_EQ(key.matches.size(), static_cast<std::size_t>(key.rounds * key.courts));
    std::multiset<std::pair<int, int>> met;
    std::multiset<int> byes;
    for (int round = 0; round < key.rounds; ++round) {
      std::set<int> playing;
      for (int court = 0; court < key.courts; ++court) {
        auto [a, b] = key.matches[key.rounds * court + round];
        ASSERT_TRUE(a >= 1 && a <= c.entries && b >= 1 && b <= c.entries && a != b) << a << "-" << b;
        // insert returns false for an entry already playing, which catches a double booking.
        EXPECT_TRUE(playing.insert(a).second && playing.insert(b).second) << "twice in round " << round + 1;
        met.insert({std::min(a, b), std::max(a, b)});
      }
      if (!key.byes.empty()) {
        // The bye is exactly the one entry left out of the round.
        EXPECT_EQ(playing.size() + 1, static_cast<std::size_t>(c.entries));
        // byes holds one 1-based entry per round.
        EXPECT_FALSE(playing.count(key.byes[round]));
        byes.insert(key.byes[round]);
      }
    }
    // Only an odd count outside Hold has byes.
    EXPECT_EQ(key.byes.empty(), c.entries % 2 == 0 || c.type == StaevneFormat::Hold);
    if (!key.byes.empty()) {
      // As many byes as entries, all different, so each entry sits out exactly once.
      EXPECT_EQ(byes.size(), static_cast<std::size_t>(c.entries));
      EXPECT_EQ(std::set<int>(byes.begin(), byes.end()).size(), byes.size()) << "someone sits out twice";
    }
    const auto expected = expectedMeetings(c);
    const std::set<std::pair<int, int>> distinct(met.begin(), met.end());
    EXPECT_EQ(distinct, expected);
    // The set would hide a repeat; the multiset's size shows it.
    EXPECT_EQ(met.size(), expected.size()) << "a pair meets twice";
  }
}

class FordelKeyQueries : public DesktopTest {
 protected:
  // The app's own instance, so its answers follow app.settings as set by hold().
  C_FordelKey& keys() { return app.fordelKey; }
  void hold(bool preliminary) {
    app.settings.RadioGroup_StaevneFormat = static_cast<int>(StaevneFormat::Hold);
    app.settings.CheckBox_Hold_IndlKampe = preliminary;
  }
};

TEST_F(FordelKeyQueries, CellsMatchTheTables) {
  // Court 2, round 4 of 7 entries is 6-7; court 5, round 9 of 10 is 5-7.
  EXPECT_EQ(keys().match(7, 1, 3), std::make_pair(5, 6));
  EXPECT_EQ(keys().match(10, 4, 8), std::make_pair(4, 6));
  // keyFor's byes are 1-based: entry 4 sits out round 2 of 5 entries.
  EXPECT_EQ(C_FordelKey::keyFor(5, StaevneFormat::Enkeltmand, false).byes[1], 4);
  hold(false);
  // In Hold the size is given in teams and the result in 0-based pairs.
  EXPECT_EQ(keys().match(9, 8, 15), std::make_pair(0, 12));  // 18 pairs: 1-13
  EXPECT_EQ(keys().match(7, 3, 0), std::make_pair(1, 3));    // 14 pairs: 2-4
  hold(true);
  EXPECT_EQ(keys().match(6, 0, 3), std::make_pair(6, 8));  // 12 pairs with preliminaries: 7-9
  EXPECT_EQ(keys().rounds(6), 4);
}

// Zero rounds means no key: Par has none for 1 or 11 entries, Hold none for 10 teams.
TEST_F(FordelKeyQueries, SelectionFollowsTypeSizeAndPreliminaryMatches) {
  // Sizes in teams for Hold; "Indledende Kampe" changes 4, 5 and 6 teams only.
  const struct {
    StaevneFormat type;
    int size;
    int roundsWithout;
    int roundsWith;
  } cases[] = {{StaevneFormat::Par, 1, 0, 0},          {StaevneFormat::Par, 11, 0, 0},
               {StaevneFormat::FireMandsMix, 4, 3, 3}, {StaevneFormat::Hold, 2, 2, 2},
               {StaevneFormat::Hold, 3, 4, 4},         {StaevneFormat::Hold, 4, 6, 4},
               {StaevneFormat::Hold, 5, 8, 4},         {StaevneFormat::Hold, 6, 10, 4},
               {StaevneFormat::Hold, 9, 16, 16},       {StaevneFormat::Hold, 10, 0, 0}};
  for (const auto& c : cases) {
    app.settings.RadioGroup_StaevneFormat = static_cast<int>(c.type);
    // Both settings are tried for every case, so only Hold sizes 4 to 6 show a difference.
    app.settings.CheckBox_Hold_IndlKampe = false;
    EXPECT_EQ(keys().rounds(c.size), c.roundsWithout) << c.size;
    app.settings.CheckBox_Hold_IndlKampe = true;
    EXPECT_EQ(keys().rounds(c.size), c.roundsWith) << c.size;
  }
}

TEST_F(FordelKeyQueries, SpecialReturnValues) {
  // 5 entries: round 1 is 1-2, 3-4 with 5 out.
  EXPECT_EQ(keys().courtsInRound(5, 0), 2);
  // Past the last round a key has no courts; an unknown size gives -1.
  EXPECT_EQ(keys().courtsInRound(5, 5), 0);
  EXPECT_EQ(keys().courtsInRound(11, 0), -1);
  EXPECT_EQ(keys().opponent(5, 0, 0), 1);
  EXPECT_EQ(keys().opponent(5, 3, 0), 2);
  // opponent takes size, 0-based entry and round: -4 for an entry sitting out the round, -10 for
  // an entry beyond the size, -20 for a round beyond the key or an unknown size.
  EXPECT_EQ(keys().opponent(5, 4, 0), -4);
  EXPECT_EQ(keys().opponent(4, 5, 0), -10);
  EXPECT_EQ(keys().opponent(5, 0, 5), -20);
  EXPECT_EQ(keys().opponent(11, 0, 0), -20);
  // courtOf returns 0-based courts; -50 means sitting out, -60 an entry out of range, -70 a round
  // out of range or an unknown size.
  EXPECT_EQ(keys().courtOf(5, 2, 0), 1);
  EXPECT_EQ(keys().courtOf(5, 0, 1), 0);
  EXPECT_EQ(keys().courtOf(5, 4, 0), -50);
  EXPECT_EQ(keys().courtOf(5, 6, 0), -60);
  EXPECT_EQ(keys().courtOf(5, 0, 5), -70);
  EXPECT_EQ(keys().courtOf(11, 0, 0), -70);
  EXPECT_EQ(keys().match(11, 0, 0), std::make_pair(-1, -1));
  EXPECT_EQ(keys().match(5, 2, 0), std::make_pair(-1, -1));  // no third court
  hold(false);
  // 2 teams are 4 pairs; pair index 0 meets index 3 in round 2.
  EXPECT_EQ(keys().opponent(2, 0, 1), 3);  // 4 pairs, round 2: 1-4
}

TEST_F(FordelKeyQueries, KeyTableFragment) {
  const std::string head =
      " <tr class=\"fordeling-head\"><td  class=\"f-b-dlg\">Fordelingsnøgle:</td><td colspan=\"";
  // Three entries: one court row and, since the count is odd, a row of byes.
  EXPECT_EQ(
      utf8(keys().keyTable(3)),
      head +
          "3\" class=\"fordlg\">Kamprunde:</td></tr>\r\n"
          " <tr class=\"fordeling-head\"><td class=\"f-b-dlg\">Bane:</td><td class=\"fordlg\">1:</td>"
          "<td class=\"fordlg\">2:</td><td class=\"fordlg\">3:</td></tr>\r\n"
          " <tr class=\"fordeling\"><td class=\"f-b-dlg\">##_BANE_K_##</td><td class=\"fordlg\">1-2</td>"
          "<td class=\"fordlg\">1-3</td><td class=\"fordlg\">2-3</td></tr>\r\n"
          "<tr class=\"fordeling\"><td class=\"f-b-dlg\">Oversidder:</td><td class=\"fordlg\">3</td>"
          "<td class=\"fordlg\">2</td><td class=\"fordlg\">1</td></tr>\r\n"
          "  </table>\r\n");
  // Four entries: two court rows and no byes row; each court row starts with the ##_BANE_K_##
  // marker.
  EXPECT_EQ(
      utf8(keys().keyTable(4)),
      head +
          "3\" class=\"fordlg\">Kamprunde:</td></tr>\r\n"
          " <tr class=\"fordeling-head\"><td class=\"f-b-dlg\">Bane:</td><td class=\"fordlg\">1:</td>"
          "<td class=\"fordlg\">2:</td><td class=\"fordlg\">3:</td></tr>\r\n"
          " <tr class=\"fordeling\"><td class=\"f-b-dlg\">##_BANE_K_##</td><td class=\"fordlg\">1-2</td>"
          "<td class=\"fordlg\">1-3</td><td class=\"fordlg\">1-4</td></tr>\r\n"
          " <tr class=\"fordeling\"><td class=\"f-b-dlg\">##_BANE_K_##</td><td class=\"fordlg\">3-4</td>"
          "<td class=\"fordlg\">2-4</td><td class=\"fordlg\">2-3</td></tr>\r\n"
          "  </table>\r\n");
  // Sizes without a key give this one-row table.
  const std::string none =
      "<tr class=\"fordeling\"><td>Fordelingsnøgle ikke defineret</td></tr>\r\n</table>\r\n";
  EXPECT_EQ(utf8(keys().keyTable(11)), none);
  // Hold takes pairs here: 20 pairs (10 teams) have no key, 4 pairs do.
  hold(false);
  EXPECT_EQ(utf8(keys().keyTable(20)), none);
  EXPECT_NE(utf8(keys().keyTable(4)).find("<td class=\"fordlg\">1-3</td><td class=\"fordlg\">1-4</td>"),
            std::string::npos);
}

/*
 * Tests pool building from a names file. The fixture writes UTF-8 lines to a temporary file,
 * selects the tournament type and the pool-size definitions (Memo_PuljeDef), and runs
 * readNamesFileFrom. It then checks the participant table, the messages and information windows
 * the desktop records, and the change notices sent on app.changes. Helpers turn the built pools
 * back into the file line numbers stored in the TilmNr column, so expectations read as line lists
 * per pool. The rules checked include near-equal pool sizes largest first, club mates spread over
 * pools, seeded and uniform shuffling, and size limits that stop with internal errors. They also
 * cover reports of unplaced or duplicate lines and a confirmation before results are lost.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <map>
#include <set>

#include "DesktopTest.h"
#include "core/C_Deltager.h"
#include "core/PoolBuilding.h"
#include "core/PoolOverview.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::test;

namespace {

using Pools = std::vector<std::vector<int>>;
using Texts = std::vector<std::string>;

// Openings of the warning and error sections, used to check what leads an information window's
// text.
const std::string kWarningHead = "    ********** ADVARSEL ************\r\n\r\n";
const std::string kErrorHead = "    ********** FEJL ************\r\n";

// Fixture that records every TournamentChange from construction on, to count overview requests.
class PoolBuilding : public DesktopTest {
 protected:
  // How often pool building asked the window for the pool overview.
  int overviewRequests() const {
    // Counts recorded changes equal to {Change::PoolOverview, 1}.
    return static_cast<int>(
        std::count(heard_.begin(), heard_.end(), TournamentChange{Change::PoolOverview, 1}));
  }
  // Reads the lines (UTF-8) as a names file of the type, with the pool-size
  // lines `memo`, and builds the pools. Returns whether pools were built.
  bool read(int type, const std::string& memo, const Texts& lines) {
    // The type is chosen through the settings click, the same path the window uses, before the
    // definitions are set.
    app.settingsController.RadioGroup_StaevneFormatClick(type);
    app.settings.Memo_PuljeDef = cp(memo);
    std::string file;
    for (const std::string& line : lines) file += cp(line) + "\r\n";
    // Fails both when the file is rejected and when reading ends without built pools.
    return app.process.readNamesFileFrom(dir.write("navne.txt", file)) && app.process.poolsBuilt();
  }
  // Single entries "Spiller i" of the given clubs, all in one class.
  static Texts singles(const Texts& clubs, const std::string& raekke = "M1") {
    Texts lines;
    for (std::size_t i = 0; i < clubs.size(); ++i) {
      // Line format "Spiller i, club, class", numbered from 1 to match the file line.
      lines.push_back("Spiller " + std::to_string(i + 1) + ", " + clubs[i] + ", " + raekke);
    }
    return lines;
  }
  // Names "Klub" plus two letters, unique for up to 676 clubs; e.g. i = 27 gives "KlubBb". Ending
  // in a letter keeps the club keys apart.
  static Texts distinctClubs(int n) {
    Texts clubs;
    for (int i = 0; i < n; ++i)
      clubs.push_back("Klub" + std::string(1, static_cast<char>('A' + i % 26)) +
                      std::string(1, static_cast<char>('a' + i / 26)));
    return clubs;
  }

  C_Deltager& table() { return app.deltager; }
  std::string cell(int row, int col) { return utf8(table().cell(row, col)); }
  std::string cell(int row, Lc logical) { return cell(row, table().col(logical)); }
  // The file line numbers of the entries, pool by pool.
  Pools pools() {
    Pools out;
    for (const Pool& pool : table().pools()) {
      out.emplace_back();
      for (int row = pool.firstRow(); row < pool.endRow(); ++row) {
        // Each row's TilmNr is its file line number; a non-number reads as -1.
        out.back().push_back(text::toIntDef(table().cell(row, Lc::TilmNr), -1));
      }
    }
    return out;
  }
  std::vector<int> poolSizes() {
    std::vector<int> sizes;
    for (const auto& pool : pools()) sizes.push_back(static_cast<int>(pool.size()));
    return sizes;
  }

  TempDir dir;

 private:
  // Declared before listening_ so the vector exists before the subscription can call into it.
  std::vector<TournamentChange> heard_;
  Subscription<TournamentChange> listening_{app.changes,
                                            [this](const TournamentChange& c) { heard_.push_back(c); }};
};

}  // namespace

TEST_F(PoolBuilding, PoolSizesOfAClassDifferByAtMostOneLargestFirst) {
  struct Case {
    int entries;
    int size;
    std::vector<int> sizes;
  };
  // E.g. 13 entries in pools of 6 need 3 pools, so 5, 4, 4; 7 in pools of 6 need 2, so 4, 3; a
  // size above the count gives one pool.
  const Case cases[] = {{9, 4, {3, 3, 3}}, {7, 6, {4, 3}}, {10, 4, {4, 3, 3}}, {8, 4, {4, 4}},
                        {5, 4, {3, 2}},    {1, 4, {1}},    {13, 6, {5, 4, 4}}, {4, 42, {4}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.entries) + " in pools of " + std::to_string(c.size));
    ASSERT_TRUE(read(1, "M1=" + std::to_string(c.size), singles(distinctClubs(c.entries))));
    EXPECT_EQ(poolSizes(), c.sizes);
    for (int row = 1; row < table().rowCount(); ++row) {
      // Each row's poolSize matches the size of the pool its "Pu:" index names.
      EXPECT_EQ(table().poolSize(row), c.sizes[text::toIntDef(table().cell(row, dcol::kPu), 0)]);
    }
  }
}

TEST_F(PoolBuilding, ClubMatesAreDealtAcrossThePools) {
  // One club of 8 in pools of 4: members alternate by list order.
  desktop.answer(Answer::No);  // the same-club check after building sees them
  ASSERT_TRUE(read(1, "M1=4", singles(Texts(8, "Vejle"))));
  // Members of one club are dealt in list order: odd lines to the first pool, even lines to the
  // second.
  EXPECT_EQ(pools(), (Pools{{1, 3, 5, 7}, {2, 4, 6, 8}}));

  // "Vejle 1" and "Vejle 2" are one club and go to different pools.
  ASSERT_TRUE(read(1, "M1=2", singles({"Vejle 1", "Give", "Vejle 2", "Kolding"})));
  EXPECT_EQ(pools(), (Pools{{1, 2}, {3, 4}}));
}

TEST_F(PoolBuilding, ClubKeysDropTrailingCharactersThatAreNoLetters) {
  const std::pair<std::string, std::string> cases[] = {
      {"Vejle 2", "Vejle"}, {"Vejle", "Vejle"}, {"Køge 3", "Køge"}, {"Århus!!", "Århus"},
      {"AB1", "AB1"},       {"ABC12", "ABC"},   {"1234", "123"},    {"", ""}};
  // ø and Å count as letters ("Køge", "Århus"); each pair gives the club text and the key
  // expected.
  for (const auto& [club, key] : cases) EXPECT_EQ(utf8(clubKey(cp(club))), key) << club;
}

TEST_F(PoolBuilding, UnshuffledBuildingIsRepeatableAndTheShuffleFollowsTheSeed) {
  Texts clubs;
  for (const char* club : {"Vejle", "Give", "Kolding", "Horsens"}) clubs.insert(clubs.end(), 3, club);
  const Texts lines = singles(clubs);

  ASSERT_TRUE(read(1, "M1=4", lines));
  const Pools plain = pools();
  // Without shuffling, members are dealt round-robin, so each pool gets one line of each club.
  EXPECT_EQ(plain, (Pools{{1, 4, 7, 10}, {2, 5, 8, 11}, {3, 6, 9, 12}}));
  ASSERT_TRUE(read(1, "M1=4", lines));
  EXPECT_EQ(pools(), plain);

  app.settings.CheckBox_Random = true;
  std::map<std::uint32_t, Pools> bySeed;
  // Seed 1 appears twice, so its second build must repeat the first.
  for (std::uint32_t seed : {1u, 2u, 1u}) {
    desktop.setSeed(seed);
    ASSERT_TRUE(read(1, "M1=4", lines));
    const Pools shuffled = pools();
    if (bySeed.count(seed)) {
      EXPECT_EQ(shuffled, bySeed[seed]) << "seed " << seed;
    }
    bySeed[seed] = shuffled;
    // Still one member of each club per pool.
    for (const auto& pool : shuffled) {
      std::set<int> clubsInPool;
      // (line − 1) / 3 gives the club index 0 to 3.
      for (int line : pool) clubsInPool.insert((line - 1) / 3);
      EXPECT_EQ(clubsInPool.size(), 4u);
    }
  }
  // The shuffle differs from the plain order and between seeds.
  EXPECT_NE(bySeed[1], plain);
  EXPECT_NE(bySeed[1], bySeed[2]);
}

TEST_F(PoolBuilding, TheShuffleIsUniform) {
  // M1: three clubs of one entry, so the club order is the pool order;
  // M2: one club of three, so the member order is.
  ASSERT_TRUE(read(1, "M1=3\r\nM2=1",
                   {"A, Vejle, M1", "B, Give, M1", "C, Kolding, M1", "D, Horsens, M2", "E, Horsens, M2",
                    "F, Horsens, M2"}));
  app.settings.CheckBox_Random = true;
  std::map<std::string, int> clubOrders;
  std::map<std::string, int> memberOrders;
  constexpr int kRuns = 6000;
  for (int seed = 0; seed < kRuns; ++seed) {
    desktop.setSeed(static_cast<std::uint32_t>(seed));
    // Rebuilds from the entries already read, with the new seed each run.
    ASSERT_TRUE(app.process.buildPools());
    std::string clubOrder;
    std::string memberOrder;
    // Rows 1–3 hold the M1 pool and rows 4–6 the M2 pool; the first names concatenated give the
    // order.
    for (int row = 1; row <= 3; ++row) clubOrder += table().cell(row, Lc::SpillerA);
    for (int row = 4; row <= 6; ++row) memberOrder += table().cell(row, Lc::SpillerA);
    ++clubOrders[clubOrder];
    ++memberOrders[memberOrder];
  }
  // All 3! = 6 orders must occur in each class.
  ASSERT_EQ(clubOrders.size(), 6u);
  ASSERT_EQ(memberOrders.size(), 6u);
  // Each of the 6 orders about 1000 times; 150 is five standard deviations.
  for (const auto& [order, count] : clubOrders) EXPECT_NEAR(count, kRuns / 6, 150) << order;
  for (const auto& [order, count] : memberOrders) EXPECT_NEAR(count, kRuns / 6, 150) << order;
}

TEST_F(PoolBuilding, PoolsAreNamedFromTheLineAsWrittenAndClassesMatchByTheirFirstWord) {
  ASSERT_TRUE(read(1, "m1 =4\r\nM1K5=6\r\nM1=2",
                   {"A, Vejle, M1", "B, Give, m1   Pil op", "C, Give, M1K5", "D, Horsens, M1"}));
  EXPECT_EQ(pools(), (Pools{{1, 2, 4}, {3}, {1, 4}, {2}}));  // the key of two lines collects twice
  // The memo line's text is kept as written, trailing space included, so "m1 " gives a double
  // space.
  EXPECT_EQ(cell(1, Lc::Pulje), "m1  Pulje 1");
  EXPECT_EQ(cell(4, Lc::Pulje), "M1K5 Pulje 1");
  EXPECT_EQ(cell(5, Lc::Pulje), "M1 Pulje 1");
  EXPECT_EQ(cell(7, Lc::Pulje), "M1 Pulje 2");
  // The class cell keeps the entry's own text, not the memo line's.
  EXPECT_EQ(cell(2, Lc::Raekke), "m1   Pil op");
  // Each memo line gets its own class index in memo order, though two lines collect the same
  // entries.
  EXPECT_EQ((Texts{cell(1, dcol::kRk), cell(4, dcol::kRk), cell(5, dcol::kRk)}), (Texts{"0", "1", "2"}));
  // classLastRow and linePoolSize hold one value per memo line: the last row of its class and its
  // pool size.
  EXPECT_EQ(table().classLastRow, (std::vector<int>{3, 4, 7}));
  EXPECT_EQ(table().linePoolSize, (std::vector<int>{4, 6, 2}));
  // The pool's own cells stand on its first row only.
  for (int col : {table().col(Lc::Pulje), table().col(Lc::Bane), dcol::kMd, dcol::kPuljePrint, dcol::kW0}) {
    EXPECT_NE(cell(1, col), "") << col;
    EXPECT_EQ(cell(2, col), "") << col;
  }
}

TEST_F(PoolBuilding, EveryEntryColumnOfEachTypeIsCopied) {
  struct Case {
    int type;
    std::string line;
    Texts expected;  // L0 and L2 to L8
  };
  // The file's column order differs per type; e.g. type 3 lists four players before the club, and
  // type 2 pairs each player with a club.
  const Case cases[] = {
      {0, "A, B, Vejle, M1  x", {"1", "A", "Vejle", "B", "", "", "", "M1  x"}},
      {1, "A, Vejle, M1", {"1", "A", "Vejle", "", "", "", "", "M1"}},
      {2, "A, Vejle, B, Give, M1", {"1", "A", "Vejle", "B", "Give", "", "", "M1"}},
      {3, "A, B, C, D, Vejle, M1", {"1", "A", "Vejle", "B", "", "C", "D", "M1"}},
      {4, "A, Vejle, M1", {"1", "A", "Vejle", "", "", "", "", "M1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Each case builds pools, after which the type radio group is enabled again here before the
    // next type is chosen.
    app.window.enabled.RadioGroup_StaevneFormat = true;
    ASSERT_TRUE(read(c.type, "M1=4", {c.line}));
    Texts got{cell(1, Lc::TilmNr)};
    for (int logical = 2; logical <= 8; ++logical) {
      // Logical columns the type lacks map to "Pulje print:", which building fills, so they are
      // expected to read as empty.
      got.push_back(logicalColumn(app.settings.type(), logical) == dcol::kPuljePrint
                        ? ""
                        : cell(1, table().col(logical)));
    }
    EXPECT_EQ(got, c.expected);
  }
}

TEST_F(PoolBuilding, PoolSizeLinesAreCheckedOncePerLine) {
  // One message per faulty line: M1=1 and M2=x are too small, M3=50 too large, and M4 lacks '=';
  // the empty line gives none.
  ASSERT_TRUE(read(1, "M1=1\r\nM2=x\r\nM3=50\r\nM4\r\n\r\nM5=4",
                   {"A, Vejle, M1", "B, Give, M1", "C, Vejle, M2", "D, Give, M2", "E, Give, M5"}));
  const std::string head = " Fejl i definition af \"Pulje størrelse\": ";
  ASSERT_EQ(desktop.messages.size(), 4u);
  EXPECT_EQ(desktop.messages[0].text, head + "Puljen er for LILLE...");
  EXPECT_EQ(desktop.messages[1].text, head + "Puljen er for LILLE...");
  EXPECT_EQ(desktop.messages[2].text, head + "Puljen er for STOR...");
  EXPECT_EQ(desktop.messages[3].text, head + "'=' mangler...");
  for (const auto& message : desktop.messages) EXPECT_EQ(message.caption, "");
  // M1's two entries form two pools of one; M2 and M5 each give one.
  EXPECT_EQ(poolSizes(), (std::vector<int>{1, 1, 1, 1, 1}));  // sizes below 1 build pools of one
  // The too-large line is capped at 42.
  EXPECT_EQ(table().linePoolSize[2], 42);
}

TEST_F(PoolBuilding, HoldPoolsHoldAtMostTenTeams) {
  struct Case {
    const char* memo;
    int teams;
    bool tooLarge;
    std::vector<int> sizes;
  };
  const Case cases[] = {
      {"M1=10", 10, false, {10}},
      {"M1=11", 11, true, {6, 5}},
      {"M1=21", 21, true, {7, 7, 7}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.memo);
    desktop.messages.clear();
    Texts teams;
    for (int i = 1; i <= c.teams; ++i) {
      const std::string t = std::to_string(i);
      teams.push_back("A" + t + ", B" + t + ", C" + t + ", D" + t + ", Klub" + t + ", M1");
    }
    ASSERT_TRUE(read(3, c.memo, teams));
    const auto large = std::count_if(desktop.messages.begin(), desktop.messages.end(), [](const auto& m) {
      return m.text == " Fejl i definition af \"Pulje størrelse\": Puljen er for STOR...";
    });
    EXPECT_EQ(large, c.tooLarge ? 1 : 0);
    EXPECT_EQ(poolSizes(), c.sizes);
    EXPECT_EQ(table().linePoolSize[0], 10);
  }
}

// 300 lines stop reading: the table is reset to a header and one empty row, the definitions stay
// editable, and no overview is asked for.
TEST_F(PoolBuilding, ThreeHundredLinesStopWithInternalError1000) {
  Texts lines = singles(distinctClubs(300));
  ASSERT_FALSE(read(1, "M1=4", lines));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Internal error 1000");
  EXPECT_EQ(desktop.messages[0].caption, "");
  EXPECT_EQ(table().rowCount(), 2);
  EXPECT_EQ(cell(1, Lc::SpillerA), "");
  EXPECT_TRUE(app.window.enabled.Memo_PuljeDef);
  EXPECT_EQ(overviewRequests(), 0);
}

TEST_F(PoolBuilding, AClassNeedingThreeHundredSlotsStopsWithInternalError1005) {
  // 296 entries in pools of 4 make 74 pools, 296 slots; 297 entries need 75 pools, 300 slots.
  ASSERT_TRUE(read(1, "M1=4", singles(distinctClubs(296))));  // 296 slots
  EXPECT_EQ(table().rowCount(), 297);

  ASSERT_FALSE(read(1, "M1=4", singles(distinctClubs(297))));  // 300 slots
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Internal error 1005");
  EXPECT_EQ(table().rowCount(), 2);
  EXPECT_EQ(cell(1, Lc::SpillerA), "");
}

TEST_F(PoolBuilding, UnplacedEntriesAreReportedAndTheTableEmptied) {
  ASSERT_FALSE(read(0, "M1=4", {"A, B, Vejle, M1", "C, D, Give, M1", "E, F, Give, D1", "", "G, H, Give, X"}));
  ASSERT_EQ(desktop.informations.size(), 1u);
  EXPECT_EQ(desktop.informations[0].caption, "Der er fundet FEJL");
  const std::string head = kErrorHead +
                           "\r\n   Der er tilmeldte, som IKKE er blevet placeret i en Pulje!\r\n\r\n"
                           " Fejlen er fundet i linje nr:    3, 5;       se den/disse linjer på fanen "
                           "\"Tilmeldingsliste\".\r\nFejlbeskrivelse:";
  EXPECT_EQ(desktop.informations[0].text.substr(0, head.size()), head);
  // The table is emptied, the view turns to the registration tab, and the shown pool count becomes
  // 0.
  EXPECT_EQ(table().rowCount(), 2);
  EXPECT_EQ(cell(1, Lc::SpillerA), "");
  EXPECT_EQ(app.window.activeTab, Tab::Tilmeldingsliste);
  EXPECT_EQ(overviewRequests(), 0);
  EXPECT_EQ(app.deltager.shownCounters.Edit_Puljer, "0");
}

TEST_F(PoolBuilding, AnEntryMovedOutOfEveryClassIsReportedAtTheRebuild) {
  // "M1" is the last line whose key starts "M1K5", so moving up gives "M1K5K5",
  // which no line names.
  ASSERT_TRUE(read(1, "M1K5=6\r\nM1=4", {"A, Vejle, M1K5", "B, Give, M1"}));
  // Selects the first registration row, opens its class for editing and moves it up, which marks
  // it with " +" and turns the read button into "Gendan puljer".
  app.registration.StringGrid_TilmeldingMouseDown(1, 1);
  app.registration.Button_EditRaekkeClick();
  app.registration.Button_RykRaekkeOpClick();
  EXPECT_EQ(utf8(app.tilmelding.StringGrid_Tilmelding.cell(1, 3)), "M1K5K5 +");
  EXPECT_EQ(app.tilmelding.Button_ReadTextFile_Caption(), "Gendan puljer");

  EXPECT_FALSE(app.process.Button_ReadTextFileClick());
  ASSERT_EQ(desktop.informations.size(), 1u);
  EXPECT_NE(desktop.informations[0].text.find("linje nr:    1;"), std::string::npos);
}

TEST_F(PoolBuilding, BothWarningsShareOneInformationWindow) {
  const Texts lines = {"C, D, Give, M1", "D, C, Give, M1", "A, B, Vejle, M1", "A, B, Vejle, M1"};
  ASSERT_TRUE(read(0, "M1=4", lines));
  ASSERT_EQ(desktop.informations.size(), 1u);
  EXPECT_EQ(desktop.informations[0].caption, "Advarsel");
  const std::string& text = desktop.informations[0].text;
  EXPECT_EQ(text.rfind(kWarningHead + "   Der er fundet 2 HELT ENS linjer", 0), 0u);
  EXPECT_NE(text.find("er tilsigtet!\r\n\r\n" + kWarningHead + "   Der er fundet sammenfald af navne:"),
            std::string::npos);
  EXPECT_NE(text.find("Fundet i linje nr: 3 og 4."), std::string::npos);
  EXPECT_NE(text.find("Fundet i linje nr: 1 og 2."), std::string::npos);
  // Warnings leave the participant tab in front and ask for no overview.
  EXPECT_EQ(app.window.activeTab, Tab::Deltagerliste);
  EXPECT_EQ(overviewRequests(), 0);

  // An entry without a pool: the error leads, the warnings follow in the same window.
  Texts withUnplaced = lines;
  withUnplaced.push_back("E, F, Give, D1");
  // With an unplaced line the error leads the window and takes its caption, and the warnings
  // follow in the same text.
  ASSERT_FALSE(read(0, "M1=4", withUnplaced));
  ASSERT_EQ(desktop.informations.size(), 2u);
  EXPECT_EQ(desktop.informations[1].caption, "Der er fundet FEJL");
  EXPECT_EQ(desktop.informations[1].text.rfind(kErrorHead, 0), 0u);
  EXPECT_NE(desktop.informations[1].text.find("HELT ENS"), std::string::npos);
  EXPECT_NE(desktop.informations[1].text.find("sammenfald af navne"), std::string::npos);
}

TEST_F(PoolBuilding, ABuildingLocksTheDefinitionsAndLeavesEveryPoolMarked) {
  ASSERT_TRUE(
      read(0, "M1=4\r\nM2=4", {"A, B, Vejle, M1", "C, D, Give, M1", "E, F, Vejle, M2", "G, , Give, M2"}));
  EXPECT_FALSE(app.window.enabled.Memo_PuljeDef);
  EXPECT_FALSE(app.window.enabled.RadioGroup_PuljePreload);
  EXPECT_EQ(app.window.activeTab, Tab::Deltagerliste);
  EXPECT_EQ(overviewRequests(), 0);            // the empty-field report stays in front
  ASSERT_EQ(desktop.informations.size(), 1u);  // the empty-field report only
  EXPECT_TRUE(table().unsavedChanges);
  EXPECT_EQ(table().StringGrid_Deltager.shownColumns(), 8);
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.shownColumns(), 5);
  for (int row : {1, 3}) {
    // On each pool's first row: "Md:" is 3, no id is handed out yet, and the first width default
    // is filled.
    EXPECT_EQ(cell(row, dcol::kMd), "3");
    EXPECT_EQ(cell(row, dcol::kPid), "");
    EXPECT_EQ(cell(row, dcol::kW0), "160");
  }
  const ShownCounters& s = app.deltager.shownCounters;
  // Type 0 shows players, 2 per entry (8); each pool of two has one match, and one name field is
  // empty.
  EXPECT_EQ((Texts{s.Edit_AntalDeltagere, s.Edit_Puljer, s.Edit_Baner, s.Edit_Kampe, s.Edit_Klubber,
                   s.Edit_Mangler}),
            (Texts{"8", "2", "2", "2", "2", "1"}));

  // Without warnings the organiser sees the participant table and the overview.
  ASSERT_TRUE(read(0, "M1=4", {"A, B, Vejle, M1", "C, D, Give, M1"}));
  EXPECT_EQ(app.window.activeTab, Tab::Deltagerliste);
  EXPECT_EQ(overviewRequests(), 1);
}

TEST_F(PoolBuilding, AnEntryWithoutAClubStillNamesItsPool) {
  // An empty club cell still lets the pool take its name and court.
  ASSERT_TRUE(read(0, "M1=4", {"A, B, , M1", "C, D, Give, M1"}));
  EXPECT_EQ(cell(1, Lc::Klub), "");
  EXPECT_EQ(cell(1, Lc::Pulje), "M1 Pulje 1");
  EXPECT_EQ(cell(1, Lc::Bane), " Bane 1");
}

TEST_F(PoolBuilding, RebuildingAsksBeforeResultsAreLost) {
  ASSERT_TRUE(read(1, "M1=4\r\nM2=4", {"A, Vejle, M1", "B, Give, M1", "C, Vejle, M2", "D, Give, M2"}));
  app.registration.StringGrid_TilmeldingMouseDown(1, 1);
  app.registration.Button_EditRaekkeClick();
  app.registration.Button_RykRaekkeNedClick();
  // A result on row 4 gives the M2 pool results, so rebuilding asks first.
  table().StringGrid_Deltager.setCell(4, dcol::kP0, "20");

  // Cancel stops the rebuild and keeps the result.
  desktop.answer(Answer::Cancel);
  EXPECT_FALSE(app.process.Button_ReadTextFileClick());
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].caption, "Advarsel mod funktion! ");
  EXPECT_EQ(cell(4, dcol::kP0), "20");

  desktop.answer(Answer::Ok);
  EXPECT_TRUE(app.process.Button_ReadTextFileClick());
  EXPECT_EQ(pools(), (Pools{{2}, {1, 3, 4}}));
  EXPECT_EQ(cell(4, dcol::kP0), "");
}

TEST_F(PoolBuilding, PoolOverviewCountsThePoolsOfEveryClass) {
  // With no pools built the overview says no pools were found.
  EXPECT_EQ(poolOverviewText(table()), "Ingen puljer fundet");
  ASSERT_TRUE(read(0, "M1=4\r\nA1=4",
                   {"A, B, Vejle, M1", "C, D, Give, M1", "E, F, Vejle, M1", "G, H, Give, M1",
                    "I, J, Horsens, M1", "K, L, Vejle, A1", "M, N, Give, A1"}));
  // Classes appear in memo order with their pool sizes; type 0 counts player pairs.
  EXPECT_EQ(utf8(poolOverviewText(table())),
            " Der er dannet 3 pulje(r), \r\nmed følgende antal spillerpar:\r\n\r\n"
            "M1: 2 pulje(r) á: 3, 2\r\nA1: 1 pulje(r) á: 2\r\n");

  // The unit word follows the type: players for types 1 and 4, teams of 2 pairs for type 3.
  const std::pair<int, std::string> kinds[] = {{1, "spillere:"}, {4, "spillere:"}, {3, "Hold (á 2 par):"}};
  for (const auto& [type, kind] : kinds) {
    app.window.enabled.RadioGroup_StaevneFormat = true;
    const std::string line = type == 3 ? "A, B, C, D, Vejle, M1" : "A, Vejle, M1";
    // Two entries per read, the second a copy of the first line with an "X" in front, form one
    // pool of 2.
    ASSERT_TRUE(read(type, "M1=4", {line, "X" + line}));
    EXPECT_EQ(utf8(poolOverviewText(table())), " Der er dannet 1 pulje(r), \r\nmed følgende antal " + kind +
                                                   "\r\n\r\nM1: 1 pulje(r) á: 2\r\n");
  }
}

// The distribution-key page, the match-number list and the personal match
// schedules: what they list, in which order, and the rules they compute.

#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "SchedulePools.h"
#include "core/Application.h"
#include "html/C_Print_KampSkema.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

// pools, table, first and match come from the SchedulePools base and build the pools the tests
// need; the fixture only sends the written pages to its own temporary folder.
class KeyMatchPrintouts : public SchedulePools {
 protected:
  KeyMatchPrintouts() { app.config.tempFolder = out.path(); }
  // The page bytes: UTF-8, as the literals of these tests.
  std::string page(const char* file) { return readFile(out.path() / file); }
  // The search resumes one byte after each hit, so overlapping hits count: "aa" is found twice in
  // "aaa".
  static std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }
  // Numbers the matches of every pool and stops the calling test's setup if no match numbers exist
  // afterwards.
  void numberAll() {
    app.matchNumbers.Button_DanAlleKampNumreClick();
    ASSERT_TRUE(app.kampNr.exist());
  }
  // The personal schedule of entry `entry` (1-based) on the page, from its
  // heading to the separator after it.
  static std::string scheduleOf(const std::string& page, int entry) {
    // The heading is found by this exact text with its non-breaking spaces. Without a later "---",
    // find gives npos, and substr then keeps the rest of the page.
    const std::string head = "&nbsp;&nbsp; Nr " + std::to_string(entry) + ":&nbsp;";
    const std::size_t from = page.find(head);
    if (from == std::string::npos) return {};
    return page.substr(from, page.find("---", from) - from);
  }

  TempDir out;
};

// --- Distribution keys ---

TEST_F(KeyMatchPrintouts, SizeTable_LargestFirstByNumber_NamesInTableOrder) {
  // The seven pools are labelled M1 Pulje 1 to 7 in table order, so sizes 6 and 4 each appear
  // twice.
  pools(StaevneFormat::Par, {4, 6, 4, 10, 6, 5, 9});
  using Row = C_Print_Fdl_Key::SizeRow;
  const std::vector<Row> expected = {{10, {"M1 Pulje 4"}},
                                     {9, {"M1 Pulje 7"}},
                                     {6, {"M1 Pulje 2", "M1 Pulje 5"}},
                                     {5, {"M1 Pulje 6"}},
                                     {4, {"M1 Pulje 1", "M1 Pulje 3"}}};
  // Rows run from the largest size down; pools of equal size share one row, with their names in
  // table order.
  EXPECT_EQ(app.printFdlKey.sizeTable(0), expected);
  // The limit counts entries: pools below it have no key to show.
  EXPECT_EQ(app.printFdlKey.sizeTable(6).size(), 3u);
}

TEST_F(KeyMatchPrintouts, SizeTable_ReturnMatchCopyAddsNothing) {
  pools(StaevneFormat::Par, {4, 4, 5});
  // The second pool, flagged as a copy, is not listed, so the size-4 row, now second after 5,
  // names only Pulje 1.
  table().setFlagBits(first(1), md::kCopied, true);
  const auto sizes = app.printFdlKey.sizeTable(0);
  ASSERT_EQ(sizes.size(), 2u);
  EXPECT_EQ(sizes[1].poolNames, std::vector<std::string>{"M1 Pulje 1"});
}

TEST_F(KeyMatchPrintouts, KeyPage_OneKeyPerSize_PluralOnlyForSeveralPools) {
  pools(StaevneFormat::Par, {4, 6, 4, 6, 5});
  // A limit of "0" lets every pool get a key.
  app.settings.Edit_FordelingsKey = "0";
  ASSERT_TRUE(app.printFdlKey.write());
  const std::string p = page("FordelingsKey.html");
  const std::size_t six = p.find(" Puljer med <br><strong>6</strong> par<br><strong>5</strong> kampe:");
  const std::size_t five = p.find(" Pulje med <br><strong>5</strong> par<br><strong>5</strong> kampe:");
  // The matches follow the key: 6 and 5 pairs both give 5, 4 pairs give 3. "Puljer" is used only
  // for a size shared by two pools.
  const std::size_t four = p.find(" Puljer med <br><strong>4</strong> par<br><strong>3</strong> kampe:");
  ASSERT_NE(six, std::string::npos);
  ASSERT_NE(five, std::string::npos);
  ASSERT_NE(four, std::string::npos);
  EXPECT_LT(six, five);
  EXPECT_LT(five, four);
  // One key table for each of the three sizes 6, 5 and 4.
  EXPECT_EQ(count(p, "<table class=\"fdl-table\">"), 3u);
  // The page names the pools beside the key; the key's own labels and court
  // placeholders go.
  for (const char* gone : {"Bane:", "##_BANE_K_##", "Fordelingsnøgle:"})
    EXPECT_EQ(p.find(gone), std::string::npos) << gone;
  EXPECT_NE(p.find("Oversidder:"), std::string::npos);
  EXPECT_TRUE(desktop.opened == std::vector<fs::path>{out.path() / "FordelingsKey.html"});
}

TEST_F(KeyMatchPrintouts, KeyPage_HoldCountsTeamsAndPrintsThePairsKey) {
  // For Hold, a pool of 3 teams is 6 pairs; the limit of 2 counts teams, and the key shown is the
  // six-pair key with 4 rounds.
  pools(StaevneFormat::Hold, {3});
  app.settings.Edit_FordelingsKey = "2";
  ASSERT_TRUE(app.printFdlKey.write());
  const std::string p = page("FordelingsKey.html");
  EXPECT_NE(p.find(" Pulje med <br><strong>3</strong> hold, (6 par)<br><strong>4</strong> kampe:"),
            std::string::npos);
  // The key for six pairs: four rounds, three courts.
  EXPECT_NE(p.find("colspan=\"4\" class=\"fordlg\">Kamprunde:"), std::string::npos);
  EXPECT_NE(p.find("<td class=\"fordlg\">1-5</td>"), std::string::npos);
}

// One expected round count: the format, the size in entries (teams for Hold), whether preliminary
// matches are chosen, and the rounds.
struct RoundsCase {
  StaevneFormat type;
  int size;
  bool indledende;
  int rounds;
};

// From the key, an even size n gives n - 1 rounds and an odd size gives n (4 gives 3, 5 gives 5);
// sizes without a key are counted, so 11 gives 11 and 12 gives 11. For Hold the cases give 2(n -
// 1), as 4 teams give 6, except that preliminary matches give 4.
TEST_F(KeyMatchPrintouts, RoundsFromTheKeyOrByCount) {
  const RoundsCase cases[] = {
      {StaevneFormat::Par, 4, false, 3},
      {StaevneFormat::Par, 5, false, 5},
      {StaevneFormat::Enkeltmand, 10, false, 9},
      {StaevneFormat::Par, 11, false, 11},  // no key: by count
      {StaevneFormat::Par, 12, false, 11},
      {StaevneFormat::Hold, 3, false, 4},
      {StaevneFormat::Hold, 4, false, 6},
      {StaevneFormat::Hold, 4, true, 4},
      {StaevneFormat::Hold, 5, false, 8},
      // The preliminary key of five teams leaves four rounds, not 2(n - 1) - 2.
      {StaevneFormat::Hold, 5, true, 4},
      {StaevneFormat::Hold, 10, false, 18},  // no key: by count
  };
  for (const RoundsCase& c : cases) {
    // The format goes through the settings as the enum's integer value, as the program's radio
    // group holds it.
    app.settings.RadioGroup_StaevneFormat = static_cast<int>(c.type);
    app.settings.CheckBox_Hold_IndlKampe = c.indledende;
    EXPECT_EQ(app.printFdlKey.roundsOf(c.size), c.rounds)
        << "type " << static_cast<int>(c.type) << " size " << c.size << " indledende " << c.indledende;
  }
}

TEST_F(KeyMatchPrintouts, KeyPage_NoPoolReachesTheLimit_RefusesAndWritesNothing) {
  const std::string refusal =
      "Der er slet ikke dannet nogen Fordelingsnøgler!\n\r"
      "Måske skyldes det at grænsen for, hvilke skemaer det skal indeholde nøgler, er valgt for højt\r\n"
      "Det kan indstilles på fanen 'indstillinger', i boksen 'Fordelingsnøgler'";
  // The Hold refusal is the common text plus a note that the limit counts teams.
  const struct {
    StaevneFormat type;
    std::string message;
  } cases[] = {
      {StaevneFormat::Par, refusal},
      {StaevneFormat::Hold,
       refusal + "\n\r  Bemærk for Holdturnering, at indstillingen dækker antal \"HOLD\"; = 2 par."},
  };
  for (const auto& c : cases) {
    desktop.messages.clear();
    pools(c.type, {4, 5});
    // Neither the pool of 4 nor the pool of 5 reaches 6, so no key can be formed.
    app.settings.Edit_FordelingsKey = "6";
    EXPECT_FALSE(app.printFdlKey.write());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, c.message);
  }
  // A refused write leaves no page behind and opens nothing.
  EXPECT_FALSE(fs::exists(out.path() / "FordelingsKey.html"));
  EXPECT_TRUE(desktop.opened.empty());
}

// With nothing read in, each printout refuses with its own message, in call order, and the
// temporary folder stays empty.
TEST_F(KeyMatchPrintouts, NothingReadIn_EveryPrintoutSaysSo) {
  EXPECT_FALSE(app.printFdlKey.write());
  EXPECT_FALSE(app.printKampNr.write());
  EXPECT_FALSE(app.printKampSkema.write());
  ASSERT_EQ(desktop.messages.size(), 3u);
  EXPECT_EQ(desktop.messages[0].text, "Der er intet indlæst...");
  EXPECT_EQ(desktop.messages[1].text, "Der er ikke dannet kampe...");
  EXPECT_EQ(desktop.messages[2].text, "Der er ikke dannet kamp-numre...");
  EXPECT_TRUE(fs::is_empty(out.path()));
}

// --- Match-number list ---

TEST_F(KeyMatchPrintouts, MatchList_ListsTheUsedSlotsInNumberOrder_WithTheStoredPoints) {
  pools(StaevneFormat::Par, {4, 4, 3});
  numberAll();
  // Gives the first match of pool 1 the points 20 and 12, which the row of match 100 must show.
  match(0, 0, 1, 20, 12);
  // Pool 2's numbers go; the others keep theirs.
  app.kampNr.clearPool(table(), first(1));
  ASSERT_TRUE(app.printKampNr.write());
  const std::string p = page("KampNummerListe.html");
  std::vector<int> numbers;
  for (std::size_t at = p.find("<tr class=\"ln\"><td class=\"std\">"); at != std::string::npos;
       at = p.find("<tr class=\"ln\"><td class=\"std\">", at + 1)) {
    // 31 is the length of the row prefix searched for, so the next three characters are the match
    // number; a non-number would read as 0.
    numbers.push_back(text::toIntDef(p.substr(at + 31, 3), 0));
  }
  std::vector<int> expected;
  for (int slot = 1; slot <= app.kampNr.highestUsedSlot(); ++slot) {
    // A printed match number is its slot plus 99, so slot 1 prints as 100.
    if (app.kampNr.slot(slot).inUse()) expected.push_back(slot + 99);
  }
  EXPECT_EQ(numbers, expected);
  // The pool of 4 has 6 matches and the pool of 3 has 3; the cleared second pool adds none.
  EXPECT_EQ(numbers.size(), 6u + 3u);
  EXPECT_EQ(p.find("M1 Pulje 2"), std::string::npos);
  EXPECT_NE(p.find("<td class=\"std\">100</td><td class=\"std\">M1 Pulje 1</td><td class=\"std\">1</td>"
                   "<td class=\"sp\">Nr 1: P1-1a og P1-1b, Klub1</td><td class=\"po\">20</td>"
                   "<td class=\"sp\">Nr 2: P1-2a og P1-2b, Klub2</td><td class=\"po\">12</td></tr>"),
            std::string::npos);
  // A match without a result leaves both point cells empty.
  EXPECT_NE(p.find("<td class=\"sp\">Nr 3: P1-3a og P1-3b, Klub3</td><td class=\"po\"></td>"),
            std::string::npos);
}

TEST_F(KeyMatchPrintouts, MatchList_SaysAtTheTopWhileNotAllPoolsAreNumbered) {
  pools(StaevneFormat::Par, {4, 4});
  numberAll();
  ASSERT_TRUE(app.printKampNr.write());
  EXPECT_EQ(page("KampNummerListe.html").find("Bemærk:"), std::string::npos);

  table().setCell(first(1), Lc::SpillerA, "Ny spiller");
  // Changing a player and marking the pool as changed leaves that pool unnumbered, which sets the
  // NotAll state.
  app.kampNr.markPoolChanged(table(), first(1));
  ASSERT_EQ(app.kampNr.state(), C_Kamp_Nr::State::NotAll);
  ASSERT_TRUE(app.printKampNr.write());
  const std::string p = page("KampNummerListe.html");
  const std::size_t note = p.find("<strong>Bemærk:</strong> Kampnumrene er ikke dannet i alle puljer.");
  ASSERT_NE(note, std::string::npos);
  // The note comes before the title table and appears on the schedule page as well.
  EXPECT_LT(note, p.find("<table class=\"title-headline\">"));
  ASSERT_TRUE(app.printKampSkema.write());
  EXPECT_NE(page("KampAlleSkema.html").find("Kampnumrene er ikke dannet i alle puljer."), std::string::npos);
}

TEST_F(KeyMatchPrintouts, MatchList_SideHeadsAndSideTextsByType) {
  const struct {
    StaevneFormat type;
    const char* head;
    const char* firstSide;
  } cases[] = {
      {StaevneFormat::Par, " Spillernavne og klub ", "Nr 1: P1-1a og P1-1b, Klub1"},
      {StaevneFormat::Enkeltmand, " Spillernavn og klub ", "Nr 1: P1-1a, Klub1"},
      {StaevneFormat::ToKlubber, " Spillernavne og klub ", "Nr 1: P1-1a, Klub1 - P1-1b, Anden klub"},
      {StaevneFormat::Hold, " Spillernavne og klub ", "Nr 1: P1-1a og P1-1b, Klub1"},
  };
  for (const auto& c : cases) {
    pools(c.type, {3});
    // For ToKlubber, each side names two players with their own clubs, so side B of the first
    // entry gets a club different from side A's.
    if (c.type == StaevneFormat::ToKlubber) table().setCell(first(0), Lc::KlubB, "Anden klub");
    numberAll();
    ASSERT_TRUE(app.printKampNr.write()) << static_cast<int>(c.type);
    const std::string p = page("KampNummerListe.html");
    // The side heading must appear exactly twice on a page, once for each side of a row.
    EXPECT_EQ(count(p, std::string("<td class=\"headline-sp\">") + c.head + "</td>"), 2u) << c.head;
    EXPECT_NE(p.find(std::string("<td class=\"sp\">") + c.firstSide + "</td>"), std::string::npos)
        << c.firstSide;
    // Clears the numbers so the next format starts without them.
    app.matchNumbers.Button_ClearKampNumreClick();
  }
}

TEST_F(KeyMatchPrintouts, DataTextsAreEscapedAndEncodedOnce) {
  pools(StaevneFormat::Par, {3});
  // Player name, pool label, court and tournament name all hold characters that must be escaped,
  // written in Windows-1252.
  table().setCell(first(0), Lc::SpillerA, cp("Søren <b> & Co"));
  table().setCell(first(0), Lc::Pulje, cp("Ø&1"));
  table().setCell(first(0), Lc::Bane, cp(" Bane 2 <Nørd>"));
  app.settings.Edit_StaevneNavn = cp("Ærø & \"Cup\"");
  app.settings.Edit_FordelingsKey = "0";
  numberAll();
  ASSERT_TRUE(app.printKampNr.write());
  ASSERT_TRUE(app.printKampSkema.write());
  ASSERT_TRUE(app.printFdlKey.write());
  for (const char* file : {"KampNummerListe.html", "KampAlleSkema.html", "FordelingsKey.html"}) {
    const std::string p = page(file);
    EXPECT_NE(p.find("Ærø &amp; &quot;Cup&quot;"), std::string::npos) << file;
    EXPECT_NE(p.find("Ø&amp;1"), std::string::npos) << file;
    EXPECT_EQ(p.find("<b>"), std::string::npos) << file;
    // "&amp;amp;" would show that an ampersand was escaped twice.
    EXPECT_EQ(p.find("&amp;amp;"), std::string::npos) << file;
    // Æ, Ø and Å encoded a second time would begin with "Ã".
    EXPECT_EQ(p.find("Ã"), std::string::npos) << file;
  }
  EXPECT_NE(page("KampNummerListe.html").find("Nr 1: Søren &lt;b&gt; &amp; Co og P1-1b, Klub1"),
            std::string::npos);
  // The leading space of the court text is dropped and the escaped text is followed by &nbsp;.
  EXPECT_NE(page("KampAlleSkema.html").find("<span class=\"bane\">Bane 2 &lt;Nørd&gt;&nbsp;"),
            std::string::npos);
}

// --- Personal match schedules ---

TEST_F(KeyMatchPrintouts, Schedule_FiveEntries_RoundsInTwoHalves_ByeWithoutNumber) {
  pools(StaevneFormat::Par, {5});
  numberAll();
  ASSERT_TRUE(app.printKampSkema.write());
  const std::string p = page("KampAlleSkema.html");
  // One page-break block per entry: five schedules for five entries.
  EXPECT_EQ(count(p, "<div class=\"page-brk\">"), 5u);
  // Entry 5 sits out round 1 (and plays from round 2); its rows pair rounds
  // 1 and 4, 2 and 5, and 3 with an empty right half.
  const std::string five = scheduleOf(p, 5);
  // Five rounds give three rows: round k sits beside round k + 3, and round 3 has an empty right
  // half.
  EXPECT_EQ(count(five, "<tr><td class=\"lin-a\">"), 3u);
  // Entry 5's round 1 has an empty number cell and "Oversidder" as its opponent.
  EXPECT_NE(five.find("<tr><td class=\"lin-a\">1</td><td class=\"lin-b\"></td><td class=\"lin-c\">&nbsp;</td>"
                      "<td class=\"lin-d\">Oversidder</td><td class=\"lin-e\">&nbsp;</td><td>&nbsp;</td>"
                      "<td class=\"lin-a\">4</td>"),
            std::string::npos);
  EXPECT_NE(five.find("<td class=\"lin-a\">3</td>"), std::string::npos);
  EXPECT_NE(five.find("<td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td></tr>"),
            std::string::npos);
  EXPECT_NE(five.find("<span class=\"ovrsid\">oversid</span>"), std::string::npos);
  // Round 1 of entry 1: match 100 against entry 2 on the pool's first court.
  const std::string one = scheduleOf(p, 1);
  // Entry 1 meets entry 2 in round 1 as match 100, the first number of the pool.
  EXPECT_NE(one.find("<td class=\"lin-a\">1</td><td class=\"lin-b\">100</td><td class=\"lin-c\">&nbsp;</td>"
                     "<td class=\"lin-d\">Nr 2: P1-2a og P1-2b, Klub2</td>"),
            std::string::npos);
  EXPECT_NE(one.find("(<span class=\"bane-frst\">Første kamp: </span>1)</span>"), std::string::npos);
  EXPECT_NE(p.find("span.ovrsid {"), std::string::npos);
}

// The entry on court row 0 plays; only an entry without a court sits out,
// whatever number the courts start from.
TEST_F(KeyMatchPrintouts, Schedule_SitsOutOnlyWithoutACourt) {
  // The first number of the court text is the first court, so entries 1 and 3 start on 51 and 52.
  // A text without a number, as "A-B", starts the courts at 1. Entry 5 sits out in both cases.
  const struct {
    const char* court;
    int entry;  // 1-based; in a pool of 5, entry 5 sits out round 1
    const char* shown;
  } cases[] = {
      {" Bane 51-52", 1, "51"},
      {" Bane 51-52", 3, "52"},
      {" Bane 51-52", 5, "<span class=\"ovrsid\">oversid</span>"},
      {" Bane A-B", 1, "1"},
      {" Bane A-B", 3, "2"},
      {" Bane A-B", 5, "<span class=\"ovrsid\">oversid</span>"},
  };
  pools(StaevneFormat::Par, {5});
  numberAll();
  for (const auto& c : cases) {
    table().setCell(first(0), Lc::Bane, c.court);
    ASSERT_TRUE(app.printKampSkema.write());
    EXPECT_NE(scheduleOf(page("KampAlleSkema.html"), c.entry)
                  .find(std::string("Første kamp: </span>") + c.shown + ")</span>"),
              std::string::npos)
        << c.court << " entry " << c.entry;
  }
  // The same rule for every entry and round of the keys: no court, no match.
  for (int size = 2; size <= 10; ++size) {
    for (int entry = 0; entry < size; ++entry) {
      for (int round = 0; round < app.fordelKey.rounds(size); ++round) {
        EXPECT_EQ(app.printKampSkema.sitsOut(size, entry, round),
                  app.fordelKey.opponent(size, entry, round) < 0)
            << size << " " << entry << " " << round;
      }
    }
  }
}

TEST_F(KeyMatchPrintouts, Schedule_NoCourtText_NoCourtInformation) {
  pools(StaevneFormat::Par, {4});
  // A court text of blanks only leaves the "Første kamp" line out of every schedule.
  table().setCell(first(0), Lc::Bane, "  ");
  numberAll();
  ASSERT_TRUE(app.printKampSkema.write());
  EXPECT_EQ(page("KampAlleSkema.html").find("Første kamp"), std::string::npos);
}

TEST(CouponRows, FiveCouponsARow_OneRowWithoutRounds) {
  // Five coupons per row, rounded up, with at least one row: 0 and 5 give 1, 6 gives 2, 11 gives
  // 3.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 1}, {5, 1}, {6, 2}, {7, 2}, {10, 2}, {11, 3}};
  for (const auto& [rounds, rows] : cases) EXPECT_EQ(couponRows(rounds), rows) << rounds;
}

TEST_F(KeyMatchPrintouts, Schedule_CouponsOnlyWhenChosen_TwoRowsForSevenRounds) {
  pools(StaevneFormat::Par, {8});
  numberAll();
  ASSERT_TRUE(app.printKampSkema.write());
  EXPECT_EQ(count(page("KampAlleSkema.html"), "<td class=\"kupon\">"), 0u);
  // Coupons are off by default; the click turns them on for the next write.
  app.printing.CheckBox_SpillerKuponClick(true);
  ASSERT_TRUE(app.printKampSkema.write());
  const std::string three = scheduleOf(page("KampAlleSkema.html"), 3);
  // 8 entries give 7 rounds and so two rows of five; all 10 cells carry the entry's coupon text,
  // inside a single coupon table.
  EXPECT_EQ(count(three, "<td class=\"kupon\">(P1-3a og P1-3b: Spiller <strong>3</strong>)<br>"), 10u);
  EXPECT_EQ(count(three, "<table class=\"kupon\">\r\n<tr>"), 1u);
}

TEST_F(KeyMatchPrintouts, Schedule_NoNumberFound_EmptyCells_NeverOffsetOfNothing) {
  pools(StaevneFormat::Par, {4, 4});
  numberAll();
  // A pool inserted after numbering: its rows have no schedule numbers and its
  // matches no slots.
  app.kampNr.clearPool(table(), first(1));
  // Blanking the schedule numbers of the second pool's four rows makes the pool look as if it had
  // been added after numbering.
  for (int row = first(1); row < first(1) + 4; ++row) table().setCell(row, dcol::kSkNr, "");
  // write(1) prints only the second pool into KampAktivSkema.html.
  ASSERT_TRUE(app.printKampSkema.write(1));
  const std::string p = page("KampAktivSkema.html");
  EXPECT_EQ(count(p, "<span class=\"sk-nr\">Lb-nr:</span></td>"), 4u);
  // Four entries with three rows each, and every number cell empty.
  EXPECT_EQ(count(p, "<td class=\"lin-b\"></td>"), 4u * 3u);
  // Missing numbers must leave cells empty; none of these values or error texts may appear
  // instead.
  for (const char* never : {">89<", ">-2<", ">-1<", ">Error"})
    EXPECT_EQ(p.find(never), std::string::npos) << never;
  EXPECT_NE(p.find("<title> KampSkema </title>"), std::string::npos);
  EXPECT_NE(p.find("Kamp skema (pulje) - M1 Pulje 2<br>"), std::string::npos);
}

TEST_F(KeyMatchPrintouts, Schedule_HoldGivesEachPairItsOwnSchedule) {
  // 3 teams are 6 pairs, and each pair gets its own schedule.
  pools(StaevneFormat::Hold, {3});
  numberAll();
  ASSERT_TRUE(app.printKampSkema.write(0));
  const std::string p = page("KampAktivSkema.html");
  EXPECT_EQ(count(p, "<div class=\"page-brk\">"), 6u);
  // The second pair of team 2 is entry 4, with the next schedule number.
  const std::string four = scheduleOf(p, 4);
  EXPECT_NE(four.find("P1-2c og P1-2d, Klub2"), std::string::npos);
  EXPECT_NE(four.find("<span class=\"sk-nr\">Lb-nr:</span>4</td>"), std::string::npos);
  // 4 rounds fill two rows of two halves.
  EXPECT_EQ(count(four, "<tr><td class=\"lin-a\">"), 2u);  // four rounds in two halves
}

}  // namespace

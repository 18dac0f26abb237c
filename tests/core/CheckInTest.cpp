// The check-in list: one line per person, clubs split, numbers from the
// match schedules, sorting and numbering, and the page's blocks.

#include <gtest/gtest.h>

#include <algorithm>

#include "DesktopTest.h"
#include "TrmFixture.h"
#include "html/C_Print_CheckIn.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::test;

namespace {

// Fixture that builds the example tournament in one format and writes the check-in page into its
// own temporary folder.
class CheckInTest : public DesktopTest {
 protected:
  void build(StaevneFormat type) {
    buildExample(app, type);
    app.config.tempFolder = out.path();
  }
  std::string page() { return readFile(out.path() / "CheckInList.html"); }
  // Entries of the pools that get their own lines.
  int listedEntries() const {
    int entries = 0;
    for (const Pool& pool : app.deltager.pools())
      if (!pool.flags().takesNoPartInCourtNumbering()) entries += pool.rowCount();
    return entries;
  }
  TempDir out;
};

// Counts non-overlapping occurrences by searching on from the end of each match.
std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

}  // namespace

TEST_F(CheckInTest, EveryPersonOfEveryTypeHasALine) {
  // Each format with its persons per entry; the expected line count is entries times persons, so
  // Hold gives four lines per team.
  const struct {
    StaevneFormat type;
    int persons;
  } cases[] = {{StaevneFormat::Par, 2},
               {StaevneFormat::Enkeltmand, 1},
               {StaevneFormat::ToKlubber, 2},
               {StaevneFormat::Hold, 4},
               {StaevneFormat::FireMandsMix, 1}};
  for (const auto& c : cases) {
    // Cleared between formats so that no entries of the previous case are counted.
    app.clearTournament();
    build(c.type);
    // A return-match copy lists nobody twice.
    app.editing.copyPool(app.deltager.poolStartOfPoolNumber(0));
    const auto lines = app.printCheckIn.lines();
    EXPECT_EQ(static_cast<int>(lines.size()), listedEntries() * c.persons) << static_cast<int>(c.type);
  }
}

TEST_F(CheckInTest, PersonsTakeTheirOwnNameAndTheirPartOfTheClub) {
  build(StaevneFormat::Hold);
  C_Deltager& d = app.deltager;
  const int row = d.poolStartOfPoolNumber(0);
  // A team of four from two clubs: A and C take the part before the plus, B and D the part after.
  // Each line carries the entry's pool label and court text.
  d.setCell(row, Lc::Klub, "Vejle+Give");
  const auto lines = app.printCheckIn.lines();
  const std::vector<std::pair<Lc, std::string>> expected = {
      {Lc::SpillerA, "Vejle"}, {Lc::SpillerB, "Give"}, {Lc::SpillerC, "Vejle"}, {Lc::SpillerD, "Give"}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(lines[i].name, d.cell(row, expected[i].first)) << i;
    EXPECT_EQ(lines[i].club, expected[i].second) << i;
    EXPECT_EQ(lines[i].pool, d.printLabel(row));
    EXPECT_EQ(lines[i].court, d.courtText(row));
  }

  app.clearTournament();
  // With two club columns, the second person's club comes from KlubB rather than from a split.
  build(StaevneFormat::ToKlubber);
  const int first = d.poolStartOfPoolNumber(0);
  const auto twoClubs = app.printCheckIn.lines();
  EXPECT_EQ(twoClubs[0].club, d.cell(first, Lc::Klub));
  EXPECT_EQ(twoClubs[1].club, d.cell(first, Lc::KlubB));
  EXPECT_EQ(twoClubs[1].name, d.cell(first, Lc::SpillerB));
}

// A pair club splits at the first plus, with spaces trimmed. With no plus, both persons get the
// whole name, and an empty club gives two empty parts.
TEST(CheckInClubs, PairClubsSplitAtTheFirstPlus) {
  const struct {
    const char* club;
    const char* first;
    const char* second;
  } cases[] = {{"A-klub+B-klub", "A-klub", "B-klub"},
               {"Vejle", "Vejle", "Vejle"},
               {"Vejle + Give", "Vejle", "Give"},
               {"A+B+C", "A", "B+C"},
               {"", "", ""}};
  for (const auto& c : cases) {
    const auto [first, second] = splitPairClub(c.club);
    EXPECT_EQ(first, c.first) << c.club;
    EXPECT_EQ(second, c.second) << c.club;
  }
}

// Pairs of raw club text and the key that decides the block it lands in; Vejle 1 and Vejle 2 share
// one block.
TEST(CheckInClubs, BlocksIgnoreTrailingNumbersOnTheRawText) {
  const std::pair<std::string, std::string> cases[] = {
      {"Vejle 1", "Vejle"}, {"Vejle 2", "Vejle"}, {cp("Fanø 2"), cp("Fanø")}, {cp("Fanø"), cp("Fanø")},
      {"Ry 12", "Ry "},     {"AB1", "AB1"},       {"KFUM-", "KFUM"},          {"", ""}};
  for (const auto& [club, key] : cases) EXPECT_EQ(clubBlockKey(club), key) << utf8(club);
}

// Clubs sort by their whole names, so Frederiksberg comes before Frederikshavn despite the long
// shared prefix. Within a club, lines go by name, or by pool when byPool is set. lbnr counts
// through the whole list, and nr restarts at 1 in each club.
TEST(CheckInSort, WholeClubNamesThenNameOrPoolAndNumbersPerClub) {
  const auto line = [](const char* name, const char* club, const char* pool) {
    return CheckInLine{"", name, club, pool, "", 0, 0};
  };
  const std::vector<CheckInLine> unsorted = {
      line("Bo", "Kroket Klub Frederikshavn", "M2"),
      line("Ib", "Kroket Klub Frederiksberg", "A1"),
      line("Al", "Kroket Klub Frederikshavn", "A1"),
      line("Cy", "Kroket Klub Frederiksberg", "M1"),
      line("Di", "Give", "B1"),
  };
  struct Expected {
    const char* name;
    int lbnr;
    int nr;
  };
  const struct {
    bool byPool;
    std::vector<Expected> order;
  } cases[] = {
      {false, {{"Di", 1, 1}, {"Cy", 2, 1}, {"Ib", 3, 2}, {"Al", 4, 1}, {"Bo", 5, 2}}},
      {true, {{"Di", 1, 1}, {"Ib", 2, 1}, {"Cy", 3, 2}, {"Al", 4, 1}, {"Bo", 5, 2}}},
  };
  // With byPool: Give comes first (Di 1/1). In Frederiksberg, Ib's A1 sorts before Cy's M1 (2/1,
  // 3/2), and in Frederikshavn Al's A1 comes before Bo's M2 (4/1, 5/2).
  for (const auto& c : cases) {
    std::vector<CheckInLine> lines = unsorted;
    C_Print_CheckIn::sortAndNumber(lines, c.byPool);
    ASSERT_EQ(lines.size(), c.order.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].name, c.order[i].name) << "byPool " << c.byPool << " line " << i;
      EXPECT_EQ(lines[i].lbnr, c.order[i].lbnr) << lines[i].name;
      EXPECT_EQ(lines[i].nr, c.order[i].nr) << lines[i].name;
    }
  }
}

TEST_F(CheckInTest, ScheduleNumbersFollowTheEntryIntoItsReturnMatches) {
  build(StaevneFormat::Hold);
  C_Deltager& d = app.deltager;
  const int first = d.poolStartOfPoolNumber(0);
  // The copy is a return match of the first pool; its schedule numbers are shown after the
  // original's, joined by a plus.
  const int copy = app.editing.copyPool(first);
  numberAllMatches(app);
  app.settings.CheckBox_KampSkemaNo = true;
  // A person's number is the entry's kSkNr plus its pair index, where A and B are pair 0 and C and
  // D pair 1. If the original had 5 and the copy 9, person C would show 6+10.
  const auto number = [&](int row, int pair) { return text::intToStr(d.number(row, dcol::kSkNr) + pair); };

  const struct {
    bool allPlayers;
    std::vector<bool> shown;  // persons A to D of the first team
  } cases[] = {{false, {true, false, false, true}}, {true, {true, true, true, true}}};
  // Without all players only persons A and D show a number; with all players, all four do.
  for (const auto& c : cases) {
    app.settings.CheckBox_AllPlayers = c.allPlayers;
    const auto lines = app.printCheckIn.lines();
    for (int person = 0; person < 4; ++person) {
      const int pair = person / 2;
      const std::string numbers = number(first, pair) + "+" + number(copy, pair);
      EXPECT_EQ(lines[static_cast<std::size_t>(person)].number, c.shown[person] ? numbers : "")
          << "all " << c.allPlayers << " person " << person;
    }
  }
  // A row numbered before the numbers were formed has no number to show.
  d.setCell(first, dcol::kSkNr, "");
  d.setCell(copy, dcol::kSkNr, "");
  EXPECT_EQ(app.printCheckIn.lines().front().number, "");
}

// The number column appears only with schedule numbers, and the page's column width style changes
// from 26% to 22% when it does.
TEST_F(CheckInTest, PageHasANumberColumnOnlyWithNumbers) {
  build(StaevneFormat::Par);
  numberAllMatches(app);
  for (const bool numbers : {false, true}) {
    app.settings.CheckBox_KampSkemaNo = numbers;
    ASSERT_TRUE(app.printCheckIn.write()) << numbers;
    const std::string written = page();
    EXPECT_EQ(written.find("Skema<br>lbnr:") != std::string::npos, numbers);
    EXPECT_NE(written.find(numbers ? "style=\"width:22%\"" : "style=\"width:26%\""), std::string::npos);
  }
}

// Rows alternate between Vejle 1 and Vejle 2, which share one block. Then the first pool's first
// row becomes Give, which sorts first.
TEST_F(CheckInTest, EachClubIsATableOfItsOwnAndTheFirstStartsPlain) {
  build(StaevneFormat::Enkeltmand);
  C_Deltager& d = app.deltager;
  // "Vejle 1" and "Vejle 2" share a block; every other club opens one.
  int row = 1;
  for (const Pool& pool : d.pools()) {
    for (int r = pool.firstRow(); r < pool.endRow(); ++r, ++row)
      d.setCell(r, Lc::Klub, row % 2 ? "Vejle 1" : "Vejle 2");
  }
  d.setCell(d.poolStartOfPoolNumber(0), Lc::Klub, "Give");
  app.printCheckIn.write();
  const std::string written = page();
  // Two tables but only one club header row: the first block starts with a plain line-a row, and
  // the line-k row opens the Vejle block ahead of its line-a and line-b rows.
  EXPECT_EQ(count(written, "<table class=\"list\">"), 2u);
  EXPECT_EQ(count(written, "</table>"), 2u);
  EXPECT_EQ(count(written, "<tr class=\"line-k\">"), 1u);
  const std::size_t firstLine = written.find("<tr class=\"line-");
  // 19 is the length of the line-a opening tag, so the first line row is compared whole.
  EXPECT_EQ(written.compare(firstLine, 19, "<tr class=\"line-a\">"), 0);
  const std::size_t block = written.find("<tr class=\"line-k\">");
  const std::size_t a = written.find("<tr class=\"line-a\">", block);
  EXPECT_LT(block, a);
  EXPECT_LT(a, written.find("<tr class=\"line-b\">", block));
}

TEST_F(CheckInTest, DataTextsAreEscapedAndEncodedOnce) {
  build(StaevneFormat::Enkeltmand);
  C_Deltager& d = app.deltager;
  const int row = d.poolStartOfPoolNumber(0);
  d.setCell(row, Lc::SpillerA, cp("Ås <b>Ørn</b> & Co"));
  d.setCell(row, Lc::Klub, cp("Fanø 1"));
  d.setCell(row, Lc::Bane, cp(" Bane 3 \"øst\""));
  app.settings.Edit_StaevneNavn = cp("Ærø & Æbelø");
  app.printCheckIn.write();
  const std::string written = page();
  // Markup, ampersands and quotes in names, courts and the tournament name are escaped exactly
  // once; no double-escaped ampersand and no live bold tag may appear.
  EXPECT_NE(written.find("Ås &lt;b&gt;Ørn&lt;/b&gt; &amp; Co"), std::string::npos);
  EXPECT_NE(written.find(">Fanø 1</td>"), std::string::npos);
  EXPECT_NE(written.find("Bane 3 &quot;øst&quot;"), std::string::npos);
  EXPECT_NE(written.find("Ærø &amp; Æbelø"), std::string::npos);
  EXPECT_EQ(written.find("&amp;amp;"), std::string::npos);
  EXPECT_EQ(written.find("<b>"), std::string::npos);
}

TEST_F(CheckInTest, NothingReadInWritesNothing) {
  app.config.tempFolder = out.path();
  // With no tournament read in, write fails with one message and leaves no page to read.
  EXPECT_FALSE(app.printCheckIn.write());
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Der er intet indlæst...");
  EXPECT_TRUE(page().empty());
}

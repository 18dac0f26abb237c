// The pool overview page: its figures, the pool headings and that every
// pool's table is closed before the next one opens.

#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "TrmFixture.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::test;

namespace {

class PoolOverviewTest : public DesktopTest {
 protected:
  void build(StaevneFormat type) {
    buildExample(app, type);
    app.config.tempFolder = out.path();
  }
  std::string print() {
    EXPECT_TRUE(app.printPuljeOversigt.write());
    return readFile(out.path() / "PuljeOversigt.html");
  }
  TempDir out;
};

std::size_t count(const std::string& text, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) ++n;
  return n;
}

// Every pool div holds exactly one table, opened and closed inside it.
void expectTablesNest(const std::string& page) {
  // Walks the pool divs in page order. For each one it takes the first table-and-div close after
  // it, requires that close to come before the next pool div, and requires exactly one "<table"
  // between the div and that close. The search then resumes at the close. For the last pool, next
  // is npos, so the ordering check passes whenever a close was found. A failed ASSERT_NE returns
  // from this helper, so the loop stops there.
  std::size_t at = 0;
  int pools = 0;
  while ((at = page.find("<div class=\"pulje\">", at)) != std::string::npos) {
    const std::size_t end = page.find("</table>\r\n</div>", at);
    // Searching from at + 1 skips the div just found, so next is the following pool's div.
    const std::size_t next = page.find("<div class=\"pulje\">", at + 1);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LT(end, next) << "pool " << pools;
    EXPECT_EQ(count(page.substr(at, end - at), "<table"), 1u) << "pool " << pools;
    at = end;
    ++pools;
  }
  // A page with no pool div at all fails here instead of passing with nothing checked.
  EXPECT_GT(pools, 0);
}

}  // namespace

// The figures line counts persons, not entries: entries times persons per entry, for example 10
// pair entries give "20 deltagere". Only the team format carries the 'Par-1' note. Each case
// clears the tournament first, so the counters of the previous format do not carry over.
TEST_F(PoolOverviewTest, TheFiguresCountPersonsAndTheTeamNoteComesWithTeams) {
  const struct {
    StaevneFormat type;
    int persons;
  } cases[] = {{StaevneFormat::Par, 2}, {StaevneFormat::Hold, 4}, {StaevneFormat::Enkeltmand, 1}};
  for (const auto& c : cases) {
    app.clearTournament();
    build(c.type);
    const std::string page = print();
    const TournamentCounters& counters = app.deltager.counters;
    // Only the start of the stat block is compared, up to "puljer, "; whatever follows it is not
    // checked.
    const std::string figures = text::intToStr(counters.entries * c.persons) + " deltagere, &nbsp;fra " +
                                text::intToStr(counters.clubs) + " Klubber. &nbsp;&nbsp;&nbsp;" +
                                text::intToStr(app.deltager.poolCount()) + " puljer, ";
    EXPECT_NE(page.find("<div class=\"stat\">\r\n" + figures), std::string::npos) << static_cast<int>(c.type);
    EXPECT_EQ(page.find("'Par-1'") != std::string::npos, c.type == StaevneFormat::Hold);
    expectTablesNest(page);
  }
}

// The court text of the first pool is trimmed and bracketed after two blanks. It is first
// confirmed present with the default settings, so its absence after clearing
// CheckBox_DetailedInfos comes from that setting.
TEST_F(PoolOverviewTest, WithoutDetailsNoFiguresAndNoCourts) {
  build(StaevneFormat::Par);
  const int first = app.deltager.poolStartOfPoolNumber(0);
  const std::string court = "  (" + text::trim(app.deltager.courtText(first)) + ")";
  ASSERT_NE(print().find(court), std::string::npos);
  app.settings.CheckBox_DetailedInfos = false;
  const std::string page = print();
  EXPECT_EQ(page.find("class=\"stat\""), std::string::npos);
  EXPECT_EQ(page.find(court), std::string::npos);
}

// The copy made by copyPool gets its own heading: its print label followed by the return-match
// marker, in a three-column cell. The page is printed with details turned off.
TEST_F(PoolOverviewTest, ACopiedPoolIsMarkedAsReturnMatches) {
  build(StaevneFormat::Par);
  C_Deltager& d = app.deltager;
  const int copy = app.editing.copyPool(d.poolStartOfPoolNumber(0));
  app.settings.CheckBox_DetailedInfos = false;
  const std::string heading =
      "colspan=\"3\">" + utf8(d.printLabel(copy)) + "  (\"Returkamp\"; kopieret pulje)</td>";
  EXPECT_NE(print().find(heading), std::string::npos);
}

// In a pool of four, only the fourth row uses the "-b" classes that draw the bottom border. That
// row is followed directly by the table close and the div close, while row 3 keeps the plain
// "hold-nr" class.
TEST_F(PoolOverviewTest, APoolOfFourEndsWithTheBottomBorderAndTheCloseOfItsTable) {
  build(StaevneFormat::Par);
  C_Deltager& d = app.deltager;
  const int first = d.poolStartOfPoolNumber(0);
  ASSERT_EQ(d.poolSize(first), 4);
  const std::string last = "<tr><td class=\"hold-nr-b\">4:</td><td class=\"txt-b\">" +
                           utf8(d.cell(first + 3, Lc::SpillerA)) + "</td><td class=\"txt-b\">" +
                           utf8(d.cell(first + 3, Lc::SpillerB)) + "</td><td class=\"txt-r-b\">" +
                           utf8(d.cell(first + 3, Lc::Klub)) + "</td></tr></table>\r\n</div>";
  const std::string page = print();
  EXPECT_NE(page.find(last), std::string::npos);
  EXPECT_NE(page.find("<td class=\"hold-nr\">3:</td>"), std::string::npos);
}

// The size cells are set to claim 2 places in the first pool and 9 in the second. Even so, every
// table must close inside its own pool div, opens and closes must balance, and there must be one
// div per pool as poolCount() reports.
TEST_F(PoolOverviewTest, TablesCloseWhereThePoolEndsWhateverItsSizeCellSays) {
  build(StaevneFormat::Par);
  C_Deltager& d = app.deltager;
  // One pool claims fewer places than it has, the next more.
  d.setCell(d.poolStartOfPoolNumber(0), dcol::kSiz, "2");
  d.setCell(d.poolStartOfPoolNumber(1), dcol::kSiz, "9");
  const std::string page = print();
  expectTablesNest(page);
  EXPECT_EQ(count(page, "<table"), count(page, "</table>"));
  EXPECT_EQ(count(page, "<div class=\"pulje\">"), static_cast<std::size_t>(d.poolCount()));
}

// With CheckBox_Debug on, each row number is preceded by the table row in brackets; a first row at
// 1 gives "(1) 1:".
TEST_F(PoolOverviewTest, DebugPutsTheTableRowBeforeTheNumber) {
  build(StaevneFormat::Enkeltmand);
  app.settings.CheckBox_Debug = true;
  const int first = app.deltager.poolStartOfPoolNumber(0);
  EXPECT_NE(print().find("<td class=\"hold-nr\">(" + text::intToStr(first) + ") 1:</td>"), std::string::npos);
}

// No example is built, so write() fails and the one message says nothing has been read in.
TEST_F(PoolOverviewTest, NothingReadInWritesNothing) {
  app.config.tempFolder = out.path();
  EXPECT_FALSE(app.printPuljeOversigt.write());
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Der er intet indlæst...");
}

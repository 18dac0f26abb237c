// The pool schedule printout: modes and files, the questions, and the table
// of every tournament type.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DesktopTest.h"
#include "TrmFixture.h"
#include "html/C_Print_Skema.h"
#include "html/HtmlText.h"
#include "schedule/PoolResults.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

// The search advances by only one character, so overlapping matches each count ("aa" occurs 3
// times in "aaaa"). With the tags searched here, matches cannot overlap.
int count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// Every match of the pool played: the upper entry wins 20-9.
void playPool(Application& app, int first, bool all = true) {
  // Pairs j < k are visited in table order, and only where isMatchCell(type, k, j) holds. Row j
  // gets 20 in its column against k, and row k gets 9 against j. With all == false it stops after
  // the first match, but it still recomputes the pool so that sums and places reflect that one
  // result.
  C_Deltager& d = app.deltager;
  const StaevneFormat type = d.type();
  const int n = entryRowsOfPool(type, d.poolSize(first));
  for (int j = 0; j < n; ++j) {
    for (int k = j + 1; k < n; ++k) {
      if (!isMatchCell(type, k, j)) continue;
      d.setCell(participantRow(type, first, j), resultColumn(type, n, j, k), "20");
      d.setCell(participantRow(type, first, k), resultColumn(type, n, k, j), "9");
      if (!all) return recomputePool(d, first);
    }
  }
  recomputePool(d, first);
}

// The fixture points both the temp folder and the program folder at out and puts a "logo.gif"
// holding "GIF" there, so copying the logo can be checked by content. The tournament name and
// location contain Danish letters and an ampersand, which lets the tests check encoding and
// escaping.
class PrintSkema : public DesktopTest {
 protected:
  void build(StaevneFormat type) {
    buildExample(app, type);
    app.config.tempFolder = out.path();
    app.config.programFolder = out.path();
    out.write("logo.gif", "GIF");
    app.logo.setName("logo.gif");
    app.settings.Edit_StaevneNavn = cp("Ærø Cup");
    app.settings.Edit_Location = cp("Åbenrå & omegn");
  }
  // Each call overwrites the fixed file name of its mode, so the returned text comes only from
  // this print.
  std::string printed(int mode, const std::string& file) {
    app.settings.RadioGroup_PrintOut = mode;
    app.printing.Button_PrintClick();
    return readFile(out.path() / file);
  }
  TempDir out;
};

}  // namespace

// Printing with nothing read in shows one message and opens no file.
TEST_F(PrintSkema, NothingReadIn) {
  app.printing.Button_PrintClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Der er intet indlæst...");
  EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(PrintSkema, ModeZeroWritesEveryPoolWithPageBreaksAndClearsTheChangedBit) {
  build(StaevneFormat::Par);
  C_Deltager& d = app.deltager;
  const int pools = d.recountPools();
  ASSERT_GT(pools, 1);
  // Each pool start gets kMd "3". After printing, flags() is expected to read 2 for every pool, so
  // the print drops the value 1 and keeps 2.
  for (int i = 0; i < pools; ++i) d.setCell(d.poolStartOfPoolNumber(i), dcol::kMd, "3");
  const std::string page = printed(0, "TempFileAll.html");
  EXPECT_EQ(desktop.opened, std::vector<fs::path>{out.path() / "TempFileAll.html"});
  EXPECT_NE(page.find("<title> Alle skemaer </title>"), std::string::npos);
  EXPECT_EQ(count(page, "<table class=\"skema\">"), pools);
  // Page breaks go only between pools: 5 pools give 4 breaks, and none follows the last.
  EXPECT_EQ(count(page, "<div class=\"page-break-force\"> &nbsp; </div>"), pools - 1);
  EXPECT_NE(page.find("<div class=\"arrangement\">Ærø Cup</div>"), std::string::npos);
  EXPECT_NE(page.find("<div class=\"location\">Åbenrå &amp; omegn</div>"), std::string::npos);
  // No placeholder may survive into the written page, neither the "###_" ones nor the court
  // placeholder.
  EXPECT_EQ(page.find("###_"), std::string::npos);
  EXPECT_EQ(page.find("##_BANE_K_##"), std::string::npos);
  EXPECT_EQ(readFile(out.path() / "logo.gif"), "GIF");
  for (int i = 0; i < pools; ++i) EXPECT_EQ(d.flags(d.poolStartOfPoolNumber(i)), 2) << i;
  // The page must end exactly with the two closing tags and their CRLFs, 9 characters each.
  EXPECT_EQ(page.substr(page.size() - 18), "</body>\r\n</html>\r\n");
}

TEST_F(PrintSkema, ModesOneTwoThreeAndTheirFiles) {
  build(StaevneFormat::Enkeltmand);
  C_Deltager& d = app.deltager;
  const int pools = d.recountPools();
  // Mode 1 prints the pool of the active tab. Tab index 0 is expected to be the pool whose print
  // label is taken from row 1, and its file name is used in the title.
  const std::string firstName = html::PoolFileName(d.printLabel(1));

  app.skema.TabControl_Skema_TabIndex = 0;
  const std::string active = printed(1, "TempFileActive.html");
  EXPECT_NE(active.find("<title> " + utf8(firstName) + " </title>"), std::string::npos);
  EXPECT_EQ(count(active, "<table class=\"skema\">"), 1);

  // Mode 3 writes a single overview: one headline table, one page-break-avoid block per pool,
  // rulers between pools, and no distribution-key table.
  const std::string overview = printed(3, "TempFileOverView.html");
  EXPECT_EQ(count(overview, "<table class=\"headline-table\">"), 1);
  EXPECT_EQ(count(overview, "<div class=\"page-break-avoid\">"), pools);
  EXPECT_EQ(count(overview, "<hr style=\"width:90%\">"), pools - 1);
  EXPECT_EQ(overview.find("<table class=\"fordeling-outer\""), std::string::npos);
  EXPECT_NE(overview.find("padding-left:20%;padding-top:10px;font-size:75%;text-align: left"),
            std::string::npos);

  // Mode 2: a cancelled folder dialog writes nothing; a chosen folder gets one file per pool.
  desktop.opened.clear();
  // A nullopt choice stands for a cancelled folder dialog. The second click, with a real folder
  // chosen, stores that folder in DataDirName, opens one file per pool and copies the logo next to
  // them.
  desktop.chooseFile(std::nullopt);
  app.settings.RadioGroup_PrintOut = 2;
  app.printing.Button_PrintClick();
  EXPECT_TRUE(desktop.opened.empty());
  TempDir data;
  desktop.chooseFile(data.path());
  app.printing.Button_PrintClick();
  EXPECT_EQ(app.config.DataDirName, data.path());
  EXPECT_EQ(static_cast<int>(desktop.opened.size()), pools);
  EXPECT_TRUE(fs::exists(data.path() / (firstName + ".html")));
  EXPECT_TRUE(fs::exists(data.path() / "logo.gif"));
}

TEST_F(PrintSkema, HeadlineFollowsTheLimit) {
  build(StaevneFormat::Enkeltmand);
  C_Deltager& d = app.deltager;
  const int size = d.poolSize(1);
  C_Print_Skema& writer = app.printSkema;
  // The headline table is written only when the pool's size is below the limit. With a pool of 5,
  // a limit of 5 gives no headline, 6 gives one, and 0 gives none.
  for (const auto& [limit, expected] : {std::pair{size, 0}, std::pair{size + 1, 1}, std::pair{0, 0}}) {
    app.settings.Edit_NoHeaderLimit = text::intToStr(limit);
    ASSERT_TRUE(writer.write(0, 1, printFlagsOfMode(1)));
    EXPECT_EQ(count(readFile(out.path() / "TempFileActive.html"), "headline-table\">"), expected) << limit;
  }
  // Out-of-range values are bounded before use and written back into the fields as numbers: 50
  // becomes 42 and 200 becomes 120. The bounded print size then appears as the page's font size.
  app.settings.Edit_NoHeaderLimit = "50";
  app.settings.Edit_PrintSize = "200";
  writer.write(0, 1, printFlagsOfMode(1));
  EXPECT_EQ(app.settings.Edit_NoHeaderLimit, "42");
  EXPECT_EQ(app.settings.Edit_PrintSize, "120");
  EXPECT_NE(readFile(out.path() / "TempFileActive.html").find("font-size: 120%;"), std::string::npos);
}

// Each pair row carries its own XXX cross, name-a and name-b lines, and a club cell. Sum and place
// cells stay empty until results exist. After one match every sum is filled but no place is. After
// all matches, the first place is marked plac-1, the second plac-2, and the rest stay plain.
TEST_F(PrintSkema, PairTableSumsAndPlaces) {
  build(StaevneFormat::Par);
  C_Deltager& d = app.deltager;
  const int n = d.poolSize(1);
  const C_Print_Skema& writer = app.printSkema;
  // No results: no sums, no places.
  std::string t = writer.scheduleTable(1);
  EXPECT_EQ(count(t, "<td class=\"cross\" rowspan=\"2\">XXX</td>"), n);
  EXPECT_EQ(count(t, "<td class=\"name-a\">"), n);
  EXPECT_EQ(count(t, "<td class=\"name-b\">"), n);
  EXPECT_EQ(count(t, "<td class=\"klub\" rowspan=\"2\">"), n);
  EXPECT_EQ(count(t, "<td class=\"fig-20\" rowspan=\"2\"></td>"), n);
  EXPECT_EQ(count(t, "<td class=\"plac\" rowspan=\"2\"></td>"), n);
  // One match: sums, no places.
  playPool(app, 1, false);
  t = writer.scheduleTable(1);
  EXPECT_EQ(count(t, "<td class=\"fig-20\" rowspan=\"2\"></td>"), 0);
  EXPECT_EQ(count(t, "<td class=\"plac\" rowspan=\"2\"></td>"), n);
  // All played: first green, second yellow.
  playPool(app, 1);
  t = writer.scheduleTable(1);
  EXPECT_EQ(count(t, "<td class=\"plac-1\" rowspan=\"2\">1</td>"), 1);
  EXPECT_EQ(count(t, "<td class=\"plac-2\" rowspan=\"2\">2</td>"), 1);
  EXPECT_EQ(count(t, "<td class=\"plac\" rowspan=\"2\">"), n - 2);
}

// The two club names and a player name are set to text containing &, <, > and quotes. In the table
// they must appear as &amp;, &lt;, &gt; and &quot;, while Danish letters pass through unchanged.
TEST_F(PrintSkema, ClubsAndNamesAreEscaped) {
  build(StaevneFormat::ToKlubber);
  C_Deltager& d = app.deltager;
  d.setCell(1, Lc::Klub, cp("A & B"));
  d.setCell(1, Lc::KlubB, cp("<b>Øst"));
  d.setCell(1, Lc::SpillerA, cp("Jörg \"Tuborg\""));
  const std::string t = app.printSkema.scheduleTable(1);
  EXPECT_NE(t.find("<td class=\"klub-a\">A &amp; B</td>"), std::string::npos);
  EXPECT_NE(t.find("<td class=\"klub-b\">&lt;b&gt;Øst</td>"), std::string::npos);
  EXPECT_NE(t.find("<td class=\"name-a\">Jörg &quot;Tuborg&quot;</td>"), std::string::npos);
  EXPECT_EQ(count(t, "<td class=\"hold-nr\" rowspan=\"2\">"), d.poolSize(1));
}

// A team takes four table rows: one header row plus 4 per team. The club and total cells span all
// four rows. Each of a team's two pairs gets name lines, a cross against its own team, and an
// upper or lower 20's cell.
TEST_F(PrintSkema, HoldWritesFourLinesPerTeam) {
  build(StaevneFormat::Hold);
  app.settings.CheckBox_Hold_IndlKampe = true;  // no question
  C_Deltager& d = app.deltager;
  const int teams = d.poolSize(1);
  playPool(app, 1);
  const std::string t = app.printSkema.scheduleTable(1);
  EXPECT_EQ(count(t, "<td class=\"klub\" rowspan=\"4\">"), teams);
  EXPECT_EQ(count(t, "<td class=\"ialt-h\" rowspan=\"4\">"), teams);
  EXPECT_EQ(count(t, "<td class=\"name-a\">"), 2 * teams);
  EXPECT_EQ(count(t, "<td class=\"name-b\">"), 2 * teams);
  EXPECT_EQ(count(t, "<tr>"), 1 + 4 * teams);
  // Each pair meets its own team's two pairs as a cross.
  EXPECT_EQ(count(t, "<td class=\"cross-u\" rowspan=\"2\">XXX</td>"), 2 * teams);
  EXPECT_EQ(count(t, "<td class=\"cross-l\" rowspan=\"2\">XXX</td>"), 2 * teams);
  EXPECT_EQ(count(t, "<td class=\"plac-1\" rowspan=\"4\">1</td>"), 1);
  EXPECT_EQ(count(t, "<td class=\"fig-20-u\""), teams);
  EXPECT_EQ(count(t, "<td class=\"fig-20-l\""), teams);
}

// The test is skipped when the example has no pool of four teams, since the question is only
// looked for there. Answering Yes asks once, gives one information and opens nothing. The next
// click opens the file. After a rebuild, answering No brings the total to two messages.
TEST_F(PrintSkema, HoldAsksAboutPreliminaryMatchesOnce) {
  build(StaevneFormat::Hold);
  C_Deltager& d = app.deltager;
  bool fourTeams = false;
  for (int row = 1; row < d.rowCount(); ++row) fourTeams |= d.isPoolStart(row) && d.poolSize(row) == 4;
  if (!fourTeams) GTEST_SKIP() << "the example has no pool of 4 teams";
  desktop.answer(Answer::Yes);
  app.printing.Button_PrintClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].caption, " Indledende kampe ?");
  EXPECT_EQ(desktop.informations.size(), 1u);
  EXPECT_TRUE(desktop.opened.empty());
  app.printing.Button_PrintClick();
  EXPECT_EQ(desktop.opened.size(), 1u);
  app.clearTournament();
  buildExample(app, StaevneFormat::Hold);
  desktop.answer(Answer::No);
  app.printing.Button_PrintClick();
  EXPECT_EQ(desktop.messages.size(), 2u);
}

// In the four-player mix each match column is headed by its number and its pairing, with &
// escaped. There are no crosses and no "Plus:" cell. Setting the size cell to 3 triggers the
// notice without a caption, and write() still succeeds.
TEST_F(PrintSkema, MixHeadersAndTheNoticeForPoolsNotOfFour) {
  build(StaevneFormat::FireMandsMix);
  const std::string t = app.printSkema.scheduleTable(1);
  EXPECT_NE(t.find("<td class=\"headline-w\"><span style=\"font-size:90%\">Kamp 1:</span><br>"
                   "<span style=\"font-weight:normal; font-size:90%\">1&amp;2-3&amp;4</span></td>"),
            std::string::npos);
  EXPECT_EQ(count(t, "XXX"), 0);
  EXPECT_EQ(count(t, "<td class=\"fig\">"), 4 * 3 + 4);  // 3 matches and the total per player
  EXPECT_EQ(t.find("Plus:"), std::string::npos);
  // A pool that is not of four players is noted, and the page is written.
  app.deltager.setCell(1, dcol::kSiz, "3");
  EXPECT_TRUE(app.printSkema.write(0, 1, printFlagsOfMode(1)));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Bemærk: Der er puljer, der IKKE har 4 spillere! ");
  EXPECT_EQ(desktop.messages[0].caption, "");
}

TEST_F(PrintSkema, TransferredColumnsAndTheSingleEntryRule) {
  build(StaevneFormat::Enkeltmand);
  C_Deltager& d = app.deltager;
  // Setting kImpF, kI20 and kIp on row 1 adds the two-row "Overført:" heading and the carried-over
  // 20's and points. The two extra headings span two rows, which together with the per-entry ones
  // gives 3 plus pool-size rowspan headings.
  d.setCell(1, dcol::kImpF, "1");
  d.setCell(1, dcol::kI20, "2");
  d.setCell(1, dcol::kIp, "45");
  std::string t = app.printSkema.scheduleTable(1);
  EXPECT_NE(t.find("<td class=\"headline-imp-u\" colspan=\"2\">Overført:</td>"), std::string::npos);
  EXPECT_NE(t.find("</tr>\r\n<tr><td class=\"headline-imp-l\">20'ere:</td><td "
                   "class=\"headline-imp-l\">Point:</td></tr>"),
            std::string::npos);
  EXPECT_NE(t.find("<td class=\"fig-20-imp\">2</td><td class=\"fig-imp\">45</td>"), std::string::npos);
  EXPECT_EQ(count(t, "<td class=\"headline\" rowspan=\"2\">"), 3 + d.poolSize(1));

  // A pool with a single entrant has its winner without play.
  app.settings.CheckBox_SingleHold_Finaler = true;
  EXPECT_EQ(count(app.printSkema.scheduleTable(1), "plac-1"), 0);
  d.setCell(1, dcol::kSiz, "1");
  EXPECT_EQ(count(app.printSkema.scheduleTable(1), "<td class=\"plac-1\">1</td>"), 1);
}

TEST_F(PrintSkema, KeyBlockCourtsLimitAndWinnerInfo) {
  build(StaevneFormat::Par);
  C_Deltager& d = app.deltager;
  // With key "0", the court text " Bane 7-8" numbers the first round's courts from 7 upward, one
  // cell per court that courtsInRound reports. A court text of " Bane -" gives 0 instead.
  d.setCell(1, Lc::Bane, " Bane 7-8");
  d.setCell(1, dcol::kInfo, cp("Vinder: <Bo> & Åse"));
  app.settings.Edit_FordelingsKey = "0";
  std::string b = app.printSkema.keyBlock(1);
  const int courts = app.fordelKey.courtsInRound(d.poolSize(1), 0);
  ASSERT_GT(courts, 1);
  for (int c = 0; c < courts; ++c) {
    EXPECT_NE(b.find("<td class=\"f-b-dlg\">" + text::intToStr(7 + c) + "</td>"), std::string::npos) << c;
  }
  EXPECT_NE(b.find("Fordelingsnøgle:"), std::string::npos);
  EXPECT_NE(b.find("De øvrige kampe"), std::string::npos);

  d.setCell(1, Lc::Bane, " Bane -");
  EXPECT_NE(app.printSkema.keyBlock(1).find("<td class=\"f-b-dlg\">0</td>"), std::string::npos);

  app.settings.Edit_FordelingsKey = "99";
  b = app.printSkema.keyBlock(1);
  EXPECT_EQ(b.find("fordlgtext"), std::string::npos);
  EXPECT_EQ(b.find("fordeling-inner"), std::string::npos);
  EXPECT_NE(b.find("<div class=\"copyright\">"), std::string::npos);
  EXPECT_NE(b.find("<td class=\"winner-info\">###_WINNER_INFO_###</td>"), std::string::npos);

  const std::string page = printed(1, "TempFileActive.html");
  EXPECT_NE(page.find("<td class=\"winner-info\">Vinder: &lt;Bo&gt; &amp; Åse</td>"), std::string::npos);
}

// With the marking on, each final pool gets a "finale" cell and every other pool a "pulje" cell,
// and the last pool is expected to be a final. With the marking off, no "finale" cell appears.
TEST_F(PrintSkema, FinalPoolMarking) {
  build(StaevneFormat::Par);
  C_Deltager& d = app.deltager;
  const int pools = d.recountPools();
  app.settings.CheckBox_FinalePuljeMarking = true;
  int finals = 0;
  for (int i = 0; i < pools; ++i) finals += isFinalPool(d, d.poolStartOfPoolNumber(i)) ? 1 : 0;
  EXPECT_TRUE(isFinalPool(d, d.poolStartOfPoolNumber(pools - 1)));
  const std::string page = printed(0, "TempFileAll.html");
  EXPECT_EQ(count(page, "<td class=\"finale\">"), finals);
  EXPECT_EQ(count(page, "<td class=\"pulje\">"), pools - finals);
  app.settings.CheckBox_FinalePuljeMarking = false;
  EXPECT_EQ(count(printed(0, "TempFileAll.html"), "<td class=\"finale\">"), 0);
}

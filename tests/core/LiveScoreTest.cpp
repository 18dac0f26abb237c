// The live score: the screen pages, the control page, starting and the
// refresh after result changes, and the screen table following the pools.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "SchedulePools.h"
#include "livescore/C_LiveScore.h"
#include "livescore/ControlPage.h"
#include "storage/C_Config.h"

using namespace turnova;
using namespace turnova::test;

namespace {

// Same setup as the panel test, but it drives C_LiveScore directly; page reads a screen file by
// its index and controlPage reads LiveScore.html.
class LiveScoreTest : public SchedulePools {
 protected:
  LiveScoreTest() { app.config.liveScoreFolder = folder.path() / "LiveScoreDir"; }

  std::string page(int k = 0) const {
    return readFile(app.config.liveScoreFolder / C_LiveScore::screenFileName(k));
  }
  std::string controlPage() const { return readFile(app.config.liveScoreFolder / "LiveScore.html"); }

  // Each entry row of a page as "class|place|name|played|points|20s".
  static std::vector<std::string> rows(const std::string& html) {
    // Five cells are matched. The last is taken up to the CR, so a row matches only when its line
    // ends right after that cell's text, and the class is the single character after "row-".
    static const std::regex row(
        "<tr class=\"row-(.)\"><td class=\"f-1\">([^<]*)</td><td class=\"f-1\">([^<]*)</td><td "
        "class=\"f-1\">([^<]*)</td><td class=\"f-1\">([^<]*)</td><td class=\"f-1\">([^\r]*)\r\n");
    std::vector<std::string> out;
    for (std::sregex_iterator it(html.begin(), html.end(), row), end; it != end; ++it) {
      // Joins the class and the five cells with |, e.g. a winner row gives "w|1|Klub3|1/2|9|1".
      out.push_back((*it)[1].str() + "|" + (*it)[2].str() + "|" + (*it)[3].str() + "|" + (*it)[4].str() +
                    "|" + (*it)[5].str() + "|" + (*it)[6].str());
    }
    return out;
  }
  void recompute(int pool) { recomputePool(table(), first(pool)); }

  TempDir folder;
  C_LiveScore& live() { return app.liveScore; }
};

TEST_F(LiveScoreTest, PoolWithoutResultsListsTableOrderWithAlternatingRows) {
  pools(StaevneFormat::Par, {3, 2});
  ASSERT_TRUE(live().Start(3));
  // Without results, entries keep table order. In a pool of three each entry has two matches
  // (0/2), in a pool of two one (0/1). Points and 20s stay empty, and row classes start at b in
  // each pool and alternate.
  EXPECT_EQ(rows(page()), (std::vector<std::string>{"b|1|Klub1|0/2||", "a|2|Klub2|0/2||", "b|3|Klub3|0/2||",
                                                    "b|1|Klub1|0/1||", "a|2|Klub2|0/1||"}));
  EXPECT_NE(page().find("<td class=\"pn\" colspan=\"5\">M1 Pulje 1</td>"), std::string::npos);
  // Starting opens only the control page, not the screen pages.
  EXPECT_EQ(desktop.opened,
            std::vector<std::filesystem::path>{app.config.liveScoreFolder / "LiveScore.html"});
}

TEST_F(LiveScoreTest, PoolWithResultsShowsWinnerFirstInRowW) {
  pools(StaevneFormat::Par, {3});
  // Pair 3 wins 20-11, so it leads with +9 and one 20. Klub1 has -9 after 1/2, Klub2 has played
  // none, and the rows after the w row alternate b, a.
  match(0, 2, 0, 20, 11);  // the third pair beats the first
  recompute(0);
  ASSERT_TRUE(live().Start(3));
  const auto shown = rows(page());
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], "w|1|Klub3|1/2|9|1");
  EXPECT_EQ(shown[1], "b|2|Klub2|0/2|0|0");
  EXPECT_EQ(shown[2], "a|3|Klub1|1/2|-9|0");
}

TEST_F(LiveScoreTest, TwelveEntriesAreOrderedByPlaceAsNumbersAndTiesInReverseTableOrder) {
  pools(StaevneFormat::Enkeltmand, {12});
  match(0, 0, 1, 20, 5);
  ASSERT_TRUE(live().Start(3));
  // Places as text would sort 1, 10, 11, 2; the first two entries share place 11.
  for (int j = 0; j < 12; ++j)
    table().setCell(first(0) + j, dcol::kPlac, std::to_string(j == 0 ? 11 : 12 - j));
  // writeScreens rewrites the page from the places just set by hand, without a recompute.
  live().writeScreens();
  std::vector<std::string> shown;
  // Each row is cut after the name: find('|', 2) skips the | after the class and lands after the
  // place, and the next | ends the name, so "b|10|Klub3|..." becomes "b|10|Klub3".
  for (const std::string& row : rows(page()))
    shown.push_back(row.substr(0, row.find('|', row.find('|', 2) + 1)));
  // j = 11 gives place 1 to Klub12, while j = 1 and j = 0 both give 11, to Klub2 and Klub1; Klub2
  // comes first because it is the later row in the table.
  EXPECT_EQ(shown, (std::vector<std::string>{"w|1|Klub12", "b|2|Klub11", "a|3|Klub10", "b|4|Klub9",
                                             "a|5|Klub8", "b|6|Klub7", "a|7|Klub6", "b|8|Klub5", "a|9|Klub4",
                                             "b|10|Klub3", "a|11|Klub2", "b|11|Klub1"}));
}

TEST_F(LiveScoreTest, DisplayNameFollowsTheNameOptions) {
  pools(StaevneFormat::Par, {2});
  table().setCell(first(0), Lc::SpillerA, " Jens Hansen ");
  table().setCell(first(0), Lc::Klub, "Vejle");
  struct Case {
    bool club, full, first;
    const char* expected;
  };
  const Case cases[] = {{true, false, true, "Jens, Vejle"},
                        {true, true, false, "Jens Hansen, Vejle"},
                        {false, false, true, "Jens"},
                        {true, false, false, "Vejle"},
                        {false, false, false, ""}};
  C_Print_LiveScore print(table());
  for (const Case& c : cases) {
    // Spaces around the player name are dropped and the club follows after ", " when turned on;
    // with neither name option the club stands alone, or nothing is shown.
    EXPECT_EQ(print.displayName(first(0), ScreenLook{100, 3, c.club, c.full, c.first}), c.expected);
  }
}

TEST_F(LiveScoreTest, TextsAreEscapedAndEncodedOnce) {
  pools(StaevneFormat::Par, {2});
  // cp turns the literal into the form the table stores; the page must show it as UTF-8 with <, >,
  // & and quotes escaped exactly once, so & becomes &amp; and never &amp;amp;.
  table().setCell(first(0), Lc::Klub, cp("Århus <script>alert(1)</script> & Co"));
  table().setCell(first(0), dcol::kPuljePrint, cp("Ø \"1\""));
  ASSERT_TRUE(live().Start(3));
  const std::string html = page();
  EXPECT_NE(html.find("colspan=\"5\">Ø &quot;1&quot;</td>"), std::string::npos);
  EXPECT_NE(html.find("Århus &lt;script&gt;alert(1)&lt;/script&gt; &amp; Co"), std::string::npos);
  EXPECT_EQ(html.find("<script"), std::string::npos);
}

TEST_F(LiveScoreTest, StyleTakesTheParsedSizeAndColumns) {
  pools(StaevneFormat::Par, {2});
  struct Case {
    const char* size;
    const char* columns;
    const char* body;
    const char* multicol;
  };
  // A numeric size or column count is used as given. A size that is not a number falls back to
  // 100%, a column count to 3, and the bad text never reaches the page, so </style> appears only
  // once.
  const Case cases[] = {
      {"120", "4", "font-size: 120%; }", "-webkit-columns: 10px 4; -moz-columns: 10px 4; columns: 10px 4; }"},
      {"12x<", "</style>", "font-size: 100%; }", "columns: 10px 3; }"},
  };
  for (const Case& c : cases) {
    app.settings.Edit_TextSize = c.size;
    app.settings.Edit_Column_Count = c.columns;
    ASSERT_TRUE(live().Start(3));
    const std::string html = page();
    EXPECT_NE(
        html.find(std::string("body { background-color: #ffffff; font-family: arial, verdana, sans-serif; ") +
                  c.body),
        std::string::npos);
    EXPECT_NE(html.find(c.multicol), std::string::npos) << c.columns;
    EXPECT_EQ(html.find("</style>"), html.rfind("</style>"));
  }
  // The rules stand in their order.
  const std::string html = page();
  std::size_t at = 0;
  // Each rule is searched from where the previous one was found, so a rule out of order is not
  // found and the assertion stops.
  for (const char* rule : {"body {", "div.page-brk {", ".multicolpage {", "table.table-spiller {", "td.pn {",
                           "td.h-n {", "td.h-w {", "td.f-1 {", "tr.row-h {", "tr.row-w {", "tr.row-a {",
                           "tr.row-b {", "</head>", "<div class=\"multicolpage\">"}) {
    const std::size_t found = html.find(rule, at);
    ASSERT_NE(found, std::string::npos) << rule;
    at = found;
  }
  EXPECT_TRUE(html.ends_with("</table>\r\n</div>\r\n\r\n</div>\r\n"));
}

TEST_F(LiveScoreTest, ControlPageHasTheSlideShowLineOnlyWithSeveralScreens) {
  // With one screen the control page has no control line and no delay input, only the single
  // SlideShow entry.
  const std::string one = turnova::controlPage({"LiveScore_1.html"}, 3);
  EXPECT_EQ(one.find("control-line\">"), std::string::npos);
  EXPECT_EQ(one.find("Skiftepause"), std::string::npos);
  EXPECT_NE(one.find("SlideShow[0] = \"LiveScore_1.html\" ;\r\n"), std::string::npos);

  // Two screens add the control line, the delay input and a second SlideShow entry, and the delay
  // 7 is written into the input.
  const std::string two = turnova::controlPage({"LiveScore_1.html", "LiveScore_2.html"}, 7);
  EXPECT_NE(two.find("   <div class=\"control-line\">\r\n"), std::string::npos);
  EXPECT_NE(two.find("</button> Skiftepause [Sec]:&nbsp;  <input id=\"ID_InputDelay\""), std::string::npos);
  EXPECT_NE(two.find("SlideShow[1] = \"LiveScore_2.html\" ;\r\n"), std::string::npos);
  EXPECT_NE(
      two.find("  CreatePuljeWindow() ;\r\n  SlideShowWin.top;\r\n  StopFlag = true ;\r\n"
               "  SetNextButtonCaption();\r\n  document.getElementById(\"ID_InputDelay\").value = 7;\r\n"),
      std::string::npos);
  EXPECT_NE(two.find("Bemærk: Dette vindue må minimeres"), std::string::npos);
  // Every line ends in CR LF.
  EXPECT_EQ(two.find("\n"), two.find("\r\n") + 1);
  EXPECT_EQ(std::count(two.begin(), two.end(), '\n'), std::count(two.begin(), two.end(), '\r'));
}

TEST_F(LiveScoreTest, StartWithoutPoolsOrFolderOpensNothing) {
  // Without pools, starting shows one message and does not create the folder.
  EXPECT_FALSE(live().Start(3));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Ingen puljer er dannet.");
  EXPECT_FALSE(std::filesystem::exists(app.config.liveScoreFolder));

  pools(StaevneFormat::Par, {2});
  // A file where the folder should be.
  folder.write("LiveScoreDir", "x");
  // A plain file with the folder's name makes creating the folder fail: an error is shown, the
  // live score does not run and nothing is opened.
  EXPECT_FALSE(live().Start(3));
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages[1].caption, "Fejl");
  EXPECT_NE(desktop.messages[1].text.find("kunne ikke oprettes"), std::string::npos);
  EXPECT_FALSE(live().running());
  EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(LiveScoreTest, BurstOfChangesGivesOneRewriteAndPauseStopsRewriting) {
  pools(StaevneFormat::Enkeltmand, {10, 10});
  ASSERT_TRUE(live().Start(3));
  // Starting asks for no timer.
  EXPECT_TRUE(desktop.timerDelays.empty());
  int typed = 0;
  for (int pool = 0; pool < 2; ++pool) {
    for (int a = 0; a < 10 && typed < 50; ++a) {
      for (int b = a + 1; b < 10 && typed < 50; ++b, ++typed) {
        // Pool 0 has ten entries and so 45 matches; the first 45 results go there and the last
        // five to pool 1, each a 20-3 win for the lower entry.
        match(pool, a, b, 20, 3);
        recompute(pool);
      }
    }
  }
  ASSERT_EQ(typed, 50);
  // All 50 changes ask for one timer with delay 200, and the page is not rewritten until it fires.
  EXPECT_EQ(desktop.timerDelays, std::vector<int>{200});
  EXPECT_EQ(rows(page())[0], "b|1|Klub1|0/9||");
  desktop.fireTimers();
  // After the timer fires, Klub1 leads with nine 20-3 wins: 9 times 17 gives 153, plus nine 20s.
  EXPECT_EQ(rows(page())[0], "w|1|Klub1|9/9|153|9");

  // A later change asks again.
  match(0, 0, 1, 20, 19);
  recompute(0);
  // A change after the timer has fired asks for a new one.
  EXPECT_EQ(desktop.timerDelays.size(), 2u);
  // Pause keeps the pending rewrite from writing, and later changes ask for no timer, so the page
  // keeps the old standings.
  live().Pause();
  desktop.fireTimers();
  EXPECT_EQ(rows(page())[0], "w|1|Klub1|9/9|153|9");
  match(0, 0, 1, 20, 5);
  recompute(0);
  EXPECT_EQ(desktop.timerDelays.size(), 2u);
}

TEST_F(LiveScoreTest, AScreenWhoseFileWentIsWrittenAgainWithTheNextRefresh) {
  pools(StaevneFormat::Par, {3, 3, 3});
  // Screen 1 shows pool 1 and screen 2 pools 2 and 3.
  app.settings.liveScoreScreenPicts = {0, 2};
  ASSERT_TRUE(live().Start(3));
  const std::string second = page(1);
  // The second screen's file is deleted, while the change below concerns only the first pool.
  std::filesystem::remove(app.config.liveScoreFolder / C_LiveScore::screenFileName(1));
  match(0, 0, 1, 20, 5);
  recompute(0);
  desktop.fireTimers();
  EXPECT_EQ(rows(page(0))[0], "w|1|Klub1|1/2|15|1");
  // The refresh writes the missing file anew with the same content as before.
  EXPECT_EQ(page(1), second);
}

TEST_F(LiveScoreTest, RefreshAfterClearingWritesNothing) {
  pools(StaevneFormat::Par, {3});
  ASSERT_TRUE(live().Start(3));
  const std::string before = page();
  match(0, 0, 1, 20, 5);
  recompute(0);
  // Clearing comes between the result and the timer, so the pending refresh finds nothing running
  // and leaves the page as it was.
  app.clearTournament();
  EXPECT_FALSE(live().running());
  EXPECT_EQ(app.settings.liveScoreScreenPicts, (std::array<int, 10>{}));
  desktop.fireTimers();
  EXPECT_EQ(page(), before);
}

TEST_F(LiveScoreTest, ScreenTableFollowsThePools) {
  struct Case {
    int poolsBefore;
    std::array<int, 10> table;
    int poolsAfter;
    std::array<int, 10> expected;
  };
  const Case cases[] = {
      {12, {4, 8, 11}, 8, {4, 7}},    // pools deleted: the last screen ends with the last pool
      {12, {4, 11}, 15, {4, 14}},     // pools inserted: they go on the last screen
      {12, {4, 8, 11}, 4, {3}},       // every boundary past the pools goes
      {12, {4, 4, 11}, 12, {4, 11}},  // no screen without a pool
      {1, {0}, 1, {0}},
  };
  // Entries are zero-based indexes of each screen's last pool, so after followPools the last entry
  // equals the pool count minus one, e.g. 15 pools end at 14.
  for (const Case& c : cases) {
    std::vector<int> sizes(static_cast<std::size_t>(c.poolsAfter), 3);
    pools(StaevneFormat::Par, sizes);
    app.settings.liveScoreScreenPicts = c.table;
    live().followPools();
    EXPECT_EQ(app.settings.liveScoreScreenPicts, c.expected) << c.poolsAfter;
  }
  // Writing the pages follows them too, panel or no panel.
  pools(StaevneFormat::Par, std::vector<int>(6, 2));
  // Start trims 9 to 5 for six pools, so screen 2 holds pools 4 to 6, three pools of two rows
  // each.
  app.settings.liveScoreScreenPicts = {2, 9};
  ASSERT_TRUE(live().Start(3));
  EXPECT_EQ(rows(page(1)).size(), 6u);
  EXPECT_EQ(live().screenLabel(1), cp("Skærmbillede 2: \"M1 Pulje 4\"  til  \"M1 Pulje 6\""));
}

TEST(LiveScoreFolder, IsNoHiddenFolder) {
  TempDir home;
  // The program folder does not exist, and the user folders sit under dot folders of a temporary
  // home, while both output folders are expected under Documents.
  ConfigLocation location;
  location.programFolder = home.path() / "missing-program-folder";
  location.userConfigFolder = home.path() / ".config" / "turnova";
  location.userDataFolder = home.path() / ".local" / "share" / "turnova";
  location.documentsFolder = home.path() / "Documents";
  Settings settings;
  C_Config config;
  config.Load(location, settings);
  // The printouts are opened in the browser as well.
  EXPECT_EQ(config.tempFolder, home.path() / "Documents" / "Turnova" / "TempDir");
  EXPECT_EQ(config.liveScoreFolder, home.path() / "Documents" / "Turnova" / "LiveScoreDir");
}

}  // namespace

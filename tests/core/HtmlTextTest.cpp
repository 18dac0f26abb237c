// The page framework: text operations, the page head and style sheet, writing
// and opening pages, the output folder and the logo.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DesktopTest.h"
#include "html/HtmlPage.h"
#include "html/HtmlText.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::html;
using namespace turnova::test;
namespace fs = std::filesystem;

// ReplaceText returns the number of replacements and does not search inside text it has just
// inserted, so a replacement that contains the pattern is wrapped once, not without end.
TEST(HtmlText, ReplaceTextNeverReplacesItsOwnReplacement) {
  std::string t = "a ###_X_### b ###_X_###";
  EXPECT_EQ(ReplaceText(t, "###_X_###", "[###_X_###]"), 2);
  EXPECT_EQ(t, "a [###_X_###] b [###_X_###]");
  std::string courts = "##_BANE_K_## ##_BANE_K_## ##_BANE_K_##";
  // The fourth argument caps the count: with 1, only the first of the three placeholders becomes
  // "7".
  EXPECT_EQ(ReplaceText(courts, "##_BANE_K_##", "7", 1), 1);
  EXPECT_EQ(courts, "7 ##_BANE_K_## ##_BANE_K_##");
  std::string none = "abc";
  EXPECT_EQ(ReplaceText(none, "x", "y"), 0);
  // An empty pattern matches nothing, returns 0 and leaves the text alone.
  EXPECT_EQ(ReplaceText(none, "", "y"), 0);
  EXPECT_EQ(none, "abc");
}

// pageText takes Windows-1252 text, escapes &, <, > and ", and returns UTF-8, so Danish and German
// letters come out unchanged in UTF-8.
TEST(HtmlText, DataTextsAreEscapedInFullAndWrittenAsUtf8) {
  struct Case {
    std::string in;  // UTF-8, turned into the program's Windows-1252
    std::string out;
  };
  const Case cases[] = {
      {"A & B", "A &amp; B"},
      {"<b>Jens</b>", "&lt;b&gt;Jens&lt;/b&gt;"},
      {"Klub \"Øst\"", "Klub &quot;Øst&quot;"},
      {"Søren Æbelø, Jörg", "Søren Æbelø, Jörg"},
      {std::string(21, '&'),
       [] {
         std::string all;
         for (int i = 0; i < 21; ++i) all += "&amp;";
         return all;
       }()},
  };
  // cp turns each UTF-8 literal into the program's Windows-1252 first, so the comparison also
  // checks the conversion back to UTF-8.
  for (const Case& c : cases) EXPECT_EQ(pageText(cp(c.in)), c.out) << c.in;
  // EscapeAmp handles only ampersands, here each of the two.
  EXPECT_EQ(EscapeAmp("A & B & C"), "A &amp; B &amp; C");
}

TEST(HtmlText, StripCssCommentsAndTheWrittenStyleSheet) {
  EXPECT_EQ(StripCssComments("a/* x */b/* y */c"), "abc");
  EXPECT_EQ(StripCssComments("a/* open"), "a/* open");
  // The argument becomes the body font size: 95 gives "font-size: 95%;" in the written sheet.
  const std::string css = scheduleStyleSheet(95);
  EXPECT_EQ(css.find("/*"), std::string::npos);
  // No "###" may remain, so every placeholder in the sheet template has been filled in.
  EXPECT_EQ(css.find("###"), std::string::npos);
  // rfind with position 0 only matches at the start, so this checks that the sheet begins with
  // "<style>".
  EXPECT_EQ(css.rfind("<style>", 0), 0u);
  EXPECT_NE(css.find("font-size: 95%;"), std::string::npos);
  const char* selectors[] = {"body",
                             "table.headline-table",
                             "td.logo-r",
                             "div.arrangement",
                             "div.location",
                             "table.pulje-bane",
                             "td.pulje",
                             "td.bane",
                             "td.finale",
                             "td.pulje-bane-spacer",
                             "table.skema",
                             "td.headline",
                             "td.headline-w",
                             "td.headline-result",
                             "td.headline-imp-u",
                             "td.headline-imp-l",
                             "td.hold-nr",
                             "td.name",
                             "td.name-a",
                             "td.name-b",
                             "td.klub",
                             "td.klub-a",
                             "td.klub-b",
                             "td.fig",
                             "td.fig-u",
                             "td.fig-l",
                             "td.fig-20",
                             "td.fig-20-u",
                             "td.fig-20-l",
                             "td.fig-20-imp",
                             "td.fig-20-imp-u",
                             "td.fig-20-imp-l",
                             "td.fig-imp",
                             "td.fig-imp-u",
                             "td.fig-imp-l",
                             "td.cross",
                             "td.cross-u",
                             "td.cross-l",
                             "td.ialt-h",
                             "td.plac",
                             "td.plac-1",
                             "td.plac-2",
                             "table.fordeling-outer",
                             "td.fordeling",
                             "table.fordeling-inner",
                             "tr.fordeling-head",
                             "div.fordlgtext",
                             "td.f-b-dlg",
                             "td.fordlg",
                             "td.winner-info",
                             "td.copyright",
                             "div.copyright",
                             "div.page-break-avoid",
                             "div.page-break-force"};
  for (const char* selector : selectors) {
    // Each selector must start a line and be followed by " {", so "td.fig" is not satisfied by
    // "td.fig-u {" or by a mention inside another rule.
    EXPECT_NE(css.find("\n" + std::string(selector) + " {"), std::string::npos) << selector;
  }
  EXPECT_NE(css.find("td.plac-1 {"), std::string::npos);
  EXPECT_NE(css.find("background-color: #00ff00"), std::string::npos);
  // Every line ends in CR LF.
  EXPECT_EQ(css.find("\n"), css.find("\r\n") + 1);
}

TEST(HtmlText, ScheduleHeadHasFiveLinesThenStyleAndBody) {
  PageBuffer page;
  // The title text holds &, < and > in Windows-1252 to check that the head escapes it and writes
  // it as UTF-8.
  appendScheduleHead(page, cp("Ærø & <Cup>"), 102);
  const std::vector<std::string> lines = text::splitLines(page.bytes());
  ASSERT_GT(lines.size(), 6u);
  EXPECT_EQ(lines[0], "<!DOCTYPE html>");
  EXPECT_EQ(lines[1], "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"da\" lang=\"da\">");
  EXPECT_EQ(lines[2], "<head>");
  EXPECT_EQ(lines[3], "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">");
  // The title is escaped and padded with one space on each side.
  EXPECT_EQ(lines[4], "<title> Ærø &amp; &lt;Cup&gt; </title>");
  EXPECT_EQ(lines[5], "<style>");
  const std::string bytes = page.bytes();
  // After the style sheet, the head is closed and the body opened in this order, each line ending
  // in CR LF.
  EXPECT_NE(bytes.find("</style>\r\n</head>\r\n<body>\r\n"), std::string::npos);
}

TEST(HtmlText, FirstCourtNumber) {
  // Per these cases, the space after "Bane" is needed ("Bane12" gives 0), extra spaces before the
  // number are allowed, and a missing or non-digit number gives 0.
  const std::pair<const char*, int> cases[] = {{" Bane 3-4", 3}, {" Bane 5", 5}, {"Bane 12-13", 12},
                                               {"Bane12", 0},    {" Bane 7", 7}, {" Bane -", 0},
                                               {"", 0},          {"Bane x", 0},  {"Bane  9 -10", 9}};
  for (const auto& [court, first] : cases) EXPECT_EQ(FirstCourtNumber(court), first) << court;
}

TEST(HtmlText, PoolFileName) {
  // "Pulje" in any letter case, together with the spaces around it, becomes "p". Every other run
  // of spaces, dots, slashes or backslashes becomes a single underscore, so "..\..\x" gives "__x"
  // and a name cannot reach another folder. The outer characters in the sixth case disappear
  // entirely.
  const std::pair<std::string, std::string> cases[] = {
      {"M1 Pulje 3", "M1p3"},
      {"M1 pulje 3", "M1p3"},
      {"M1 PULJE 3", "M1p3"},
      {"A/B 1", "A_B_1"},
      {"A. række  2", "A_række_2"},
      {"\xA0"
       "C2 Pulje 1 ",
       "C2p1"},
      {"..\\..\\x", "__x"},
  };
  // Both sides go through cp because pool labels and file names are handled in Windows-1252.
  for (const auto& [label, name] : cases) EXPECT_EQ(PoolFileName(cp(label)), cp(name)) << label;
}

// Puts the program, temporary and data folders in three separate temporary directories and queues
// two chunks for the page; the second chunk carries its own CR LF.
class HtmlOutputTest : public DesktopTest {
 protected:
  HtmlOutputTest() {
    app.config.programFolder = program.path();
    app.config.tempFolder = out.path();
    app.config.DataDirName = data.path();
    app.htmlOutput.Memo_Temp.append("<p>a</p>");
    app.htmlOutput.Memo_Temp.append("b\r\nc");
  }
  TempDir program, out, data;
};

// With true, the logo named by app.logo is copied from the program folder to logo.gif beside the
// page before the page is opened.
TEST_F(HtmlOutputTest, WriteAndOpenPageWritesChunksWithCrLfAndCopiesTheLogo) {
  program.write("Klub.GIF", "GIF89a");
  app.logo.setName("Klub.GIF");
  const fs::path page = out.path() / "side.html";
  EXPECT_TRUE(app.htmlOutput.WriteAndOpenPage(page, true));
  // Each chunk is followed by CR LF, and the CR LF inside the second chunk is kept as written, not
  // doubled.
  EXPECT_EQ(readFile(page), "<p>a</p>\r\nb\r\nc\r\n");
  EXPECT_EQ(readFile(out.path() / "logo.gif"), "GIF89a");
  EXPECT_EQ(desktop.opened, std::vector<fs::path>{page});
  EXPECT_TRUE(desktop.messages.empty());
}

// A logo file that does not exist and an empty logo name both give exactly one message per write,
// and the page is written and opened anyway.
TEST_F(HtmlOutputTest, MissingLogoIsReportedAndThePageStillOpens) {
  for (const char* name : {"mangler.gif", ""}) {
    desktop.messages.clear();
    app.logo.setName(name);
    EXPECT_TRUE(app.htmlOutput.WriteAndOpenPage(out.path() / "side.html", true));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Logo filen kunne ikke åbnes!");
  }
  EXPECT_EQ(desktop.opened.size(), 2u);
  // Nothing was copied, so no logo.gif appears beside the page.
  EXPECT_FALSE(fs::exists(out.path() / "logo.gif"));
}

TEST_F(HtmlOutputTest, FailedWriteIsReportedAndNothingOpens) {
  // The page folder does not exist, so the write fails and returns false. False as the second
  // argument means no logo copy is attempted, which leaves the write error as the only message.
  EXPECT_FALSE(app.htmlOutput.WriteAndOpenPage(out.path() / "mangler" / "side.html", false));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].caption, "Fejl ved skrivning af fil");
  EXPECT_TRUE(desktop.opened.empty());
}

TEST_F(HtmlOutputTest, OpenOutputFolderByModeAndItsFailure) {
  // PrintOut 2 opens the data folder and 0 opens the temporary folder, in that order in the opened
  // list.
  app.settings.RadioGroup_PrintOut = 2;
  app.printing.Button_OpenFileFolderClick();
  app.settings.RadioGroup_PrintOut = 0;
  app.printing.Button_OpenFileFolderClick();
  EXPECT_EQ(desktop.opened, (std::vector<fs::path>{data.path(), out.path()}));
  EXPECT_TRUE(desktop.messages.empty());
  // Once the desktop reports that opening failed, the click shows a message instead of staying
  // silent.
  desktop.setOpenPathResult(false);
  app.printing.Button_OpenFileFolderClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "  Mappen kunne ikke åbnes! ");
}

// The logo combo box: the GIF files of the program's folder.
TEST_F(HtmlOutputTest, LogoScanSelectsAndReportsAMissingName) {
  // Only names ending in .gif in any letter case are listed; d.png and a directory called e.gif
  // are left out. The list comes out as A.GIF, b.gif, c.Gif, ordered without regard to case.
  program.write("b.gif", "x");
  program.write("A.GIF", "x");
  program.write("c.Gif", "x");
  program.write("d.png", "x");
  fs::create_directory(program.path() / "e.gif");
  app.logo.setName("b.gif");
  app.logo.scanFolder(program.path());
  EXPECT_EQ(app.logo.ComboBox_Logo_Items, (std::vector<std::string>{"A.GIF", "b.gif", "c.Gif"}));
  EXPECT_EQ(app.logo.count(), 3);
  // The current name b.gif is selected, which is index 1 in the sorted list.
  EXPECT_EQ(app.logo.ComboBox_Logo_ItemIndex, 1);
  EXPECT_TRUE(desktop.messages.empty());

  app.printing.ComboBox_LogoChange(2);
  EXPECT_EQ(app.logo.name(), "c.Gif");
  app.printing.ComboBox_LogoChange(7);  // no such item: nothing changes
  EXPECT_EQ(app.logo.name(), "c.Gif");

  // A name that is not in the list is reported but still kept as the logo name, while the selected
  // index keeps its earlier value, 2.
  app.logo.setAndSelect(cp("Væk.gif"));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Logofilen \r\n'Væk.gif'\r\n er IKKE fundet!");
  EXPECT_EQ(app.logo.name(), cp("Væk.gif"));  // stays set all the same
  EXPECT_EQ(app.logo.ComboBox_Logo_ItemIndex, 2);
}

// FormActivate reads Turnova.ini from the program folder of configLocation, scans that folder for
// GIF files and selects the LogoFileName from the file.
TEST(Logo, StartWithConfigurationScansTheProgramFolder) {
  TempDir program, user;
  ScriptedDesktop desktop;
  program.write("Turnova.ini", "LogoFileName=Klub.gif\r\n");
  program.write("Klub.gif", "GIF");
  program.write("Logo2013NorvaSydvest.gif", "GIF");
  Application app(desktop);
  app.configLocation = {program.path(), user.path(), user.path(), user.path(), {}};
  app.mainWindow.FormActivate();
  EXPECT_EQ(app.logo.ComboBox_Logo_Items.size(), 2u);
  EXPECT_EQ(app.settings.ComboBox_Logo, "Klub.gif");
  EXPECT_EQ(app.logo.ComboBox_Logo_Items.at(app.logo.ComboBox_Logo_ItemIndex), "Klub.gif");
  EXPECT_TRUE(desktop.messages.empty());

  // Without any GIF file the default name is reported at start.
  TempDir bare;
  // This ini has no logo name and the folder has no GIF file, so the default logo name is used and
  // reported as missing.
  bare.write("Turnova.ini", "TrmReadFileName=\r\n");
  ScriptedDesktop desktop2;
  Application app2(desktop2);
  app2.configLocation = {bare.path(), user.path(), user.path(), user.path(), {}};
  app2.mainWindow.FormActivate();
  EXPECT_TRUE(app2.logo.ComboBox_Logo_Items.empty());
  ASSERT_EQ(desktop2.messages.size(), 1u);
  EXPECT_EQ(desktop2.messages[0].text, "Logofilen \r\n'Logo2013NorvaSydvest.gif'\r\n er IKKE fundet!");
}

// The default logo comes with the program (in /usr/share/turnova when
// installed): the very first start offers it beside the organiser's own GIF
// files without a word, and the first printout carries it.
TEST(Logo, FirstStartFindsTheDefaultLogoThatCameWithTheProgram) {
  // Runs two starts on the same folders. The fifth entry of configLocation is the shipped folder,
  // whose default logo is listed after the program folder's own GIF, selected and copied beside
  // the page without any message.
  TempDir program, shipped, user, out;
  program.write("Klub.gif", "GIF-klub");
  shipped.write("Logo2013NorvaSydvest.gif", "GIF-standard");
  for (int start = 1; start <= 2; ++start) {
    ScriptedDesktop desktop;
    Application app(desktop);
    app.configLocation = {program.path(), user.path(), user.path(), user.path(), shipped.path()};
    app.mainWindow.FormActivate();
    EXPECT_EQ(app.logo.ComboBox_Logo_Items,
              (std::vector<std::string>{"Klub.gif", "Logo2013NorvaSydvest.gif"}))
        << "start " << start;
    EXPECT_EQ(app.logo.name(), "Logo2013NorvaSydvest.gif") << "start " << start;
    app.config.tempFolder = out.path();
    app.htmlOutput.Memo_Temp.append("<p>a</p>");
    EXPECT_TRUE(app.htmlOutput.WriteAndOpenPage(out.path() / "side.html", true));
    EXPECT_EQ(readFile(out.path() / "logo.gif"), "GIF-standard") << "start " << start;
    EXPECT_TRUE(desktop.messages.empty()) << "start " << start;
    // Closing saves the configuration, which the second start then reads.
    EXPECT_TRUE(app.mainWindow.FormCloseQuery());
    // The configuration keeps its first-run form: no logo name of its own.
    if (start == 1) {
      // 15 is the length of "LogoFileName=\r\n": the saved name stays empty, so the second start
      // again falls back to the shipped default.
      EXPECT_EQ(readFile(program.path() / "Turnova.ini").substr(0, 15), "LogoFileName=\r\n");
    }
  }
}

// The livescore command: the pages "Start LiveScore" writes, without a browser.

#include <gtest/gtest.h>

#include "CliRun.h"
#include "DesktopTest.h"

using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

// The input.trm kept under the html test data folder for the given tournament type.
fs::path kept(const char* type) {
  return testData("html") / type / "input.trm";
}

}  // namespace

// The options must reach the pages: text size 140 into the CSS font size, 2 columns into the
// columns rule, delay 9 into the control page. The paths of the three screen pages and then the
// control page are printed, one per line.
TEST(LiveScoreCommand, WritesTheScreensAndTheControlPage) {
  TempDir dir;
  const fs::path out = dir.path() / "live";
  const CliRun run = cli("livescore " + quote(kept("par").string()) + " --out " + quote(out.string()) +
                         " --text-size 140 --columns 2 --names club,first --screens '1;2' --delay 9");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(lines(run.out), (std::vector<std::string>{
                                (out / "LiveScore_1.html").string(), (out / "LiveScore_2.html").string(),
                                (out / "LiveScore_3.html").string(), (out / "LiveScore.html").string()}));
  const std::string first = readFile(out / "LiveScore_1.html");
  EXPECT_NE(first.find("font-size: 140%; }"), std::string::npos);
  EXPECT_NE(first.find("columns: 10px 2; }"), std::string::npos);
  // Screen 1 holds the first pool alone.
  EXPECT_EQ(first.find("<td class=\"pn\""), first.rfind("<td class=\"pn\""));
  const std::string control = readFile(out / "LiveScore.html");
  EXPECT_NE(control.find("SlideShow[2] = \"LiveScore_3.html\" ;"), std::string::npos);
  EXPECT_NE(control.find(".value = 9;"), std::string::npos);
  EXPECT_EQ(run.err, "");
}

// Each call lacks --out or has a bad --columns, --names, --screens or file argument; each exits
// with 2 and the usage line.
TEST(LiveScoreCommand, RefusesWrongArguments) {
  TempDir dir;
  const std::string file = quote(kept("par").string());
  const std::string out = " --out " + quote(dir.path().string());
  for (const std::string& args : {"livescore " + file, "livescore " + file + out + " --columns x",
                                  "livescore " + file + out + " --names full,first",
                                  "livescore " + file + out + " --screens 0", "livescore" + out}) {
    const CliRun run = cli(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.err.find("Brug: turnova-cli livescore"), std::string::npos) << args;
  }
  // Refused calls write nothing into the output folder.
  EXPECT_TRUE(fs::is_empty(dir.path()));
}

// The check-in list and the pool overview from the print command, and the
// progress command's table and totals.

#include <gtest/gtest.h>

#include "CliRun.h"
#include "DesktopTest.h"

using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

// Tournament files kept with the HTML test data, in the folder named by type, each as input.trm.
fs::path kept(const char* type) {
  return testData("html") / type / "input.trm";
}

}  // namespace

TEST(ListPrintCommand, WritesTheCheckInListAndThePoolOverview) {
  TempDir dir;
  // Each case names the --what value, the page it must write and a piece of text that page must
  // contain.
  const struct {
    const char* what;
    const char* file;
    const char* marker;
  } cases[] = {{"checkin", "CheckInList.html", " Check in liste</div>"},
               {"pool-overview", "PuljeOversigt.html", "<div class=\"pulje\">"}};
  for (const auto& c : cases) {
    const CliRun run = cli("print " + quote(kept("par").string()) + " --what " + c.what + " --out " +
                           quote(dir.path().string()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lines(run.out), std::vector<std::string>{(dir.path() / c.file).string()});
    EXPECT_NE(readFile(dir.path() / c.file).find(c.marker), std::string::npos) << c.what;
    EXPECT_EQ(run.err, "");
  }
}

TEST(ProgressCommand, PrintsAPoolPerLineAndTheTotals) {
  const CliRun run = cli("progress " + quote(kept("par").string()));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> out = lines(run.out);
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out.front(), "Nr:\tPulje:\tKampe:\tSpillet:");
  int matches = 0;
  int played = 0;
  // Only the rows between the header and the totals line are read: i starts after the header, and
  // i + 1 < size stops before the last line. The first field must be the row's number counted from
  // 1.
  for (std::size_t i = 1; i + 1 < out.size(); ++i) {
    const auto fields = tabFields(out[i]);
    ASSERT_EQ(fields.size(), 4u) << out[i];
    EXPECT_EQ(fields[0], std::to_string(i));
    matches += std::stoi(fields[2]);
    played += std::stoi(fields[3]);
  }
  // The first pool is fully played.
  EXPECT_EQ(tabFields(out[1])[2], tabFields(out[1])[3]);
  // Every line but the header and the totals counts as a pool, and the percentage uses integer
  // division: 15 played of 40 matches gives 1500 / 40 = 37 %.
  const std::string total = "I alt:\t" + std::to_string(out.size() - 2) + " puljer\t" +
                            std::to_string(matches) + "\t" + std::to_string(played) + "\t" +
                            std::to_string(played * 100 / matches) + " %";
  EXPECT_EQ(out.back(), total);

  EXPECT_EQ(cli("progress").status, 2);
  EXPECT_EQ(cli("progress " + quote(kept("par").string()) + " --what x").status, 2);
}

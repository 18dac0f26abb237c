// The check-in list and the pool overview of each kept tournament, compared
// byte for byte with the pages kept beside it. TURNOVA_REGENERATE_HTML=1
// writes the kept pages anew.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "DesktopTest.h"
#include "TrmFixture.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

struct PageCase {
  const char* type;  // the folder under tests/data/html
  const char* page;  // "checkin" or "pool-overview"
  bool numbers;      // match numbers formed and shown on the check-in list
  const char* kept;  // the kept page in the folder
};

class ListPagesGolden : public DesktopTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ListPagesGolden, MatchesTheKeptPage) {
  const PageCase& c = GetParam();
  const fs::path folder = testData("html") / c.type;
  TempDir out;
  app.config.tempFolder = out.path();
  app.htmlOutput.openPages = false;
  ASSERT_TRUE(app.files.load(folder / "input.trm"));
  std::string page;
  if (std::string(c.page) == "checkin") {
    if (c.numbers) numberAllMatches(app);
    app.settings.CheckBox_KampSkemaNo = c.numbers;
    ASSERT_TRUE(app.printCheckIn.write());
    page = readFile(out.path() / "CheckInList.html");
  } else {
    ASSERT_TRUE(app.printPuljeOversigt.write());
    page = readFile(out.path() / "PuljeOversigt.html");
  }
  ASSERT_FALSE(page.empty());

  const fs::path expected = folder / c.kept;
  if (std::getenv("TURNOVA_REGENERATE_HTML") != nullptr) {
    std::ofstream(expected, std::ios::binary) << page;
    GTEST_SKIP() << "wrote " << expected;
  }
  EXPECT_EQ(page, readFile(expected)) << "differs from " << expected;
}

INSTANTIATE_TEST_SUITE_P(
    EveryLayout, ListPagesGolden,
    ::testing::Values(PageCase{"par", "checkin", false, "checkin.html"},
                      PageCase{"hold", "checkin", true, "checkin-numbers.html"},
                      PageCase{"par", "pool-overview", false, "pool-overview.html"},
                      PageCase{"enkeltmand", "pool-overview", false, "pool-overview.html"},
                      PageCase{"2klubber", "pool-overview", false, "pool-overview.html"},
                      PageCase{"hold", "pool-overview", false, "pool-overview.html"},
                      PageCase{"4mandsmix", "pool-overview", false, "pool-overview.html"}),
    [](const auto& info) {
      std::string name = std::string(info.param.type) + "_" + info.param.page;
      for (char& ch : name) {
        if (ch == '-') ch = '_';
      }
      return name;
    });

}  // namespace

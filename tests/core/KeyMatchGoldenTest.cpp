// The distribution keys, the match-number list and the personal match
// schedules of the kept tournaments, compared byte for byte with the pages
// kept beside them. TURNOVA_REGENERATE_HTML=1 writes the kept pages anew.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "DesktopTest.h"
#include "core/Application.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

enum class Printout { Keys, MatchList, AllSchedules, ActiveSchedule };

struct GoldenCase {
  const char* type;  // folder of tests/data/html
  Printout printout;
  const char* file;  // the page the printout writes, kept under the same name
};

std::string caseName(const ::testing::TestParamInfo<GoldenCase>& info) {
  const char* const printouts[] = {"keys", "match_list", "all_schedules", "active_schedule"};
  return std::string(printouts[static_cast<int>(info.param.printout)]) + "_" + info.param.type;
}

class KeyMatchGolden : public DesktopTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(KeyMatchGolden, PageMatchesTheKeptPage) {
  const GoldenCase& c = GetParam();
  const fs::path folder = testData("html") / c.type;
  TempDir out;
  app.config.tempFolder = out.path();
  app.htmlOutput.openPages = false;
  ASSERT_TRUE(app.files.load(folder / "input.trm"));
  if (c.printout != Printout::Keys) app.matchNumbers.Button_DanAlleKampNumreClick();
  switch (c.printout) {
    case Printout::Keys: ASSERT_TRUE(app.printFdlKey.write()); break;
    case Printout::MatchList: ASSERT_TRUE(app.printKampNr.write()); break;
    case Printout::AllSchedules:
      app.settings.CheckBox_SpillerKupon = true;
      ASSERT_TRUE(app.printKampSkema.write());
      break;
    case Printout::ActiveSchedule: ASSERT_TRUE(app.printKampSkema.write(1)); break;
  }
  const std::string page = readFile(out.path() / c.file);
  ASSERT_FALSE(page.empty());

  const fs::path expected = folder / c.file;
  if (std::getenv("TURNOVA_REGENERATE_HTML") != nullptr) {
    std::ofstream(expected, std::ios::binary) << page;
    GTEST_SKIP() << "wrote " << expected;
  }
  EXPECT_EQ(page, readFile(expected)) << "differs from " << expected;
}

// The key page differs by type only in how it counts a pool; the match pages
// name a side differently in "2 klubber" and print pairs in "Hold turnering".
INSTANTIATE_TEST_SUITE_P(
    PrintoutsAndTypes, KeyMatchGolden,
    ::testing::Values(GoldenCase{"par", Printout::Keys, "FordelingsKey.html"},
                      GoldenCase{"enkeltmand", Printout::Keys, "FordelingsKey.html"},
                      GoldenCase{"hold", Printout::Keys, "FordelingsKey.html"},
                      GoldenCase{"par", Printout::MatchList, "KampNummerListe.html"},
                      GoldenCase{"enkeltmand", Printout::MatchList, "KampNummerListe.html"},
                      GoldenCase{"2klubber", Printout::MatchList, "KampNummerListe.html"},
                      GoldenCase{"hold", Printout::MatchList, "KampNummerListe.html"},
                      GoldenCase{"par", Printout::AllSchedules, "KampAlleSkema.html"},
                      GoldenCase{"2klubber", Printout::ActiveSchedule, "KampAktivSkema.html"},
                      GoldenCase{"hold", Printout::ActiveSchedule, "KampAktivSkema.html"}),
    caseName);

}  // namespace

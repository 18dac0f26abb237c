// The first two pools of a tournament of every type, printed as "Udprint alle
// samlet" prints them, compared byte for byte with the page kept beside the
// tournament file. TURNOVA_REGENERATE_HTML=1 writes the kept pages anew.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "DesktopTest.h"
#include "core/Application.h"
#include "html/C_Print_Skema.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

class HtmlGolden : public DesktopTest, public ::testing::WithParamInterface<const char*> {};

// Each case folder holds the tournament (input.trm: a fully played pool first,
// then a pool with one or two results) and the expected page.
TEST_P(HtmlGolden, FirstTwoPoolsMatchTheKeptPage) {
  const fs::path folder = testData("html") / GetParam();
  TempDir out;
  app.config.tempFolder = out.path();
  app.htmlOutput.openPages = false;
  ASSERT_TRUE(app.files.load(folder / "input.trm"));
  // Page breaks as in mode 0; the logo copy is the logo tests' concern.
  ASSERT_TRUE(app.printSkema.write(0, 2, printFlagsOfMode(0) & ~printflag::kCopyLogo));
  const std::string page = readFile(out.path() / "TempFileAll.html");
  ASSERT_FALSE(page.empty());

  const fs::path expected = folder / "expected.html";
  if (std::getenv("TURNOVA_REGENERATE_HTML") != nullptr) {
    std::ofstream(expected, std::ios::binary) << page;
    GTEST_SKIP() << "wrote " << expected;
  }
  EXPECT_EQ(page, readFile(expected)) << "differs from " << expected;
}

INSTANTIATE_TEST_SUITE_P(EveryType, HtmlGolden,
                         ::testing::Values("par", "enkeltmand", "2klubber", "hold", "4mandsmix"),
                         [](const auto& info) { return std::string("type_") + info.param; });

}  // namespace

// The bounding of the two print settings that both a schedule printout and a
// save apply, written back into the fields as the numbers they became.

#include <gtest/gtest.h>

#include <string>

#include "html/PrintSettings.h"

using namespace turnova::html;

TEST(PrintSettings, BoundedAndWrittenBackAsNumbers) {
  struct Case {
    std::string size, limit;
    bool hold;
    std::string sizeAfter, limitAfter;
    int printSize, noHeaderLimit;
  };
  const Case cases[] = {
      {"200", "50", false, "120", "42", 120, 42},
      {"x", "50", true, "40", "21", 40, 21},
      {"abc", "abc", false, "40", "0", 40, 0},  // not a number counts as 0
      {"", "", false, "40", "0", 40, 0},
      {"39", "-3", false, "40", "-3", 40, -3},  // the limit has no lower bound
      {"40", "42", false, "40", "42", 40, 42},
      {"120", "43", false, "120", "42", 120, 42},
      {"121", "22", true, "120", "21", 120, 21},
      {"85", "10", true, "85", "10", 85, 10},
      {" 80", "+12", false, "80", "12", 80, 12},
      {" 80 ", "12\t", false, "80", "12", 80, 12},  // blanks around a number are no part of it
      {"8 0", "1 2", false, "40", "0", 40, 0},      // blanks inside one make it no number
  };
  for (Case c : cases) {
    const std::string label = "\"" + c.size + "\", \"" + c.limit + "\"";
    EXPECT_EQ(boundedPrintSize(c.size), c.printSize) << label;
    EXPECT_EQ(boundedNoHeaderLimit(c.limit, c.hold), c.noHeaderLimit) << label;
    const PrintSettings p = normalisePrintSettings(c.size, c.limit, c.hold);
    EXPECT_EQ(c.size, c.sizeAfter) << label;
    EXPECT_EQ(c.limit, c.limitAfter) << label;
    EXPECT_EQ(p.printSize, c.printSize) << label;
    EXPECT_EQ(p.noHeaderLimit, c.noHeaderLimit) << label;
  }
}

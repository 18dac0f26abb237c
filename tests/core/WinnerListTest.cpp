// The winner list: which pools and places it lists, and its page.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "DesktopTest.h"
#include "TrmFixture.h"
#include "html/C_Print_Skema.h"
#include "schedule/PoolResults.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

// Every match of the pool: the upper entry wins 20-9, so places follow the rows.
void playPool(C_Deltager& d, int first) {
  // Plays every pair j < k that isMatchCell marks as a match, giving the upper entry 20 and the
  // lower 9, then recomputes the pool so its totals follow.
  const StaevneFormat type = d.type();
  const int n = entryRowsOfPool(type, d.poolSize(first));
  for (int j = 0; j < n; ++j) {
    for (int k = j + 1; k < n; ++k) {
      if (!isMatchCell(type, k, j)) continue;
      d.setCell(participantRow(type, first, j), resultColumn(type, n, j, k), "20");
      d.setCell(participantRow(type, first, k), resultColumn(type, n, k, j), "9");
    }
  }
  recomputePool(d, first);
}

class WinnerListTest : public DesktopTest {
 protected:
  void build(StaevneFormat type) {
    buildExample(app, type);
    app.config.tempFolder = out.path();
  }
  // Collects the pool whose first row is first: in changes only on items that are not kind 3, so
  // the kind-3 place items stay with the heading item before them.
  std::vector<WinnerListItem> poolItems(int first, int levels, bool lastPlace) {
    std::vector<WinnerListItem> mine;
    bool in = false;
    for (const WinnerListItem& item : app.winnerList.workList(levels, false, lastPlace)) {
      if (item.kind != 3) in = item.row == first;
      if (in) mine.push_back(item);
    }
    return mine;
  }
  TempDir out;
};

}  // namespace

TEST(WinnerListLevels, OutOfRangeGivesTwoAndNoNumberTen) {
  // "0" and "51" fall back to 2, while "1" and "50" are kept; text that is not a number and the
  // empty text give 10.
  const std::pair<const char*, int> cases[] = {{"2", 2}, {"0", 2},  {"51", 2}, {"50", 50},
                                               {"1", 1}, {"x", 10}, {"", 10}};
  for (const auto& [text, levels] : cases) EXPECT_EQ(winnerListLevels(text), levels) << text;
}

TEST_F(WinnerListTest, PlacesLastPlaceAndUnplayedPools) {
  build(StaevneFormat::Enkeltmand);
  C_Deltager& d = app.deltager;
  const int first = 1;
  const int size = d.poolSize(first);
  ASSERT_GT(size, 3);
  // Places are then set in reverse, so row first gets place size and the last row gets place 1.
  playPool(d, first);
  // Places in reverse row order prove the sorting.
  for (int r = 0; r < size; ++r) d.setCell(first + r, dcol::kPlac, text::intToStr(size - r));
  const int last = first + size - 1;
  // With 2 levels the heading comes first, then place 1 (the last row) and place 2 (the row above
  // it); lastPlace adds the first row with place size.
  EXPECT_EQ(poolItems(first, 2, false),
            (std::vector<WinnerListItem>{{1, first, 0}, {3, last, 1}, {3, last - 1, 2}}));
  EXPECT_EQ(poolItems(first, 2, true),
            (std::vector<WinnerListItem>{{1, first, 0}, {3, last, 1}, {3, last - 1, 2}, {3, first, size}}));
  const auto all = poolItems(first, 50, false);
  // With 50 levels every place is listed: the heading plus size items.
  ASSERT_EQ(static_cast<int>(all.size()), size + 1);
  for (int p = 1; p <= size; ++p) EXPECT_EQ(all[p].place, p);

  // A pool not fully played: only its line.
  const int second = d.poolStartOfPoolNumber(1);
  // The pool that starts at pool number 1 has not been played, so only its kind-2 line appears.
  EXPECT_EQ(poolItems(second, 2, true), (std::vector<WinnerListItem>{{2, second, 0}}));
}

TEST_F(WinnerListTest, OnlyFinalsLeavesOutTheHeadingsWhenTheFirstPoolIsNoFinal) {
  build(StaevneFormat::Par);
  C_Deltager& d = app.deltager;
  const int pools = d.recountPools();
  app.settings.CheckBox_OnlyRaekkeFinale = true;
  int finals = 0;
  // Counts the final pools, so the list built with finals only should hold one item for each.
  for (int i = 0; i < pools; ++i) finals += isFinalPool(d, d.poolStartOfPoolNumber(i)) ? 1 : 0;
  ASSERT_FALSE(isFinalPool(d, 1));
  const auto list = app.winnerList.workList(2, true, false);
  EXPECT_EQ(static_cast<int>(list.size()), finals);
  app.printing.Button_WinnerListPrintClick();
  const std::string page = readFile(out.path() / "WinnerList.html");
  // The first pool is no final, so the headings it would carry, with "Points:", are left out.
  EXPECT_EQ(page.find("Points:"), std::string::npos);
  EXPECT_EQ(desktop.opened, std::vector<fs::path>{out.path() / "WinnerList.html"});
}

TEST_F(WinnerListTest, HoldPageSumsBothPairsTwenties) {
  build(StaevneFormat::Hold);
  C_Deltager& d = app.deltager;
  playPool(d, 1);
  d.setCell(1, Lc::Klub, cp("Ærø & Co"));
  app.printing.Button_WinnerListPrintClick();
  const std::string page = readFile(out.path() / "WinnerList.html");
  // rfind at position 0 checks that the page starts with the doctype.
  EXPECT_EQ(page.rfind("<!DOCTYPE html>\r\n", 0), 0u);
  EXPECT_NE(page.find("<title> Vinder liste </title>"), std::string::npos);
  EXPECT_NE(page.find("charset=utf-8"), std::string::npos);
  // The first pool carries the headings: 8 cells in all, 4 fillers.
  EXPECT_NE(
      page.find(
          "<td class=\"pulje\">&nbsp;</td><td class=\"pulje\">&nbsp;</td><td class=\"pulje\">&nbsp;</td>"
          "<td class=\"pulje\">&nbsp;</td><td class=\"pulje\">&nbsp;</td><td class=\"pulje-r\">20'ere:</td>"),
      std::string::npos);
  // The page shows the team's twenties as the sum of kR20 and kH20; kR20 must be above zero, so
  // the sum does not come from one column alone.
  const int twenties = d.number(1, dcol::kR20) + d.number(1, dcol::kH20);
  ASSERT_GT(d.number(1, dcol::kR20), 0);
  // The club name is written with & escaped as &amp;.
  EXPECT_NE(page.find("<tr class=\"Name-line\"><td class=\"plads\">1. plads:</td><td>Ærø &amp; Co</td>"),
            std::string::npos);
  EXPECT_NE(page.find("<td class=\"num\">" + text::intToStr(twenties) + "</td>"), std::string::npos);
  EXPECT_NE(page.find("(Puljen er ikke færdigspillet)"), std::string::npos);
}

TEST_F(WinnerListTest, NothingReadIn) {
  // With nothing loaded, printing only shows one message.
  app.printing.Button_WinnerListPrintClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Der er intet indlæst...");
}

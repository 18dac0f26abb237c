/*
 * Tests the participant table (C_Deltager) through a DesktopTest fixture. Each test either selects
 * a tournament type or fills rows with class ("Rk:") and pool ("Pu:") indexes through fill, which
 * runs renumber. It then calls table queries or operations and checks the cells, the counters and
 * the messages the fixture's desktop records. Cells are reached by raw grid column or by logical
 * column (Lc), which table().col maps differently for each type; text goes through cp on write and
 * utf8 on read. The tests expect queries to leave cells, counters and messages untouched, while
 * operations such as recountPools, markPoolChanged or assignPoolIds write to first rows of pools.
 */
#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "core/C_Deltager.h"
#include "core/TournamentProgress.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::test;

namespace {

// Fixture giving short access to the app's participant table and its grid. Row 0 is the header and
// entries start at row 1, so every helper that walks entries starts at row 1.
class ParticipantTable : public DesktopTest {
 protected:
  C_Deltager& table() { return app.deltager; }
  TextGrid& grid() { return app.deltager.StringGrid_Deltager; }
  std::string cell(int row, int col) { return utf8(grid().cell(row, col)); }
  // The Lc overload resolves the column through table().col for the type selected now, so the same
  // test line can read a different raw column under another type.
  std::string cell(int row, Lc logical) { return cell(row, table().col(logical)); }
  void set(int row, int col, const std::string& text) { grid().setCell(row, col, cp(text)); }
  void set(int row, Lc logical, const std::string& text) { set(row, table().col(logical), text); }

  // One row per {class index, pool index}, each with a player, a club and,
  // on the first row of a pool, a pool name; then renumbered.
  void fill(const std::vector<std::pair<int, int>>& keys) {
    grid().setRowCount(1);  // drops the rows of an earlier fill
    // One row per key plus the header row at index 0.
    grid().setRowCount(static_cast<int>(keys.size()) + 1);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const int row = static_cast<int>(i) + 1;
      set(row, dcol::kRk, std::to_string(keys[i].first));
      set(row, dcol::kPu, std::to_string(keys[i].second));
      set(row, Lc::SpillerA, "Spiller " + std::to_string(row));
      set(row, Lc::Klub, "Klub " + std::to_string(row));
    }
    // renumber must run before the loop below, because isPoolStart reads the compacted indexes it
    // writes; e.g. keys {{0,0},{0,0},{0,1}} name row 1 "Pulje 1" and row 3 "Pulje 3".
    table().renumber();
    for (int row = 1; row < grid().rowCount(); ++row) {
      if (table().isPoolStart(row)) set(row, Lc::Pulje, "Pulje " + std::to_string(row));
    }
  }
  // Values of one raw column for the data rows only, top to bottom, so expectations list one text
  // per entry.
  std::vector<std::string> column(int col) {
    std::vector<std::string> out;
    for (int row = 1; row < grid().rowCount(); ++row) out.push_back(cell(row, col));
    return out;
  }
  using Texts = std::vector<std::string>;
};

}  // namespace

// Selecting each tournament type rebuilds the grid's headers, leading widths and shown-column
// count. The fixed bookkeeping columns are checked after the loop.
TEST_F(ParticipantTable, HeaderAndShownColumnsFollowTheType) {
  struct Case {
    int type;
    Texts headers;  // columns 0 to 9
    std::vector<int> widths;
    int shown;
  };
  // Per type: headers of columns 0 to 9, widths of the leading columns and how many columns are
  // shown; types 1 and 4 share one layout.
  const Case cases[] = {
      {0,
       {" Tilm. Nr:", "Nr:", " Spiller-A:", " Spiller-B:", " Klub:", "Tilm.Række:", " Pulje:", " Bane:", "",
        ""},
       {45, 22, 130, 130, 80, 65, 70, 70},
       8},
      {1,
       {" Tilm. Nr:", "Nr:", " Spiller:", " Klub:", "Tilm.Række:", " Pulje:", " Bane:", "", "", ""},
       {45, 22, 260, 210, 65, 70, 70},
       7},
      {2,
       {" Tilm. Nr:", "Nr:", " Spiller-A:", " Klub-A:", " Spiller-B:", " Klub-B:", "Tilm.Række:", " Pulje:",
        " Bane:", ""},
       {45, 22, 130, 105, 130, 105, 65, 70, 70},
       9},
      {3,
       {" Tilm. Nr:", "Nr:", " Spiller-A:", " Spiller-B:", " Spiller-C:", " Spiller-D:", " Klub:",
        "Tilm.Række:", " Pulje:", " Bane:"},
       {45, 22, 130, 130, 130, 130, 105, 65, 70, 70},
       10},
      {4,
       {" Tilm. Nr:", "Nr:", " Spiller:", " Klub:", "Tilm.Række:", " Pulje:", " Bane:", "", "", ""},
       {45, 22, 260, 210, 65, 70, 70},
       7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Each selection leaves a header plus one empty row, 114 columns and 2 fixed columns, whatever
    // was there before.
    app.settingsController.RadioGroup_StaevneFormatClick(c.type);
    EXPECT_EQ(grid().rowCount(), 2);
    EXPECT_EQ(grid().colCount(), 114);
    EXPECT_EQ(grid().fixedCols(), 2);
    EXPECT_EQ(grid().shownColumns(), c.shown);
    for (int col = 0; col < 10; ++col) EXPECT_EQ(cell(0, col), c.headers[col]) << col;
    for (std::size_t col = 0; col < c.widths.size(); ++col) EXPECT_EQ(grid().colWidth(col), c.widths[col]);
    EXPECT_EQ(cell(0, 40), c.type == 3 ? "H20:" : "");  // the first pair's results are Hold's own
  }

  // Checked after the loop, so type 4 is selected here; these headers and the widths of columns 22
  // and 113 do not follow the type.
  const std::pair<int, std::string> fixed[] = {
      {11, "Idx:"}, {12, "Pulje print:"}, {13, "Md:"},   {18, "Pid:"},  {19, "Co:"},
      {24, "w0:"},  {27, "w3:"},          {31, "I20:"},  {34, "ImpF:"}, {36, "Sum:"},
      {37, "R20:"}, {44, "Plac:"},        {48, "SkNr:"}, {50, "K0:"},   {69, "K19:"},
      {71, "P0:"},  {112, "P41:"},        {113, "!"},    {22, ""}};
  for (const auto& [col, header] : fixed) EXPECT_EQ(cell(0, col), header) << col;
  EXPECT_EQ(grid().colWidth(22), 2);
  EXPECT_EQ(grid().colWidth(113), 15);

  // Debug shows all 114 columns; switching it off goes back to the 7 columns of type 4.
  app.settingsController.CheckBox_DebugClick(true);
  EXPECT_EQ(grid().shownColumns(), 114);
  app.settingsController.CheckBox_DebugClick(false);
  EXPECT_EQ(grid().shownColumns(), 7);
}

TEST_F(ParticipantTable, LogicalColumnsMapPerType) {
  // L0 to L10; 12 is the column no entry operation writes.
  const std::vector<int> maps[] = {
      {0, 1, 2, 4, 3, 12, 12, 12, 5, 6, 7},  {0, 1, 2, 3, 12, 12, 12, 12, 4, 5, 6},
      {0, 1, 2, 3, 4, 5, 12, 12, 6, 7, 8},   {0, 1, 2, 6, 3, 12, 4, 5, 7, 8, 9},
      {0, 1, 2, 3, 12, 12, 12, 12, 4, 5, 6},
  };
  // Each row of maps gives raw columns for L0 to L10 of one type; e.g. type 1 has one player and
  // one club, so its L4 to L7 all point at column 12.
  for (int type = 0; type < 5; ++type) {
    app.settingsController.RadioGroup_StaevneFormatClick(type);
    for (int logical = 0; logical < 11; ++logical) {
      EXPECT_EQ(table().col(logical), maps[type][logical]) << type << " L" << logical;
    }
  }
  EXPECT_TRUE(desktop.messages.empty());

  // col on an unknown logical column quietly returns 0, while checkedCol returns 0 too but reports
  // "Internal error 1010" with an empty caption.
  EXPECT_EQ(table().col(12), 0);
  EXPECT_TRUE(desktop.messages.empty());  // a query only
  EXPECT_EQ(table().checkedCol(12), 0);
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Internal error 1010");
  EXPECT_EQ(desktop.messages[0].caption, "");
}

// renumber replaces the raw indexes with compact ones and rewrites the derived cells of each row.
TEST_F(ParticipantTable, RenumberingRewritesIndexesSizesAndShades) {
  // Pools told apart by "Rk:" alone, with equal "Pu:", are two pools.
  fill({{5, 7}, {5, 7}, {5, 9}, {8, 9}, {8, 9}, {8, 2}});
  set(4, dcol::kCo, std::to_string(0x300 | 0x2));
  // A second renumber, after row 4's "Co:" was given extra bits, shows which of its bits survive.
  table().renumber();
  // Rk 5 and 8 become classes 0 and 1; within each class the pools are numbered from 0 in table
  // order.
  EXPECT_EQ(column(dcol::kRk), (Texts{"0", "0", "0", "1", "1", "1"}));
  EXPECT_EQ(column(dcol::kPu), (Texts{"0", "0", "1", "0", "0", "1"}));
  EXPECT_EQ(column(dcol::kSp), (Texts{"0", "1", "0", "0", "1", "0"}));
  // Column 1 holds the 1-based place in the pool with a leading space, while "Sp:" holds the
  // 0-based one.
  EXPECT_EQ(column(1), (Texts{" 1", " 2", " 1", " 1", " 2", " 1"}));
  EXPECT_EQ(column(dcol::kSiz), (Texts{"2", "2", "1", "2", "2", "1"}));
  EXPECT_EQ(column(dcol::kIdx), (Texts{"1", "2", "3", "4", "5", "6"}));
  // The shade is 1 shifted by the pool's number across the table (pools 0 to 3 give 1, 2, 4, 8);
  // on row 4 the 0x300 bits are kept and only the shade changes from 2 to 4.
  EXPECT_EQ(column(dcol::kCo), (Texts{"1", "1", "2", std::to_string(0x300 | 4), "4", "8"}));
}

TEST_F(ParticipantTable, RowAndPoolQueries) {
  // Pools: rows 1–3 and 4–5 in class 0, rows 6–7 in class 1; the row count is 8 with the header.
  fill({{0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 0}});
  set(1, Lc::Bane, " Bane 1");
  set(1, dcol::kPuljePrint, "M1 Pulje 1");
  set(2, dcol::kPlac, "2");

  EXPECT_FALSE(table().isPoolStart(0));
  const bool starts[] = {true, false, false, true, false, true, false};
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(table().isPoolStart(row), starts[row - 1]) << row;
  // Any row maps to the first row of its pool, and row 0 is treated as row 1.
  EXPECT_EQ(table().poolFirstRow(3), 1);
  EXPECT_EQ(table().poolFirstRow(5), 4);
  EXPECT_EQ(table().poolFirstRow(0), 1);
  EXPECT_EQ(table().poolFirstRowLineTolerant(4), 1);  // a place-0 row counts to the pool above
  EXPECT_EQ(table().poolFirstRowLineTolerant(5), 4);
  // One past the pool's last row; for the last pool that is the row count, 8.
  EXPECT_EQ(table().rowAfterPool(1), 4);
  EXPECT_EQ(table().rowAfterPool(6), 8);
  EXPECT_TRUE(table().isLastRowOfPool(3));
  EXPECT_FALSE(table().isLastRowOfPool(2));
  EXPECT_TRUE(table().isClassStart(6));
  EXPECT_TRUE(table().isClassStart(7));  // the last row
  EXPECT_FALSE(table().isClassStart(4));
  // Pool numbers run across the whole table from 0, so number 2 is the class-1 pool at row 6.
  EXPECT_EQ(table().poolStartOfPoolNumber(2), 6);
  EXPECT_EQ(table().poolStartOfPoolNumber(3), 8);  // none: the row count
  // A negative row gives size 0.
  EXPECT_EQ(table().poolSize(4), 2);
  EXPECT_EQ(table().poolSize(-1), 0);
  // fill named each pool from its first row, so pool 1 is "Pulje 4".
  EXPECT_EQ(utf8(table().poolNameOfPoolNumber(1)), "Pulje 4");
  // Court text and print label are read from the pool's first row, so rows 3 and 2 see what was
  // set on row 1.
  EXPECT_EQ(utf8(table().courtText(3)), " Bane 1");
  EXPECT_EQ(utf8(table().printLabel(2)), "M1 Pulje 1");
  EXPECT_EQ(utf8(table().club(5)), "Klub 5");
  // An empty "Plac:" cell reads as -1.
  EXPECT_EQ(table().placing(2), 2);
  EXPECT_EQ(table().placing(3), -1);
  // Three pools, counted across both classes.
  EXPECT_EQ(table().recountPools(), 3);
  EXPECT_EQ(cell(4, dcol::kPuljePrint), "Pulje 4");  // counting rewrites the print label
}

// Without fill, row 1 still counts as a pool start, so recounting finds one pool while counting no
// entries and no missing name fields.
TEST_F(ParticipantTable, AnEmptyTableIsOnePoolWithoutEntries) {
  EXPECT_TRUE(table().isPoolStart(1));
  EXPECT_EQ(table().recountPools(), 1);
  EXPECT_EQ(table().counters.entries, 0);
  EXPECT_EQ(table().countMissingNameFields(), 0);
}

// pools() walks Pool views in table order, each giving its rows, class position, number, flags, id
// and name.
TEST_F(ParticipantTable, PoolsAreWalkedInTableOrderWithTheirCellsAndFlags) {
  // Class 1 starts with the "Pu:" of the pool above it and still starts a
  // pool; its second pool is a return-match copy.
  fill({{0, 0},
        {0, 0},
        {0, 0},
        {0, 1},
        {0, 1},
        {1, 1},
        {1, 1},
        {1, 1},
        {1, 1},
        {1, 2},
        {1, 2},
        {1, 2},
        {1, 2}});
  set(6, dcol::kMd, std::to_string(md::kNoAutoCourts));
  set(10, dcol::kMd, std::to_string(md::kCopied | md::kChanged | md::kNewWithoutNumbers));
  set(10, dcol::kPid, "7");

  // Defaulted equality lets a whole list of pools be compared in one expectation.
  struct Seen {
    int first, end, size, classIndex, indexInClass, number, flags;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  for (const Pool& pool : table().pools()) {
    seen.push_back({pool.firstRow(), pool.endRow(), pool.size(), pool.classIndex(), pool.indexInClass(),
                    pool.number(), pool.flags().bits});
    // size and rowCount agree for every pool in the table.
    EXPECT_EQ(pool.rowCount(), pool.size());
  }
  // endRow is one past the last row; indexInClass restarts in each class while number keeps
  // counting; flags come from the pool's first-row "Md:" cell.
  EXPECT_EQ(seen, (std::vector<Seen>{{1, 4, 3, 0, 0, 0, 0},
                                     {4, 6, 2, 0, 1, 1, 0},
                                     {6, 10, 4, 1, 0, 2, md::kNoAutoCourts},
                                     {10, 14, 4, 1, 1, 3, 0x121}}));

  // pool(row) finds the pool that holds the row, here the one starting at row 6; no-auto-courts
  // alone already takes a pool out of court numbering.
  const PoolFlags noAuto = table().pool(8).flags();
  EXPECT_TRUE(noAuto.noAutoCourts() && noAuto.takesNoPartInCourtNumbering());
  EXPECT_FALSE(noAuto.copied() || noAuto.changed() || noAuto.awaitsNumbering());
  // A copied pool also takes no part in court numbering; its id and name are read from its first
  // row, 10.
  const Pool copy = table().pool(13);
  EXPECT_EQ(copy.firstRow(), 10);
  EXPECT_TRUE(copy.flags().copied() && copy.flags().changed() && copy.flags().awaitsNumbering());
  EXPECT_TRUE(copy.flags().takesNoPartInCourtNumbering());
  EXPECT_EQ(copy.id(), 7);
  EXPECT_EQ(utf8(copy.name()), "Pulje 10");

  // Rows outside the table: below 1 the first pool, past the end an empty pool.
  EXPECT_EQ(table().pool(0).firstRow(), 1);
  // Past the end the pool is empty and its number equals the pool count, 4.
  EXPECT_EQ(table().pool(14).rowCount(), 0);
  EXPECT_EQ(table().pool(14).number(), 4);

  // Only the header: no pools at all.
  grid().setRowCount(1);
  // With only the header there are no pools, unlike the one-row table above, which counts one.
  EXPECT_EQ(table().pools().begin(), table().pools().end());
  EXPECT_EQ(table().poolCount(), 0);
}

TEST_F(ParticipantTable, QueriesChangeNothingAndShowNothing) {
  fill({{0, 0}, {0, 0}, {0, 1}, {1, 0}});
  set(3, dcol::kMd, std::to_string(md::kCopied));
  // Sentinel counter values show whether a query writes counters.
  table().counters.pools = 99;
  table().counters.entries = 98;
  // Every cell of every row, header included, so any write by a query shows up.
  const auto snapshot = [&] {
    std::vector<std::string> cells;
    for (int row = 0; row < grid().rowCount(); ++row) {
      for (int col = 0; col < grid().colCount(); ++col) cells.push_back(grid().cell(row, col));
    }
    return cells;
  };
  const std::vector<std::string> before = snapshot();

  // -1, 12 and 200 are out of range and give 0; L11 gives 12, the "Pulje print:" column.
  for (const int logical : {-1, 11, 12, 200})
    EXPECT_EQ(table().col(logical), logical == 11 ? 12 : 0) << logical;
  // Pools at rows 1–2, 3 and 4.
  EXPECT_EQ(table().poolCount(), 3);
  EXPECT_FALSE(table().poolIdsValid());
  EXPECT_EQ(table().pool(4).number(), 2);

  EXPECT_EQ(snapshot(), before);  // "Pulje print:" is still empty
  EXPECT_EQ(table().counters.pools, 99);
  EXPECT_EQ(table().counters.entries, 98);
  EXPECT_TRUE(desktop.messages.empty());

  // The operation does what the queries leave alone.
  EXPECT_EQ(table().recountPools(), 3);
  EXPECT_EQ(cell(3, dcol::kPuljePrint), "Pulje 3");
  EXPECT_EQ(table().counters.pools, 3);
  // Pools count the copied pool at row 3, entries do not.
  EXPECT_EQ(table().counters.entries, 3);  // not the copy's entry
}

TEST_F(ParticipantTable, MarkingPoolsChangedSetsTheFlagsOnTheFirstRow) {
  fill({{0, 0}, {0, 0}, {0, 1}, {0, 1}});
  std::vector<int> heard;
  // Records the row of every PoolChanged notice while this subscription lives.
  Subscription<TournamentChange> listening(app.changes, [&](const TournamentChange& c) {
    if (c.kind == Change::PoolChanged) heard.push_back(c.row);
  });
  set(3, dcol::kMd, std::to_string(md::kCopied));

  // Row 2 lies in the pool starting at row 1, so its flags go to row 1's "Md:" cell as 3; the bits
  // already in row 3 are untouched.
  table().markPoolChanged(2);
  EXPECT_TRUE(table().unsavedChanges);
  EXPECT_EQ(column(dcol::kMd), (Texts{"3", "", std::to_string(md::kCopied), ""}));
  // Marking every pool ORs 3 into each first row and keeps kCopied on row 3; the notices are row 1
  // from the single mark, then rows 1 and 3.
  table().markAllPoolsChanged();
  EXPECT_EQ(column(dcol::kMd), (Texts{"3", "", std::to_string(md::kCopied | 3), ""}));
  EXPECT_EQ(heard, (std::vector<int>{1, 1, 3}));

  // clearFlags and testPoolFlags take a pool number, so pool 1 is the one starting at row 3;
  // clearing kChanged leaves kChanged2 set.
  table().clearFlags(1, md::kChanged);
  EXPECT_EQ(cell(3, dcol::kMd), std::to_string(md::kCopied | md::kChanged2));
  EXPECT_TRUE(table().testPoolFlags(1, md::kCopied));
  EXPECT_FALSE(table().testPoolFlags(2, md::kCopied));  // no such pool
  // isCopied and hasNoAutoCourts take a row and read its pool's first row, here row 3.
  EXPECT_TRUE(table().isCopied(4));
  EXPECT_FALSE(table().hasNoAutoCourts(4));

  // setNoAutoCourts takes a row too: row 2 sets the flag on row 1, and clearing it through row 1
  // gives back the plain 3.
  table().setNoAutoCourts(2, true);
  EXPECT_TRUE(table().hasNoAutoCourts(1));
  EXPECT_TRUE(table().takesNoPartInCourtNumbering(1));
  table().setNoAutoCourts(1, false);
  EXPECT_EQ(cell(1, dcol::kMd), "3");
}

TEST_F(ParticipantTable, PoolIdsAreHandedOutAboveTheLargest) {
  fill({{0, 0}, {0, 0}, {0, 1}, {1, 0}, {1, 0}});
  // With no ids assigned, smallestPoolId gives 30000.
  EXPECT_EQ(table().smallestPoolId(), 30000);
  // Ids go to first rows only, one per pool in table order.
  table().assignPoolIds();
  EXPECT_EQ(column(dcol::kPid), (Texts{"1", "", "2", "3", ""}));

  set(1, dcol::kPid, "");
  // A pool without an id gets one above the largest present (3), so 4 rather than the free 1.
  table().assignPoolIds();
  EXPECT_EQ(cell(1, dcol::kPid), "4");  // not the lowest free id
  EXPECT_EQ(table().smallestPoolId(), 2);

  EXPECT_TRUE(table().validatePoolIds());
  set(3, dcol::kPid, "0");
  // With the default match-number query an id of 0 passes without a message.
  EXPECT_TRUE(table().validatePoolIds());  // ids matter only to match numbers
  EXPECT_TRUE(desktop.messages.empty());
  // Once the query says match numbers exist, invalid ids make validation fail and show the error
  // dialog.
  table().setMatchNumbersQuery([on = true] { return on; });
  EXPECT_FALSE(table().validatePoolIds());
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text,
            "Alvorlig FEJL: PuljeId's er ugyldig;\r\n kampnumre kan måske ikke dannes");
  EXPECT_EQ(desktop.messages[0].caption, "Fejl i Pulje-Id");

  // After resetting, no pool has an id again.
  table().resetPoolIds();
  EXPECT_EQ(table().smallestPoolId(), 30000);
}

TEST_F(ParticipantTable, PoolChangeIsConfirmedWhenResultsOrMatchNumbersExist) {
  const std::string tail =
      "Klik på OK hvis du VIL udføre funktionen.\r\nKlik på Annullér hvis du intet vil udføre.\r\n";
  const std::string numbersHead =
      "Du er ved at udføre en funktion, som medfører at puljens kampnumre ændrer sig!\r\n";
  const std::string resultsHead =
      "Der er i puljen indtastet nogle resultater, og du er ved at udføre en funktion, som påvirker "
      "disse:\r\n";
  struct Case {
    bool matchNumbers;
    bool results;
    std::string expected;  // empty: no question
  };
  // Existing match numbers win over results: both flags give the match-number warning.
  const Case cases[] = {{false, false, ""},
                        {false, true, resultsHead + tail},
                        {true, false, numbersHead + tail},
                        {true, true, numbersHead + tail}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // A result in row 2's "P0:" cell puts results into the first pool, rows 1–2.
    fill({{0, 0}, {0, 0}, {0, 1}});
    set(2, dcol::kP0, c.results ? "20" : "");
    table().setMatchNumbersQuery([on = c.matchNumbers] { return on; });
    desktop.messages.clear();
    // Without results or match numbers, confirming asks nothing and returns true for any row.
    if (c.expected.empty()) {
      EXPECT_TRUE(table().confirmPoolChange(1));
      EXPECT_TRUE(desktop.messages.empty());
      EXPECT_TRUE(table().confirmPoolChange(3));
      continue;
    }
    // Answers are queued in call order: Ok for the first question, Cancel for the second; rows 1
    // and 2 both belong to the first pool, so both ask.
    desktop.answer(Answer::Ok);
    desktop.answer(Answer::Cancel);
    EXPECT_TRUE(table().confirmPoolChange(1));
    EXPECT_FALSE(table().confirmPoolChange(2));
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].text, c.expected);
    EXPECT_EQ(desktop.messages[0].caption, "Advarsel mod funktion! ");
    EXPECT_EQ(desktop.messages[0].buttons, Buttons::OkCancel);
  }
  // The results belong to the first pool only.
  table().setMatchNumbersQuery([on = false] { return on; });
  // Row 3 is in the second pool, which holds no results, so it is confirmed with no match numbers
  // reported.
  EXPECT_TRUE(table().confirmPoolChange(3));
}

TEST_F(ParticipantTable, PlayedMatchesAndCompletePools) {
  // A pool of 3: each entry's cell against itself stays empty.
  fill({{0, 0}, {0, 0}, {0, 0}});
  // playedMatchesOfPool takes the pool's first row, found here from row 2.
  EXPECT_EQ(playedMatchesOfPool(table(), table().poolFirstRow(2)), 0);
  EXPECT_FALSE(table().poolComplete(1));
  // Each pair fills both directions: row 1+a's cell for entry b, and row 1+b's cell for entry a.
  const std::pair<int, int> played[] = {{0, 1}, {0, 2}, {1, 2}};
  for (const auto& [a, b] : played) {
    set(1 + a, dcol::kP0 + b, "20");
    set(1 + b, dcol::kP0 + a, "7");
  }
  EXPECT_EQ(playedMatchesOfPool(table(), table().poolFirstRow(3)), 3);
  EXPECT_TRUE(table().poolComplete(2));
  set(3, dcol::kP0 + 1, "");
  EXPECT_FALSE(table().poolComplete(2));
  EXPECT_TRUE(table().poolHasResults(1));

  // "4 mands mix": a pool of 4 plays 3 matches, four cells each, in its first 3 cells.
  app.settings.RadioGroup_StaevneFormat = 4;
  fill({{0, 0}, {0, 0}, {0, 0}, {0, 0}});
  for (int row = 1; row <= 4; ++row) {
    for (int j = 0; j < 3; ++j) set(row, dcol::kP0 + j, "12");
  }
  // Under type 4 only the first 3 result cells of each of the 4 rows count, giving 3 matches and a
  // complete pool.
  EXPECT_EQ(playedMatchesOfPool(table(), table().poolFirstRow(1)), 3);
  EXPECT_TRUE(table().poolComplete(1));
}

// trimRow strips spaces and tabs from shown cells only; "Info" lies beyond the shown columns and
// keeps its spaces.
TEST_F(ParticipantTable, TrimRowTouchesOnlyShownCells) {
  fill({{0, 0}});
  set(1, Lc::SpillerA, "  Jens \t");
  set(1, dcol::kInfo, " info ");
  table().trimRow(1);
  EXPECT_EQ(cell(1, Lc::SpillerA), "Jens");
  EXPECT_EQ(cell(1, dcol::kInfo), " info ");
}

// A blank name on a pool's first row becomes "NoName" with a warning, and the call reports the
// change by returning true.
TEST_F(ParticipantTable, AnEmptiedPoolNameBecomesNoName) {
  fill({{0, 0}, {0, 0}});
  set(1, Lc::Pulje, " ");
  EXPECT_TRUE(table().poolNameEdited(1));
  EXPECT_EQ(cell(1, Lc::Pulje), "NoName");
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Du har slettet puljens navn! - er det meningen ??");
  EXPECT_EQ(desktop.messages[0].caption, "Intet puljenavn!");

  // Later calls change nothing and show nothing when a name already stands or when the row does
  // not start a pool.
  EXPECT_FALSE(table().poolNameEdited(1));  // a name stands
  EXPECT_FALSE(table().poolNameEdited(2));  // not the pool's first row
  EXPECT_EQ(cell(2, Lc::Pulje), "");
  EXPECT_EQ(desktop.messages.size(), 1u);
}

// fillWidthDefaults writes per-type defaults into columns 24 to 27 ("w0:" to "w3:") on each pool's
// first row.
TEST_F(ParticipantTable, WidthDefaultsLeaveAStoredWidthAlone) {
  struct Case {
    int type;
    Texts defaults;
  };
  const Case cases[] = {{0, {"160", "160", "90", ""}},
                        {1, {"240", "110", "", ""}},
                        {2, {"160", "90", "160", "90"}},
                        {3, {"160", "160", "90", ""}},
                        {4, {"240", "110", "", ""}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    app.settings.RadioGroup_StaevneFormat = c.type;
    // fill here follows a direct settings change rather than a click, so the grid keeps the
    // previous columns while the defaults follow the new type.
    fill({{0, 0}, {0, 0}});
    table().fillWidthDefaults();
    EXPECT_EQ((Texts{cell(1, 24), cell(1, 25), cell(1, 26), cell(1, 27)}), c.defaults);
    EXPECT_EQ(cell(2, 24), "");  // only the pool's first row
  }
  app.settings.RadioGroup_StaevneFormat = 0;
  fill({{0, 0}});
  set(1, 24, "50");
  set(1, 25, "501");
  set(1, 26, "49");
  set(1, 27, "500");
  // Stored values from 50 to 500 are kept; 49 and 501 are replaced by the type's defaults.
  table().fillWidthDefaults();
  EXPECT_EQ((Texts{cell(1, 24), cell(1, 25), cell(1, 26), cell(1, 27)}), (Texts{"50", "160", "90", "500"}));
}

TEST_F(ParticipantTable, CountersLeaveReturnMatchCopiesOut) {
  app.settings.RadioGroup_StaevneFormat = 3;  // Hold: four players per entry
  // Pools: rows 1–2 and the copied rows 3–4 in class 0, rows 5–7 in class 1.
  fill({{0, 0}, {0, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 0}, {1, 0}});
  set(3, dcol::kMd, std::to_string(md::kCopied));
  for (int row = 1; row <= 7; ++row) {
    set(row, Lc::SpillerB, "B");
    set(row, Lc::SpillerC, "C");
    set(row, Lc::SpillerD, "D");
  }
  set(2, Lc::Klub, "Klub 1");
  set(6, Lc::SpillerC, "");  // a team one short
  for (int col : {table().col(Lc::SpillerA), table().col(Lc::SpillerB), table().col(Lc::SpillerC),
                  table().col(Lc::SpillerD), table().col(Lc::Klub)}) {
    set(7, col, "");  // a blank place
  }

  // Entries leave out the copy's rows 3 and 4, so 5 of 7; clubs leave out the copy and the blanked
  // row 7.
  EXPECT_EQ(table().recountPools(), 3);
  EXPECT_EQ(table().counters.entries, 5);
  // Counted from row 6's blank SpillerC and row 7's blanked cells.
  EXPECT_EQ(table().countMissingNameFields(), 5);
  EXPECT_EQ(table().countClubs(), 3);  // Klub 1, Klub 5, Klub 6

  table().counters.missing = table().countMissingNameFields();
  table().counters.courts = 7;
  // refreshCounters shows players rather than entries (5 teams of 4 = 20) and takes the courts and
  // missing counts as they were set.
  table().refreshCounters();
  const ShownCounters& s = app.deltager.shownCounters;
  EXPECT_EQ(
      (Texts{s.Edit_AntalDeltagere, s.Edit_Puljer, s.Edit_Baner, s.Edit_Kampe, s.Edit_Klubber,
             s.Edit_Mangler}),
      (Texts{"20", "3", "7", "20", "3", "5"}));  // matches: 4+4 for the pools of 2, 12 for the pool of 3
  // Yellow while names are missing, Green with none missing, Window when all counters are zero.
  EXPECT_EQ(manglerShade(table().counters), ManglerShade::Yellow);
  table().counters.missing = 0;
  EXPECT_EQ(manglerShade(table().counters), ManglerShade::Green);
  table().counters = {};
  EXPECT_EQ(manglerShade(table().counters), ManglerShade::Window);
}

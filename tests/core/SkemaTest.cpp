/*
 * Tests the schedule page of the tournament program: how its grid is laid out for each format, how
 * Enter and the arrow keys move between result cells, and how typed results are checked and
 * written into the participant table. It also covers the standings and placements shown beside the
 * results, the input groups that need confirming, pools that are too large, and the optional
 * transfer and export columns. Each test builds pools in the table, opens the page, drives the
 * grid's event handlers and then compares grid texts with the table cells. The grid only shows the
 * table and never stores values of its own: the StaleGrid cases change the table behind a grid
 * that is no longer shown, then check that the table keeps what it holds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "SchedulePools.h"
#include "schedule/C_Skema.h"

using namespace turnova;
using namespace turnova::test;

namespace {

using Cell = std::pair<int, int>;  // (column, row)

// The fixture reads the grid by (column, row), while the grid itself is addressed by (row,
// column). Rows 0 and 1 are headers, and the entries start at row 2.
class Skema : public SchedulePools {
 protected:
  // The page reads the table only when it is shown, so the pools must exist before
  // TabSheet_SkemaShow runs.
  void show(StaevneFormat type, const std::vector<int>& sizes) {
    pools(type, sizes);
    app.schedule.TabSheet_SkemaShow();
  }
  // Most column positions in these tests are offsets from these two. s() is a spacer column. s()+1
  // holds the number of 20s, s()+2 the plus points, s()+4 a Hold pair's own total, s()+5 the
  // total, and s()+7 the placement.
  int f() { return skema().firstOpponentColumn(); }
  int s() { return skema().sumColumn(); }
  // The current cells that Enter walks through from the first result cell.
  std::vector<Cell> enterWalk() {
    std::vector<Cell> walk;
    // The first Enter moves from wherever the grid starts into the first result cell.
    app.schedule.StringGrid_SkemaKeyPress(GridKey::Enter);
    for (Cell cell = skema().currentCell();; cell = skema().currentCell()) {
      walk.push_back(cell);
      app.schedule.StringGrid_SkemaKeyPress(GridKey::Enter);
      // The loop ends only when Enter leaves the current cell where it was, which happens at the
      // last result cell.
      if (skema().currentCell() == cell) break;
    }
    return walk;
  }
  void typeKeys(const std::string& digits) {
    for (char c : digits) app.schedule.StringGrid_SkemaKeyPress(GridKey::Text, std::string(1, c));
  }
  // This swaps the order into the grid's (row, column) order.
  const std::string& at(int col, int row) { return skema().StringGrid_Skema.cell(row, col); }
};

}  // namespace

// One case per format, each with a single pool of the given size. Each case checks where the
// opponent columns start, the header texts, and which columns are hidden by a zero width.
TEST_F(Skema, LayoutFamilies) {
  const struct {
    StaevneFormat type;
    int size;
    int firstOpponent;
    int rows;
    std::vector<std::string> nameHeaders;
    int minusLabel;  // -1: no minus-points row
  } cases[] = {
      {StaevneFormat::Par, 3, 4, 6, {"Navn-A:", "Navn-B:", "Klub:"}, 2},
      {StaevneFormat::Enkeltmand, 3, 3, 6, {"Navn:", "Klub:"}, 1},
      {StaevneFormat::ToKlubber, 3, 5, 6, {"Navn-A:", "Klub-A:", "Navn-B:", "Klub-B:"}, 1},
      {StaevneFormat::Hold, 2, 4, 7, {"Navn-A:", "Navn-B:", "Klub:"}, 2},
      {StaevneFormat::FireMandsMix, 4, 3, 7, {"Navn:", "Klub:"}, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    show(c.type, {c.size});
    const TextGrid& g = skema().StringGrid_Skema;
    const int n = skema().entryRows();
    EXPECT_EQ(f(), c.firstOpponent);
    EXPECT_EQ(g.rowCount(), c.rows);
    // Opponents come first, then eight more columns: a spacer, five sums, a spacer and the
    // placement. For Par with 3 entries that gives 4 + 3 + 8 = 15.
    EXPECT_EQ(g.colCount(), c.firstOpponent + n + 8);
    EXPECT_EQ(g.fixedRows(), 2);
    for (std::size_t i = 0; i < c.nameHeaders.size(); ++i)
      EXPECT_EQ(at(static_cast<int>(i), 1), c.nameHeaders[i]);
    EXPECT_EQ(at(0, 0), "M1 Pulje 1");
    EXPECT_EQ(at(1, 0), " Bane 1");
    // The column just left of the opponents numbers the entries. Row 3 is entry 2, so it reads "
    // 2:".
    EXPECT_EQ(at(f() - 1, 1), "/");
    EXPECT_EQ(at(f() - 1, 3), " 2:");
    EXPECT_EQ(at(0, 2), "P1-1a");
    EXPECT_EQ(at(s() + 7, 1), " PLAC:");
    // Only Hold shows the per-pair total column; every other format gives it a width of 0.
    EXPECT_EQ(g.colWidth(s() + 4), c.type == StaevneFormat::Hold ? 42 : 0);
    if (c.minusLabel >= 0) {
      // The minus-points row comes straight after the n entry rows, at row n + 2.
      EXPECT_EQ(at(c.minusLabel, n + 2), "Minus points:");
    }
    // Mix has no entry-against-entry cells. Its opponent columns are matches, headed by the
    // pairings, and only three of the four are shown.
    if (c.type == StaevneFormat::FireMandsMix) {
      EXPECT_EQ(at(f() + 1, 0), "1&3");
      EXPECT_EQ(at(f() + 1, 1), "2&4");
      EXPECT_EQ(g.colWidth(f() + 3), 0);
      EXPECT_EQ(g.colWidth(s() + 2), 0);
      EXPECT_EQ(at(f(), 2), "");  // no own cells
    } else {
      EXPECT_EQ(at(f() + 1, 1), " 2:");
      // " XX" marks an own cell, where an entry meets itself. For entry 1 that is the first
      // opponent column.
      EXPECT_EQ(at(f(), 2), " XX");
    }
  }
  // A Hold team's second row: Spiller-C and -D, no club; the team's block is own.
  show(StaevneFormat::Hold, {2});
  // Entry 1 of a Hold team spans rows 2 and 3. The second row carries players c and d in the name
  // columns and leaves the club cell empty.
  EXPECT_EQ(at(0, 3), "P1-1c");
  EXPECT_EQ(at(1, 3), "P1-1d");
  EXPECT_EQ(at(2, 3), "");
  // The own block is 2x2, so (f()+1, 2) and (f(), 3) are also own. (f()+2, 3) is team 1's second
  // pair against team 2's first pair.
  EXPECT_EQ(at(f() + 1, 2), " XX");
  EXPECT_EQ(at(f(), 3), " XX");
  EXPECT_EQ(at(f() + 2, 3), "");
}

// An import flag of "1" turns on the transfer columns. The values are read from the first entry's
// row, and a width stored in kW0 + 1 sizes grid column 1.
TEST_F(Skema, TransferAndExportColumnsAndStoredWidths) {
  pools(StaevneFormat::Par, {3});
  table().setCell(first(0), dcol::kImpF, "1");
  table().setCell(first(0), dcol::kI20, "3");
  table().setCell(first(0), dcol::kIp, "abc");
  table().setCell(first(0) + 1, dcol::kEx, "Export");
  table().setCell(first(0), dcol::kW0 + 1, "200");
  app.settings.CheckBox_ExportNames = true;
  app.schedule.TabSheet_SkemaShow();
  const TextGrid& g = skema().StringGrid_Skema;
  // The count is 4 opponent-start + 3 entries + 8 fixed + 3 transfer (spacer and two values) + 1
  // export = 19.
  EXPECT_EQ(g.colCount(), 4 + 3 + 8 + 3 + 1);
  const int t = skema().transferColumn();
  EXPECT_EQ(t, 8);
  EXPECT_EQ(at(t, 0), "OVER-");
  EXPECT_EQ(utf8(at(t + 1, 0)), "FØRT");
  EXPECT_EQ(at(t, 2), "3");
  EXPECT_EQ(at(t + 1, 2), "0");  // not a number
  EXPECT_EQ(at(s() + 1, 0), " SUM:");
  EXPECT_EQ(at(skema().exportColumn(), 1), "Export");
  // The table's "Export" text on entry 2's row shows as "1" on grid row 3.
  EXPECT_EQ(at(skema().exportColumn(), 3), "1");
  EXPECT_EQ(at(skema().exportColumn(), 2), "");
  EXPECT_EQ(g.colWidth(1), 200);
  // Column 0 has no stored width and shows 160.
  EXPECT_EQ(g.colWidth(0), 160);

  // Hiding the page writes the current column widths back into the kW0… cells as text.
  skema().StringGrid_Skema.setColWidth(0, 123);
  app.schedule.TabSheet_SkemaHide();
  EXPECT_EQ(table().cell(first(0), dcol::kW0), "123");
  // Cells whose value the page did not change keep their text.
  EXPECT_EQ(table().cell(first(0), dcol::kEx), "");
  EXPECT_EQ(table().cell(first(0) + 1, dcol::kEx), "Export");
  EXPECT_EQ(table().cell(first(0), dcol::kIp), "abc");
  EXPECT_EQ(table().cell(first(0), dcol::kImpF), "1");
  // Showing and hiding without changing any value leaves the table unmarked.
  EXPECT_FALSE(table().unsavedChanges);

  // Export marks typed on the page are written through.
  app.schedule.TabSheet_SkemaShow();
  desktop.answer(Answer::Ok);  // to the export group
  ASSERT_TRUE(app.schedule.StringGrid_SkemaSelectCell(skema().exportColumn(), 2));
  app.schedule.StringGrid_SkemaSetEditText("1");
  // A typed "1" is stored as "export", and a cleared cell stores an empty text.
  EXPECT_EQ(table().cell(first(0), dcol::kEx), "export");
  app.schedule.StringGrid_SkemaSetEditText("");
  EXPECT_EQ(table().cell(first(0), dcol::kEx), "");
  EXPECT_TRUE(table().unsavedChanges);
}

// Enter moves row by row, left to right, and skips each own cell.
TEST_F(Skema, EnterWalksTheResultCellsOfEachLayout) {
  show(StaevneFormat::Par, {3});
  // Par with 3 entries, f() = 4: the own cells (4,2), (5,3) and (6,4) are missing from the walk.
  EXPECT_EQ(enterWalk(), (std::vector<Cell>{{5, 2}, {6, 2}, {4, 3}, {6, 3}, {4, 4}, {5, 4}}));
  // Hold: each team's own 2x2 block is stepped over.
  show(StaevneFormat::Hold, {2});
  EXPECT_EQ(enterWalk(), (std::vector<Cell>{{6, 2}, {7, 2}, {6, 3}, {7, 3}, {4, 4}, {5, 4}, {4, 5}, {5, 5}}));
  // Mix: the three match columns of all four players.
  show(StaevneFormat::FireMandsMix, {4});
  // Mix with 4 players has match columns 3, 4 and 5 on rows 2 to 5, giving 4 × 3 = 12 cells.
  // walk[3] opens the second row.
  const std::vector<Cell> walk = enterWalk();
  ASSERT_EQ(walk.size(), 12u);
  EXPECT_EQ(walk.front(), Cell(3, 2));
  EXPECT_EQ(walk[3], Cell(3, 3));
  EXPECT_EQ(walk.back(), Cell(5, 5));
  EXPECT_TRUE(desktop.messages.empty());
}

// Entry 2 scores 16 against entry 1 and entry 1 scores 12 against entry 2. No side has 20, so the
// pair is refused on Enter.
TEST_F(Skema, EnterStaysOnAMatchThatCannotStand) {
  show(StaevneFormat::Par, {3});
  typeResult(1, 0, "16");
  typeResult(0, 1, "12");
  EXPECT_TRUE(app.schedule.StringGrid_SkemaKeyDown(GridKey::Enter));  // still editable
  // (5,2) is entry 1 against entry 2, the cell typed last.
  EXPECT_EQ(skema().currentCell(), Cell(5, 2));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, " Kampen har INGEN 20'ere som resultat");
  // Leaving the cell reports it again, and the selection still moves.
  EXPECT_TRUE(app.schedule.StringGrid_SkemaSelectCell(6, 2));
  EXPECT_EQ(desktop.messages.size(), 2u);
}

TEST_F(Skema, TypedResultsAreWrittenThroughAndOwnCellsNeverStored) {
  show(StaevneFormat::Par, {3});
  // The own cell cannot be selected or typed into.
  EXPECT_FALSE(app.schedule.StringGrid_SkemaSelectCell(f(), 2));
  typeResult(0, 1, "20");
  // stored(pool, entry, opponent) reads the table. Each typed cell is written through straight
  // away, without waiting for the page to close.
  EXPECT_EQ(stored(0, 0, 1), "20");
  EXPECT_TRUE(table().unsavedChanges);
  EXPECT_EQ(table().flags(first(0)) & md::kChanged, md::kChanged);
  // Standings follow at once; placements wait for the whole pool.
  EXPECT_EQ(at(s() + 1, 2), "1");
  // Entry 1 has one 20 and 20 plus. Its total is 20 because entry 2 has typed nothing yet, so
  // entry 1 has conceded 0.
  EXPECT_EQ(at(s() + 2, 2), "20");
  EXPECT_EQ(at(s() + 5, 2), "20");
  EXPECT_EQ(at(f() + 1, 5), "20");  // entry 2 conceded 20: the minus-points row
  EXPECT_EQ(at(s() + 7, 2), "");
  // The grid still hides the placement, but the table already holds it.
  EXPECT_EQ(table().cell(first(0), dcol::kPlac), "1");

  typeResult(0, 1, "X");
  EXPECT_EQ(at(f() + 1, 2), "X");
  // "X" is shown as typed but stores nothing, because it is not a number.
  EXPECT_EQ(stored(0, 0, 1), "");
  typeResult(0, 2, " XX");
  EXPECT_EQ(stored(0, 0, 2), "");

  // A value left in a table's own cell is shown as " XX" and never written back.
  store(0, 1, 1, "7");
  app.schedule.TabSheet_SkemaShow();
  EXPECT_EQ(result(1, 1), " XX");
  app.schedule.TabSheet_SkemaHide();
  EXPECT_EQ(stored(0, 1, 1), "");
}

TEST_F(Skema, TypingKeysEditsTheCell) {
  show(StaevneFormat::Par, {3});
  app.schedule.StringGrid_SkemaKeyPress(GridKey::Enter);  // into the first result cell
  typeKeys("12");
  EXPECT_EQ(stored(0, 0, 1), "12");
  app.schedule.StringGrid_SkemaKeyPress(GridKey::Backspace);
  EXPECT_EQ(stored(0, 0, 1), "1");
  app.schedule.StringGrid_SkemaKeyPress(GridKey::Delete);
  EXPECT_EQ(stored(0, 0, 1), "");
  typeKeys("16");
  app.schedule.StringGrid_SkemaKeyPress(GridKey::Down);  // (5,3) is own: on to (5,4)
  EXPECT_EQ(skema().currentCell(), Cell(5, 4));
  typeKeys("20");  // a new cell starts empty
  // stored(0, 2, 1) is entry 3 against entry 2, which is cell (5,4). The 16 typed before the move
  // stays in entry 1's cell.
  EXPECT_EQ(stored(0, 2, 1), "20");
  EXPECT_EQ(stored(0, 0, 1), "16");
}

// Five of the six results are typed, and the cell from entry 3 against entry 2 is missing.
TEST_F(Skema, PlacementsAppearWhenThePoolIsCompleteUnlessVis) {
  show(StaevneFormat::Par, {3});
  typeResult(0, 1, "20");
  typeResult(1, 0, "12");
  typeResult(0, 2, "20");
  typeResult(2, 0, "4");
  typeResult(1, 2, "20");
  // A click recomputes, but with the pool incomplete the placement cells stay empty.
  app.schedule.StringGrid_SkemaClick();
  EXPECT_EQ(at(s() + 7, 2), "");
  // Ticking the result-column box shows the placements anyway. Entry 1 has two 20s and entry 2 has
  // one.
  app.schedule.CheckBox_ShowResultColumnClick(true);
  EXPECT_EQ(at(s() + 7, 2), "1");
  EXPECT_EQ(at(s() + 7, 3), "2");
  app.schedule.CheckBox_ShowResultColumnClick(false);
  EXPECT_EQ(at(s() + 7, 3), "");
  // The sixth result completes the pool, and Enter then shows all three places without the box.
  typeResult(2, 1, "9");
  app.schedule.StringGrid_SkemaKeyDown(GridKey::Enter);
  EXPECT_EQ(at(s() + 7, 2), "1");
  EXPECT_EQ(at(s() + 7, 3), "2");
  EXPECT_EQ(at(s() + 7, 4), "3");
  EXPECT_TRUE(skema().placementsShown());
}

TEST_F(Skema, MixEntryFillsTheWholeMatch) {
  show(StaevneFormat::FireMandsMix, {4});
  // Player 1 scores 12 in "1&2"-"3&4": player 2 the same, players 3 and 4 get 20.
  typeResult(0, 0, "12");
  EXPECT_EQ(result(1, 0), "12");
  EXPECT_EQ(result(2, 0), "20");
  EXPECT_EQ(result(3, 0), "20");
  EXPECT_EQ(stored(0, 3, 0), "20");
  EXPECT_TRUE(desktop.messages.empty());
  // A 20 fills only the partner; a cell already filled is left alone.
  typeResult(2, 1, "20");  // "1&3"-"2&4": player 3's partner is 1
  EXPECT_EQ(result(0, 1), "20");
  EXPECT_EQ(result(1, 1), "");
  typeResult(1, 1, "16");
  EXPECT_EQ(result(3, 1), "16");
  EXPECT_EQ(result(0, 1), "20");
  // A value that cannot be is reported against the opponent's cell.
  typeResult(1, 2, "5");
  EXPECT_EQ(result(2, 2), "5");
  EXPECT_EQ(result(0, 2), "20");
  EXPECT_EQ(result(3, 2), "20");
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, " Pointsværdi kan ikke forekomme");
  // Only plus points and no tie-break: players 3 and 4 (two 20s, 56) share first place.
  typeResult(1, 2, "16");
  app.schedule.StringGrid_SkemaKeyDown(GridKey::Enter);
  // Player 1 totals 12 + 20 + 20 = 52 and player 2 totals 12 + 16 + 16 = 44. Players 3 and 4 each
  // total 20 + 20 + 16 = 56.
  EXPECT_EQ(at(s() + 5, 2), "52");
  const std::vector<std::string> placesShown = {at(s() + 7, 2), at(s() + 7, 3), at(s() + 7, 4),
                                                at(s() + 7, 5)};
  // The tie at 56 is not broken, so the next player after them is placed 3.
  EXPECT_EQ(placesShown, (std::vector<std::string>{"3", "4", "1", "1"}));
  EXPECT_EQ(table().cell(first(0) + 3, dcol::kPlac), "1");
}

// With transfer columns shown, the result cells and the transfer cells are separate input groups.
// Moving into the other group asks first.
TEST_F(Skema, InputGroupsAskBeforeSwitching) {
  pools(StaevneFormat::Par, {3});
  table().setCell(first(0), dcol::kImpF, "1");
  app.schedule.TabSheet_SkemaShow();
  const int t = skema().transferColumn();
  desktop.answer(Answer::Cancel);
  // The Cancel answer refuses the selection, and the group stays on results.
  EXPECT_FALSE(app.schedule.StringGrid_SkemaSelectCell(t, 2));
  EXPECT_EQ(skema().inputGroup(), InputGroup::Results);
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].caption, "Indtastningsadvarsel.");
  EXPECT_EQ(
      desktop.messages[0].text,
      " Du er ved at skifte til at indtaste i en anden indtastningsgruppe!! \n\r Klik på OK du vil indtaste "
      "her.\n\r");
  desktop.answer(Answer::Ok);
  EXPECT_TRUE(app.schedule.StringGrid_SkemaSelectCell(t, 2));
  EXPECT_EQ(skema().inputGroup(), InputGroup::Transfer);
  EXPECT_TRUE(app.schedule.StringGrid_SkemaSelectCell(t + 1, 3));  // same group: no question
  app.schedule.StringGrid_SkemaSetEditText("37");
  // The typed transfer points land in kIp on entry 2's table row.
  EXPECT_EQ(table().cell(first(0) + 1, dcol::kIp), "37");
  EXPECT_EQ(desktop.messages.size(), 2u);
  // Cells outside the groups cannot be selected.
  EXPECT_FALSE(app.schedule.StringGrid_SkemaSelectCell(0, 2));
  EXPECT_FALSE(app.schedule.StringGrid_SkemaSelectCell(s() + 1, 2));
}

// Both results are stored before the page opens, so the pool starts complete and in no group. Its
// placements are already visible.
TEST_F(Skema, ACompletePoolAsksBeforeTheFirstResultIsTouched) {
  pools(StaevneFormat::Par, {2});
  match(0, 0, 1, 20, 12);
  app.schedule.TabSheet_SkemaShow();
  EXPECT_EQ(skema().inputGroup(), InputGroup::None);
  EXPECT_EQ(at(s() + 7, 2), "1");
  desktop.answer(Answer::Ok);
  EXPECT_TRUE(app.schedule.StringGrid_SkemaSelectCell(f() + 1, 2));
  // The mirror is the opposite cell of the same match: entry 2 against entry 1.
  EXPECT_EQ(skema().mirrorCell(), Cell(f(), 3));
  EXPECT_EQ(skema().currentMatch(), std::make_optional(std::make_pair(0, 1)));
}

// Three entries in a ring each have one 20 and equal totals, which gives a full tie.
TEST_F(Skema, TieWarningOnACompletePoolUntilNej) {
  pools(StaevneFormat::Par, {3});
  match(0, 0, 1, 20, 12);
  match(0, 1, 2, 20, 12);
  match(0, 2, 0, 20, 12);
  // The queued No answers the first tie warning, which silences it for the rest of the run. The
  // later click and pool change bring no second message.
  desktop.answer(Answer::No);
  app.schedule.TabSheet_SkemaShow();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].caption, "Spillere står HELT lige");
  app.schedule.StringGrid_SkemaClick();
  app.schedule.Button_NextPuljeClick();
  EXPECT_EQ(desktop.messages.size(), 1u);
}

// Mix allows at most 4 players, and pool 2 has 5. Stepping to it is refused.
TEST_F(Skema, OversizePools) {
  pools(StaevneFormat::FireMandsMix, {4, 5});
  app.schedule.TabSheet_SkemaShow();
  app.schedule.Button_NextPuljeClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].caption, "Fejl: Puljen er for stor");
  EXPECT_EQ(desktop.messages[0].text,
            "Pulje \"M1 Pulje 2\" er for stor; der må KUN være 4 spillere!\r\n (Se deltagerliste; skema "
            "ignoreres!)");
  // The page stays on the first pool.
  EXPECT_EQ(skema().poolIndex(), 0);
  EXPECT_EQ(at(0, 0), "M1 Pulje 1");

  const std::string head =
      "    ********** FEJL ************\r\n\r\n   Puljen er for stor!\r\n\r\n Der må max være ";
  // Enkeltmand with 42 entries reports that 41 is the limit, but the grid still gets 42 entry
  // rows.
  show(StaevneFormat::Enkeltmand, {42});
  ASSERT_EQ(desktop.informations.size(), 1u);
  EXPECT_EQ(desktop.informations[0].caption, "Der er fundet FEJL");
  EXPECT_EQ(desktop.informations[0].text, head + "41 spillere (par) i en pulje!");
  EXPECT_EQ(skema().entryRows(), 42);
  // A Hold team keeps its two pairs in the 42 result columns: 10 teams at most.
  show(StaevneFormat::Hold, {11});
  ASSERT_EQ(desktop.informations.size(), 2u);
  EXPECT_EQ(desktop.informations[1].text, head + "10 HOLD (á 2 par) i en pulje!");
  // Eleven teams would need 22 rows, but the grid gets 20.
  EXPECT_EQ(skema().entryRows(), 20);
  show(StaevneFormat::Hold, {10});
  EXPECT_EQ(desktop.informations.size(), 2u);
}

// Pool of 2 with one match played: entry 1 won 20-12.
TEST_F(Skema, ImportSwitchKeepsTypedTransferValues) {
  show(StaevneFormat::Par, {2});
  typeResult(0, 1, "20");
  typeResult(1, 0, "12");
  app.schedule.CheckBox_ImportResultClick(true);
  EXPECT_TRUE(skema().transferOn());
  EXPECT_FALSE(app.skema.autoTransferEnabled());  // not a return-match copy
  EXPECT_EQ(table().cell(first(0), dcol::kImpF), "1");
  desktop.answer(Answer::Ok);  // the complete pool starts in no group
  ASSERT_TRUE(app.schedule.StringGrid_SkemaSelectCell(skema().transferColumn(), 3));
  app.schedule.StringGrid_SkemaSetEditText("2");
  // Entry 2's two transferred 20s now count as its 20s.
  EXPECT_EQ(at(s() + 1, 3), "2");
  EXPECT_EQ(at(s() + 7, 3), "1");  // two transferred 20s beat one won match
  app.schedule.CheckBox_ImportResultClick(false);
  // Switching off removes the transfer columns but keeps the typed value in the table. The
  // placement is recomputed without it, so entry 2 is second again.
  EXPECT_EQ(skema().transferColumn(), -1);
  EXPECT_EQ(table().cell(first(0) + 1, dcol::kI20), "2");
  EXPECT_EQ(table().cell(first(0) + 1, dcol::kPlac), "2");
  app.schedule.CheckBox_ImportResultClick(true);
  EXPECT_EQ(at(skema().transferColumn(), 3), "2");
}

// Pool 2 is flagged as a copy of pool 1. In pool 1, entry 1 lost 12-20.
TEST_F(Skema, AutoTransferForAReturnMatchCopy) {
  pools(StaevneFormat::Par, {2, 2});
  table().setCell(first(1), dcol::kMd, std::to_string(md::kCopied));
  match(0, 0, 1, 12, 20);
  app.schedule.TabSheet_SkemaShow();
  app.schedule.TabControl_SkemaChange(1);
  app.schedule.CheckBox_ImportResultClick(true);
  EXPECT_TRUE(app.skema.autoTransferEnabled());
  EXPECT_FALSE(app.skema.CheckBox_AutoTransfer_Result);
  app.schedule.CheckBox_AutoTransfer_ResultClick(true);
  // Checking automatic transfer raises the import flag from "1" to "3".
  EXPECT_EQ(table().cell(first(1), dcol::kImpF), "3");
  EXPECT_EQ(at(skema().transferColumn(), 3), "1");
  // Entry 2 brings one 20 and 20 − 12 = 8 from pool 1, and entry 1 brings −8.
  EXPECT_EQ(at(skema().transferColumn() + 1, 3), "8");
  EXPECT_EQ(at(skema().transferColumn() + 1, 2), "-8");
}

// The second pool gets its own pool name and winner text.
TEST_F(Skema, StepsTabsAndWinnerText) {
  pools(StaevneFormat::Par, {2, 2});
  table().setCell(first(1), Lc::Pulje, "Finale pulje 2");
  table().setCell(first(1), dcol::kInfo, "Vinder: P2-1");
  app.schedule.TabSheet_SkemaShow();
  EXPECT_EQ(app.skema.TabControl_Skema_Tabs, (std::vector<std::string>{"M1p1", "Finalep2"}));
  // Previous on the first pool stays on it.
  app.schedule.Button_PrevPuljeClick();
  EXPECT_EQ(skema().poolIndex(), 0);
  EXPECT_EQ(app.skema.Edit_WinnerInfo, "");
  app.schedule.Button_NextPuljeClick();
  EXPECT_EQ(skema().poolIndex(), 1);
  EXPECT_EQ(app.skema.Edit_WinnerInfo, "Vinder: P2-1");
  // The edited winner text is written to kInfo when leaving, even though Next on the last pool
  // stays where it is.
  app.schedule.Edit_WinnerInfoChange("Vinder: P2-2");
  app.schedule.Button_NextPuljeClick();
  EXPECT_EQ(skema().poolIndex(), 1);
  EXPECT_EQ(table().cell(first(1), dcol::kInfo), "Vinder: P2-2");
  EXPECT_EQ(app.skema.TabControl_Skema_TabIndex, 1);
}

// Two teams, each as two pairs on two grid rows. The eight results follow the Enter order (6,2),
// (7,2), (6,3), (7,3), (4,4), (5,4), (4,5), (5,5).
TEST_F(Skema, HoldPoolEndToEnd) {
  show(StaevneFormat::Hold, {2});
  // Team 1 (rows 1, 2) against team 2 (rows 3, 4), in Enter order.
  app.schedule.StringGrid_SkemaKeyPress(GridKey::Enter);
  // The four matches come out as: pair 1-1 beats 2-1 20-12 and 2-2 20-4, pair 1-2 beats 2-1 20-16,
  // and pair 2-2 beats 1-2 20-12.
  for (const char* points : {"20", "20", "20", "12", "12", "16", "4", "20"}) {
    typeKeys(points);
    app.schedule.StringGrid_SkemaKeyPress(GridKey::Enter);
  }
  EXPECT_TRUE(desktop.messages.empty());
  const int team1 = first(0);
  const int team2 = first(0) + 1;
  // Team 1's first pair: 20 + 20 plus and 12 + 4 minus. Second pair: 20 + 12 plus and 16 + 20
  // minus. Team total (40 − 16) + (32 − 36) = 20, from three 20s.
  const std::vector<std::pair<int, std::string>> expected1 = {
      {dcol::kH20, "2"}, {dcol::kHPlus, "40"}, {dcol::kHMinus, "16"},
      {dcol::kR20, "1"}, {dcol::kRPlus, "32"}, {dcol::kRMinus, "36"},
      {dcol::kSum, "3"}, {dcol::kIalt, "20"},  {dcol::kPlac, "1"}};
  for (const auto& [column, text] : expected1) EXPECT_EQ(table().cell(team1, column), text) << column;
  EXPECT_EQ(table().cell(team2, dcol::kSum), "1");
  EXPECT_EQ(table().cell(team2, dcol::kIalt), "-20");
  EXPECT_EQ(table().cell(team2, dcol::kPlac), "2");
  EXPECT_EQ(stored(0, 1, 3), "12");
  EXPECT_EQ(table().cell(team1, dcol::kP0 + 4 + 3), "12");  // second pair after the first pair's 4 columns
  // Grid: individual totals per pair, the team's total and place on its first row.
  EXPECT_EQ(at(s() + 4, 2), "24");
  EXPECT_EQ(at(s() + 4, 3), "-4");
  EXPECT_EQ(at(s() + 5, 2), "20");
  EXPECT_EQ(at(s() + 5, 3), "");
  EXPECT_EQ(at(s() + 7, 2), "1");
  EXPECT_EQ(at(s() + 7, 4), "2");
}

// Hold with 2 teams. Shades are compared as numbers, to show which cells share one.
TEST_F(Skema, CellColoursAndKinds) {
  show(StaevneFormat::Hold, {2});
  const auto bg = [&](int col, int row, bool selected = false) {
    return skema().cellColour(col, row, selected).background;
  };
  EXPECT_EQ(bg(0, 0), 0x00E0A0u);
  EXPECT_EQ(bg(f(), 1), 0xC8C8C8u);
  EXPECT_EQ(bg(f() + 1, 3), 0xC8C8C8u);  // own block
  EXPECT_EQ(bg(0, 2), 0xFFE0FFu);
  EXPECT_EQ(bg(0, 3), 0xFFE0FFu);  // a team's two rows share their shade
  EXPECT_EQ(bg(0, 4), 0xDBFFDBu);
  EXPECT_EQ(bg(s() + 5, 3), 0xC8C8C8u);  // second row from the total on
  EXPECT_EQ(bg(s() + 4, 3), 0xFFE0FFu);
  // A selected result cell gets its own background and text colour.
  EXPECT_EQ(skema().cellColour(f() + 2, 2, true).background, 0x66CCFFu);
  EXPECT_EQ(skema().cellColour(f() + 2, 2, true).text, 0xFFFFFFu);
  EXPECT_EQ(skema().cellKind(f() + 1, 2), SkemaCellKind::Own);
  EXPECT_EQ(skema().cellKind(f() + 2, 2), SkemaCellKind::Result);
  EXPECT_EQ(skema().cellKind(s() + 7, 2), SkemaCellKind::Placement);
  EXPECT_EQ(skema().cellKind(f(), 6), SkemaCellKind::MinusRow);

  // After selecting a result cell, only that cell is editable, and its mirror cell is highlighted.
  ASSERT_TRUE(app.schedule.StringGrid_SkemaSelectCell(f() + 2, 2));
  EXPECT_TRUE(skema().isEditable(f() + 2, 2));
  EXPECT_FALSE(skema().isEditable(f() + 3, 2));  // only the current cell
  EXPECT_EQ(bg(f(), 4), 0xFFFF80u);              // its mirror
  app.schedule.StringGrid_SkemaSetEditText("20");
  EXPECT_EQ(bg(0, 0), 0xFFFF80u);  // the pool has changed
  typeResult(2, 0, "12");
  app.schedule.CheckBox_ShowResultColumnClick(true);
  EXPECT_EQ(bg(s() + 7, 2), 0x00FF00u);
  EXPECT_EQ(bg(s() + 7, 4), 0xFFFF00u);
}

// The optional transfer and export columns shift everything right of the
// opponents; each column must keep its kind at the boundaries.
TEST(ScheduleLayout, OptionalColumnsPerFamily) {
  using K = SkemaCellKind;
  // Checks ScheduleLayout directly, without a page.
  const struct {
    StaevneFormat type;
    int entries;
    bool transfer;
    bool exportShown;
    int transferColumn;
    int sumColumn;
    int exportColumn;
    int columns;
  } cases[] = {
      {StaevneFormat::Par, 3, false, false, -1, 7, -1, 15},
      {StaevneFormat::Par, 3, true, true, 8, 10, 18, 19},
      {StaevneFormat::Hold, 4, true, true, 9, 11, 19, 20},
      {StaevneFormat::ToKlubber, 2, false, true, -1, 7, 15, 16},
      {StaevneFormat::FireMandsMix, 4, true, false, 8, 10, -1, 18},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Par with 3 entries and both options: the spacer is at 7, transfer at 8 and 9, sumColumn 10,
    // placement 17, export 18, 19 columns.
    const ScheduleLayout l = ScheduleLayout::forPool(c.type, c.entries, c.transfer, c.exportShown);
    EXPECT_EQ(l.transferColumn(), c.transferColumn);
    EXPECT_EQ(l.sumColumn(), c.sumColumn);
    EXPECT_EQ(l.exportColumn(), c.exportColumn);
    EXPECT_EQ(l.columnCount(), c.columns);
    std::vector<K> right;  // the kinds from the first column after the opponents
    if (c.transfer) right = {K::Spacer, K::Transfer, K::Transfer};
    for (K k : {K::Spacer, K::Sum, K::Sum, K::Sum, K::Sum, K::Sum, K::Spacer, K::Placement})
      right.push_back(k);
    if (c.exportShown) right.push_back(K::Export);
    right.push_back(K::Outside);
    const int row = l.gridRow(1);
    std::vector<K> kinds;
    // The loop runs up to and including columnCount, so the last kind is the first column past the
    // grid.
    for (int col = l.opponentColumn(c.entries); col <= l.columnCount(); ++col)
      kinds.push_back(l.cellKind(col, row));
    EXPECT_EQ(kinds, right);
    // A Hold team marks its export on its first row only.
    if (c.exportShown) {
      // A Hold team's export cell on its second row cannot be selected; in every other format it
      // can.
      EXPECT_TRUE(l.isSelectable(c.exportColumn, l.gridRow(0)));
      EXPECT_EQ(l.isSelectable(c.exportColumn, row), c.type != StaevneFormat::Hold);
    }
  }
}

// A typed "0" counts: the table shows "0" 20s instead of an empty cell.
TEST_F(Skema, EveryCellHoldingANumberCountsInTheSums) {
  show(StaevneFormat::Par, {2});
  typeResult(0, 1, "0");
  app.schedule.StringGrid_SkemaClick();
  EXPECT_EQ(at(s() + 1, 2), "0");
  EXPECT_EQ(at(s() + 2, 2), "0");
  EXPECT_EQ(table().cell(first(0), dcol::kR20), "0");

  // A blank after a result is no reason to count it 0 or the pool incomplete.
  typeResult(0, 1, "20 ");
  typeResult(1, 0, "12");
  app.schedule.StringGrid_SkemaClick();
  EXPECT_EQ(at(s() + 1, 2), "1");
  EXPECT_EQ(at(s() + 2, 2), "20");
  EXPECT_TRUE(skema().placementsShown());
  EXPECT_EQ(at(s() + 7, 2), "1");
  EXPECT_EQ(at(s() + 7, 3), "2");
}

// Teams A, B and C are on grid rows 2–3, 4–5 and 6–7. A and B each split their four matches with C
// and never meet.
TEST_F(Skema, HoldTeamsThatHaveNotMetShareThePlace) {
  pools(StaevneFormat::Hold, {3});
  for (const auto& [winner, loser] :
       std::vector<std::pair<int, int>>{{0, 4}, {0, 5}, {4, 1}, {5, 1}, {2, 4}, {2, 5}, {4, 3}, {5, 3}}) {
    match(0, winner, loser, 20, 12);
  }
  app.schedule.TabSheet_SkemaShow();
  app.schedule.CheckBox_ShowResultColumnClick(true);
  // C won six matches and is first, while A and B share place 2.
  EXPECT_EQ(at(s() + 7, 2), "2");
  EXPECT_EQ(at(s() + 7, 4), "2");
  EXPECT_EQ(at(s() + 7, 6), "1");
}

// --- The grid is a view of the table, never its store ------------------------

namespace {

// Pool 1 is shown on Skema and left; then the table changes behind the grid
// and a match-numbering button is pressed: the table must keep what it now
// holds. The expected texts are pool 1's results (entry, opponent, stored).
class StaleGrid;
// The three steps run in declaration order: show and type on the page, change the table with the
// page hidden, then press a numbering button. Each expected triple is (entry, opponent, stored
// text) in pool 1.
struct ChangeBehind {
  const char* name;
  std::function<void(StaleGrid&)> showAndType;
  std::function<void(StaleGrid&)> changeTable;
  std::function<void(StaleGrid&)> pressButton;
  std::vector<std::tuple<int, int, std::string>> expected;
};

// The using declarations make the fixture's protected helpers public so the case lambdas can call
// them. dir holds the file saved in the load case.
class StaleGrid : public SchedulePools, public ::testing::WithParamInterface<ChangeBehind> {
 public:
  using SchedulePools::app;
  using SchedulePools::desktop;
  using SchedulePools::match;
  using SchedulePools::pools;
  using SchedulePools::store;
  using SchedulePools::table;
  using SchedulePools::typeResult;
  TempDir dir;
};

// This lets gtest print a case by its name.
void PrintTo(const ChangeBehind& c, std::ostream* os) {
  *os << c.name;
}

// Presses the button that numbers every match.
void danAlle(StaleGrid& t) {
  t.app.matchNumbers.Button_DanAlleKampNumreClick();
}

const ChangeBehind kChangesBehind[] = {
    {"ResultRegisteredByMatchNumber",
     [](StaleGrid& t) {
       t.pools(StaevneFormat::Par, {4, 4});
       danAlle(t);
       t.app.schedule.TabSheet_SkemaShow();
     },
     [](StaleGrid& t) {
       t.app.matchNumbers.TabSheet_KampNummerShow();
       t.app.matchNumbers.Edit_ActiveMatchNumberKeyUp("100");
       t.app.matchNumbers.Edit_Points_AKeyUp("9");
       t.app.matchNumbers.TabSheet_KampNummerHide();
     },
     [](StaleGrid& t) { t.app.matchNumbers.Dan_ChangedPulje_KampNumreClick(); },
     {{0, 1, "9"}, {1, 0, "20"}}},
    {"EntriesExchangedOnTheParticipantList",
     [](StaleGrid& t) {
       // The stored results are swapped between two rows: 20 for entry 1 against entry 2 and 7 for
       // entry 2 against entry 1.
       t.pools(StaevneFormat::Par, {3});
       t.app.schedule.TabSheet_SkemaShow();
       t.typeResult(0, 1, "20");
       t.typeResult(1, 0, "7");
     },
     [](StaleGrid& t) { ASSERT_TRUE(t.app.editing.moveRow(1, 2)); },
     danAlle,
     {{1, 0, "20"}, {0, 1, "7"}}},
    {"AnotherFileLoaded",
     [](StaleGrid& t) {
       t.pools(StaevneFormat::Par, {3});
       t.match(0, 0, 1, 20, 7);
       // The pool's result 20-7 is saved to a file and then cleared, so the page opens on an empty
       // pool before the saved file is loaded again.
       t.desktop.chooseFile(t.dir.path() / "b.trm");
       t.app.files.Button_SaveAsTrmFileClick();
       t.store(0, 0, 1, "");
       t.store(0, 1, 0, "");
       t.app.schedule.TabSheet_SkemaShow();
     },
     [](StaleGrid& t) {
       t.table().unsavedChanges = false;
       ASSERT_TRUE(t.app.files.load(t.dir.path() / "b.trm"));
     },
     danAlle,
     {{0, 1, "20"}, {1, 0, "7"}}},
};

}  // namespace

// The page is hidden before the table changes, so only the numbering button could write the old
// grid back.
TEST_P(StaleGrid, MatchNumberingKeepsWhatTheTableHolds) {
  const ChangeBehind& c = GetParam();
  c.showAndType(*this);
  app.schedule.TabSheet_SkemaHide();
  c.changeTable(*this);
  c.pressButton(*this);
  for (const auto& [entry, opponent, text] : c.expected) {
    EXPECT_EQ(stored(0, entry, opponent), text) << entry + 1 << " against " << opponent + 1;
  }
  // Shown again, the page reads the table as it now is.
  app.schedule.TabSheet_SkemaShow();
  for (const auto& [entry, opponent, text] : c.expected) EXPECT_EQ(result(entry, opponent), text);
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Skema, StaleGrid, ::testing::ValuesIn(kChangesBehind),
                         [](const auto& info) { return std::string(info.param.name); });

// A result is typed into pool 2. Deleting a row of pool 1 then shifts pool 2 without the page
// being reloaded.
TEST_F(Skema, AGridUnloadedByAChangeWritesNothing) {
  show(StaevneFormat::Par, {3, 3});
  app.schedule.TabControl_SkemaChange(1);
  typeResult(0, 1, "20");
  // The first pool loses a row: the shown pool now starts one row higher.
  app.editing.deleteLine(1);
  EXPECT_FALSE(skema().poolLoaded());
  EXPECT_TRUE(skema().unloadedByChange());
  table().setCell(first(1), table().col(Lc::SpillerA), "Ny");
  app.schedule.TabSheet_SkemaHide();
  app.schedule.TabControl_SkemaChange(0);
  // Hiding the unloaded grid writes nothing. The new name stays, and the stale cells are not
  // written into pool 1's rows.
  EXPECT_EQ(table().cell(first(1), table().col(Lc::SpillerA)), "Ny");
  EXPECT_EQ(stored(1, 0, 1), "20");
  EXPECT_EQ(stored(0, 0, 1), "");
}

// Showing and paging is no change: only a value that differs marks a pool.
TEST_F(Skema, LookingAtPoolsMarksNothingChanged) {
  const struct {
    const char* name;
    const char* impF;  // of every pool
    bool exportNames;
  } cases[] = {
      {"plain", "", false},
      {"transfer columns over empty cells", "1", false},
      {"export column", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pools(StaevneFormat::Par, {3, 3, 2});
    app.settings.CheckBox_ExportNames = c.exportNames;
    for (int pool = 0; pool < 3; ++pool) table().setCell(first(pool), dcol::kImpF, c.impF);
    table().setCell(first(0) + 1, dcol::kEx, "Export");
    // A copy of the table taken before paging. Every cell from row 1 on must match it afterwards.
    const TextGrid before = table().StringGrid_Deltager;

    // The page visits all three pools and comes back, then is hidden.
    app.schedule.TabSheet_SkemaShow();
    app.schedule.Button_NextPuljeClick();
    app.schedule.Button_NextPuljeClick();
    app.schedule.Button_PrevPuljeClick();
    app.schedule.Button_PrevPuljeClick();
    app.schedule.TabSheet_SkemaHide();

    EXPECT_FALSE(table().unsavedChanges);
    for (int row = 1; row < table().rowCount(); ++row) {
      for (int col = 0; col < table().StringGrid_Deltager.colCount(); ++col)
        EXPECT_EQ(table().cell(row, col), before.cell(row, col)) << "row " << row << ", column " << col;
    }
  }
}

TEST_F(Skema, OnlyAChangedNumberMarksThePool) {
  pools(StaevneFormat::Par, {2});
  table().setCell(first(0), dcol::kImpF, "1");
  app.schedule.TabSheet_SkemaShow();
  desktop.answer(Answer::Ok);  // to the transfer group
  ASSERT_TRUE(app.schedule.StringGrid_SkemaSelectCell(skema().transferColumn(), 2));
  // An empty transfer cell already counts as 0, so typing "0" changes nothing and marks nothing.
  app.schedule.StringGrid_SkemaSetEditText("0");
  EXPECT_FALSE(table().unsavedChanges);
  EXPECT_EQ(table().cell(first(0), dcol::kI20), "");
  app.schedule.StringGrid_SkemaSetEditText("2");
  EXPECT_TRUE(table().unsavedChanges);
  EXPECT_EQ(table().cell(first(0), dcol::kI20), "2");
  EXPECT_TRUE(table().testFlags(first(0), md::kChanged));
}

// After "Indtastningsfejl" the refused value stands selected: what is typed
// next replaces it instead of being added to it.
TEST_F(Skema, TypingAfterARefusedValueReplacesIt) {
  // Pool of 4. The opponent cell gets a 5, which is not an allowed value.
  show(StaevneFormat::Par, {4});
  ASSERT_TRUE(app.schedule.StringGrid_SkemaSelectCell(f() + 1, 2));
  typeKeys("5");
  app.schedule.StringGrid_SkemaKeyPress(GridKey::Enter);
  ASSERT_FALSE(desktop.messages.empty());
  EXPECT_EQ(desktop.messages.back().caption, "Indtastningsfejl");
  EXPECT_EQ(skema().currentCell(), std::make_pair(f() + 1, 2));
  // The refused 5 is replaced, so the cell reads "20" rather than "520".
  typeKeys("20");
  EXPECT_EQ(at(f() + 1, 2), "20");
  EXPECT_EQ(stored(0, 0, 1), "20");
}

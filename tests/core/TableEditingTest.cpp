/*
 * Exercises editing of the participant list through its grid and dialog handlers: drag and drop of
 * rows, the insert, delete, copy, move, edit-field and search buttons, creating pools and classes,
 * renaming pools and clearing results. Each test builds a tournament from class names and pool
 * sizes and drives handlers on app.participants or app.editing. It then checks grid cells, pool
 * sizes, row flags and the messages that desktop collected. Answers to the questions the code asks
 * are queued with desktop.answer before the click, in the order the questions come. Row 0 is the
 * header and pools follow each other from row 1, so the layout {3, 3} puts pool 2 on rows 4 to 6.
 */
#include <gtest/gtest.h>

#include "EditingFixture.h"
#include "TrmFixture.h"

using namespace turnova;
using namespace turnova::test;

namespace {

using Texts = std::vector<std::string>;
using Sizes = std::vector<int>;

// Adds two helpers to the editing fixture: a complete mouse drag, and a filler that gives every
// result cell of a pool a value that names both entries.
class ParticipantEditing : public EditingTest {
 protected:
  // Sends press, hover and drop in the order the grid sees them. The ASSERTs end the test if the
  // press or the hover is refused, so a drop is only sent for a drag the grid accepted. Column 2
  // is the pressed cell, and the last test passes true as the third argument to open the editing
  // window.
  void drag(int from, int to) {
    ASSERT_TRUE(app.participants.StringGrid_DeltagerMouseDown(from, 2, false));
    ASSERT_TRUE(app.participants.StringGrid_DeltagerDragOver(to));
    app.participants.StringGrid_DeltagerDragDrop(to);
  }
  // Every pair of entries of the pool at `first` gets a result named after both.
  void fillResults(int first) {
    const int size = d().poolSize(first);
    for (int a = 0; a < size; ++a) {
      for (int b = 0; b < size; ++b) {
        // Result cells start at dcol::kP0 and are indexed by the opponent's place in the pool. For
        // a pool at rows 1 to 4, row 2's cell at kP0 + 3 holds "M1p1e2/M1p1e4". The diagonal stays
        // untouched.
        if (a != b) d().setCell(first + a, dcol::kP0 + b, player(first + a) + "/" + player(first + b));
      }
    }
  }
};

}  // namespace

TEST_F(ParticipantEditing, DragMovesAnEntryIntoTheTargetPoolAndKeepsPoolCellsOnFirstRows) {
  build({{"M1", {3, 3, 3}}});
  // Read before the drag, because row 7 stops being pool 3's first row once pool 1 shrinks.
  const std::string pool3Id = cell(7, dcol::kPid);

  drag(2, 7);  // pool 1's second entry onto pool 3's first row
  EXPECT_EQ(sizes(), (Sizes{2, 3, 4}));
  EXPECT_EQ(player(6), "M1p1e2");
  // Pools now span rows 1-2, 3-5 and 6-9, so row 6 is pool 3's first row and takes its name, id
  // and courts text, while row 7 loses them.
  EXPECT_EQ(cell(6, Lc::Pulje), "M1 Pulje 3");
  EXPECT_EQ(cell(6, dcol::kPid), pool3Id);
  EXPECT_FALSE(cell(6, Lc::Bane).empty());
  EXPECT_EQ(cell(7, Lc::Pulje), "");
  EXPECT_EQ(cell(7, Lc::Bane), "");
  // Both the row the entry left and the row it reached are flagged as changed.
  EXPECT_TRUE(d().testFlags(1, md::kChanged));
  EXPECT_TRUE(d().testFlags(6, md::kChanged));
  EXPECT_TRUE(d().unsavedChanges);
  // A finished drop clears the mark and refreshes the overview exactly once.
  EXPECT_EQ(app.editing.markedRow, -1);
  EXPECT_EQ(overviewRefreshes(), 1);

  // The first row of a pool leaves: its name, courts, id and winner text
  // stay with the pool.
  const std::string pool1Id = cell(1, dcol::kPid);
  d().setCell(1, dcol::kInfo, "Vinder: M1p1e3");
  // Row 4 lies inside pool 2 (rows 3 to 5). Moving row 1 there leaves pool 1 with only M1p1e3,
  // which moves up to row 1 and keeps that row's pool cells.
  drag(1, 4);
  EXPECT_EQ(sizes(), (Sizes{1, 4, 4}));
  EXPECT_EQ(player(1), "M1p1e3");
  EXPECT_EQ(cell(1, Lc::Pulje), "M1 Pulje 1");
  EXPECT_EQ(cell(1, dcol::kPid), pool1Id);
  EXPECT_EQ(cell(1, Lc::Bane), " Bane -");  // one entry plays no matches
  EXPECT_EQ(cell(1, dcol::kInfo), "Vinder: M1p1e3");
  // The winner text did not follow the entry that moved.
  EXPECT_EQ(cell(rowOf("M1p1e1"), dcol::kInfo), "");
}

TEST_F(ParticipantEditing, DropOnTheRowBelowExchangesTheRows) {
  build({{"M1", {3, 3}}});
  // Two neighbouring rows of one pool are swapped, and the pool name stays on row 1.
  drag(1, 2);  // inside a pool
  EXPECT_EQ((Texts{player(1), player(2)}), (Texts{"M1p1e2", "M1p1e1"}));
  EXPECT_EQ(cell(1, Lc::Pulje), "M1 Pulje 1");

  drag(3, 4);  // the last row of pool 1 onto pool 2's first: it joins pool 2 after that entry
  // Pool 2 now spans rows 3 to 6, so its name is on row 3, above its former first entry.
  EXPECT_EQ(sizes(), (Sizes{2, 4}));
  EXPECT_EQ((Texts{player(3), player(4)}), (Texts{"M1p2e1", "M1p1e3"}));
  EXPECT_EQ(cell(3, Lc::Pulje), "M1 Pulje 2");
}

TEST_F(ParticipantEditing, ADragThatIsCancelledOrDroppedOnItsStartMovesNothing) {
  build({{"M1", {3, 3}}});
  ASSERT_TRUE(app.participants.StringGrid_DeltagerMouseDown(1, 2, false));
  // A hover over the start row is refused. After EndDrag the drag is over, so the hover and drop
  // on row 5 have no effect.
  EXPECT_FALSE(app.participants.StringGrid_DeltagerDragOver(1));
  app.participants.StringGrid_DeltagerEndDrag();
  EXPECT_FALSE(app.participants.StringGrid_DeltagerDragOver(5));
  app.participants.StringGrid_DeltagerDragDrop(5);
  EXPECT_FALSE(app.participants.StringGrid_DeltagerMouseDown(0, 2, false));  // the header row
  EXPECT_EQ(player(1), "M1p1e1");
  EXPECT_FALSE(d().unsavedChanges);
  // This target lies past the last row, so moveRow fails. That failure produced the only message
  // in this test; the cancelled drag showed none.
  EXPECT_FALSE(app.editing.moveRow(2, 99));
  EXPECT_EQ(messageTexts(), Texts{"Internal error 1015"});
}

// Each case rebuilds pools of 4 (rows 1-4) and 3 (rows 5-7) and fills pool 1's results. The check
// is that the entries still in pool 1 keep their results against each other after their places
// shift.
TEST_F(ParticipantEditing, RowEditsKeepEveryEntrysResultsAgainstTheSameOpponents) {
  struct Case {
    const char* what;
    std::function<void(Application&)> edit;
    Texts stay;  // entries whose mutual results must survive
  };
  // The delete removes row 2, which holds M1p1e2. The leave case moves row 1 into pool 2, so
  // M1p1e1 drops out of stay.
  const Case cases[] = {
      {"insert",
       [](Application& a) { a.editing.insertEmptyLine(2); },
       {"M1p1e1", "M1p1e2", "M1p1e3", "M1p1e4"}},
      {"delete", [](Application& a) { a.editing.deleteLine(2); }, {"M1p1e1", "M1p1e3", "M1p1e4"}},
      {"reorder", [](Application& a) { a.editing.moveRow(4, 1); }, {"M1p1e1", "M1p1e2", "M1p1e3", "M1p1e4"}},
      {"leave", [](Application& a) { a.editing.moveRow(1, 6); }, {"M1p1e2", "M1p1e3", "M1p1e4"}},
  };
  for (const Case& c : cases) {
    // Labels failures with the case name, since all four cases share the same assertions.
    SCOPED_TRACE(c.what);
    build({{"M1", {4, 3}}});
    fillResults(1);
    c.edit(app);
    for (const std::string& a : c.stay) {
      for (const std::string& b : c.stay) {
        if (a != b) {
          // After the insert at row 2, e2 moves from place 2 to place 3 and e4 from place 4 to
          // place 5. So e2's result against e4 must have moved from kP0 + 3 to kP0 + 4 on e2's new
          // row.
          EXPECT_EQ(result(a, b), a + "/" + b);
        }
      }
    }
    // Nothing is left against an empty place or a newcomer.
    const int first = d().poolFirstRow(rowOf(c.stay.front()));
    for (int r = first; r < d().rowAfterPool(first); ++r) {
      for (int j = 0; j < d().poolSize(first); ++j) {
        const std::string value = cell(r, dcol::kP0 + j);
        // A row with no player, such as the inserted one, or the column of an empty place, must
        // hold no result.
        if (player(r).empty() || player(first + j).empty()) {
          EXPECT_EQ(value, "");
        }
      }
    }
  }
  // The entry that left pool 1 brings no results into pool 2.
  EXPECT_EQ(cell(rowOf("M1p1e1"), dcol::kP0), "");
}

TEST_F(ParticipantEditing, InsertingATeamKeepsBothPairsResults) {
  build({{"H", {2}}}, StaevneFormat::Hold);
  // Two teams, four pairs: pair q of team t at 2t + q; second pair after 2 * 2 cells.
  d().setCell(1, dcol::kP0 + 2, "A1-B1");      // team 1 pair 1 against team 2 pair 1
  d().setCell(1, dcol::kP0 + 4 + 3, "A2-B2");  // team 1 pair 2 against team 2 pair 2
  d().setCell(2, dcol::kP0 + 4 + 0, "B2-A1");  // team 2 pair 2 against team 1 pair 1
  // The empty team goes before row 1. Both teams move down one place, and each half grows from 4
  // to 6 cells.
  app.editing.insertEmptyLine(1);
  // Three teams: six pair cells per half; team 1 is now place 1, team 2 place 2.
  EXPECT_EQ(cell(2, dcol::kP0 + 4), "A1-B1");
  // Second half, team 2 pair 2: 6 + 2 * 2 + 1 = 11.
  EXPECT_EQ(cell(2, dcol::kP0 + 6 + 5), "A2-B2");
  // Team 2 moved to row 3. Its pair 2 against team 1 pair 1 is at 6 + 2 * 1 + 0 = 8.
  EXPECT_EQ(cell(3, dcol::kP0 + 6 + 2), "B2-A1");
  EXPECT_EQ(cell(1, dcol::kP0 + 2), "");
}

TEST_F(ParticipantEditing, InsertAndDeleteThroughTheEditingWindow) {
  build({{"M1", {3, 3}}});
  // With no marked row, both buttons only show a message.
  app.participants.Form_Rediger.Button_InsertNewClick();
  app.participants.Form_Rediger.Button_Delete_MarkedClick();
  EXPECT_EQ(messageTexts(), (Texts{"Markér først en linje, der hvor en nye linje skal indsættes.",
                                   "Markér først den linje, som ønskes slettet."}));

  // Row 4 is pool 2's first row. The empty line goes above that entry and takes over the pool
  // name, so row 5 no longer shows it.
  mark(4);
  app.participants.Form_Rediger.Button_InsertNewClick();
  EXPECT_EQ(sizes(), (Sizes{3, 4}));
  EXPECT_EQ(player(4), "");
  EXPECT_EQ(cell(4, Lc::Pulje), "M1 Pulje 2");
  EXPECT_EQ(cell(5, Lc::Pulje), "");
  EXPECT_EQ(app.deltager.shownCounters.Edit_Mangler, "2");

  // An empty line goes without a question; a line with content asks.
  app.participants.Form_Rediger.Button_Delete_MarkedClick();
  EXPECT_EQ(sizes(), (Sizes{3, 3}));
  EXPECT_EQ(desktop.messages.size(), 2u);

  const std::string id = cell(4, dcol::kPid);
  const std::string court = cell(4, Lc::Bane);
  mark(4);
  desktop.answer(Answer::Cancel);
  // Row 4 now holds content again, so the delete asks first; Cancel keeps the row.
  app.participants.Form_Rediger.Button_Delete_MarkedClick();
  EXPECT_EQ(desktop.messages.back().caption, "Sletning af en linje med indhold i !! ");
  EXPECT_EQ(sizes(), (Sizes{3, 3}));
  desktop.answer(Answer::Ok);
  app.participants.Form_Rediger.Button_Delete_MarkedClick();
  EXPECT_EQ(sizes(), (Sizes{3, 2}));
  // M1p2e2 moves up to row 4 and inherits the pool name, id and courts text of the deleted first
  // row. The mark is cleared.
  EXPECT_EQ(player(4), "M1p2e2");
  EXPECT_EQ(cell(4, Lc::Pulje), "M1 Pulje 2");
  EXPECT_EQ(cell(4, dcol::kPid), id);
  EXPECT_EQ(cell(4, Lc::Bane), court);
  EXPECT_EQ(app.editing.markedRow, -1);
}

TEST_F(ParticipantEditing, PoolsWithResultsOrMatchNumbersAskFirstAndCancelChangesNothing) {
  build({{"M1", {3, 3}}});
  // A value in a result cell makes pool 1 count as having results, so the insert there warns
  // first.
  d().setCell(2, dcol::kP0, "20");
  mark(2);
  desktop.answer(Answer::Cancel);
  app.participants.Form_Rediger.Button_InsertNewClick();
  EXPECT_EQ(desktop.messages.back().caption, "Advarsel mod funktion! ");
  EXPECT_EQ(sizes(), (Sizes{3, 3}));

  // A move asks once, for the first pool concerned that has results.
  app.participants.Form_Move.show();
  // The target is row 5, inside pool 2. The source is still row 2 of pool 1, as the sizes 2 and 4
  // show. The single Ok answers the one results question, which brings the message count to two.
  mark(5);
  app.participants.Form_Move.Button_InsertToClick();
  desktop.answer(Answer::Ok);
  app.participants.Form_Move.Button_DoMoveClick();
  EXPECT_EQ(sizes(), (Sizes{2, 4}));
  EXPECT_EQ(desktop.messages.size(), 2u);
}

TEST_F(ParticipantEditing, EditsTellTheMatchNumbers) {
  buildExample(app, StaevneFormat::Par);
  numberAllMatches(app);
  app.window.activeTab = Tab::Deltagerliste;
  ASSERT_TRUE(app.kampNr.exist());
  const int second = d().poolStartOfPoolNumber(1);
  desktop.answer(Answer::Ok);
  mark(1);
  app.participants.Form_Rediger.Button_InsertNewClick();
  // The inserted row is flagged as new without numbers, and its first match-number cell is empty.
  EXPECT_TRUE(d().testFlags(1, md::kNewWithoutNumbers));
  EXPECT_EQ(cell(1, dcol::kK0), "");

  desktop.answer(Answer::Ok);
  // A press and a drop without a hover move a row two places down within that pool. The row after
  // the pool's first row is then flagged as changed since numbering, and the numbering state
  // becomes NotAll.
  ASSERT_TRUE(app.participants.StringGrid_DeltagerMouseDown(second + 2, 2, false));
  app.participants.StringGrid_DeltagerDragDrop(second + 4);
  EXPECT_TRUE(d().testFlags(second + 1, md::kChangedSinceNumbering));
  EXPECT_EQ(app.kampNr.state(), C_Kamp_Nr::State::NotAll);
}

TEST_F(ParticipantEditing, CopyPoolForReturnMatchesPlaysOnTheSourceCourts) {
  build({{"M1", {4, 4}}});
  fillResults(1);
  // Read before the copy so the test can show that the copy adds no courts and no players to these
  // counters.
  const std::string courts = app.deltager.shownCounters.Edit_Baner;
  const std::string players = app.deltager.shownCounters.Edit_AntalDeltagere;

  // Copying needs the pool's first row, and row 2 is inside pool 1.
  mark(2);
  app.participants.Form_Rediger.Button_CopyPuljeClick();
  EXPECT_EQ(desktop.messages.back().text,
            "Denne funktion kræver, at der er markering på den første linje den pulje, som skal kopieres.");

  mark(1);
  desktop.answer(Answer::Ok);      // the pool has results
  desktop.answer(Answer::Cancel);  // "Kopier en pulje ?"
  app.participants.Form_Rediger.Button_CopyPuljeClick();
  EXPECT_EQ(sizes(), (Sizes{4, 4}));

  desktop.answer(Answer::Ok);
  desktop.answer(Answer::Ok);
  app.participants.Form_Rediger.Button_CopyPuljeClick();
  EXPECT_EQ(desktop.messages[desktop.messages.size() - 2].caption, "Kopier en pulje ?");
  EXPECT_EQ(desktop.messages.back().text,
            "Der er nu dannet en kopi af puljen:\r\n\r\n   M1 Pulje 1\r\n\r\nHust at ændre navnet på den ene "
            "pulje.");
  // The copy takes rows 5 to 8 under the source's name, and pool 2 moves down to rows 9 to 12.
  EXPECT_EQ(sizes(), (Sizes{4, 4, 4}));
  EXPECT_EQ(poolNames(), (Texts{"M1 Pulje 1", "M1 Pulje 1", "M1 Pulje 2"}));
  EXPECT_TRUE(d().isCopied(5));
  EXPECT_EQ(cell(5, Lc::Bane), cell(1, Lc::Bane));
  // The copy gets id 3 and kPu 1, and the pool after it is renumbered to kPu 2.
  EXPECT_EQ(cell(5, dcol::kPid), "3");
  EXPECT_EQ(d().number(5, dcol::kPu), 1);
  EXPECT_EQ(d().number(9, dcol::kPu), 2);
  EXPECT_EQ(app.deltager.shownCounters.Edit_Baner, courts);
  EXPECT_EQ(app.deltager.shownCounters.Edit_AntalDeltagere, players);
  // The source keeps its results while the copy starts empty.
  EXPECT_FALSE(d().poolHasResults(5));  // the return matches are still to be played
  EXPECT_EQ(result("M1p1e1", "M1p1e2"), "M1p1e1/M1p1e2");
}

TEST_F(ParticipantEditing, NewPoolAndClassGoThroughTheCourtDialog) {
  build({{"M1", {3, 3}}, {"A1", {2}}});
  // Row 2 is not next to the boundary between M1 and A1, so no dialog opens.
  mark(2);
  app.participants.Form_Rediger.ButtonInsertNewPuljeClick();
  EXPECT_EQ(desktop.messages.back().text,
            "Denne funktion er kun mulig, hvis der er markeret en linje over eller under et Rækkeskift.");
  EXPECT_FALSE(app.participants.Form_Bane_Calc.visible);

  mark(7);  // first row of A1: the new pool goes after M1 Pulje 2
  app.participants.Form_Rediger.ButtonInsertNewPuljeClick();
  ASSERT_TRUE(app.participants.Form_Bane_Calc.visible);
  // The dialog shows the name of the pool that the new one follows.
  EXPECT_EQ(utf8(app.participants.Form_Bane_Calc.Edit_Pulje), "M1 Pulje 2");
  app.participants.Form_Bane_Calc.Edit_NewPulje = "Finale";
  app.participants.Form_Bane_Calc.Button_OkClick();
  EXPECT_EQ(poolNames(), (Texts{"M1 Pulje 1", "M1 Pulje 2", "Finale", "A1 Pulje 1"}));
  // The new pool gets kRk 0 and kPu 2. Its court cell shows it takes no part in the court plan.
  EXPECT_EQ(d().number(7, dcol::kRk), 0);
  EXPECT_EQ(d().number(7, dcol::kPu), 2);
  EXPECT_EQ(cell(7, Lc::Bane), "Bane..");  // left out of the courts
  EXPECT_EQ(cell(7, dcol::kPid), "4");
  EXPECT_EQ(cell(7, dcol::kPuljePrint), "Finale");
  EXPECT_EQ(app.deltager.shownCounters.Edit_AntalDeltagere, "16");  // its place counts for no players

  // No declines the question, so the dialog stays hidden; Yes then opens it.
  desktop.answer(Answer::No);
  mark(7);  // the last row of class M1 is now the new pool's
  app.participants.Form_Rediger.Button_InsertNewRaekkeClick();
  EXPECT_FALSE(app.participants.Form_Bane_Calc.visible);
  desktop.answer(Answer::Yes);
  app.participants.Form_Rediger.Button_InsertNewRaekkeClick();
  EXPECT_EQ(desktop.messages.back().caption, " Ny Række eller pulje");
  ASSERT_TRUE(app.participants.Form_Bane_Calc.visible);
  app.participants.Form_Bane_Calc.Button_OkClick();
  EXPECT_EQ(poolNames(), (Texts{"M1 Pulje 1", "M1 Pulje 2", "Finale", "Ny Række", "A1 Pulje 1"}));
  // The new class on row 8 gets kRk 1 and kPu 0, and A1 moves on to kRk 2.
  EXPECT_EQ(d().number(8, dcol::kRk), 1);
  EXPECT_EQ(d().number(8, dcol::kPu), 0);
  EXPECT_EQ(d().number(9, dcol::kRk), 2);   // the following pools belong to a later class
  EXPECT_EQ(cell(8, Lc::Bane), " Bane -");  // takes part in the courts
  EXPECT_EQ(cell(7, Lc::Bane), "Bane..");
}

TEST_F(ParticipantEditing, EditFieldWritesTrimsAndGuardsThePoolName) {
  build({{"M1", {3}}});
  app.participants.Form_Rediger.Button_EditTextClick();
  EXPECT_EQ(messageTexts(), Texts{"Markér først den linje, som der ønskes ændret i."});
  mark(1, 1);  // "Nr:" is not edited
  app.participants.Form_Rediger.Button_EditTextClick();
  // Column 1 cannot be edited, so the edit window stays hidden.
  EXPECT_FALSE(app.participants.Form_EditField.visible);

  mark(1, d().col(Lc::SpillerA));
  app.participants.Form_Rediger.Button_EditTextClick();
  ASSERT_TRUE(app.participants.Form_EditField.visible);
  EXPECT_EQ(app.participants.Form_EditField.Label_FieldTitle, " Spiller-A:");
  EXPECT_EQ(app.participants.Form_EditField.Edit_EditField, "M1p1e1");
  app.participants.Form_EditField.Edit_EditField = "  Hans Hansen ";
  // Cancel discards the typed text.
  app.participants.Form_EditField.Button_CancelClick();
  EXPECT_EQ(player(1), "M1p1e1");

  app.participants.Form_Rediger.Button_EditTextClick();
  app.participants.Form_EditField.Edit_EditField = "  Hans Hansen ";
  // Ok trims the text before writing it and flags the row as changed.
  app.participants.Form_EditField.Button_OkClick();
  EXPECT_EQ(player(1), "Hans Hansen");
  EXPECT_TRUE(d().testFlags(1, md::kChanged));

  mark(1, d().col(Lc::Pulje));
  app.participants.Form_Rediger.Button_EditTextClick();
  app.participants.Form_EditField.Edit_EditField = " Finale ";
  app.participants.Form_EditField.Button_OkClick();
  // Editing the pool column also writes the trimmed name to the print column.
  EXPECT_EQ(cell(1, dcol::kPuljePrint), "Finale");
  app.participants.Form_Rediger.Button_EditTextClick();
  app.participants.Form_EditField.Edit_EditField = " ";
  app.participants.Form_EditField.Button_OkClick();
  // A blank name is replaced by NoName in both columns, and a message is shown.
  EXPECT_EQ(cell(1, Lc::Pulje), "NoName");
  EXPECT_EQ(cell(1, dcol::kPuljePrint), "NoName");
  EXPECT_EQ(desktop.messages.back().caption, "Intet puljenavn!");
}

TEST_F(ParticipantEditing, SearchFindsFirstAndNextWithAndWithoutWholeWords) {
  build({{"M1", {3, 3}}});
  // Three candidates: a whole word on row 2, a part of a word on row 4, and a word with a
  // non-ASCII letter on row 5.
  d().setCell(2, Lc::SpillerB, "Hans Ole");
  d().setCell(4, Lc::Klub, "Holeby");
  d().setCell(5, Lc::SpillerA, cp("Ole Ærbo"));
  EditParticipantsModel& w = app.participants.Form_Rediger;
  // The search text is trimmed and compared without regard to case, so " OLE " finds "Hans Ole".
  w.Edit_Find = " OLE ";
  w.Button_FindFirstClick();
  EXPECT_EQ(app.editing.markedRow, 2);
  // The grid scrolls so that the hit's row and column come into view.
  EXPECT_EQ(app.editing.scrollTopRow, 2);
  EXPECT_EQ(app.editing.scrollLeftCol, d().col(Lc::SpillerB));
  w.Button_FindNextClick();
  EXPECT_EQ(app.editing.markedRow, 4);  // "Holeby" holds it inside a word
  // With whole words on, Holeby is skipped, so the next hit after row 2 is row 5.
  w.CheckBox_WholeWords = true;
  w.Button_FindFirstClick();
  w.Button_FindNextClick();
  EXPECT_EQ(app.editing.markedRow, 5);
  // Four searches have found a hit, and each one asked for a scroll.
  EXPECT_EQ(app.editing.scrollRequests, 4);
  // Case folding also covers Æ.
  w.Edit_Find = cp("ærbo");
  w.Button_FindFirstClick();
  EXPECT_EQ(app.editing.markedRow, 5);
  w.Button_FindNextClick();
  // Row 5 was the only hit, so the next search reports that the text was not found.
  EXPECT_EQ(messageTexts(), Texts{"Teksten er ikke fundet"});
}

TEST_F(ParticipantEditing, CopyLineAndInsert) {
  build({{"M1", {3}}});
  app.participants.Form_Rediger.Button_CopyLineClick();
  EXPECT_EQ(messageTexts(), Texts{"Markér først den linie, som ønskes kopieret fra."});
  mark(1);
  // Copying only stores the source row and shows the insert button.
  app.participants.Form_Rediger.Button_CopyLineClick();
  EXPECT_TRUE(app.participants.Form_Rediger.Button_InsertLine_Visible());

  mark(3);
  desktop.answer(Answer::No);
  // No declines overwriting the marked row, so row 3 keeps its entry.
  app.participants.Form_Rediger.Button_InsertLineClick();
  EXPECT_EQ(player(3), "M1p1e3");
  desktop.answer(Answer::Yes);
  app.participants.Form_Rediger.Button_InsertLineClick();
  // Yes copies row 1's content over row 3, while the number column keeps " 3".
  EXPECT_EQ(player(3), "M1p1e1");
  EXPECT_EQ(cell(3, Lc::SpillerB), "M1p1e1b");
  EXPECT_EQ(cell(3, Lc::Klub), cell(1, Lc::Klub));
  EXPECT_EQ(cell(3, Lc::Nr), " 3");
  EXPECT_TRUE(d().unsavedChanges);

  // Any other button forgets the source.
  app.participants.Form_Rediger.Button_FindFirstClick();
  EXPECT_FALSE(app.participants.Form_Rediger.Button_InsertLine_Visible());
}

TEST_F(ParticipantEditing, MoveWindowMovesEntriesAndPools) {
  build({{"M1", {2, 3, 2}}, {"A1", {2}}});
  MoveModel& m = app.participants.Form_Move;
  mark(1);
  // The window takes the marked row as its source and shows player, partner and club joined by
  // semicolons.
  app.participants.Form_Rediger.Button_MoveClick();
  ASSERT_TRUE(m.visible);
  EXPECT_EQ(m.Edit_From, "M1p1e1; M1p1e1b; Klub 1");
  EXPECT_EQ(m.Edit_FromPulje, "M1 Pulje 1");
  // First there is no target at all; then the target equals the source. Each attempt is refused
  // with its own message.
  m.Button_DoMoveClick();
  mark(1);
  m.Button_InsertToClick();
  m.Button_DoMoveClick();
  EXPECT_EQ(messageTexts(), (Texts{"Både \"Flyt til\" og \"Flyt fra\" skal være udfyldt.",
                                   "\"Flyt til\" og \"Flyt fra\" kan IKKE være samme linje."}));

  mark(4);
  m.Button_InsertToClick();  // the middle of M1 Pulje 2
  // Swap exchanges the two rows, so the source is now row 4 inside pool 2.
  m.Button_SwapToAndFromClick();
  EXPECT_EQ(m.fromRow, 4);
  EXPECT_EQ(m.toRow, 1);
  m.Button_MovePuljeClick();  // pool 2 before pool 1
  EXPECT_EQ(poolNames(), (Texts{"M1 Pulje 2", "M1 Pulje 1", "M1 Pulje 3", "A1 Pulje 1"}));
  // A finished pool move resets the source to 0.
  EXPECT_EQ(m.fromRow, 0);

  // After the move, M1 Pulje 2 spans rows 1 to 3 and M1 Pulje 1 follows it on rows 4 and 5.
  m.fromRow = 1;
  m.toRow = 2;  // the middle of a pool
  m.Button_MovePuljeClick();
  m.toRow = 4;  // the first row of the pool right after it
  m.Button_MovePuljeClick();
  EXPECT_EQ(messageTexts().size(), 4u);
  EXPECT_EQ(
      desktop.messages[2].text,
      "\"Flyt til\" skal være enten:\r\nFørste linje i en pulje: Der indsættes FØR den markerede pulje, "
      "eller:\r\nSidste linje i en pulje: Der indsættes EFTER den markerede pulje.");
  EXPECT_EQ(desktop.messages[3].text, "Du har markeret SAMME \"Flyt til\" og \"Flyt fra\" PULJE!!.");

  m.toRow = 9;  // the last row of A1 Pulje 1: after it, into class A1
  m.Button_MovePuljeClick();
  // The moved pool takes rows 7 to 9, and its rows get kRk 1 and kPu 1.
  EXPECT_EQ(poolNames(), (Texts{"M1 Pulje 1", "M1 Pulje 3", "A1 Pulje 1", "M1 Pulje 2"}));
  EXPECT_EQ(d().number(8, dcol::kRk), 1);
  EXPECT_EQ(d().number(8, dcol::kPu), 1);

  // Row 3 is M1 Pulje 3's first row. Its entry joins the last pool, which grows to 4, and lands on
  // row 7.
  m.fromRow = 3;
  m.toRow = 8;
  m.Button_DoMoveClick();
  EXPECT_EQ(sizes(), (Sizes{2, 1, 2, 4}));
  EXPECT_EQ(player(7), "M1p3e1");
  // Both rows are reset to 0 after a row move.
  EXPECT_EQ(m.fromRow + m.toRow, 0);
}

TEST_F(ParticipantEditing, PoolNamesSingleClassesConsecutiveAndReversedClasses) {
  build({{"M1", {2}}, {"A1", {2, 2}}, {"C2", {3}}});
  // Cancel leaves every name unchanged and a message says so.
  desktop.answer(Answer::Cancel);
  app.participants.Button_ShiftPuljeNamesClick();
  EXPECT_EQ(desktop.messages.back().text, " intet er ændret ......");
  desktop.answer(Answer::Ok);
  app.participants.Button_ShiftPuljeNamesClick();
  EXPECT_EQ(desktop.messages.back().caption, "Skal puljenavne ændres ?");
  // A class with a single pool is named after the class; A1 has two pools and keeps numbered
  // names.
  EXPECT_EQ(poolNames(), (Texts{"Række M1", "A1 Pulje 1", "A1 Pulje 2", "Række C2"}));
  EXPECT_EQ(cell(1, dcol::kPuljePrint), "Række M1");

  // With this setting on, a single-pool class takes the bare class name.
  app.settings.CheckBox_NewRaekkeNames = true;
  d().setCell(1, Lc::Pulje, "M1 Pulje 1");
  desktop.answer(Answer::Ok);
  app.participants.Button_ShiftPuljeNamesClick();
  EXPECT_EQ(cell(1, Lc::Pulje), "M1");

  desktop.answer(Answer::Ok);
  // Pools are numbered across all classes, and the print column is written as well.
  app.participants.Button_Consecutively_PuljeNamesClick();
  EXPECT_EQ(poolNames(), (Texts{"Pulje 1", "Pulje 2", "Pulje 3", "Pulje 4"}));
  EXPECT_EQ(cell(7, dcol::kPuljePrint), "Pulje 4");

  const std::string courtsBefore = cell(1, Lc::Bane);
  desktop.answer(Answer::Cancel);
  // Cancel leaves the court lock off.
  app.participants.Button_SwapRaekkerClick();
  EXPECT_FALSE(app.settings.CheckBox_BaneInfoLocked);
  desktop.answer(Answer::Ok);
  // The class order is reversed: C2 on rows 1-3, A1 on rows 4-7 and M1 on rows 8-9. A1 keeps kRk
  // 1, and the swap turns the court lock on.
  app.participants.Button_SwapRaekkerClick();
  EXPECT_EQ(desktop.messages[desktop.messages.size() - 2].caption,
            " Ombytning af Rækker; C2 eller M1 øverst");
  EXPECT_EQ(desktop.messages.back().text, "Rækker er ombyttet");
  EXPECT_TRUE(app.settings.CheckBox_BaneInfoLocked);
  EXPECT_EQ(poolNames(), (Texts{"Pulje 4", "Pulje 2", "Pulje 3", "Pulje 1"}));
  EXPECT_EQ((Texts{player(1), player(4), player(6), player(8)}),
            (Texts{"C2p1e1", "A1p1e1", "A1p2e1", "M1p1e1"}));
  EXPECT_EQ(d().number(4, dcol::kRk), 1);
  EXPECT_EQ(d().number(6, dcol::kPu), 1);
  EXPECT_EQ(cell(8, Lc::Bane), courtsBefore);  // the lock keeps the courts
}

TEST_F(ParticipantEditing, ClearResultsOfTheShownPoolAndOfTheWholeTournament) {
  build({{"M1", {3, 3}}});
  // Puts a value into five columns of every row of both pools, one of them a result cell.
  for (int row = 1; row <= 6; ++row) {
    for (const int column : {dcol::kI20, dcol::kSum, dcol::kPlac, dcol::kP0 + 1, dcol::kMarker}) {
      d().setCell(row, column, "7");
    }
  }
  // Tab index 1 selects pool 2, rows 4 to 6, as the shown pool, as the message below confirms.
  app.skema.TabControl_Skema_TabIndex = 1;
  desktop.answer(Answer::Ok);      // the pool has results
  desktop.answer(Answer::Cancel);  // the clearing question
  app.participants.Button_Clear_pulje_resultsClick();
  EXPECT_EQ(desktop.messages.back().text,
            "   Du er ved at slette ALLE resultater i pulje:\r\n\n       M1 Pulje 2;         Er det OK ?");
  EXPECT_EQ(cell(4, dcol::kP0 + 1), "7");

  desktop.answer(Answer::Ok);
  desktop.answer(Answer::Ok);
  app.participants.Button_Clear_pulje_resultsClick();
  // Only rows of the shown pool are cleared; row 1 in pool 1 keeps every value.
  for (const int column : {dcol::kI20, dcol::kSum, dcol::kPlac, dcol::kP0 + 1, dcol::kMarker}) {
    EXPECT_EQ(cell(4, column), "");
    EXPECT_EQ(cell(6, column), "");
    EXPECT_EQ(cell(1, column), "7");
  }
  EXPECT_TRUE(d().testFlags(4, md::kChanged));

  desktop.answer(Answer::Ok);
  // A single Ok confirms clearing the whole tournament, after which pool 1 has no results left.
  app.participants.Button_Clear_Staevne_ResultsClick();
  EXPECT_EQ(desktop.messages.back().caption, "Slet ALLE indtastede resultater !! ");
  EXPECT_FALSE(d().poolHasResults(1));
  EXPECT_EQ(cell(2, dcol::kSum), "");
}

TEST_F(ParticipantEditing, TheWindowWorksOnlyOnTheParticipantTab) {
  build({{"M1", {3}}});
  app.window.activeTab = Tab::Skema;
  // On another tab, a press with true does not open the window, and its buttons show no message.
  app.participants.StringGrid_DeltagerMouseDown(1, 2, true);
  EXPECT_FALSE(app.participants.Form_Rediger.visible);
  app.participants.Form_Rediger.Button_InsertNewClick();
  EXPECT_TRUE(desktop.messages.empty());

  app.window.activeTab = Tab::Deltagerliste;
  app.participants.StringGrid_DeltagerMouseDown(1, 2, true);
  EXPECT_TRUE(app.participants.Form_Rediger.visible);
  EXPECT_EQ(app.participants.Form_Rediger.Caption, "Rediger Deltagerliste");
  mark(2);
  // The marked row is painted white; other rows get a shade derived from their kCo number.
  EXPECT_EQ(app.editing.rowShade(2), (Rgb{255, 255, 255}));
  EXPECT_EQ(app.editing.rowShade(1), participantRowShade(d().number(1, dcol::kCo)));
  // Changing the page hides the window.
  app.participants.Form_Rediger.pageChanged(Tab::Avanceret);
  EXPECT_FALSE(app.participants.Form_Rediger.visible);
}

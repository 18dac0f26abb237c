/*
 * Tests how match numbers from 100 up are laid out over the pools and kept in step with the
 * participant table. Generation fills slots round by round across every pool. It writes each
 * pool's id, its per-round slot counters, schedule numbers and generation time into the table, and
 * sets the state to None, NotAll or All. Later steps edit that layout and leave other pools'
 * numbers and registrations in place: marking a pool new or changed, clearing one pool, deleting
 * its rows, or renumbering changed pools. Refusals must leave every numbering cell as it was,
 * which numberCells() snapshots.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "SchedulePools.h"
#include "schedule/C_Kamp_Nr.h"

using namespace turnova;
using namespace turnova::test;

namespace {

class MatchNumbers : public SchedulePools {
 protected:
  C_Kamp_Nr& numbers() { return app.kampNr; }
  // Number 100 is slot 1, so slot(n) reads slot n − 99.
  const C_Kamp_Nr::Slot& slot(int number) { return numbers().slot(number - 99); }
  // Round counters sit on a pool's first row, one column per round starting at kK0.
  std::string k(int pool, int round) { return table().cell(first(pool), dcol::kK0 + round); }
  void setId(int pool, int id) { table().setCell(first(pool), dcol::kPid, std::to_string(id)); }
  int id(int pool) { return table().number(first(pool), dcol::kPid); }
  // Pool, round and 1-based entries of a number, as the tests read them.
  struct Match {
    int poolId, round, a, b;
    bool operator==(const Match&) const = default;
  };
  // Slots hold zero-based entries; the tests read them one-based.
  Match at(int number) {
    const auto& s = slot(number);
    return {s.poolId, s.round, s.entryA + 1, s.entryB + 1};
  }
  // Everything numbering keeps in the participant table.
  std::vector<std::string> numberCells() {
    std::vector<std::string> cells;
    for (int row = 1; row < table().rowCount(); ++row) {
      for (int column : {dcol::kMd, dcol::kPid, dcol::kKnt, dcol::kSkNr})
        cells.push_back(table().cell(row, column));
      for (int r = 0; r < dcol::kKCount; ++r) cells.push_back(table().cell(row, dcol::kK0 + r));
    }
    return cells;
  }
  std::string lastMessage() { return desktop.messages.empty() ? "" : desktop.messages.back().text; }
  std::string lastCaption() { return desktop.messages.empty() ? "" : desktop.messages.back().caption; }
};

TEST_F(MatchNumbers, GenerateAll_TwoPoolsOfFour_RoundOneOfEveryPoolFirst) {
  pools(StaevneFormat::Par, {4, 4});
  app.matchNumbers.Button_DanAlleKampNumreClick();

  EXPECT_EQ(id(0), 1);
  EXPECT_EQ(id(1), 2);
  // Round 0 of pool 1 takes 100 and 101 and pool 2 takes 102 and 103. Only then does round 1 of
  // pool 1 start, at 104.
  EXPECT_EQ(at(100), (Match{1, 0, 1, 2}));
  EXPECT_EQ(at(101), (Match{1, 0, 3, 4}));
  EXPECT_EQ(at(102), (Match{2, 0, 1, 2}));
  EXPECT_EQ(at(103), (Match{2, 0, 3, 4}));
  EXPECT_EQ(at(104), (Match{1, 1, 1, 3}));
  EXPECT_EQ(at(105), (Match{1, 1, 2, 4}));
  EXPECT_EQ(numbers().highestUsedSlot(), 12);
  // A round's column holds its first slot: pool 2's round 0 starts at slot 3 (number 102) and pool
  // 1's round 1 at slot 5. The column after the pool's last round holds -3.
  EXPECT_EQ(k(0, 0), "1");
  EXPECT_EQ(k(1, 0), "3");
  EXPECT_EQ(k(0, 1), "5");
  EXPECT_EQ(k(0, 3), "-3");
  EXPECT_EQ(slot(100).registration, "Ikke registreret");
  EXPECT_EQ(table().cell(first(1), dcol::kKnt), "6/5 2024 Kl: 14:03");
  EXPECT_EQ(app.settings.KampNrGenerateTime, "6/5 2024 Kl: 14:03");
  EXPECT_EQ(table().cell(8, dcol::kSkNr), "8");
  EXPECT_EQ(numbers().state(), C_Kamp_Nr::State::All);
  EXPECT_TRUE(app.matchNumbers.TabSheet_KampNummer_Visible());
  EXPECT_TRUE(table().matchNumbersExist());
  EXPECT_TRUE(table().unsavedChanges);
}

TEST_F(MatchNumbers, GenerateAll_PoolOfFiveBesidePoolOfFour_LaterRoundsOnlyForTheFive) {
  // The pool of five plays 10 matches in 5 rounds of 2, while the pool of four stops after round
  // 2. Round 2 takes slots 9-10 and 11-12, and rounds 3 and 4 give only pool 1 slots 13-14 and
  // 15-16. So 114 is slot 15 (round 4, entries 4 and 5), and 16 slots are used.
  pools(StaevneFormat::Par, {5, 4});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  EXPECT_EQ(k(0, 2), "9");
  EXPECT_EQ(k(1, 2), "11");
  EXPECT_EQ(k(0, 3), "13");
  EXPECT_EQ(k(1, 3), "-3");
  EXPECT_EQ(k(0, 4), "15");
  EXPECT_EQ(at(114), (Match{1, 4, 4, 5}));
  EXPECT_EQ(numbers().highestUsedSlot(), 16);
}

TEST_F(MatchNumbers, GenerateAll_PoolWithoutKey_ColumnsHoldTheCounterButNoSlot) {
  // The pool of 11 has no key and gets no slots. Its round columns still hold the counter, so both
  // pools' round 0 read 1 and pool 2 owns number 100.
  pools(StaevneFormat::Par, {11, 4});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  EXPECT_EQ(k(0, 0), "1");
  EXPECT_EQ(k(1, 0), "1");
  EXPECT_EQ(at(100), (Match{2, 0, 1, 2}));
  EXPECT_EQ(k(0, 1), "3");
}

TEST_F(MatchNumbers, GenerateAll_HoldTeamsNumberTheirPairs) {
  pools(StaevneFormat::Hold, {2});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  ASSERT_TRUE(numbers().exist());
  // In a team pool the schedule numbers sit on the team rows, here rows 1 and 3.
  EXPECT_EQ(table().cell(1, dcol::kSkNr), "1");
  EXPECT_EQ(table().cell(2, dcol::kSkNr), "3");
  EXPECT_EQ(C_Kamp_Nr::scheduleNumberText(table(), 1, 3), "4");
  EXPECT_EQ(C_Kamp_Nr::entryName(table(), 1, 3), "P1-2c og P1-2d");
}

TEST_F(MatchNumbers, GenerateAll_Refusals) {
  // An empty table is refused first, then the four-player mix format, which must also write no
  // pool id.
  table().clear();
  app.matchNumbers.Button_DanAlleKampNumreClick();
  EXPECT_EQ(lastMessage(), " Der er intet indlæst");

  pools(StaevneFormat::FireMandsMix, {4, 4});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  EXPECT_EQ(lastMessage(), " \"Kamp numre\" kan IKKE anvendes ved \"4 mands mix\"");
  EXPECT_FALSE(numbers().exist());
  EXPECT_TRUE(table().cell(1, dcol::kPid).empty());
}

TEST_F(MatchNumbers, GenerateAll_AgainAsksAndCancelKeepsTheNumbers) {
  pools(StaevneFormat::Par, {4, 4});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  numbers().setRegistration(1, " 10:02");
  // Cancel on the renumber question keeps the numbers and their registration times.
  desktop.answer(Answer::Cancel);
  app.matchNumbers.Button_DanAlleKampNumreClick();
  EXPECT_EQ(lastMessage(), "Kampnumre er tidligere dannet!\r\n Vil du slette alle og danne igen ?");
  EXPECT_EQ(lastCaption(), " Dan alle kampnumre igen ?");
  EXPECT_EQ(slot(100).registration, " 10:02");

  desktop.answer(Answer::Ok);
  app.matchNumbers.Button_DanAlleKampNumreClick();
  EXPECT_EQ(slot(100).registration, "Ikke registreret");
  EXPECT_EQ(numbers().highestUsedSlot(), 12);
}

TEST_F(MatchNumbers, GenerateAll_MoreThan3999Matches_RefusedAndNothingChanged) {
  // Numbers run from 100 to 4098, 3999 in all, so the whole tournament's count is checked before
  // any cell changes. 88 pools of 45 make 3960, which fit.
  pools(StaevneFormat::Par, std::vector<int>(89, 10));  // 89 x 45 = 4005 matches
  const auto before = numberCells();
  app.matchNumbers.Button_DanAlleKampNumreClick();
  EXPECT_EQ(lastCaption(), "For mange kampe");
  EXPECT_EQ(lastMessage(),
            "Stævnet har 4005 kampe, men der kan højst dannes 3999 kampnumre (100 til 4098).\r\n"
            "Ingen kampnumre er ændret.");
  EXPECT_EQ(numberCells(), before);
  EXPECT_FALSE(numbers().exist());

  pools(StaevneFormat::Par, std::vector<int>(88, 10));  // 3960 fit
  app.matchNumbers.Button_DanAlleKampNumreClick();
  EXPECT_EQ(numbers().highestUsedSlot(), 3960);
}

TEST_F(MatchNumbers, ClearAll_EmptiesIdsSoTheNextNumberingFollowsTableOrder) {
  pools(StaevneFormat::Par, {4, 4});
  // Swapped ids make the table's second pool the one with id 1, so it is numbered first.
  setId(0, 2);
  setId(1, 1);
  app.matchNumbers.Button_DanAlleKampNumreClick();
  EXPECT_EQ(at(100).poolId, 1);
  EXPECT_EQ(k(1, 0), "1");

  // Clearing empties the ids too, so the next generation gives ids in table order again.
  app.matchNumbers.Button_ClearKampNumreClick();
  EXPECT_FALSE(numbers().exist());
  EXPECT_EQ(numbers().state(), C_Kamp_Nr::State::None);
  EXPECT_TRUE(table().cell(first(0), dcol::kPid).empty());
  EXPECT_TRUE(k(0, 0).empty());
  EXPECT_TRUE(table().cell(1, dcol::kSkNr).empty());
  EXPECT_TRUE(table().cell(1, dcol::kKnt).empty());
  EXPECT_TRUE(app.settings.KampNrGenerateTime.empty());
  EXPECT_FALSE(app.matchNumbers.TabSheet_KampNummer_Visible());
  EXPECT_FALSE(table().matchNumbersExist());

  app.matchNumbers.Button_DanAlleKampNumreClick();
  EXPECT_EQ(k(0, 0), "1");
  EXPECT_EQ(id(0), 1);
}

TEST_F(MatchNumbers, GenerateChanged_NewPoolFollowsTheHighestNumber) {
  pools(StaevneFormat::Par, {4, 4, 4});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  setId(2, 1);  // a copied pool carries the id of its original
  // Marking the pool new gives it a fresh id after the highest one, 3, and sets its flag.
  numbers().markPoolNew(table(), first(2));
  EXPECT_EQ(id(2), 3);
  EXPECT_EQ(numbers().state(), C_Kamp_Nr::State::NotAll);
  EXPECT_TRUE(table().testFlags(first(2), md::kNewWithoutNumbers));

  app.matchNumbers.Dan_ChangedPulje_KampNumreClick();
  EXPECT_EQ(at(100), (Match{1, 0, 1, 2}));  // earlier numbers do not move
  EXPECT_EQ(at(103), (Match{2, 0, 3, 4}));
  EXPECT_FALSE(slot(104).inUse());  // the pool's old numbers are free
  // Once pool 3's old slots are free, the highest slot in use is 16 (pool 2's round 2). Pool 3
  // therefore takes slots 17 to 22 round by round, and 121 is slot 22: round 2, entries 2 and 3.
  EXPECT_EQ(k(2, 0), "17");
  EXPECT_EQ(k(2, 1), "19");
  EXPECT_EQ(k(2, 3), "-3");
  EXPECT_EQ(at(121), (Match{3, 2, 2, 3}));
  EXPECT_FALSE(table().testFlags(first(2), md::kNewWithoutNumbers));
  EXPECT_EQ(numbers().state(), C_Kamp_Nr::State::All);
}

TEST_F(MatchNumbers, GenerateChanged_ChangedPoolKeepsItsNumbersAndRegistrations) {
  pools(StaevneFormat::Par, {4, 4});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  // A changed pool whose layout still fits keeps its slots, so the registration on 100 survives.
  numbers().setRegistration(1, " 10:02");
  numbers().markPoolChanged(table(), first(0));
  EXPECT_TRUE(table().testFlags(first(0), md::kChangedSinceNumbering));

  app.matchNumbers.Dan_ChangedPulje_KampNumreClick();
  EXPECT_EQ(at(100), (Match{1, 0, 1, 2}));
  EXPECT_EQ(slot(100).registration, " 10:02");
  EXPECT_EQ(k(0, 3), "-3");
  EXPECT_FALSE(table().testFlags(first(0), md::kChangedSinceNumbering));
}

TEST_F(MatchNumbers, GenerateChanged_PoolThatGrewNumbersItsNewRoundsAfterTheHighest) {
  pools(StaevneFormat::Par, {4, 4});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  table().setCell(first(0), dcol::kSiz, "5");  // 5 rounds of 2 courts now
  numbers().markPoolChanged(table(), first(0));
  app.matchNumbers.Dan_ChangedPulje_KampNumreClick();
  // Rounds 0 to 2 keep slots 1, 5 and 9. The new rounds 3 and 4 follow the highest slot 12, taking
  // 13-14 and 15-16.
  EXPECT_EQ(k(0, 0), "1");
  EXPECT_EQ(k(0, 3), "13");
  EXPECT_EQ(k(0, 4), "15");
  EXPECT_EQ(k(0, 5), "-3");
  EXPECT_EQ(at(112), (Match{1, 3, 3, 5}));
  EXPECT_EQ(at(115), (Match{1, 4, 2, 3}));
}

TEST_F(MatchNumbers, GenerateChanged_PoolThatWouldSpillIntoAnother_RefusedAndNothingChanged) {
  pools(StaevneFormat::Par, {4, 4});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  numbers().markPoolNew(table(), first(1));    // marks are kept as they were too
  table().setCell(first(0), dcol::kSiz, "6");  // 3 courts a round: round 1 would take number 102
  numbers().markPoolChanged(table(), first(0));
  const auto before = numberCells();
  const C_Kamp_Nr::Slot third = slot(102);

  // The refusal names the pool and leaves every cell, slot 3 and the marks untouched, so the state
  // stays NotAll.
  app.matchNumbers.Dan_ChangedPulje_KampNumreClick();
  EXPECT_EQ(lastCaption(), "Kampnumre kan ikke dannes");
  EXPECT_NE(lastMessage().find("M1 Pulje 1"), std::string::npos);
  EXPECT_EQ(numberCells(), before);
  EXPECT_EQ(at(102), (Match{third.poolId, third.round, third.entryA + 1, third.entryB + 1}));
  EXPECT_EQ(numbers().highestUsedSlot(), 12);
  EXPECT_EQ(numbers().state(), C_Kamp_Nr::State::NotAll);
}

TEST_F(MatchNumbers, GenerateChanged_InvalidPoolIdRefused) {
  pools(StaevneFormat::Par, {4, 4});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  // With pool 2's id emptied, renumbering refuses to go on.
  table().setCell(first(1), dcol::kPid, "");
  app.matchNumbers.Dan_ChangedPulje_KampNumreClick();
  EXPECT_EQ(lastCaption(), "Fejl i Pulje-Id");
}

TEST_F(MatchNumbers, ClearActivePool_FreesItsSlotsAndChangedNumberingGivesThemBack) {
  pools(StaevneFormat::Par, {4, 4});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  app.schedule.TabSheet_SkemaShow();
  // Tab 1 makes pool 2 the active pool that the clear acts on.
  app.schedule.TabControl_SkemaChange(1);
  app.matchNumbers.Button_ClearAktivePuljeKampNumreClick();
  EXPECT_FALSE(slot(102).inUse());
  EXPECT_TRUE(slot(100).inUse());
  // The round counters stay in the table after the pool's slots are freed.
  EXPECT_EQ(k(1, 0), "3");
  EXPECT_EQ(numbers().state(), C_Kamp_Nr::State::NotAll);

  // Renumbering changed pools gives pool 2 the same slots back.
  app.matchNumbers.Dan_ChangedPulje_KampNumreClick();
  EXPECT_EQ(at(102), (Match{2, 0, 1, 2}));
  EXPECT_EQ(numbers().state(), C_Kamp_Nr::State::All);
}

TEST_F(MatchNumbers, MarksOnlyWhileNumbersExist) {
  pools(StaevneFormat::Par, {4});
  // With no numbers, both marks are ignored.
  numbers().markPoolChanged(table(), first(0));
  numbers().markPoolNew(table(), first(0));
  EXPECT_EQ(table().flags(first(0)), 0);
  EXPECT_EQ(numbers().state(), C_Kamp_Nr::State::None);
}

TEST_F(MatchNumbers, LookupAndStep) {
  pools(StaevneFormat::Par, {4, 4});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  // lookup takes zero-based entries: 3 and 2 of pool 2 are entries 4 and 3, which is slot 4. An
  // entry against itself has no slot.
  EXPECT_EQ(numbers().lookup(table(), first(1), 3, 2), 4);
  EXPECT_EQ(numbers().lookup(table(), first(1), 1, 1), C_Kamp_Nr::kNotFound);

  bool notFound = false;
  // Stepping up from the last slot, 12, stays there and reports not found. Stepping up from 0 goes
  // to 1, and stepping down from 40 lands on 12.
  EXPECT_EQ(numbers().step(table(), 12, true, false, notFound), 12);
  EXPECT_TRUE(notFound);
  EXPECT_EQ(numbers().step(table(), 0, true, false, notFound), 1);
  EXPECT_EQ(numbers().step(table(), 40, false, false, notFound), 12);
  match(0, 0, 1, 20, 12);  // match 100 has its result
  // When only matches without a result are wanted, slot 1 is skipped because it has a result.
  // Stepping down from 2 finds nothing and stays.
  EXPECT_EQ(numbers().step(table(), 0, true, true, notFound), 2);
  EXPECT_EQ(numbers().step(table(), 2, false, true, notFound), 2);
  EXPECT_TRUE(notFound);
}

TEST_F(MatchNumbers, PanelLookOfEachState) {
  EXPECT_EQ(C_Kamp_Nr::panelLook(C_Kamp_Nr::State::None).text, "Ingen kampnumre er dannet");
  EXPECT_FALSE(C_Kamp_Nr::panelLook(C_Kamp_Nr::State::None).coloured);
  EXPECT_EQ(C_Kamp_Nr::panelLook(C_Kamp_Nr::State::NotAll).background, 0xFF0000u);
  EXPECT_EQ(C_Kamp_Nr::panelLook(C_Kamp_Nr::State::All).background, 0x00FF00u);
}

}  // namespace

namespace {

// The scan starts at slot 1, number 100, since number − 99 never gives slot 0 for a number of 100
// or more.
bool anyInUse(const C_Kamp_Nr& numbers, int poolId) {
  for (int i = 1; i < C_Kamp_Nr::kSlotCount; ++i) {
    if (numbers.slot(i).poolId == poolId) return true;
  }
  return false;
}

}  // namespace

// Pool 2 was shown on Skema, then the table was edited: "Slet Kampnumre i den
// AktivePulje " clears the numbers of that pool wherever the edit put it.
TEST_F(MatchNumbers, ClearActivePool_FindsTheShownPoolAfterAnEdit) {
  const struct {
    const char* name;
    std::function<void(TableEditing&)> edit;
  } cases[] = {
      {"a line inserted in pool 1", [](TableEditing& e) { e.insertEmptyLine(1); }},
      {"a line of pool 1 deleted", [](TableEditing& e) { e.deleteLine(1); }},
      {"a new pool before it", [](TableEditing& e) { e.insertPool(5, "Ny", false, true); }},
      {"it moved to the top", [](TableEditing& e) { ASSERT_TRUE(e.movePool(5, 1)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pools(StaevneFormat::Par, {4, 4, 4});
    // The first case has no numbers yet; later cases must confirm the renumber question.
    if (numbers().exist()) desktop.answer(Answer::Ok);  // numbering again
    app.matchNumbers.Button_DanAlleKampNumreClick();
    app.schedule.TabSheet_SkemaShow();
    app.schedule.TabControl_SkemaChange(1);
    // Skema is left before the edit, so the clear must find pool 2 again after its rows have
    // moved.
    app.schedule.TabSheet_SkemaHide();
    // With pools of four, row 5 is pool 2's first row and row 1 lies in pool 1.
    c.edit(app.editing);

    app.matchNumbers.Button_ClearAktivePuljeKampNumreClick();
    EXPECT_FALSE(anyInUse(numbers(), 2));
    EXPECT_TRUE(anyInUse(numbers(), 3));
    const int shown = C_Kamp_Nr::poolFirstRowOfId(table(), 2);
    ASSERT_GE(shown, 1);
    // The cleared pool is marked as changed on its new first row.
    EXPECT_TRUE(table().testFlags(shown, md::kChangedSinceNumbering));
    // "Md:" lives on the pools' first rows only.
    for (int row = 1; row < table().rowCount(); ++row) {
      if (!table().isPoolStart(row)) {
        EXPECT_EQ(table().cell(row, dcol::kMd), "") << "row " << row;
      }
    }
  }
}

TEST_F(MatchNumbers, ClearActivePool_WithoutNumbersChangesNothing) {
  const struct {
    const char* name;
    bool numbered;
  } cases[] = {{"no numbers at all", false}, {"the pool's numbers already cleared", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pools(StaevneFormat::Par, {4, 4});
    // Clearing first makes each case start without numbers, so generation asks no question.
    app.matchNumbers.Button_ClearKampNumreClick();
    if (c.numbered) {
      app.matchNumbers.Button_DanAlleKampNumreClick();
      app.matchNumbers.Button_ClearAktivePuljeKampNumreClick();
    }
    table().unsavedChanges = false;
    const std::vector<std::string> cells = numberCells();
    const C_Kamp_Nr::State state = numbers().state();
    std::vector<TournamentChange> heard;
    // Any change event sent during the clear would land in heard while this subscription lives.
    const Subscription<TournamentChange> listener(app.changes,
                                                  [&](const TournamentChange& e) { heard.push_back(e); });

    app.matchNumbers.Button_ClearAktivePuljeKampNumreClick();
    EXPECT_EQ(numberCells(), cells);
    EXPECT_EQ(numbers().state(), state);
    EXPECT_FALSE(table().unsavedChanges);
    EXPECT_TRUE(heard.empty());
  }
}

// A pool that leaves the table takes its numbers with it.
TEST_F(MatchNumbers, RemovedPoolsFreeTheirNumbers) {
  // Pool 1's slots are 1, 2, 5, 6, 9 and 10, so 109 is its highest number. Pool 2's are 3, 4, 7,
  // 8, 11 and 12, so 111 is its highest.
  const struct {
    const char* name;
    std::vector<int> sizes;
    std::vector<int> deletedRows;  // one after the other
    std::vector<int> idsLeft;
    C_Kamp_Nr::State state;
    int highestNumber;  // 0: none left
  } cases[] = {
      {"the last pool", {4, 4}, {5, 5, 5, 5}, {1}, C_Kamp_Nr::State::All, 109},
      {"the first pool", {4, 4}, {1, 1, 1, 1}, {2}, C_Kamp_Nr::State::All, 111},
      // A pool of one has no matches.
      {"the only numbered pool", {4, 1}, {1, 1, 1, 1}, {}, C_Kamp_Nr::State::None, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pools(StaevneFormat::Par, c.sizes);
    // Clearing first keeps generation from asking the renumber question in later cases.
    app.matchNumbers.Button_ClearKampNumreClick();
    app.matchNumbers.Button_DanAlleKampNumreClick();
    // Four deletions at row 5 remove pool 2's four lines; four at row 1 remove pool 1's.
    for (const int row : c.deletedRows) app.editing.deleteLine(row);

    for (const int id : {1, 2}) {
      const bool left = std::find(c.idsLeft.begin(), c.idsLeft.end(), id) != c.idsLeft.end();
      EXPECT_EQ(anyInUse(numbers(), id), left) << "pool id " << id;
    }
    EXPECT_EQ(numbers().state(), c.state);
    EXPECT_EQ(numbers().exist(), c.highestNumber > 0);
    EXPECT_EQ(numbers().exist() ? numbers().highestUsedSlot() + 99 : 0, c.highestNumber);
    // The settings checkbox follows whether any numbers exist.
    EXPECT_EQ(app.settings.CheckBox_KampSkemaNo, numbers().exist());
    for (int slot = 1; slot < C_Kamp_Nr::kSlotCount; ++slot) {
      if (!numbers().slot(slot).inUse()) continue;
      // No slot left in use may point at a pool id the table no longer has.
      EXPECT_NE(C_Kamp_Nr::poolName(table(), numbers().slot(slot).poolId), "Puljenavn-fejl") << slot + 99;
    }
  }
}

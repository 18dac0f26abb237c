/*
 * Maps a pool's entry rows onto participant-table rows and result columns, reads the results into
 * a ResultSheet, computes the standings and writes them back to the table. recomputePool starts
 * from one pool and walks through the return-match copies that follow it. Each copy first takes
 * its transfer values from the pool before it, and every recomputed pool is announced.
 */
#include "schedule/PoolResults.h"

#include <algorithm>
#include <optional>

#include "core/C_Deltager.h"
#include "text/TextUtil.h"

namespace turnova {
using text::intToStr;

int entryRowsOfPool(StaevneFormat type, int poolSize) {
  // Hold teams are clamped to 0..10 before doubling, so 12 teams give 20 entry rows. Other types
  // are clamped to 0..42.
  if (type == StaevneFormat::Hold) return 2 * std::clamp(poolSize, 0, kMaxHoldTeams);
  return std::clamp(poolSize, 0, kMaxEntryRows);
}

bool poolTooLarge(StaevneFormat type, int poolSize) {
  // Hold is too large above 10 teams. Other types are too large from 42 entries up, which is
  // already the clamp limit of entryRowsOfPool.
  return type == StaevneFormat::Hold ? poolSize > kMaxHoldTeams : poolSize >= kMaxEntryRows;
}

int participantRow(StaevneFormat type, int firstRow, int entry) {
  // Both pairs of a Hold team share one participant row, so entries 4 and 5 both map to firstRow +
  // 2.
  return firstRow + (type == StaevneFormat::Hold ? entry / 2 : entry);
}

int resultColumn(StaevneFormat type, int entryRows, int entry, int opponent) {
  const bool secondPair = type == StaevneFormat::Hold && entry % 2 == 1;
  // The second pair's results sit entryRows columns right of the first pair's. For example, a Hold
  // pool of 3 teams (6 entry rows) reads entry 3 against opponent 0 from kP0 + 6.
  return dcol::kP0 + (secondPair ? entryRows : 0) + opponent;
}

int transferTwentiesColumn(StaevneFormat type, int entry) {
  return type == StaevneFormat::Hold && entry % 2 == 1 ? dcol::kI20SecondPair : dcol::kI20;
}

int transferPointsColumn(StaevneFormat type, int entry) {
  return type == StaevneFormat::Hold && entry % 2 == 1 ? dcol::kIpSecondPair : dcol::kIp;
}

bool isMatchCell(StaevneFormat type, int opponent, int entry) {
  switch (type) {
    // Entries of the same Hold team (equal entry / 2) do not meet. In mix only opponent columns 0
    // to 2 are matches, whatever the entry.
    case StaevneFormat::Hold: return opponent / 2 != entry / 2;
    case StaevneFormat::FireMandsMix: return opponent >= 0 && opponent < 3;
    default: return opponent != entry;
  }
}

void fillSheet(const C_Deltager& deltager, int firstRow, ResultSheet& sheet) {
  const StaevneFormat type = deltager.type();
  const int n = entryRowsOfPool(type, deltager.poolSize(firstRow));
  // The transfer bit is read from the pool's first row only and applies to every entry row.
  const bool transfer = (deltager.number(firstRow, dcol::kImpF) & impf::kTransfer) != 0;
  sheet.clear();
  sheet.count = n;
  for (int r = 0; r < n; ++r) {
    const int row = participantRow(type, firstRow, r);
    for (int c = 0; c < n; ++c) {
      // Scores are stored as [opponent][entry]. A cell that is not a whole number counts as 0 and
      // unplayed. A number on a non-match cell is kept as a score but not marked played.
      const std::optional<int> points = text::toInt(deltager.cell(row, resultColumn(type, n, r, c)));
      sheet.score[c][r] = points.value_or(0);
      sheet.played[c][r] = points.has_value() && isMatchCell(type, c, r);
    }
    if (transfer) {
      sheet.transferredTwenties[r] = deltager.number(row, transferTwentiesColumn(type, r));
      sheet.transferredPoints[r] = deltager.number(row, transferPointsColumn(type, r));
    }
  }
}

void writeStandings(C_Deltager& deltager, int firstRow, const ResultSheet& sheet, bool ranked) {
  const StaevneFormat type = deltager.type();
  const auto value = [ranked](int v) { return ranked ? intToStr(v) : std::string(); };
  for (int r = 0; r < sheet.count; ++r) {
    const int row = participantRow(type, firstRow, r);
    // In Hold the even row writes the team's H columns, Ialt and Plac. The odd row, on the same
    // participant row, writes the second pair's R columns and a Sum of both pairs' twenties.
    if (type == StaevneFormat::Hold && r % 2 == 0) {
      deltager.setCell(row, dcol::kH20, value(sheet.twenties[r]));
      deltager.setCell(row, dcol::kHPlus, value(sheet.plus[r]));
      deltager.setCell(row, dcol::kHMinus, value(sheet.minus[r]));
      deltager.setCell(row, dcol::kIalt, value(sheet.total[r]));
      deltager.setCell(row, dcol::kPlac, value(sheet.placement[r]));
      continue;
    }
    deltager.setCell(row, dcol::kR20, value(sheet.twenties[r]));
    deltager.setCell(row, dcol::kRPlus, value(sheet.plus[r]));
    deltager.setCell(row, dcol::kRMinus, value(sheet.minus[r]));
    if (type == StaevneFormat::Hold) {
      // For example, a first pair with 3 twenties and a second pair with 2 give a Sum of 5.
      deltager.setCell(row, dcol::kSum, value(sheet.twenties[r - 1] + sheet.twenties[r]));
    } else {
      deltager.setCell(row, dcol::kSum, value(sheet.twenties[r]));
      deltager.setCell(row, dcol::kIalt, value(sheet.total[r]));
      deltager.setCell(row, dcol::kPlac, value(sheet.placement[r]));
    }
  }
}

namespace {

void recomputeOne(C_Deltager& deltager, int firstRow) {
  ResultSheet sheet;
  RankingRecord ranking;
  fillSheet(deltager, firstRow, sheet);
  computeStandings(ranking, sheet, deltager.type(), false);
  // When nothing is ranked (count 0), the standings cells are emptied rather than written as
  // zeros.
  writeStandings(deltager, firstRow, sheet, ranking.count > 0);
  deltager.announce({Change::ResultsChanged, firstRow});
}

// A return-match copy with automatic transfer starts from the standings of
// the pool it copies, entry by entry.
void transferFromPrevious(C_Deltager& deltager, int copyFirst) {
  if ((deltager.number(copyFirst, dcol::kImpF) & impf::kAutoTransfer) == 0) return;
  if (copyFirst < 3) return;
  const int previous = deltager.poolFirstRow(copyFirst - 1);
  const int size = deltager.poolSize(copyFirst);
  // Entries are paired by offset k, so both pools need the same size.
  if (deltager.poolSize(previous) != size) return;
  const StaevneFormat type = deltager.type();
  const bool previousTransfer = (deltager.number(previous, dcol::kImpF) & impf::kTransfer) != 0;
  for (int k = 0; k < size; ++k) {
    const int from = previous + k;
    const int to = copyFirst + k;
    if (type != StaevneFormat::Hold) {
      // "Ialt:" already holds the points the previous pool brought in.
      deltager.setCell(to, dcol::kI20, intToStr(deltager.number(from, dcol::kR20)));
      deltager.setCell(to, dcol::kIp, intToStr(deltager.number(from, dcol::kIalt)));
      continue;
    }
    // The pairs' plus minus minus leaves out what the previous pool brought in.
    const int carriedFirst = previousTransfer ? deltager.number(from, dcol::kIp) : 0;
    const int carriedSecond = previousTransfer ? deltager.number(from, dcol::kIpSecondPair) : 0;
    deltager.setCell(to, dcol::kI20, intToStr(deltager.number(from, dcol::kH20)));
    deltager.setCell(
        to, dcol::kIp,
        intToStr(deltager.number(from, dcol::kHPlus) - deltager.number(from, dcol::kHMinus) + carriedFirst));
    deltager.setCell(to, dcol::kI20SecondPair, intToStr(deltager.number(from, dcol::kR20)));
    deltager.setCell(
        to, dcol::kIpSecondPair,
        intToStr(deltager.number(from, dcol::kRPlus) - deltager.number(from, dcol::kRMinus) + carriedSecond));
  }
}

}  // namespace

void recomputePool(C_Deltager& deltager, int row) {
  // Rows below 1 or past the table are ignored.
  if (row < 1 || row >= deltager.rowCount()) return;
  int first = deltager.poolFirstRow(row);
  recomputeOne(deltager, first);
  // The chain stops at the first following pool that is not marked copied. Moving first forward
  // makes rowAfterPool advance one pool per pass.
  for (int next = deltager.rowAfterPool(first); next < deltager.rowCount() && deltager.isCopied(next);
       next = deltager.rowAfterPool(first)) {
    transferFromPrevious(deltager, next);
    recomputeOne(deltager, next);
    first = next;
  }
}

void recomputeChain(C_Deltager& deltager, int row) {
  if (row < 1 || row >= deltager.rowCount()) return;
  int first = deltager.poolFirstRow(row);
  while (first > 1 && deltager.isCopied(first)) first = deltager.poolFirstRow(first - 1);
  recomputePool(deltager, first);
}

}  // namespace turnova

// The row and pool queries of the participant table.

#include <algorithm>
#include <set>
#include <string_view>

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "export/C_Raekke_Names.h"

namespace turnova {

// A new pool starts wherever the class (kRk) or the pool number (kPu) differs from the row above.
// Rows outside 1 to rowCount()-1 are never starts.
bool C_Deltager::isPoolStart(int row) const {
  if (row < 1 || row >= rowCount()) return false;
  if (row == 1) return true;
  return cell(row, dcol::kRk) != cell(row - 1, dcol::kRk) || cell(row, dcol::kPu) != cell(row - 1, dcol::kPu);
}

// Walks up while Sp, the place in the pool, is above 0, so it depends on the first row of every
// pool holding Sp 0.
int C_Deltager::poolFirstRow(int row) const {
  if (row < 2) return 1;
  while (row > 1 && number(row, dcol::kSp) > 0) --row;
  return row;
}

// A row whose Sp is 0 starts from the row above it, so a first row resolves to the first row of
// the pool before it.
int C_Deltager::poolFirstRowLineTolerant(int row) const {
  return poolFirstRow(number(row, dcol::kSp) == 0 ? row - 1 : row);
}

// A negative row counts as 0. The result is capped at rowCount(), one past the last row.
int C_Deltager::rowAfterPool(int row) const {
  int next = std::max(row, 0) + 1;
  while (next < rowCount() && number(next, dcol::kSp) != 0) ++next;
  return std::min(next, rowCount());
}

// Sp 2 in a pool of size 3 is its last row.
bool C_Deltager::isLastRowOfPool(int row) const {
  return number(row, dcol::kSp) + 1 == number(row, dcol::kSiz);
}

// Besides row 1, the last row rowCount()-1 also counts as a start. Any other row starts a class
// only when its kRk is exactly one above the row before it.
bool C_Deltager::isClassStart(int row) const {
  if (row == 1 || row == rowCount() - 1) return true;
  if (row < 1 || row >= rowCount()) return false;
  return number(row, dcol::kRk) == number(row - 1, dcol::kRk) + 1;
}

int C_Deltager::poolStartOfPoolNumber(int k) const {
  for (const Pool& pool : pools()) {
    if (pool.number() == k) return pool.firstRow();
  }
  // rowCount(), one past the last row, means no pool has number k.
  return rowCount();
}

int C_Deltager::poolSize(int row) const {
  return row < 0 ? 0 : number(row, dcol::kSiz);
}

std::string C_Deltager::poolNameOfPoolNumber(int k) const {
  return cell(poolStartOfPoolNumber(k), Lc::Pulje);
}

const std::string& C_Deltager::courtText(int row) const {
  return cell(poolFirstRow(row), Lc::Bane);
}

const std::string& C_Deltager::printLabel(int row) const {
  return cell(poolFirstRow(row), dcol::kPuljePrint);
}

const std::string& C_Deltager::club(int row) const {
  return cell(row, Lc::Klub);
}

bool C_Deltager::isCopied(int row) const {
  return testFlags(row, md::kCopied);
}

bool C_Deltager::hasNoAutoCourts(int row) const {
  return testFlags(row, md::kNoAutoCourts);
}

bool C_Deltager::takesNoPartInCourtNumbering(int row) const {
  return testFlags(row, md::kCopied | md::kNoAutoCourts);
}

int C_Deltager::placing(int row) const {
  return number(row, dcol::kPlac, -1);
}

int C_Deltager::poolCount() const {
  return static_cast<int>(std::ranges::distance(pools()));
}

void C_Deltager::refreshPrintNames() {
  const bool league = settings_.CheckBox_NewRaekkeNames;
  for (const Pool& pool : pools())
    setCell(pool.firstRow(), dcol::kPuljePrint, league ? C_Raekke_Names::rename(pool.name()) : pool.name());
}

// Print names are refreshed first, because recountPools is the step that follows every
// renumbering.
int C_Deltager::recountPools() {
  refreshPrintNames();
  int count = 0;
  int entries = 0;
  for (const Pool& pool : pools()) {
    ++count;
    // A return-match copy holds the same entries once more; a pool without
    // automatic courts (a finals pool) holds players counted elsewhere.
    if (!pool.flags().takesNoPartInCourtNumbering()) entries += pool.size();
  }
  counters.pools = count;
  counters.entries = entries;
  return count;
}

// A pool counts as complete when exactly the own-cells of its P columns are empty. For a pair pool
// of 4, that is 16 cells with exactly 4 empty. A team pool uses 4 × size cells per row with 4 ×
// size empty. A "4 mands mix" pool uses size − 1 cells per row, none of them empty.
bool C_Deltager::poolComplete(int row) const {
  const int first = poolFirstRow(row);
  const int size = poolSize(first);
  int cellsPerRow = size;
  int ownCells = size;  // each entry's cell against itself stays empty
  if (type() == StaevneFormat::Hold) {
    cellsPerRow = ownCells = 4 * size;
  } else if (type() == StaevneFormat::FireMandsMix) {
    cellsPerRow = size - 1;
    ownCells = 0;
  }
  int empty = 0;
  for (int r = first; r < first + size; ++r) {
    for (int j = 0; j < cellsPerRow; ++j) empty += cell(r, dcol::kP0 + j).empty() ? 1 : 0;
  }
  return empty == ownCells;
}

// Any filled P cell in any row of the pool counts, including the own-cells that poolComplete
// expects to be empty.
bool C_Deltager::poolHasResults(int row) const {
  const int first = poolFirstRow(row);
  for (int r = first; r < rowAfterPool(first); ++r) {
    for (int j = 0; j < dcol::kPCount; ++j) {
      if (!cell(r, dcol::kP0 + j).empty()) return true;
    }
  }
  return false;
}

int C_Deltager::countMissingNameFields() const {
  const int names = nameColumnCount(type());
  int missing = 0;
  for (const Pool& pool : pools()) {
    // Return-match copies and pools without automatic courts hold players counted elsewhere, so
    // their blanks are not counted again.
    if (pool.flags().takesNoPartInCourtNumbering()) continue;
    for (int row = pool.firstRow(); row < pool.endRow(); ++row) {
      if (poolSize(row) < 1) continue;
      for (int i = 0; i < names; ++i) missing += cell(row, nameColumn(i)).empty() ? 1 : 0;
    }
  }
  return missing;
}

int C_Deltager::countClubs() const {
  // The cells outlive the count, so views of them do.
  std::set<std::string_view> clubs;
  for (const Pool& pool : pools()) {
    if (pool.flags().copied()) continue;
    for (int row = pool.firstRow(); row < pool.endRow(); ++row) {
      // Clubs are matched on their exact text, not on clubKey, so "Vejle 1" and "Vejle 2" count as
      // two clubs.
      if (!club(row).empty()) clubs.insert(club(row));
      if (isTwoClubs(type()) && !cell(row, Lc::KlubB).empty()) clubs.insert(cell(row, Lc::KlubB));
    }
  }
  return static_cast<int>(clubs.size());
}

void C_Deltager::refreshCounters() {
  int matches = 0;
  for (const Pool& pool : pools()) {
    // Only pools with at least one entry add matches; the total then feeds the shown counters
    // together with the club count.
    if (pool.size() > 0) matches += matchesInPool(type(), pool.size());
  }
  counters.matches = matches;
  counters.clubs = countClubs();
  shownCounters = turnova::shownCounters(counters, type());
}

}  // namespace turnova

/*
 * Computes each pool's court text in the Bane column of the participant grid. numberCourts first
 * blanks the Bane cells below each pool's first row. It then gives each taking part pool a run of
 * courts equal to its matches per round, counting up from court 1 or down to it. Finally it copies
 * the text of the nearest earlier pool that is no copy onto each copied pool. setCourtText marks a
 * pool changed only when its text really changes, and courtSettingsChanged chooses between
 * renumbering and recounting according to the court lock.
 */
#include "core/CourtNumbering.h"

#include <utility>
#include <vector>

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "text/TextUtil.h"

namespace turnova {
using text::intToStr;

namespace {

// Leaves an unchanged pool unmarked, so numbering again over the same pools does not flag them as
// changed.
void setCourtText(C_Deltager& deltager, int row, std::string text) {
  if (deltager.cell(row, Lc::Bane) == text) return;
  deltager.setCell(row, Lc::Bane, std::move(text));
  deltager.markPoolChanged(row);
}

}  // namespace

void numberCourts(C_Deltager& deltager) {
  const bool countUp = deltager.settings().RadioButton_CountUp;
  TextGrid& grid = deltager.StringGrid_Deltager;
  grid.beginUpdate();

  std::vector<std::pair<int, int>> pools;  // first row, courts needed
  int total = 0;
  // Only a pool's first row carries its court text; the cells of its other rows are emptied.
  for (const Pool& pool : deltager.pools()) {
    for (int row = pool.firstRow() + 1; row < pool.endRow(); ++row)
      deltager.setCell(row, Lc::Bane, std::string());
    const int size = pool.size();
    // Empty pools and pools flagged out of court numbering get no courts and keep their first-row
    // text. They are also left out of total.
    if (size < 1 || pool.flags().takesNoPartInCourtNumbering()) continue;
    const int courts = matchesPerRound(deltager.type(), size);
    pools.emplace_back(pool.firstRow(), courts);
    total += courts;
  }

  // For counting down, the start is total + 1 and each pool subtracts its courts before use. For
  // example, with pools needing 2, 3 and 1 courts (total 6), counting up gives " Bane 1-2", " Bane
  // 3-5" and " Bane 6". Counting down gives " Bane 5-6", " Bane 2-4" and " Bane 1".
  int first = countUp ? 1 : total + 1;
  for (const auto& [row, courts] : pools) {
    if (!countUp) first -= courts;
    // A pool with zero matches per round gets " Bane -" and moves the count by nothing.
    std::string text = " Bane " + (courts == 0 ? std::string("-") : intToStr(first));
    if (courts > 1) text += "-" + intToStr(first + courts - 1);
    setCourtText(deltager, row, std::move(text));
    if (countUp) first += courts;
  }

  // Holds the first-row text of the most recent pool that is not a copy, including pools without
  // automatic courts. A copy that comes before any such pool receives an empty text.
  std::string remembered;
  for (const Pool& pool : deltager.pools()) {
    if (pool.flags().copied()) {
      setCourtText(deltager, pool.firstRow(), remembered);
    } else {
      remembered = deltager.cell(pool.firstRow(), Lc::Bane);
    }
  }

  // total counts only the pools numbered above, not the copies.
  deltager.counters.courts = total;
  deltager.refreshCounters();
  grid.endUpdate();
}

// Called after any change to the pools or court settings. While locked, the court texts are left
// as they stand.
void courtSettingsChanged(C_Deltager& deltager) {
  if (deltager.settings().CheckBox_BaneInfoLocked) {
    deltager.refreshCounters();
  } else {
    numberCourts(deltager);
  }
}

}  // namespace turnova

/*
 * Backs the progress window with a snapshot taken from tournamentProgress. fill() runs when the
 * window opens and when "Opdater" is clicked. The grid, bar and total queries read only that
 * snapshot, so results entered later appear only after the next fill. Each fill raises revision_,
 * so a view can tell when it needs to redraw.
 */
#include "control/ProgressModel.h"

#include <algorithm>
#include <array>

#include "core/WindowState.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using text::intToStr;

const std::string ProgressModel::Caption = " Stævne fremdrift"_cp;
const std::string ProgressModel::Label_Info = "Hvor mange af stævnets kampe er afviklet"_cp;

bool ProgressModel::visible() const {
  return window_.Form_Progress_Visible;
}

void ProgressModel::show() {
  fill();
  window_.Form_Progress_Visible = true;
}

void ProgressModel::Button_CloseClick() {
  window_.Form_Progress_Visible = false;
}

void ProgressModel::fill() {
  // Each fill raises the revision, even when the counts are the same as before.
  progress_ = tournamentProgress(deltager_);
  ++revision_;
}

int ProgressModel::rowCount() const {
  // The head row plus at least one body row: 3 pools give 4 rows, and no pool gives 2, the second
  // one empty.
  return 1 + std::max<int>(1, static_cast<int>(progress_.pools.size()));
}

std::string ProgressModel::cell(int row, int column) const {
  if (row == 0) {
    static const std::array<std::string, kColumnCount> head = {"", "Pulje:", "Kampe:", "Spillet:", ""};
    // A column outside 0 to 4 gives empty text rather than reading past the array.
    return column >= 0 && column < kColumnCount ? head[static_cast<std::size_t>(column)] : std::string();
  }
  const auto index = static_cast<std::size_t>(row - 1);
  // Row 0 is handled above, and any row past the last pool, or the empty row when there are no
  // pools, gives empty text.
  if (row < 1 || index >= progress_.pools.size()) return {};
  const PoolProgress& pool = progress_.pools[index];
  switch (column) {
    // The first column shows the grid row's own count from 1, not a pool number.
    case 0: return intToStr(row);
    case 1: return pool.label;
    case 2: return intToStr(pool.matches);
    case 3: return intToStr(pool.played);
    default: return {};
  }
}

int ProgressModel::columnWidth(int column) {
  // The bar column is given the most width, 500.
  static constexpr std::array<int, kColumnCount> widths = {30, 100, 40, 40, 500};
  return column >= 0 && column < kColumnCount ? widths[static_cast<std::size_t>(column)] : 0;
}

ProgressModel::Bar ProgressModel::bar(int row) const {
  const auto index = static_cast<std::size_t>(row - 1);
  if (row < 1 || index >= progress_.pools.size()) return {};
  const PoolProgress& pool = progress_.pools[index];
  // A pool with no matches gets the default bar, with maximum 1 and value 0, which draws as empty.
  if (pool.matches <= 0) return {};
  // Example: a pool with 10 matches and 4 played gives a bar of maximum 10 and value 4.
  return {pool.matches, pool.played};
}

std::string ProgressModel::Edit_PuljeCount() const {
  return intToStr(static_cast<int>(progress_.pools.size()));
}

std::string ProgressModel::Edit_KampCount() const {
  return intToStr(progress_.matches);
}

std::string ProgressModel::Edit_KampPlayed() const {
  return intToStr(progress_.played);
}

std::string ProgressModel::Edit_Percent() const {
  // The percentage is worked out by TournamentProgress::percent over the totals of the snapshot.
  return intToStr(progress_.percent());
}

}  // namespace turnova

/*
 * Builds one pool's standings from its rows in the participant table: each row's played count,
 * display name, place, and, once any result point exists, its points and twenties; the lines are
 * then ordered by place and given their screen row shade.
 */
#include "livescore/PoolStanding.h"

#include <algorithm>

#include "core/C_Deltager.h"
#include "core/TournamentProgress.h"
#include "text/TextUtil.h"

namespace turnova {

namespace {

// Any positive value in the result point columns counts; a cell that is not a number reads as 0,
// and rows past the table's end are not read.
bool anyResultPointInRows(const C_Deltager& d, int firstRow, int endRow) {
  for (int row = firstRow; row < endRow && row < d.rowCount(); ++row) {
    for (int c = dcol::kP0; c < dcol::kP0 + dcol::kPCount; ++c) {
      if (text::toIntDef(d.cell(row, c), 0) > 0) return true;
    }
  }
  return false;
}

}  // namespace

PoolStanding poolStanding(const C_Deltager& d, int firstRow, const ScreenLook& look) {
  const C_Print_LiveScore names(d);
  const int size = d.poolSize(firstRow);
  const int perEntry = matchesPerEntry(d.type(), size);
  const int endRow = std::min(firstRow + size, d.rowCount());
  // While no entry of the pool has a result point, points and twenties stay empty, so a blank
  // total does not show as 0.
  const bool pointsShown = anyResultPointInRows(d, firstRow, endRow);

  PoolStanding standing{d.printLabel(firstRow), {}};
  std::vector<int> tableIndex;
  int playedSum = 0;
  for (int row = firstRow; row < endRow; ++row) {
    StandingLine line;
    line.entryRow = row;
    line.played = playedMatchesOfEntry(d, firstRow, row - firstRow);
    line.matches = perEntry;
    line.name = names.displayName(row, look);
    if (pointsShown) {
      if (const auto total = text::toInt(d.cell(row, dcol::kIalt))) line.points = text::intToStr(*total);
      if (const auto sum = text::toInt(d.cell(row, dcol::kSum))) line.twenties = text::intToStr(*sum);
    }
    if (const auto place = text::toInt(d.cell(row, dcol::kPlac))) line.place = *place;
    playedSum += line.played;
    standing.lines.push_back(std::move(line));
  }
  auto& lines = standing.lines;
  // Before any match is played, the places are the table order, 1, 2, 3 …, whatever places the
  // table holds.
  if (playedSum == 0) {
    for (StandingLine& line : lines) line.place = line.entryRow - firstRow + 1;
  }
  // Entries on the same place come in reverse table order.
  std::sort(lines.begin(), lines.end(), [](const StandingLine& a, const StandingLine& b) {
    return a.place != b.place ? a.place < b.place : a.entryRow > b.entryRow;
  });
  // A lone entry has no matches of its own, so it counts as started once
  // the tournament has begun anywhere.
  const bool started = playedSum > 0 || (size == 1 && anyResultPointInRows(d, 1, d.rowCount()));
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool even = i % 2 == 0;
    // Once started, lines in place order 1, 2, 3 get 'w', 'b', 'a', and every line on place 1 gets
    // 'w'; before that, the shades run 'b', 'a', 'b', with no winner.
    lines[i].shade = started ? (lines[i].place == 1 ? 'w' : (even ? 'a' : 'b')) : (even ? 'b' : 'a');
  }
  return standing;
}

}  // namespace turnova

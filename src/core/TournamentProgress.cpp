/*
 * Counts results in the participant table, pool by pool and entry by entry, and turns them into
 * the progress summary. playedMatchesOfPool and playedMatchesOfEntry both walk the pool's schedule
 * with isMatchCell and resultColumn and count non-empty result cells. tournamentProgress adds up
 * those counts with each pool's match total, and progressTextLines formats the summary for the TRM
 * file.
 */
#include "core/TournamentProgress.h"

#include "core/C_Deltager.h"
#include "core/Pools.h"
#include "schedule/PoolResults.h"
#include "text/TextUtil.h"

namespace turnova {
using text::intToStr;

int TournamentProgress::percent() const {
  // Integer division rounds down: 2 of 3 played gives 200 / 3 = 66.
  return matches > 0 ? played * 100 / matches : 0;
}

int playedMatchesOfPool(const C_Deltager& d, int firstRow) {
  const StaevneFormat type = d.type();
  const int size = d.poolSize(firstRow);
  // Schedule entries, not table rows, drive both loops, so the same mapping reaches the result
  // cells here and in the schedule.
  const int entries = entryRowsOfPool(type, size);
  int filled = 0;
  for (int entry = 0; entry < entries; ++entry) {
    const int row = participantRow(type, firstRow, entry);
    // A pool reaching past the table's end counts only the rows that exist.
    if (row >= d.rowCount()) break;
    for (int opponent = 0; opponent < entries; ++opponent) {
      if (isMatchCell(type, opponent, entry) &&
          !d.cell(row, resultColumn(type, entries, entry, opponent)).empty())
        ++filled;
    }
  }
  // Each match fills a cell of both sides; in "4 mands mix" of all four players.
  return filled / (type == StaevneFormat::FireMandsMix ? 4 : 2);
}

int playedMatchesOfEntry(const C_Deltager& d, int firstRow, int place) {
  const StaevneFormat type = d.type();
  const int entries = entryRowsOfPool(type, d.poolSize(firstRow));
  // The place is a table row offset; in Hold two schedule entries can map to that row, and both
  // are counted.
  const int row = firstRow + place;
  if (row >= d.rowCount()) return 0;
  int played = 0;
  for (int entry = 0; entry < entries; ++entry) {
    // Skips the entries whose row is another one, so only this row's own result cells count.
    if (participantRow(type, firstRow, entry) != row) continue;
    for (int opponent = 0; opponent < entries; ++opponent) {
      if (isMatchCell(type, opponent, entry) &&
          !d.cell(row, resultColumn(type, entries, entry, opponent)).empty())
        ++played;
    }
  }
  return played;
}

TournamentProgress tournamentProgress(const C_Deltager& d) {
  TournamentProgress progress;
  for (const Pool& pool : d.pools()) {
    PoolProgress p;
    p.label = d.printLabel(pool.firstRow());
    // An empty pool has no matches rather than whatever matchesInPool gives for size 0.
    p.matches = pool.size() > 0 ? matchesInPool(d.type(), pool.size()) : 0;
    p.played = playedMatchesOfPool(d, pool.firstRow());
    progress.matches += p.matches;
    progress.played += p.played;
    progress.pools.push_back(std::move(p));
  }
  return progress;
}

std::vector<std::string> progressTextLines(const TournamentProgress& progress) {
  std::vector<std::string> pools;
  pools.reserve(progress.pools.size());
  for (const PoolProgress& p : progress.pools) {
    pools.push_back(p.label + " = " + intToStr(p.played) + "/" + intToStr(p.matches));
  }
  // The labels stand after a word of the summary's own and on one line, so
  // no pool name can begin a line of the file that looks like a record.
  std::string poolLine = "Puljer: " + text::join(pools, ", ");
  // Every byte below a blank, such as CR, LF or a tab, becomes a blank, so a label holding a line
  // break still leaves one line: "A\r\nB" gives "A  B".
  for (char& c : poolLine) {
    if (static_cast<unsigned char>(c) < ' ') c = ' ';
  }
  return {"******** Afviklede kampe *********",
          " Spillede/Total antal = " + intToStr(progress.played) + "/" + intToStr(progress.matches),
          std::move(poolLine)};
}

}  // namespace turnova

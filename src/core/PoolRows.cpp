/*
 * Takes the participant table apart and puts it back. The constructor copies, per pool, the
 * pool-level cells of its first row and its row count, and copies every row whole, tagged with its
 * current pool and the pool and place it came from. Callers then reorder `rows`, retarget
 * `Row::pool` or add pools and rows. `write()` walks runs of consecutive rows with equal pool,
 * moves their result cells to follow the new places, and writes every cell back into the grid. It
 * puts pool-level cells only on a run's first row, then renumbers the table.
 */
#include "core/PoolRows.h"

#include <algorithm>

#include "core/C_Deltager.h"
#include "text/TextUtil.h"

namespace turnova {

PoolRows::PoolRows(C_Deltager& deltager) : deltager_(deltager) {
  const OwnColumns ownCols = ownColumns();
  for (const turnova::Pool& tablePool : deltager.pools()) {
    Pool pool;
    pool.classKey = tablePool.classIndex();
    // Read from the pool's first row in `ownColumns()` order, so `own[k]` always belongs to column
    // `ownCols[k]`.
    for (const int column : ownCols) pool.own.push_back(deltager.cell(tablePool.firstRow(), column));
    pool.originSize = tablePool.rowCount();
    pools.push_back(std::move(pool));
    for (int row = tablePool.firstRow(); row < tablePool.endRow(); ++row) {
      Row r;
      r.cells.reserve(dcol::kCount);
      for (int column = 0; column < dcol::kCount; ++column) r.cells.push_back(deltager.cell(row, column));
      // Both start as the pool's 0-based table-order number, which is also its index in `pools`.
      r.pool = r.originPool = tablePool.number();
      r.originPlace = row - tablePool.firstRow();
      rows.push_back(std::move(r));
    }
  }
}

PoolRows::OwnColumns PoolRows::ownColumns() const {
  return poolLevelColumns(deltager_.type());
}

std::string& PoolRows::own(Pool& pool, int column) {
  const OwnColumns columns = ownColumns();
  const auto at = std::find(columns.begin(), columns.end(), column);
  // The column must be one of `ownColumns()`; its position there is the slot in `pool.own`.
  return pool.own[static_cast<std::size_t>(at - columns.begin())];
}

PoolRows::Row PoolRows::emptyRow(int pool) const {
  Row row;
  row.cells.assign(dcol::kCount, std::string());
  row.pool = pool;
  return row;
}

int PoolRows::addPool(Pool pool) {
  // Sized to the own-column count so `write()` can index `own[k]` for every k; slots the caller
  // left out become empty strings.
  pool.own.resize(ownColumns().size());
  pools.push_back(std::move(pool));
  return static_cast<int>(pools.size()) - 1;
}

int PoolRows::newClassKey() const {
  int key = 0;
  for (const Pool& pool : pools) key = std::max(key, pool.classKey);
  // One above the largest existing key, so keys {3, 7} give 8 and no pools give 1.
  return key + 1;
}

// Result cells are stored per opponent place; a Hold team row holds two
// pairs, each with one cell per opponent pair, the second pair after the first.
void PoolRows::remapResults(const std::vector<int>& members) {
  // `members` must be non-empty and all in one pool, as `write()` builds them.
  const int pool = rows[members.front()].pool;
  // Same count as when taken apart, and each row back at its original pool and place, means the
  // result cells already line up.
  bool unchanged = static_cast<int>(members.size()) == pools[pool].originSize;
  for (std::size_t i = 0; unchanged && i < members.size(); ++i) {
    const Row& row = rows[members[i]];
    unchanged = row.originPool == pool && row.originPlace == static_cast<int>(i);
  }
  if (unchanged) return;

  // A Hold row keeps results for two pairs, so every opponent place takes two cells per half.
  const int pairs = deltager_.type() == StaevneFormat::Hold ? 2 : 1;
  const int newSize = static_cast<int>(members.size());
  std::vector<std::vector<std::string>> results;
  for (const int a : members) {
    const Row& row = rows[a];
    std::vector<std::string> out(dcol::kPCount);
    // A new row (`originPool` -1) ends up with every result cell empty.
    if (row.originPool >= 0) {
      const int oldWidth = pairs * pools[row.originPool].originSize;
      const int newWidth = pairs * newSize;
      for (int place = 0; place < newSize; ++place) {
        const Row& opponent = rows[members[place]];
        // Only opponents from the same origin pool have results against this row; other slots stay
        // empty.
        if (opponent.originPool != row.originPool) continue;
        for (int half = 0; half < pairs; ++half) {
          for (int pair = 0; pair < pairs; ++pair) {
            // Hold example: origin pool of 4 gives `oldWidth` 8, so opponent originally at place
            // 2, half 1, pair 1 is read from 8+4+1 = 13; in a new pool of 3 at place 0 it goes to
            // 6+0+1 = 7.
            const int from = half * oldWidth + pairs * opponent.originPlace + pair;
            const int to = half * newWidth + pairs * place + pair;
            // Positions past the result columns are dropped rather than written.
            if (from < dcol::kPCount && to < dcol::kPCount) out[to] = row.cells[dcol::kP0 + from];
          }
        }
      }
    }
    results.push_back(std::move(out));
  }
  for (std::size_t i = 0; i < members.size(); ++i) {
    for (int j = 0; j < dcol::kPCount; ++j) rows[members[i]].cells[dcol::kP0 + j] = std::move(results[i][j]);
  }
}

std::vector<int> PoolRows::write() {
  // A run is a maximal stretch of adjacent rows sharing `pool`.
  for (std::size_t start = 0; start < rows.size();) {
    std::size_t end = start;
    std::vector<int> members;
    while (end < rows.size() && rows[end].pool == rows[start].pool)
      members.push_back(static_cast<int>(end++));
    remapResults(members);
    start = end;
  }

  TextGrid& grid = deltager_.StringGrid_Deltager;
  grid.beginUpdate();
  // At least the header plus one row; with no rows that one row is cleared.
  grid.setRowCount(std::max<int>(2, static_cast<int>(rows.size()) + 1));
  if (rows.empty()) grid.clearRow(1);
  const OwnColumns ownCols = ownColumns();
  // Stays 0 for every pool that has no rows.
  std::vector<int> firstRows(pools.size(), 0);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int tableRow = static_cast<int>(i) + 1;
    Row& row = rows[i];
    // The first row of each run carries the pool's own cells; the rest get them blanked.
    const bool first = i == 0 || rows[i - 1].pool != row.pool;
    if (first) firstRows[row.pool] = tableRow;
    for (std::size_t k = 0; k < ownCols.size(); ++k) {
      row.cells[ownCols[k]] = first ? pools[row.pool].own[k] : std::string();
    }
    // "Rk:" and "Pu:" are rewritten from the pool's class key and its index in `pools`.
    row.cells[dcol::kRk] = text::intToStr(pools[row.pool].classKey);
    row.cells[dcol::kPu] = text::intToStr(row.pool);
    for (int column = 0; column < dcol::kCount; ++column) grid.setCell(tableRow, column, row.cells[column]);
  }
  // Renumbering runs only when there are rows to renumber.
  if (!rows.empty()) deltager_.renumber();
  grid.endUpdate();
  return firstRows;
}

}  // namespace turnova

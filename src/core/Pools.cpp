/*
 * Reads a pool's properties live from the cells of its first row. It walks the table's pools by
 * scanning forward from each pool's end for the next row `C_Deltager` marks as a pool start. Pools
 * are numbered from 0 as the walk proceeds, and `C_Deltager::pool` reuses the walk to find the
 * pool holding a row.
 */
#include "core/Pools.h"

#include "core/C_Deltager.h"

namespace turnova {

namespace {

int nextPoolStart(const C_Deltager& deltager, int row) {
  // Starts one past `row` so the pool's own start is not found again; returns the row count when
  // no later pool starts.
  ++row;
  while (row < deltager.rowCount() && !deltager.isPoolStart(row)) ++row;
  return row;
}

}  // namespace

int Pool::size() const {
  return deltager_->poolSize(firstRow_);
}

int Pool::classIndex() const {
  return deltager_->number(firstRow_, dcol::kRk);
}

int Pool::indexInClass() const {
  return deltager_->number(firstRow_, dcol::kPu);
}

int Pool::id() const {
  return deltager_->number(firstRow_, dcol::kPid);
}

PoolFlags Pool::flags() const {
  return {deltager_->number(firstRow_, dcol::kMd)};
}

const std::string& Pool::name() const {
  return deltager_->cell(firstRow_, Lc::Pulje);
}

PoolRange::Iterator::Iterator(const C_Deltager& deltager, int firstRow) : deltager_(&deltager) {
  // A first row at or past the row count gives an empty pool, which compares equal to the end
  // sentinel.
  pool_ = Pool(deltager, firstRow,
               firstRow < deltager.rowCount() ? nextPoolStart(deltager, firstRow) : firstRow, 0);
}

PoolRange::Iterator& PoolRange::Iterator::operator++() {
  const int first = pool_.endRow();
  const int end = first < deltager_->rowCount() ? nextPoolStart(*deltager_, first) : first;
  pool_ = Pool(*deltager_, first, end, pool_.number() + 1);
  return *this;
}

bool PoolRange::Iterator::operator==(std::default_sentinel_t) const {
  return pool_.firstRow() >= deltager_->rowCount();
}

Pool C_Deltager::pool(int row) const {
  int count = 0;
  for (const Pool& pool : pools()) {
    if (row < pool.endRow()) return pool;
    ++count;
  }
  // A row past every pool gets an empty pool at the row count, numbered after the last pool.
  return Pool(*this, rowCount(), rowCount(), count);
}

}  // namespace turnova

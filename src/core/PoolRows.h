#pragma once

#include <string>
#include <vector>

#include "core/ParticipantColumns.h"

namespace turnova {

class C_Deltager;

// The participant table taken apart into pools and rows, so an edit can
// rearrange rows freely and put the table back in one go. Writing back keeps
// every pool's own cells (name, courts, "Md:", id, widths, round numbers,
// winner text) on whatever row is now its first, renumbers the table, and
// moves the result cells so every entry keeps its results against the same
// opponents; results against entries that are no longer in the pool go.
class PoolRows {
 public:
  struct Row {
    std::vector<std::string> cells;
    int pool = -1;        // index into pools
    int originPool = -1;  // pool the row stood in when taken apart; -1 for a new row
    int originPlace = -1;
  };
  struct Pool {
    int classKey = 0;              // rows of equal key form one class; the number itself is free
    std::vector<std::string> own;  // the pool-level cells, in ownColumns() order
    int originSize = 0;
  };

  explicit PoolRows(C_Deltager& deltager);

  std::vector<Row> rows;  // rows[i] is table row i + 1
  std::vector<Pool> pools;

  // The columns a pool keeps on its first row.
  using OwnColumns = std::array<int, kPoolLevelColumnCount>;
  OwnColumns ownColumns() const;
  std::string& own(Pool& pool, int column);

  // A row with empty cells in the given pool.
  Row emptyRow(int pool) const;
  int addPool(Pool pool);
  // A class key that no pool has.
  int newClassKey() const;

  // Puts the rows back into the table and renumbers it. Returns the table
  // row where each pool now starts (0 for a pool without rows).
  std::vector<int> write();

 private:
  void remapResults(const std::vector<int>& members);

  C_Deltager& deltager_;
};

}  // namespace turnova

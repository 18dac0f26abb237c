#pragma once

#include <cstddef>
#include <iterator>
#include <string>

#include "core/ParticipantColumns.h"

namespace turnova {

class C_Deltager;

// "Md:" of a pool read as bits.
struct PoolFlags {
  int bits = 0;

  bool any(int mask) const { return (bits & mask) != 0; }
  bool changed() const { return any(md::kChanged); }
  bool copied() const { return any(md::kCopied); }
  bool noAutoCourts() const { return any(md::kNoAutoCourts); }
  // Neither a return-match copy nor a pool with courts of its own choosing
  // gets courts handed out.
  bool takesNoPartInCourtNumbering() const { return any(md::kCopied | md::kNoAutoCourts); }
  bool awaitsNumbering() const { return any(md::kNumberingMarks); }
};

// One pool of the participant table as it stands now: its rows run from
// firstRow up to endRow. The cell accessors read the table at the time of
// the call, so a pool taken before a change of its cells sees the change;
// a change of the rows themselves (insert, delete, renumber) makes it stale.
class Pool {
 public:
  Pool() = default;
  Pool(const C_Deltager& deltager, int firstRow, int endRow, int number)
      : deltager_(&deltager), firstRow_(firstRow), endRow_(endRow), number_(number) {}

  int firstRow() const { return firstRow_; }
  // The row after the pool's last: the next pool's first row, or the row count.
  int endRow() const { return endRow_; }
  int rowCount() const { return endRow_ - firstRow_; }
  // Pools count from 0 in table order.
  int number() const { return number_; }

  // "Siz:" of the first row; equal to rowCount() once the table is renumbered.
  int size() const;
  int classIndex() const;    // "Rk:"
  int indexInClass() const;  // "Pu:"
  int id() const;            // "Pid:", 0 when empty
  PoolFlags flags() const;
  const std::string& name() const;

 private:
  const C_Deltager* deltager_ = nullptr;
  int firstRow_ = 0;
  int endRow_ = 0;
  int number_ = 0;
};

// The pools of the participant table in table order, for a range-for:
// for (const Pool& pool : deltager.pools()) ...
// A loop may change the cells of the pools it walks, but not add or remove rows.
class PoolRange {
 public:
  class Iterator {
   public:
    using value_type = Pool;
    using difference_type = std::ptrdiff_t;
    using iterator_concept = std::input_iterator_tag;

    Iterator() = default;
    Iterator(const C_Deltager& deltager, int firstRow);

    const Pool& operator*() const { return pool_; }
    const Pool* operator->() const { return &pool_; }
    Iterator& operator++();
    void operator++(int) { ++*this; }
    bool operator==(std::default_sentinel_t) const;

   private:
    const C_Deltager* deltager_ = nullptr;
    Pool pool_;
  };

  explicit PoolRange(const C_Deltager& deltager) : deltager_(&deltager) {}
  Iterator begin() const { return Iterator(*deltager_, 1); }
  std::default_sentinel_t end() const { return {}; }

 private:
  const C_Deltager* deltager_;
};

}  // namespace turnova

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace turnova {

class C_Deltager;
class C_FordelKey;
class Desktop;

// The tournament-wide match numbers: 4000 match slots, slot 0 never used; the
// number a player sees is the slot index + 99. The slots are not kept in the
// TRM file; they are rebuilt from the participant table's round columns
// ("K0:" to "K19:") after loading. What the file does keep of them is each
// slot's registration text, the time its result was typed.
class C_Kamp_Nr {
 public:
  static constexpr int kSlotCount = 4000;
  static constexpr int kNumberOffset = 99;
  static constexpr int kMaxRounds = 20;
  static constexpr int kPoolIdLimit = 200;  // only pools with a smaller id are numbered
  static constexpr std::size_t kRegistrationLength = 20;
  static constexpr int kNotFound = -10;

  struct Slot {
    int entryA = -1;  // 0-based grid rows of the two entries, A the lower
    int entryB = -1;
    int round = -1;   // 0-based
    int poolId = -1;  // "Pid:" of the pool; the slot is in use when at least 1
    std::string registration;

    bool inUse() const { return poolId >= 1; }
  };

  // State of KampNrInfoPanel.
  enum class State { None = 0, NotAll = 1, All = 2 };
  struct PanelLook {
    std::string text;
    bool coloured = false;  // false: the panel's normal colours
    std::uint32_t background = 0;
    std::uint32_t textColour = 0;
  };
  static PanelLook panelLook(State state);

  // Courts of a round of a pool of the given size: -1 without a key, 0 for a
  // round past the last. The match is the 0-based entry pair on a court.
  struct Keys {
    std::function<int(int size, int round)> courtsInRound;
    std::function<std::pair<int, int>(int size, int court, int round)> match;
  };

  // The questions asked of the distribution keys.
  static Keys keysOf(const C_FordelKey& fordelKey);

  C_Kamp_Nr();

  const Slot& slot(int index) const;
  // Cut to 20 characters; ignored outside 1 to 3999.
  void setRegistration(int index, const std::string& text);

  bool exist() const { return lowestUsed_ > 0; }
  int lowestUsedSlot() const { return lowestUsed_; }  // 0 when none
  int highestUsedSlot() const { return highestUsed_; }
  State state() const { return state_; }

  // Every slot free and "Ikke registreret".
  void reset();

  // "  Dan Kampe i alle puljer": every pool below id 200, round 1 of every
  // pool first. Refused, with nothing changed, when the tournament would need
  // more numbers than there are slots. Returns whether numbers were formed.
  bool generateAll(C_Deltager& deltager, const Keys& keys, Desktop& desktop);
  // "Dan kampe i ændrede pulje(r)": new pools after the highest number,
  // changed pools refilled in place. Refused, with nothing changed, when a
  // refilled pool would reach into another pool's numbers or past the last slot.
  bool generateChanged(C_Deltager& deltager, const Keys& keys, Desktop& desktop);
  // "Slet alle Kamp Numre".
  void clearAll(C_Deltager& deltager, Desktop& desktop);
  // "Slet Kampnumre i den AktivePulje ": frees the pool's slots and marks it
  // changed, so that the changed-pool numbering gives it its numbers back.
  // A pool without numbers is left alone; returns whether numbers were freed.
  bool clearPool(C_Deltager& deltager, int firstRow);
  // After the table's pools were rearranged: a pool that is no longer there
  // takes its numbers with it. Returns whether any were freed.
  bool freeRemovedPools(C_Deltager& deltager);

  // After a TRM file is read: fills the slots from the stored round columns,
  // keeping each slot's registration text, sets the state and writes the
  // schedule numbers ("SkNr:"). When slots are already in use while a pool
  // id is invalid, only the pool-id message is shown.
  void rebuildAfterLoad(C_Deltager& deltager, const Keys& keys);

  // Called by the editing of the participant table while numbers exist.
  void markPoolChanged(C_Deltager& deltager, int firstRow);
  // A new or copied pool; it gets a pool id when it has none.
  void markPoolNew(C_Deltager& deltager, int firstRow);

  // "SkNr:" of every row while numbers exist (Hold: 1, 3, 5, ...), else empty.
  void writeScheduleNumbers(C_Deltager& deltager) const;

  // Slot of the match between entries x and y of the pool, in either order;
  // kNotFound when there is none.
  int lookup(const C_Deltager& deltager, int firstRow, int x, int y) const;
  // The next (or previous) used slot after `from`; with `missingOnly` the
  // matches with a complete result are skipped. Without one, `from` comes
  // back and `notFound` is set.
  int step(const C_Deltager& deltager, int from, bool forward, bool missingOnly, bool& notFound) const;
  bool hasCompleteResult(const C_Deltager& deltager, int index) const;

  // First row of the pool with the id, -1 when none has it.
  static int poolFirstRowOfId(const C_Deltager& deltager, int poolId);
  static std::string poolName(const C_Deltager& deltager, int poolId);  // "Puljenavn-fejl" when not found
  static int poolOrdinal(const C_Deltager& deltager, int poolId);       // -1 when not found
  // The entry's name text by type; with `shortNames` each name is cut at its first blank.
  static std::string entryName(const C_Deltager& deltager, int poolId, int entry, bool shortNames = false);
  // The entry's club, or Klub-B with `secondClub` in "2 klubber"; "Error" when not found.
  static std::string entryClub(const C_Deltager& deltager, int poolId, int entry, bool secondClub = false);
  // Participant (row, column) holding entry x's points against entry y; (-1, -1) when not found.
  static std::pair<int, int> resultCell(const C_Deltager& deltager, int poolId, int x, int y);
  // "SkNr:" of the entry ("Error !!" outside the table, -2 for an empty cell).
  static std::string scheduleNumberText(const C_Deltager& deltager, int firstRow, int entry);

 private:
  struct PoolRef {
    int id;
    int first;
  };
  static std::vector<PoolRef> poolsById(const C_Deltager& deltager);
  static int roundsOf(const Keys& keys, int size);
  int numberRound(C_Deltager& deltager, const Keys& keys, const PoolRef& pool, int round, int counter,
                  const std::string& stamp);
  void finishPool(C_Deltager& deltager, int firstRow, const std::string& stamp);
  void freePool(int poolId);
  bool refillChanged(C_Deltager& deltager, const Keys& keys, const PoolRef& pool);
  void afterNumbering(C_Deltager& deltager);
  void recountUse();

  std::array<Slot, kSlotCount> slots_;
  int lowestUsed_ = 0;
  int highestUsed_ = 0;
  State state_ = State::None;
};

}  // namespace turnova

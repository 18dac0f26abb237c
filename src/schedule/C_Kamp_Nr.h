#pragma once

#include <array>
#include <functional>
#include <string>
#include <utility>

namespace turnova {

class C_Deltager;
class C_FordelKey;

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

  // After a TRM file is read: fills the slots from the stored round columns,
  // keeping each slot's registration text, sets the state and writes the
  // schedule numbers ("SkNr:"). When slots are already in use while a pool
  // id is invalid, only the pool-id message is shown.
  void rebuildAfterLoad(C_Deltager& deltager, const Keys& keys);

  // "SkNr:" of every row while numbers exist (Hold: 1, 3, 5, ...), else empty.
  void writeScheduleNumbers(C_Deltager& deltager) const;

 private:
  void recountUse();

  std::array<Slot, kSlotCount> slots_;
  int lowestUsed_ = 0;
  int highestUsed_ = 0;
  State state_ = State::None;
};

}  // namespace turnova

#include "schedule/C_Kamp_Nr.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/C_Deltager.h"
#include "schedule/C_FordelKey.h"
#include "text/TextUtil.h"

namespace turnova {

namespace {
const char* const kNotRegistered = "Ikke registreret";
}

C_Kamp_Nr::Keys C_Kamp_Nr::keysOf(const C_FordelKey& fordelKey) {
  return {[&fordelKey](int size, int round) { return fordelKey.courtsInRound(size, round); },
          [&fordelKey](int size, int court, int round) { return fordelKey.match(size, court, round); }};
}

C_Kamp_Nr::C_Kamp_Nr() {
  reset();
}

const C_Kamp_Nr::Slot& C_Kamp_Nr::slot(int index) const {
  static const Slot kFree{-1, -1, -1, -1, kNotRegistered};
  return index >= 0 && index < kSlotCount ? slots_[index] : kFree;
}

void C_Kamp_Nr::setRegistration(int index, const std::string& text) {
  if (index < 1 || index >= kSlotCount) return;
  slots_[index].registration = text.substr(0, kRegistrationLength);
}

void C_Kamp_Nr::reset() {
  for (Slot& s : slots_) s = Slot{-1, -1, -1, -1, kNotRegistered};
  lowestUsed_ = highestUsed_ = 0;
  state_ = State::None;
}

void C_Kamp_Nr::recountUse() {
  lowestUsed_ = highestUsed_ = 0;
  for (int i = 1; i < kSlotCount; ++i) {
    if (!slots_[i].inUse()) continue;
    if (lowestUsed_ == 0) lowestUsed_ = i;
    highestUsed_ = i;
  }
}

void C_Kamp_Nr::rebuildAfterLoad(C_Deltager& deltager, const Keys& keys) {
  std::vector<std::pair<int, int>> pools;  // pool id, first row
  bool invalidId = false;
  for (int row = 1; row < deltager.rowCount(); ++row) {
    if (!deltager.isPoolStart(row)) continue;
    const int id = deltager.number(row, dcol::kPid);
    if (id < 1) invalidId = true;
    if (id >= 1 && id < kPoolIdLimit) pools.emplace_back(id, row);
  }
  if (exist() && invalidId) {
    deltager.matchNumbersExist = true;
    deltager.validatePoolIds();
    return;
  }
  std::stable_sort(pools.begin(), pools.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  for (int round = 0; round < kMaxRounds; ++round) {
    for (const auto& [id, first] : pools) {
      const int start = deltager.number(first, dcol::kK0 + round);
      const int size = deltager.poolSize(first);
      if (start <= 0 || size < 2 || !keys.courtsInRound) continue;
      const int courts = keys.courtsInRound(size, round);
      for (int court = 0; court < courts && start + court < kSlotCount; ++court) {
        Slot& s = slots_[start + court];
        const auto [a, b] = keys.match ? keys.match(size, court, round) : std::pair<int, int>(-1, -1);
        s.entryA = std::min(a, b);
        s.entryB = std::max(a, b);
        s.round = round;
        s.poolId = id;
      }
    }
  }
  recountUse();

  state_ = State::None;
  if (exist()) {
    state_ = State::All;
    for (const auto& [id, first] : pools) {
      if (deltager.testFlags(first, md::kChangedSinceNumbering | md::kNewWithoutNumbers))
        state_ = State::NotAll;
    }
  }
  deltager.matchNumbersExist = exist();
  writeScheduleNumbers(deltager);
}

void C_Kamp_Nr::writeScheduleNumbers(C_Deltager& deltager) const {
  const int step = deltager.type() == StaevneFormat::Hold ? 2 : 1;
  for (int row = 1; row < deltager.rowCount(); ++row) {
    deltager.setCell(row, dcol::kSkNr, exist() ? text::intToStr(1 + (row - 1) * step) : std::string());
  }
}

}  // namespace turnova

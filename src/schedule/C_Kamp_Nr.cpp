/*
 * Keeps the tournament-wide match numbers in a fixed slot array: forms them, refills them, clears
 * them, and rebuilds them from the participant table's round columns, using only the two functions
 * in Keys to learn courts and pairings. generateAll and generateChanged write each round's first
 * slot index into the pool's round column. Those columns are what rebuildAfterLoad, refillChanged
 * and the new-pool path read back. lowestUsed_ and highestUsed_ are caches that must be refreshed
 * by recountUse after any slot change, because exist(), lookup and step read only them. The static
 * helpers map a pool id and entry to names, clubs, result cells and schedule numbers.
 */
#include "schedule/C_Kamp_Nr.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "platform/Desktop.h"
#include "schedule/C_FordelKey.h"
#include "schedule/PoolResults.h"
#include "schedule/Standings.h"
#include "storage/TimeStamp.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;

namespace {
// Registration text of a slot with no result typed; reset, slot() and the freeing paths put it
// back.
const char* const kNotRegistered = "Ikke registreret";
// A round's first number lives in the round column "K<round>:".
static_assert(C_Kamp_Nr::kMaxRounds == dcol::kKCount);

// Shows the reason and returns true when numbering must not start; a table of two or fewer rows
// counts as nothing loaded.
bool refuseEmptyOrMix(const C_Deltager& deltager, Desktop& desktop) {
  if (deltager.rowCount() <= 2) {
    desktop.showMessage(" Der er intet indlæst"_cp);
    return true;
  }
  if (deltager.type() == StaevneFormat::FireMandsMix) {
    desktop.showMessage(" \"Kamp numre\" kan IKKE anvendes ved \"4 mands mix\""_cp);
    return true;
  }
  return false;
}

// A needed count of 0 gives the shorter sentence starting "Der"; generateChanged passes 0 because
// it never totals the tournament. With 4200 the text reads "Stævnet har 4200 kampe, men der kan
// højst ...".
void reportNoRoom(Desktop& desktop, int needed) {
  std::string text =
      needed > 0 ? "Stævnet har "_cp + text::intToStr(needed) + " kampe, men der"_cp : "Der"_cp;
  text += " kan højst dannes 3999 kampnumre (100 til 4098).\r\nIngen kampnumre er ændret."_cp;
  desktop.messageBox(text, "For mange kampe", Buttons::Ok);
}

// Without a blank, find gives npos and substr returns the whole name; "Ann Lee" gives "Ann".
std::string firstWord(const std::string& name) {
  return name.substr(0, name.find(' '));
}

}  // namespace

// None falls through to the uncoloured look, as does any value outside the enum.
C_Kamp_Nr::PanelLook C_Kamp_Nr::panelLook(State state) {
  switch (state) {
    case State::NotAll: return {"Ikke alle kampnumre dannet", true, 0xFF0000, 0x000000};
    case State::All: return {"Alle kampnumre dannet", true, 0x00FF00, 0x000000};
    case State::None: break;
  }
  return {"Ingen kampnumre er dannet", false, 0, 0};
}

// Both lambdas hold fordelKey by reference, so the returned Keys must not outlive it.
C_Kamp_Nr::Keys C_Kamp_Nr::keysOf(const C_FordelKey& fordelKey) {
  return {[&fordelKey](int size, int round) { return fordelKey.courtsInRound(size, round); },
          [&fordelKey](int size, int court, int round) { return fordelKey.match(size, court, round); }};
}

C_Kamp_Nr::C_Kamp_Nr() {
  reset();
}

// An index outside the array gets a shared free slot rather than failing, so callers such as
// hasCompleteResult just see a slot not in use.
const C_Kamp_Nr::Slot& C_Kamp_Nr::slot(int index) const {
  static const Slot kFree{-1, -1, -1, -1, kNotRegistered};
  return index >= 0 && index < kSlotCount ? slots_[index] : kFree;
}

void C_Kamp_Nr::setRegistration(int index, const std::string& text) {
  // Index 0 is refused together with out-of-range ones because slot 0 is never used.
  if (index < 1 || index >= kSlotCount) return;
  slots_[index].registration = text.substr(0, kRegistrationLength);
}

void C_Kamp_Nr::reset() {
  // Field by field: a registration that already reads so is left alone,
  // instead of a new text for each of the 4000 slots.
  for (Slot& s : slots_) {
    s.entryA = s.entryB = s.round = s.poolId = -1;
    if (s.registration != kNotRegistered) s.registration = kNotRegistered;
  }
  // Zero in both means no slot is in use, which is what exist() tests.
  lowestUsed_ = highestUsed_ = 0;
  state_ = State::None;
}

void C_Kamp_Nr::recountUse() {
  lowestUsed_ = highestUsed_ = 0;
  // Starts at 1 because slot 0 never holds a match; freed slots between the lowest and highest
  // stay inside the range, and lookup and step skip them one by one.
  for (int i = 1; i < kSlotCount; ++i) {
    if (!slots_[i].inUse()) continue;
    if (lowestUsed_ == 0) lowestUsed_ = i;
    highestUsed_ = i;
  }
}

// Pools without an id from 1 to 199 are left out and so never get numbers; the stable sort keeps
// table order among equal ids.
std::vector<C_Kamp_Nr::PoolRef> C_Kamp_Nr::poolsById(const C_Deltager& deltager) {
  std::vector<PoolRef> pools;
  for (const Pool& pool : deltager.pools()) {
    const int id = pool.id();
    if (id >= 1 && id < kPoolIdLimit) pools.push_back({id, pool.firstRow()});
  }
  std::stable_sort(pools.begin(), pools.end(),
                   [](const PoolRef& a, const PoolRef& b) { return a.id < b.id; });
  return pools;
}

int C_Kamp_Nr::roundsOf(const Keys& keys, int size) {
  int rounds = 0;
  while (rounds < kMaxRounds && keys.courtsInRound(size, rounds) > 0) ++rounds;
  return rounds;
}

void C_Kamp_Nr::finishPool(C_Deltager& deltager, int firstRow, const std::string& stamp) {
  // Clears the pool's new/changed marks, then stamps the pool's first row and the settings with
  // the same time text.
  deltager.setFlagBits(firstRow, md::kNumberingMarks, false);
  deltager.setCell(firstRow, dcol::kKnt, stamp);
  deltager.settings().KampNrGenerateTime = stamp;
}

int C_Kamp_Nr::numberRound(C_Deltager& deltager, const Keys& keys, const PoolRef& pool, int round,
                           int counter, const std::string& stamp) {
  // A pool of fewer than 2 entries gets no column write and uses no numbers.
  const int size = deltager.poolSize(pool.first);
  if (size < 2) return counter;
  const int courts = keys.courtsInRound(size, round);
  // The round column gets the slot index of the round's first match; "-3" marks a round the key
  // does not have.
  deltager.setCell(pool.first, dcol::kK0 + round, courts == 0 ? std::string("-3") : text::intToStr(counter));
  // The counter stops at the end of the array as a last guard; generateAll has already checked the
  // total. Counter 17 with 3 courts fills 17, 18 and 19 and returns 20.
  for (int court = 0; court < courts && counter < kSlotCount; ++court, ++counter) {
    const auto [a, b] = keys.match(size, court, round);
    // Entries are stored lower first, so lookup can compare its own min and max against them.
    slots_[counter] = Slot{std::min(a, b), std::max(a, b), round, pool.id, kNotRegistered};
  }
  // Done on round 0 only, so a pool is stamped once per full numbering.
  if (round == 0) finishPool(deltager, pool.first, stamp);
  return counter;
}

// Shared tail of both numberings: state All when any slot is used, else None with every row's
// "Knt:" emptied; then schedule numbers and the unsaved flag.
void C_Kamp_Nr::afterNumbering(C_Deltager& deltager) {
  recountUse();
  state_ = exist() ? State::All : State::None;
  if (!exist()) {
    for (int row = 1; row < deltager.rowCount(); ++row) deltager.setCell(row, dcol::kKnt, std::string());
  }
  writeScheduleNumbers(deltager);
  deltager.unsavedChanges = true;
}

bool C_Kamp_Nr::generateAll(C_Deltager& deltager, const Keys& keys, Desktop& desktop) {
  if (refuseEmptyOrMix(deltager, desktop)) return false;

  // The ids the pools will have, to count the numbers before anything changes.
  int largest = 0;
  for (const Pool& pool : deltager.pools()) largest = std::max(largest, pool.id());
  int needed = 0;
  for (const Pool& pool : deltager.pools()) {
    // A pool whose "Pid:" is still empty is counted under the next id after the largest; with
    // largest 7, two such pools count as 8 and 9, so pools that would pass 199 add nothing.
    const int id = deltager.cell(pool.firstRow(), dcol::kPid).empty() ? ++largest : pool.id();
    const int size = pool.size();
    if (id < 1 || id >= kPoolIdLimit || size < 2) continue;
    // The max with 0 keeps a -1 from a size without a key from lowering the total.
    for (int round = 0; round < kMaxRounds; ++round) needed += std::max(keys.courtsInRound(size, round), 0);
  }
  // Only 3999 numbers exist because slot 0 is never used.
  if (needed > kSlotCount - 1) {
    reportNoRoom(desktop, needed);
    return false;
  }

  // The question is asked only when numbers exist; any answer but Ok leaves everything unchanged.
  if (exist() && desktop.messageBox("Kampnumre er tidligere dannet!\r\n Vil du slette alle og danne igen ?",
                                    " Dan alle kampnumre igen ?", Buttons::OkCancel) != Answer::Ok) {
    return false;
  }
  // Unlike freePool, reset also drops every registration text.
  reset();
  deltager.assignPoolIds();
  // Old round columns would bring back numbers of pools that get none now.
  for (const Pool& pool : deltager.pools()) deltager.clearRoundColumns(pool.firstRow());
  const std::string stamp = timeStampText(desktop.now());
  const std::vector<PoolRef> pools = poolsById(deltager);
  int counter = 1;
  // Rounds outside, pools inside: every pool's round 0 comes before any round 1. With pool A of 3
  // courts and pool B of 2, round 0 gives A 1–3 and B 4–5, and round 1 starts A at 6.
  for (int round = 0; round < kMaxRounds; ++round) {
    for (const PoolRef& pool : pools) counter = numberRound(deltager, keys, pool, round, counter, stamp);
  }
  afterNumbering(deltager);
  return true;
}

// Keeps the registration text and does not recount; callers call recountUse when they need the
// range.
void C_Kamp_Nr::freePool(int poolId) {
  for (Slot& s : slots_) {
    if (s.poolId == poolId) s.entryA = s.entryB = s.round = s.poolId = -1;
  }
}

// Frees the pool, then puts each round back at the start stored in its column. A slot taken by
// another pool, or past the end, returns false with work half done; generateChanged restores its
// snapshot then.
bool C_Kamp_Nr::refillChanged(C_Deltager& deltager, const Keys& keys, const PoolRef& pool) {
  const int size = deltager.poolSize(pool.first);
  const int rounds = roundsOf(keys, size);
  freePool(pool.id);
  std::vector<int> unnumbered;
  for (int round = 0; round < kMaxRounds; ++round) {
    const int start = deltager.number(pool.first, dcol::kK0 + round);
    // Past the pool's last round, the first column gets the "-3" end marker and the rest are
    // emptied.
    if (round >= rounds) {
      deltager.setCell(pool.first, dcol::kK0 + round, round == rounds ? std::string("-3") : std::string());
      continue;
    }
    // A round with no stored start (the pool grew) is numbered after everything else below.
    if (start <= 0) {
      unnumbered.push_back(round);
      continue;
    }
    const int courts = keys.courtsInRound(size, round);
    for (int court = 0; court < courts; ++court) {
      const int index = start + court;
      if (index >= kSlotCount || slots_[index].inUse()) return false;
      const auto [a, b] = keys.match(size, court, round);
      Slot& s = slots_[index];
      // The slot's existing registration text is kept, so a refilled match keeps its typed time.
      s = Slot{std::min(a, b), std::max(a, b), round, pool.id, s.registration};
    }
  }
  // A pool that grew has rounds that never had numbers: they follow the highest number.
  recountUse();
  int counter = highestUsed_ + 1;
  for (int round : unnumbered) {
    const int courts = keys.courtsInRound(size, round);
    // With highest used 3990 and a round of 10 courts, 3991 + 10 = 4001 is past 4000 and the
    // refill fails.
    if (counter + courts > kSlotCount) return false;
    deltager.setCell(pool.first, dcol::kK0 + round, text::intToStr(counter));
    for (int court = 0; court < courts; ++court, ++counter) {
      const auto [a, b] = keys.match(size, court, round);
      slots_[counter] = Slot{std::min(a, b), std::max(a, b), round, pool.id, kNotRegistered};
    }
  }
  return true;
}

bool C_Kamp_Nr::generateChanged(C_Deltager& deltager, const Keys& keys, Desktop& desktop) {
  if (refuseEmptyOrMix(deltager, desktop)) return false;
  // Slots are matched to pools by id, so invalid ids stop the work before anything changes.
  if (exist() && !deltager.poolIdsValid()) {
    deltager.reportInvalidPoolIds();
    return false;
  }

  // Worked on in place and put back as it was when a pool does not fit.
  const auto savedSlots = std::make_unique<std::array<Slot, kSlotCount>>(slots_);
  const std::string savedTime = deltager.settings().KampNrGenerateTime;
  std::vector<std::pair<int, std::vector<std::string>>> savedCells;
  // Index 0 maps to the "Md:" flag column, 1 to "Knt:", and 2 to 21 to the round columns, which
  // are all the cells a pool's numbering writes.
  const auto touched = [](int i) { return i == 0 ? dcol::kMd : i == 1 ? dcol::kKnt : dcol::kK0 + i - 2; };
  for (const Pool& pool : deltager.pools()) {
    std::vector<std::string> cells;
    for (int i = 0; i < 2 + kMaxRounds; ++i) cells.push_back(deltager.cell(pool.firstRow(), touched(i)));
    savedCells.emplace_back(pool.firstRow(), std::move(cells));
  }
  // Recounting is needed because the copied slots may have a different used range; state_ is never
  // changed before a failure, so it needs no restoring.
  const auto restore = [&] {
    slots_ = *savedSlots;
    recountUse();
    deltager.settings().KampNrGenerateTime = savedTime;
    for (const auto& [row, cells] : savedCells) {
      for (int i = 0; i < 2 + kMaxRounds; ++i) deltager.setCell(row, touched(i), cells[i]);
    }
  };

  const std::string stamp = timeStampText(desktop.now());
  // Pools go in id order; a pool carrying neither flag is left as it is.
  for (const PoolRef& pool : poolsById(deltager)) {
    const int flags = deltager.flags(pool.first);
    const int size = deltager.poolSize(pool.first);
    // The new pool's whole need is counted before any slot is written, so it is numbered
    // completely or not at all.
    if (flags & md::kNewWithoutNumbers) {
      freePool(pool.id);
      recountUse();
      int counter = highestUsed_ + 1;
      const int rounds = roundsOf(keys, size);
      int needed = 0;
      for (int round = 0; round < rounds; ++round) needed += keys.courtsInRound(size, round);
      if (counter + needed > kSlotCount) {
        restore();
        reportNoRoom(desktop, 0);
        return false;
      }
      for (int round = 0; round < rounds; ++round)
        counter = numberRound(deltager, keys, pool, round, counter, stamp);
      // Same end marker as refillChanged: "-3" right after the last round, then empty columns.
      for (int round = rounds; round < kMaxRounds; ++round) {
        deltager.setCell(pool.first, dcol::kK0 + round, round == rounds ? std::string("-3") : std::string());
      }
      // Called again because numberRound stamps only on round 0, which never runs for a pool with
      // no rounds.
      finishPool(deltager, pool.first, stamp);
    } else if (flags & md::kChangedSinceNumbering) {
      // Pools handled earlier in this loop are already changed; restore undoes them too.
      if (!refillChanged(deltager, keys, pool)) {
        restore();
        desktop.messageBox("Kampnumrene i puljen \""_cp + deltager.cell(pool.first, Lc::Pulje) +
                               "\" kan ikke dannes igen: puljen har nu flere kampe i en runde end før, "
                               "og de nye kampnumre ville gå ind i en anden puljes kampnumre.\r\n"
                               "Brug \"  Dan Kampe i alle puljer\" for at danne alle kampnumre forfra.\r\n"
                               "Ingen kampnumre er ændret."_cp,
                           "Kampnumre kan ikke dannes", Buttons::Ok);
        return false;
      }
      finishPool(deltager, pool.first, stamp);
    }
  }
  afterNumbering(deltager);
  return true;
}

// No confirmation is asked; round columns, marks, "Knt:", pool ids, every slot with its
// registration, the generation time and the schedule numbers are all cleared.
void C_Kamp_Nr::clearAll(C_Deltager& deltager, Desktop& desktop) {
  if (deltager.rowCount() <= 2) {
    desktop.showMessage(" Der er intet indlæst"_cp);
    return;
  }
  for (const Pool& pool : deltager.pools()) {
    deltager.clearRoundColumns(pool.firstRow());
    deltager.setFlagBits(pool.firstRow(), md::kNumberingMarks, false);
  }
  for (int row = 1; row < deltager.rowCount(); ++row) deltager.setCell(row, dcol::kKnt, std::string());
  deltager.resetPoolIds();
  reset();
  deltager.settings().KampNrGenerateTime.clear();
  writeScheduleNumbers(deltager);
  deltager.unsavedChanges = true;
}

bool C_Kamp_Nr::clearPool(C_Deltager& deltager, int firstRow) {
  if (firstRow < 1 || firstRow >= deltager.rowCount()) return false;
  // Returns false for a pool without an id or without any used slot.
  const int id = deltager.number(firstRow, dcol::kPid);
  if (id < 1 || std::none_of(slots_.begin(), slots_.end(), [id](const Slot& s) { return s.poolId == id; }))
    return false;
  freePool(id);
  recountUse();
  // The round columns are kept, so refillChanged later reuses the same start numbers for this
  // pool.
  deltager.setFlagBits(firstRow, md::kChangedSinceNumbering, true);
  state_ = State::NotAll;
  deltager.unsavedChanges = true;
  return true;
}

// A used slot whose pool id no longer appears in the table is freed together with its
// registration. Afterwards the state is All unless some pool still carries a mark, and "Knt:" is
// emptied when no slot is left.
bool C_Kamp_Nr::freeRemovedPools(C_Deltager& deltager) {
  if (!exist()) return false;
  std::vector<int> ids;
  for (const Pool& pool : deltager.pools()) ids.push_back(pool.id());
  bool freed = false;
  for (Slot& s : slots_) {
    if (!s.inUse() || std::find(ids.begin(), ids.end(), s.poolId) != ids.end()) continue;
    s = Slot{-1, -1, -1, -1, kNotRegistered};
    freed = true;
  }
  if (!freed) return false;
  recountUse();
  state_ = State::None;
  if (exist()) {
    state_ = State::All;
    for (const Pool& pool : deltager.pools()) {
      if (deltager.testFlags(pool.firstRow(), md::kNumberingMarks)) state_ = State::NotAll;
    }
  } else {
    for (int row = 1; row < deltager.rowCount(); ++row) deltager.setCell(row, dcol::kKnt, std::string());
  }
  writeScheduleNumbers(deltager);
  return true;
}

void C_Kamp_Nr::markPoolChanged(C_Deltager& deltager, int firstRow) {
  // Without existing numbers nothing is marked; the next full numbering covers every pool anyway.
  if (!exist() || firstRow < 1 || firstRow >= deltager.rowCount()) return;
  deltager.setFlagBits(firstRow, md::kChangedSinceNumbering, true);
  state_ = State::NotAll;
}

void C_Kamp_Nr::markPoolNew(C_Deltager& deltager, int firstRow) {
  if (!exist() || firstRow < 1 || firstRow >= deltager.rowCount()) return;
  // A copied pool carries the id of its original; it needs one of its own.
  const int id = deltager.number(firstRow, dcol::kPid);
  bool shared = false;
  int largest = 0;
  for (const Pool& pool : deltager.pools()) {
    largest = std::max(largest, pool.id());
    shared = shared || (pool.firstRow() != firstRow && pool.id() == id);
  }
  // With pool ids 1, 2 and 3 and a copy carrying 2, the copy gets 4; the original keeps 2.
  if (id < 1 || shared) deltager.setCell(firstRow, dcol::kPid, text::intToStr(largest + 1));
  deltager.clearRoundColumns(firstRow);
  deltager.setFlagBits(firstRow, md::kNewWithoutNumbers, true);
  state_ = State::NotAll;
}

// Only the entries, round and pool id of each slot are written, so registration texts read from
// the file stay. A pool later in the scan writes over any slot an earlier one already filled.
void C_Kamp_Nr::rebuildAfterLoad(C_Deltager& deltager, const Keys& keys) {
  if (exist() && !deltager.poolIdsValid()) {
    deltager.validatePoolIds();
    return;
  }
  const std::vector<PoolRef> pools = poolsById(deltager);
  std::vector<int> sizes;
  sizes.reserve(pools.size());
  // Sizes are read once per pool rather than once per round.
  for (const PoolRef& pool : pools) sizes.push_back(deltager.poolSize(pool.first));
  for (int round = 0; round < kMaxRounds; ++round) {
    for (std::size_t p = 0; p < pools.size(); ++p) {
      const PoolRef& pool = pools[p];
      const int size = sizes[p];
      const int start = deltager.number(pool.first, dcol::kK0 + round);
      // An empty courtsInRound function skips every pool; an empty match function gives entries of
      // -1.
      if (start <= 0 || size < 2 || !keys.courtsInRound) continue;
      const int courts = keys.courtsInRound(size, round);
      for (int court = 0; court < courts && start + court < kSlotCount; ++court) {
        Slot& s = slots_[start + court];
        const auto [a, b] = keys.match ? keys.match(size, court, round) : std::pair<int, int>(-1, -1);
        s.entryA = std::min(a, b);
        s.entryB = std::max(a, b);
        s.round = round;
        s.poolId = pool.id;
      }
    }
  }
  recountUse();

  // All unless any pool still carries a new or changed mark.
  state_ = State::None;
  if (exist()) {
    state_ = State::All;
    for (const PoolRef& pool : pools) {
      if (deltager.testFlags(pool.first, md::kNumberingMarks)) state_ = State::NotAll;
    }
  }
  writeScheduleNumbers(deltager);
}

void C_Kamp_Nr::writeScheduleNumbers(C_Deltager& deltager) const {
  // In "Hold turnering" each row holds two entries, so rows 1, 2 and 3 get 1, 3 and 5;
  // scheduleNumberText adds 1 for the odd entry.
  const int step = deltager.type() == StaevneFormat::Hold ? 2 : 1;
  for (int row = 1; row < deltager.rowCount(); ++row) {
    deltager.setCell(row, dcol::kSkNr, exist() ? text::intToStr(1 + (row - 1) * step) : std::string());
  }
}

int C_Kamp_Nr::lookup(const C_Deltager& deltager, int firstRow, int x, int y) const {
  const int id = deltager.number(firstRow, dcol::kPid);
  if (id < 1) return kNotFound;
  const int a = std::min(x, y);
  const int b = std::max(x, y);
  // The i >= 1 test ends the scan at once when lowestUsed_ is 0, meaning no numbers exist.
  for (int i = lowestUsed_; i >= 1 && i <= highestUsed_; ++i) {
    const Slot& s = slots_[i];
    if (s.poolId == id && s.entryA == a && s.entryB == b) return i;
  }
  return kNotFound;
}

int C_Kamp_Nr::step(const C_Deltager& deltager, int from, bool forward, bool missingOnly,
                    bool& notFound) const {
  notFound = false;
  const int direction = forward ? 1 : -1;
  // The start is clamped into the used range: forward from 0 with lowest 12 begins at 12, and
  // backward from far past the end begins at the highest.
  int i = forward ? std::max(from + 1, lowestUsed_) : std::min(from - 1, highestUsed_);
  for (; exist() && i >= lowestUsed_ && i <= highestUsed_; i += direction) {
    if (!slots_[i].inUse()) continue;
    if (missingOnly && hasCompleteResult(deltager, i)) continue;
    return i;
  }
  notFound = true;
  return from;
}

// A result counts as complete when entry B's cell against A holds valid text and entry A's cell is
// empty or valid; an empty B cell is never complete.
bool C_Kamp_Nr::hasCompleteResult(const C_Deltager& deltager, int index) const {
  const Slot& s = slot(index);
  if (!s.inUse()) return false;
  const auto [rowA, colA] = resultCell(deltager, s.poolId, s.entryA, s.entryB);
  const auto [rowB, colB] = resultCell(deltager, s.poolId, s.entryB, s.entryA);
  // resultCell gives -1 when the pool is gone or an entry lies outside its rows.
  if (rowA < 0 || rowB < 0) return false;
  const std::string b = text::trim(deltager.cell(rowB, colB));
  const std::string a = text::trim(deltager.cell(rowA, colA));
  return !b.empty() && checkCellText(b) == ResultCode::Ok &&
         (a.empty() || checkCellText(a) == ResultCode::Ok);
}

int C_Kamp_Nr::poolFirstRowOfId(const C_Deltager& deltager, int poolId) {
  if (poolId < 1) return -1;
  for (const Pool& pool : deltager.pools()) {
    // The first pool carrying the id wins.
    if (pool.id() == poolId) return pool.firstRow();
  }
  return -1;
}

std::string C_Kamp_Nr::poolName(const C_Deltager& deltager, int poolId) {
  const int first = poolFirstRowOfId(deltager, poolId);
  return first < 0 ? std::string("Puljenavn-fejl") : deltager.cell(first, Lc::Pulje);
}

int C_Kamp_Nr::poolOrdinal(const C_Deltager& deltager, int poolId) {
  if (poolId < 1) return -1;
  for (const Pool& pool : deltager.pools()) {
    if (pool.id() == poolId) return pool.number();
  }
  return -1;
}

std::string C_Kamp_Nr::entryName(const C_Deltager& deltager, int poolId, int entry, bool shortNames) {
  const int first = poolFirstRowOfId(deltager, poolId);
  if (first < 0 || entry < 0) return "Error";
  const auto name = [&](int row, Lc column) {
    const std::string& text = deltager.cell(row, column);
    return shortNames ? firstWord(text) : text;
  };
  switch (deltager.type()) {
    case StaevneFormat::Par:
    case StaevneFormat::ToKlubber:
      return name(first + entry, Lc::SpillerA) + " og " + name(first + entry, Lc::SpillerB);
    case StaevneFormat::Enkeltmand:
    case StaevneFormat::FireMandsMix: return name(first + entry, Lc::SpillerA);
    // Two entries share a row: entry 5 is row first + 2 with players C and D, while entry 4 on
    // that row gets players A and B.
    case StaevneFormat::Hold: {
      const int row = first + entry / 2;
      return entry % 2 == 0 ? name(row, Lc::SpillerA) + " og " + name(row, Lc::SpillerB)
                            : name(row, Lc::SpillerC) + " og " + name(row, Lc::SpillerD);
    }
  }
  return "Udefineret stævnetype"_cp;
}

std::string C_Kamp_Nr::entryClub(const C_Deltager& deltager, int poolId, int entry, bool secondClub) {
  const int first = poolFirstRowOfId(deltager, poolId);
  if (first < 0 || entry < 0) return "Error";
  // "Hold turnering" halves the entry to find the row; Klub-B is read only for two-club types,
  // otherwise Klub.
  const int row = first + (deltager.type() == StaevneFormat::Hold ? entry / 2 : entry);
  return deltager.cell(row, secondClub && isTwoClubs(deltager.type()) ? Lc::KlubB : Lc::Klub);
}

std::pair<int, int> C_Kamp_Nr::resultCell(const C_Deltager& deltager, int poolId, int x, int y) {
  const int first = poolFirstRowOfId(deltager, poolId);
  const StaevneFormat type = deltager.type();
  const int rows = entryRowsOfPool(type, deltager.poolSize(first));
  // Both entries must lie below the pool's entry-row count for the type.
  if (first < 0 || x < 0 || y < 0 || x >= rows || y >= rows) return {-1, -1};
  return {participantRow(type, first, x), resultColumn(type, rows, x, y)};
}

std::string C_Kamp_Nr::scheduleNumberText(const C_Deltager& deltager, int firstRow, int entry) {
  const bool hold = deltager.type() == StaevneFormat::Hold;
  const int row = firstRow + (hold ? entry / 2 : entry);
  if (firstRow < 1 || entry < 0 || row >= deltager.rowCount()) return "Error !!";
  // In "Hold turnering", entries 2 and 3 share row first + 1; with "SkNr:" 3 there, entry 2 gives
  // 3 and entry 3 gives 4.
  return text::intToStr(deltager.number(row, dcol::kSkNr, -2) + (hold && entry % 2 == 1 ? 1 : 0));
}

}  // namespace turnova

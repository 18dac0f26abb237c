#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

namespace turnova {

class C_Deltager;
class C_FordelKey;
class C_Kamp_Nr;
class Desktop;
class HtmlOutput;
struct Settings;

// Rows of winner coupons under a personal schedule of `rounds` rounds, five
// coupons a row: enough for every match, and one row when the key has none.
int couponRows(int rounds);

// The personal match schedules: for every entry of a pool (every pair of a
// team) its rounds with match number, opponent and room for the points, so
// each player can be handed his own sheet; "KampAlleSkema.html" for all
// pools, "KampAktivSkema.html" for one, in the temporary folder.
class C_Print_KampSkema {
 public:
  C_Print_KampSkema(const Settings& settings, C_Deltager& deltager, const C_FordelKey& fordelKey,
                    const C_Kamp_Nr& kampNr, HtmlOutput& htmlOutput, Desktop& desktop)
      : settings_(settings),
        deltager_(deltager),
        fordelKey_(fordelKey),
        kampNr_(kampNr),
        htmlOutput_(htmlOutput),
        desktop_(desktop) {}

  // Every pool, or with `activePool` (counted from 0) that pool alone.
  // Returns whether a page was written.
  bool write(int activePool = -1);

  // Whether the entry sits out the round: it has no court in it.
  bool sitsOut(int size, int entry, int round) const;

 private:
  // The slot of every numbered match by pool id and entries, so a page of
  // thousands of matches never searches the slots once a round.
  using SlotIndex = std::unordered_map<std::uint64_t, int>;
  SlotIndex slotIndex() const;
  struct PoolTexts;
  PoolTexts poolTexts(int firstRow) const;
  void appendSchedule(std::string& page, const SlotIndex& slots, const PoolTexts& pool, int entry) const;
  void appendHalfRow(std::string& page, const SlotIndex& slots, const PoolTexts& pool, int entry,
                     int round) const;

  const Settings& settings_;
  C_Deltager& deltager_;
  const C_FordelKey& fordelKey_;
  const C_Kamp_Nr& kampNr_;
  HtmlOutput& htmlOutput_;
  Desktop& desktop_;
};

}  // namespace turnova

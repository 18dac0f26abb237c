#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/StaevneFormat.h"

namespace turnova {

struct Settings;

// A distribution key: R rounds of C matches each, byes for odd sizes. The
// match on court c in round r (both 0-based) is matches[R * c + r]; entry
// numbers are 1-based like the rows of the schedule grid.
struct FordelKey {
  int rounds = 0;
  int courts = 0;
  std::vector<int> byes;
  std::vector<std::pair<int, int>> matches;

  bool empty() const { return rounds == 0; }
};

// The fixed distribution keys ("Fordelingsnøgle"): which entries meet in
// which round on which of the pool's courts. Every question takes the pool
// size in entries, or in teams for "Hold turnering", and reads the type and
// "Indledende Kampe" at the moment it is asked.
class C_FordelKey {
 public:
  explicit C_FordelKey(const Settings& settings) : settings_(settings) {}

  // The key for `entries` grid rows (pairs in "Hold turnering"); the empty
  // key when the size has none.
  static const FordelKey& keyFor(int entries, StaevneFormat type, bool indledendeKampe);
  const FordelKey& key(int size) const;

  int rounds(int size) const;
  // -1 without a key, 0 for a round past the last, else the courts per round.
  int courtsInRound(int size, int round) const;
  // 0-based entries of the match, or (-1, -1) without a key or outside it.
  std::pair<int, int> match(int size, int court, int round) const;
  // 0-based opponent; -4 bye, -10 not playing that round, -20 round past the last.
  int opponent(int size, int entry, int round) const;
  // 0-based court row; -60 when half the entry index is above the courts of
  // the round, -70 round past the last, -50 not playing that round.
  int courtOf(int size, int entry, int round) const;

  // The key as rows of the printed schedule's table (Windows-1252). Takes
  // the number of pairs in "Hold turnering".
  std::string keyTable(int entries) const;

 private:
  int entries(int size) const;

  const Settings& settings_;
};

// Court labels in the key table, replaced one by one by the printout.
inline constexpr const char* kCourtPlaceholder = "##_BANE_K_##";

}  // namespace turnova

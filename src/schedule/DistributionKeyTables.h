#pragma once

#include <span>

namespace turnova {

// One distribution key as printed: `courtRows[c]` holds the matches on court
// c + 1, round by round, as blank-separated "a-b" pairs; `byes` (odd sizes
// only) the entry that sits out each round.
struct KeyTable {
  int entries;  // entries, or pairs in "Hold turnering"
  int rounds;
  int courts;
  const char* byes;
  const char* courtRows[9];
};

std::span<const KeyTable> plainKeyTables();
std::span<const KeyTable> holdKeyTables();
std::span<const KeyTable> holdPreliminaryKeyTables();

}  // namespace turnova

/*
 * Gives each tournament type its fixed row of settings and the match arithmetic of its pools.
 * typeInfo reads a static table built on first use and indexed by the enum's value, while the
 * count functions compute each result from the type and the pool size n.
 */
#include "core/StaevneFormat.h"

#include <array>

#include "text/Literal.h"

namespace turnova {
using namespace literals;

namespace {

const std::array<TypeInfo, kStaevneFormatCount>& typeTable() {
  static const std::array<TypeInfo, kStaevneFormatCount> table = {{
      {std::string("Normalt stævne (Par)"_cp), 4, 8, 42, "5", true, true, true, false},
      {std::string("Enkeltmand"_cp), 3, 7, 42, "5", false, true, true, false},
      {std::string("2 klubber"_cp), 5, 9, 42, "5", true, true, false, false},
      {std::string("Hold turnering"_cp), 6, 10, 10, "2", false, true, false, true},
      {std::string("4 mands mix"_cp), 3, 7, 42, "5", false, false, true, false},
  }};
  return table;
}

}  // namespace

bool isValidStaevneFormat(int value) {
  return value >= 0 && value < kStaevneFormatCount;
}

const TypeInfo& typeInfo(StaevneFormat type) {
  const int index = static_cast<int>(type);
  // An index outside 0 to kStaevneFormatCount-1 falls back to row 0, so a bad value reads as Par
  // instead of reaching past the array.
  return typeTable()[isValidStaevneFormat(index) ? index : 0];
}

bool isSingleEntry(StaevneFormat type) {
  return type == StaevneFormat::Enkeltmand || type == StaevneFormat::FireMandsMix;
}

bool isTwoClubs(StaevneFormat type) {
  return type == StaevneFormat::ToKlubber;
}

int matchesPerRound(StaevneFormat type, int n) {
  switch (type) {
    case StaevneFormat::Hold: return n == 1 ? 0 : n;
    case StaevneFormat::FireMandsMix: return 1;
    default: return n / 2;
  }
}

int matchesInPool(StaevneFormat type, int n) {
  switch (type) {
    // Hold counts 4 matches for each pair of teams, e.g. n = 4 gives 4*4*3/2 = 24; the default
    // gives one per pair, e.g. n = 5 gives 10.
    case StaevneFormat::Hold: return 4 * n * (n - 1) / 2;
    case StaevneFormat::FireMandsMix: return 3;
    default: return n * (n - 1) / 2;
  }
}

int matchesPerEntry(StaevneFormat type, int n) {
  switch (type) {
    case StaevneFormat::Hold: return 4 * (n - 1);
    case StaevneFormat::FireMandsMix: return 3;
    default: return n - 1;
  }
}

int rounds(StaevneFormat type, int n, bool indledendeKampe) {
  // An odd pool needs n rounds, e.g. 5 gives 5, and an even one n-1, e.g. 6 gives 5; Hold with 4
  // teams gives 4 with indledendeKampe, else 2*3 = 6.
  if (type == StaevneFormat::Hold) return n == 4 && indledendeKampe ? 4 : 2 * (n - 1);
  return n % 2 == 1 ? n : n - 1;
}

}  // namespace turnova

/*
 * Puts the league name before the first class code found in a pool's print label, with a fixed
 * code table scanned from C2 up to M1.
 */
#include "export/C_Raekke_Names.h"

#include <array>
#include <utility>

namespace turnova {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kLeagueNames{{
    {"C2", "Serie 4/C2"},
    {"C1", "Serie 3/C1"},
    {"B2", "Serie 2/B2"},
    {"B1", "Serie 1/B1"},
    {"A2", "4. division/A2"},
    {"A1", "3. division/A1"},
    {"M2", "2. division/M2"},
    {"M1", "1. division/M1"},
}};

}  // namespace

std::string C_Raekke_Names::rename(std::string_view poolName) {
  std::string name(poolName);
  // The scan stops after the first match, so the inserted league text, which holds the code again,
  // is never searched: "B2 Pulje 1" gives "Serie 2/B2 Pulje 1".
  for (const auto& [code, league] : kLeagueNames) {
    const std::size_t at = name.find(code);
    if (at == std::string::npos) continue;
    // Only the code's own characters are replaced; the text before and after it stays.
    name.replace(at, code.size(), league);
    break;
  }
  return name;
}

}  // namespace turnova

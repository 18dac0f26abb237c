#pragma once

#include "core/StaevneFormat.h"

namespace turnova {

struct Settings;

// The counters of the tournament that the Print tab shows. Entries count the
// places of every pool that is not a return-match copy; missing counts their
// empty player-name cells, so entries times persons minus missing is the
// number of people who play.
struct TournamentCounters {
  int entries = 0;
  int pools = 0;
  int courts = 0;
  int matches = 0;
  int clubs = 0;
  int missing = 0;
};

// Writes the counters into Edit_AntalDeltagere (scaled to persons),
// Edit_Puljer, Edit_Baner, Edit_Kampe, Edit_Klubber and Edit_Mangler.
void showCounters(const TournamentCounters& counters, StaevneFormat type, Settings& settings);

// Background of Edit_Mangler.
enum class ManglerShade { Window, Yellow, Green };
ManglerShade manglerShade(const TournamentCounters& counters);

}  // namespace turnova

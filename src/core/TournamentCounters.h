#pragma once

#include <string>

#include "core/StaevneFormat.h"

namespace turnova {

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

// The counters as the Print tab last showed them: they are brought up to
// date at fixed moments (leaving the participant table, entering the page),
// not after every edit.
struct ShownCounters {
  std::string Edit_AntalDeltagere;  // scaled to persons
  std::string Edit_Puljer;
  std::string Edit_Baner;
  std::string Edit_Kampe;
  std::string Edit_Klubber;
  std::string Edit_Mangler;
};

ShownCounters shownCounters(const TournamentCounters& counters, StaevneFormat type);

// Background of Edit_Mangler.
enum class ManglerShade { Window, Yellow, Green };
ManglerShade manglerShade(const TournamentCounters& counters);

}  // namespace turnova

/*
 * Turns the tournament counters into the texts of the Print tab's boxes and picks the background
 * of the box for missing names.
 */
#include "core/TournamentCounters.h"

#include "core/ParticipantColumns.h"
#include "text/TextUtil.h"

namespace turnova {

ShownCounters shownCounters(const TournamentCounters& counters, StaevneFormat type) {
  using text::intToStr;
  // Only the entries are scaled: with two persons per entry, 8 entries show as "16", while pools,
  // courts, matches, clubs and missing show as counted.
  return {intToStr(counters.entries * personsPerEntry(type)),
          intToStr(counters.pools),
          intToStr(counters.courts),
          intToStr(counters.matches),
          intToStr(counters.clubs),
          intToStr(counters.missing)};
}

ManglerShade manglerShade(const TournamentCounters& counters) {
  // With no entries there is nothing to miss, so the box keeps the window's colour; otherwise any
  // missing name turns it yellow, and none turns it green.
  if (counters.entries == 0) return ManglerShade::Window;
  return counters.missing > 0 ? ManglerShade::Yellow : ManglerShade::Green;
}

}  // namespace turnova

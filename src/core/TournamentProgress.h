#pragma once

#include <string>
#include <vector>

namespace turnova {

class C_Deltager;

// How far one pool has come: its matches and how many of them have a result.
struct PoolProgress {
  std::string label;  // "Pulje print:", Windows-1252
  int matches = 0;
  int played = 0;
  bool operator==(const PoolProgress&) const = default;
};

// How far the whole tournament has come, pool by pool in table order. The
// progress window and the lines in the TRM file both show this one summary.
struct TournamentProgress {
  std::vector<PoolProgress> pools;
  int matches = 0;
  int played = 0;

  // Whole percent, rounded down; 0 while there is no match at all.
  int percent() const;
  bool operator==(const TournamentProgress&) const = default;
};

// Played matches of the pool starting at `firstRow`. Only the pool's own
// match cells count (those its schedule shows, without the crosses), so
// cells left over from a larger pool never make a pool look more than fully
// played. A cell of blanks counts as filled.
int playedMatchesOfPool(const C_Deltager& deltager, int firstRow);

// Played matches of the entry at `place` (from 0) of that pool: the match
// cells of its own row (both pairs' rows in Hold) that hold a result.
int playedMatchesOfEntry(const C_Deltager& deltager, int firstRow, int place);

TournamentProgress tournamentProgress(const C_Deltager& deltager);

// The summary as the TRM file carries it: the heading, the totals and one
// line with every pool's "label = played/matches" joined by ", ".
std::vector<std::string> progressTextLines(const TournamentProgress& progress);

}  // namespace turnova

#pragma once

#include <string>
#include <vector>

#include "livescore/C_Print_LiveScore.h"

namespace turnova {

class C_Deltager;

// One line of a pool's standings as the live score shows it.
struct StandingLine {
  int place = -1;    // -1: none yet
  std::string name;  // the screen's display name (Windows-1252)
  int entryRow = 0;  // row of the entry in the participant table
  int played = 0;
  int matches = 0;       // matches per entry
  std::string points;    // empty until the pool has a result
  std::string twenties;  // empty until the pool has a result
  char shade = 'a';      // w (the winner), a or b: the row colour of the screen page
};

// A pool's standings in the order the screens show them.
struct PoolStanding {
  std::string label;  // "Pulje print:" (Windows-1252)
  std::vector<StandingLine> lines;
};

// The standings of the pool starting at `firstRow`: ordered by place, equal
// places in reverse table order, and places 1, 2, 3 in table order while
// nothing is played. Screen pages, the phone page and its JSON all take
// their numbers from here.
PoolStanding poolStanding(const C_Deltager& deltager, int firstRow, const ScreenLook& look);

}  // namespace turnova

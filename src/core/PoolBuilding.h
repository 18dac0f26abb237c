#pragma once

#include <optional>
#include <string>

#include <string_view>
#include "core/TournamentChange.h"

namespace turnova {

class C_Deltager;
class C_Tilmelding;
class Desktop;
struct Settings;
struct WindowState;

enum class PoolBuildResult {
  Built,     // the participant table holds the new pools
  Stopped,   // an internal error stopped the building
  Unplaced,  // some entries found no pool; the table was emptied
};

// Deals the registration list into pools of the sizes in Memo_PuljeDef,
// keeping club-mates apart, and numbers the courts. Before building, lines
// that are identical are removed and swapped names are looked for; their
// reports go together into one information window. Afterwards the tab
// follows the outcome, and a building without warnings asks the window for
// the pool overview (PoolOverview with row 1 on the change signal).
//
// `readReported`: the read has just shown a report. The building's own
// reports are then added below it in the information window, which stays in
// front of the pool overview.
PoolBuildResult buildPools(const Settings& settings, WindowState& window, C_Tilmelding& tilmelding,
                           C_Deltager& deltager, Desktop& desktop, bool readReported = false,
                           ChangeSignal* changes = nullptr);

// The key under which entries count as one club: trailing characters that
// are no letters go while 4 or more characters remain, so "Vejle 2" and
// "Vejle 1" are both "Vejle".
std::string clubKey(std::string_view club);

}  // namespace turnova

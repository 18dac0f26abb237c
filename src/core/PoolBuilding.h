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
// `readReport` is the empty-field report the read has just shown: the
// information window keeps it in front of any further report, and the
// registration list stays on screen so the organiser can find the line.
PoolBuildResult buildPools(const Settings& settings, WindowState& window, C_Tilmelding& tilmelding,
                           C_Deltager& deltager, Desktop& desktop,
                           const std::optional<std::string>& readReport = std::nullopt,
                           ChangeSignal* changes = nullptr);

// The key under which entries count as one club: trailing characters that
// are no letters go while 4 or more characters remain, so "Vejle 2" and
// "Vejle 1" are both "Vejle".
std::string clubKey(std::string_view club);

}  // namespace turnova

#pragma once

#include "core/Signal.h"

namespace turnova {

// What changed in a running tournament. The window, the live score and the
// autosave listen to these instead of polling.
enum class Change {
  PoolChanged,        // one pool's entries or pool cells; `row` is its first row
  ResultsChanged,     // one pool's results and standings; `row` is its first row
  TableReset,         // the participant table as a whole (building, loading, clearing, rearranging)
  Registration,       // the registration list or its controls
  SettingsChanged,    // a saved option of the tournament
  MatchNumbers,       // match numbers were made, cleared or rebuilt
  FileState,          // saved file names, the file series, the unsaved flag
  Navigation,         // the core asks the window to show another tab or pool
  PoolOverview,       // the pool overview should open (`row` 1) or redraw if open (`row` 0)
  TournamentCleared,  // "Slet navne-indlæsning" or a load: everything of the last tournament went
};

struct TournamentChange {
  Change kind;
  int row = -1;
  bool operator==(const TournamentChange&) const = default;
};

using ChangeSignal = Signal<TournamentChange>;

}  // namespace turnova

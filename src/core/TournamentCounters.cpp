#include "core/TournamentCounters.h"

#include "core/DeltagerColumns.h"
#include "core/Settings.h"
#include "text/TextUtil.h"

namespace turnova {

void showCounters(const TournamentCounters& counters, StaevneFormat type, Settings& settings) {
  using text::intToStr;
  settings.Edit_AntalDeltagere = intToStr(counters.entries * personsPerEntry(type));
  settings.Edit_Puljer = intToStr(counters.pools);
  settings.Edit_Baner = intToStr(counters.courts);
  settings.Edit_Kampe = intToStr(counters.matches);
  settings.Edit_Klubber = intToStr(counters.clubs);
  settings.Edit_Mangler = intToStr(counters.missing);
}

ManglerShade manglerShade(const TournamentCounters& counters) {
  if (counters.entries == 0) return ManglerShade::Window;
  return counters.missing > 0 ? ManglerShade::Yellow : ManglerShade::Green;
}

}  // namespace turnova

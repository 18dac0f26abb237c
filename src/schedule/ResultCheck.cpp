/*
 * Scans each pool of the participant table and checks every match from both sides: the entry's
 * cell against the opponent and the opponent's cell against the entry. Each failed pair is shown
 * in its own box, where the organiser can continue or stop.
 */
#include "schedule/ResultCheck.h"

#include "core/C_Deltager.h"
#include "platform/Desktop.h"
#include "schedule/PoolResults.h"
#include "schedule/Standings.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;

bool checkResults(const C_Deltager& deltager, Desktop& desktop, bool quiet) {
  const StaevneFormat type = deltager.type();
  if (type == StaevneFormat::FireMandsMix) {
    desktop.showMessage("Denne funktion kan ikke udføres på stævnetypen \"4 mands mix\""_cp);
    return false;
  }
  bool found = false;
  for (int first = 1; first < deltager.rowCount(); ++first) {
    // Only rows with zero in the kSp column are scanned as a pool start; any other value skips the
    // row.
    if (deltager.number(first, dcol::kSp) != 0) continue;
    const int n = entryRowsOfPool(type, deltager.poolSize(first));
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) {
        if (!isMatchCell(type, j, i)) continue;
        const std::string& a = deltager.cell(participantRow(type, first, i), resultColumn(type, n, i, j));
        const std::string& b = deltager.cell(participantRow(type, first, j), resultColumn(type, n, j, i));
        const ResultCode code = checkPair(a, b);
        // Codes 0 and 1 pass, because masking off the low bit leaves only codes above 1 to be
        // reported.
        if ((static_cast<int>(code) & ~1) == 0) continue;
        found = true;
        const std::string text =
            "Fejl fundet i pulje: " + deltager.cell(first, Lc::Pulje) + "\r\n Fejl: " + resultCodeText(code) +
            "\r\n  Fejl fundet i række "_cp + text::intToStr(j + 1) + "; kolonne " + text::intToStr(i + 1) +
            "\r\n\r\n  Fortsæt test af puljer: Klik \"OK\""_cp + "\r\n  Stop test: Klik \"Annuller\"";
        // Cancel returns true at once and leaves the later pools unchecked.
        if (desktop.messageBox(text, " Fejl i pulje", Buttons::OkCancel) == Answer::Cancel) return true;
      }
    }
  }
  // The quiet form only suppresses this no-error box; error boxes still appear.
  if (!found && !quiet) desktop.messageBox("Ingen fejl fundet", "Puljecheck", Buttons::Ok);
  return found;
}

}  // namespace turnova

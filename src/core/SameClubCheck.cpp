/*
 * Walks every pool of the participant table and compares the clubs of each pair of places,
 * skipping pairs that meet in their first match. Each clash is shown as a Yes/No question, and
 * "No" stops the whole run at once.
 */
#include "core/SameClubCheck.h"

#include "core/C_Deltager.h"
#include "platform/Desktop.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;

bool checkSameClub(C_Deltager& deltager, Desktop& desktop, bool quiet) {
  const StaevneFormat type = deltager.type();
  if (type == StaevneFormat::Hold || type == StaevneFormat::ToKlubber) {
    if (!quiet) {
      desktop.showMessage(type == StaevneFormat::Hold
                              ? "Denne test kan IKKE udføres på stævnetype \"Hold\""_cp
                              : "Denne test kan IKKE udføres på stævnetype \"2 Klubber\""_cp);
    }
    return false;
  }

  bool found = false;
  for (const Pool& pool : deltager.pools()) {
    const int first = pool.firstRow();
    // Uses the pool's "Siz:" value, not its row count.
    const int size = pool.size();
    if (size < 3) continue;
    for (int i = 0; i + 1 < size; ++i) {
      const std::string& clubI = deltager.club(first + i);
      // A blank place has no club to share.
      if (clubI.empty()) continue;
      for (int j = i + 1; j < size; ++j) {
        // Places 0 and 1, 2 and 3, and so on, meet first; a pair such as 1 and 2 is still checked.
        if (i % 2 == 0 && j == i + 1) continue;  // they meet in their first match
        if (deltager.club(first + j) != clubI) continue;
        found = true;
        const std::string question = "2 spillere fra samme klub skal møde hinanden i pulje\r\n "_cp +
                                     deltager.printLabel(first) +
                                     ".\r\n  Og det er IKKE i deres første kamp."_cp +
                                     "\r\n\r\n Ønsker du at fortsætte denne test ?"_cp +
                                     "\r\n  Klik på \"Ja\" hvis du vil fortsætte denne test."_cp +
                                     "\r\n  Klik på \"Nej\" hvis du ikke vil fortsætte."_cp;
        // "No" returns right away, leaving later pairs and pools unchecked.
        if (desktop.messageBox(question, std::string(), Buttons::YesNo) == Answer::No) return true;
      }
    }
  }
  if (!found && !quiet) desktop.showMessage("Ingen fejl fundet");
  return found;
}

}  // namespace turnova

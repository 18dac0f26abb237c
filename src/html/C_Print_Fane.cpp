/*
 * Runs the Print tab's schedule printing through C_Print_Skema. print() first checks that
 * something is loaded, then may stop once for the question about preliminary matches, then
 * recounts the pools and writes them according to the mode. The question is asked only in "Hold
 * turnering", only while CheckBox_Hold_IndlKampe is unset and only once until reset(). A click on
 * which the question is asked prints nothing.
 */
#include "html/C_Print_Fane.h"

#include <algorithm>

#include "core/C_Deltager.h"
#include "core/HelpTexts.h"
#include "core/Pools.h"
#include "core/Settings.h"
#include "html/C_Print_Skema.h"
#include "platform/Desktop.h"
#include "storage/C_Config.h"
#include "storage/File_io.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;

bool C_Print_Fane::askIndledendeKampe() {
  const Settings& s = settings_;
  // After the first call the flag stays set, so even a tournament without four-team pools is not
  // checked again until reset().
  if (s.type() != StaevneFormat::Hold || indlKampeAsked_ || s.CheckBox_Hold_IndlKampe) return false;
  indlKampeAsked_ = true;
  const C_Deltager& d = deltager_;
  const auto fourTeams = [&d](const Pool& pool) { return d.poolSize(pool.firstRow()) == 4; };
  if (std::ranges::none_of(d.pools(), fourTeams)) return false;
  const Answer answer = desktop_.messageBox(
      "Der er konstateret, at stævnet indeholder puljer med 4 hold (8 par). Har der, eller skal der, spilles "
      "indledende kampe, så SKAL dette registreres inden der printes.\r\n"
      " Denne indstilling foretages på fanen 'Indstillinger' i boksen 'fordelingsnøgler.'\r\n"
      " Du kan se mere forklaring ved at klikke på \"Ja.\"\r\n\r\n"
      " Bemærk, denne tekst vises kun een gang, og det er nødvendigt at klikke een gang mere for at printe."_cp,
      " Indledende kampe ?", Buttons::YesNo);
  // Help opens only on Yes, but either answer returns true, so that click prints nothing.
  if (answer == Answer::Yes) showHelp(desktop_, HelpTopic::HoldIndlKampe);
  return true;
}

void C_Print_Fane::print(int mode, int activePool) {
  C_Deltager& d = deltager_;
  if (d.rowCount() <= 2) {
    desktop_.showMessage("Der er intet indlæst..."_cp);
    return;
  }
  if (askIndledendeKampe()) return;
  C_Print_Skema& writer = printSkema_;
  // The pool count from the recount is the end bound for modes 0, 2 and 3.
  const int pools = d.recountPools();
  switch (mode) {
    case 0: writer.write(0, pools, printFlagsOfMode(0)); break;
    case 1: {
      writer.write(activePool, activePool + 1, printFlagsOfMode(1));
      break;
    }
    case 3: writer.write(0, pools, printFlagsOfMode(3)); break;
    case 2: {
      const auto folder =
          File_io::chooseFolder(desktop_, "Vælg folder til skema-filerne"_cp, config_.DataDirName);
      // A cancelled or empty choice returns before DataDirName is changed.
      if (!folder || folder->empty()) return;
      config_.DataDirName = *folder;
      for (int i = 0; i < pools; ++i) {
        // The loop stops at the first pool that fails to write; the pools after it are not
        // written.
        if (!writer.write(i, i + 1, printFlagsOfMode(2))) break;
      }
      break;
    }
    // Any other mode prints nothing.
    default: break;
  }
}

}  // namespace turnova

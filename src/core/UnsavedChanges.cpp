/*
 * Asks the organiser before unsaved work is thrown away; nothing is asked when the unsaved flag is
 * clear.
 */
#include "core/UnsavedChanges.h"

#include "core/C_Deltager.h"
#include "platform/Desktop.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;

bool confirmDiscardChanges(const C_Deltager& deltager, Desktop& desktop) {
  // Clean tournament: nothing to lose, so the caller goes ahead without a dialog.
  if (!deltager.unsavedChanges) return true;
  return desktop.messageBox(
             " Der udført ændringer; som ikke er gemt! \r\n\r\n"
             " Klik på OK hvis du IKKE vil gemme ændringerne. \r\n"
             " Klik på Annuller, hvis du vil vende tilbage og gemme i en TRM-fil."_cp,
             "Der er udført ændringer! "_cp, Buttons::OkCancel) == Answer::Ok;
}

}  // namespace turnova

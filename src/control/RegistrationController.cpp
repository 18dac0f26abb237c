/*
 * Passes the "Tilmeldingsliste" page's events to C_Tilmelding and C_Process, and signals
 * Registration after each one so the page is redrawn.
 */
#include "control/RegistrationController.h"

#include "core/C_Process.h"
#include "core/C_Tilmelding.h"
#include "core/Settings.h"
#include "core/WindowState.h"

namespace turnova {

void RegistrationController::Button_ReadTextFileClick() {
  // Once the registration has changed, the button rebuilds the pools of the same tournament.
  // Otherwise a names file is read, and only a successful read starts a new tournament, and only
  // if a callback was given.
  if (tilmelding_.changed()) {
    process_.Button_ReadTextFileClick();  // "Gendan puljer": the same tournament
  } else if (process_.readNamesFile() && newTournament_) {
    newTournament_();
  }
  // Both notices are sent on every path, even when the read fails, so the tables are always
  // redrawn.
  changed();
  changes_.notify({Change::TableReset});
}

void RegistrationController::StringGrid_TilmeldingMouseDown(int row, int col) {
  tilmelding_.selectCell(row, col);
  changed();
}

void RegistrationController::Button_EditRaekkeClick() {
  tilmelding_.editMarkedLine(settings_, desktop_);
  changed();
}

void RegistrationController::Button_RykRaekkeOpClick() {
  // A click while moving lines is disabled does nothing and signals nothing.
  if (!tilmelding_.Button_RykRaekke_Enabled()) return;
  tilmelding_.moveMarkedLine(true, settings_);
  // A moved entry makes the read button rebuild the pools ("Gendan puljer").
  tilmelding_.setReadButtonFace(window_);
  changed();
}

void RegistrationController::Button_RykRaekkeNedClick() {
  if (!tilmelding_.Button_RykRaekke_Enabled()) return;
  tilmelding_.moveMarkedLine(false, settings_);
  tilmelding_.setReadButtonFace(window_);
  changed();
}

}  // namespace turnova

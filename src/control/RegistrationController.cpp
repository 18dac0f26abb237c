#include "control/RegistrationController.h"

#include "core/C_Process.h"
#include "core/C_Tilmelding.h"
#include "core/Settings.h"

namespace turnova {

void RegistrationController::Button_ReadTextFileClick() {
  process_.Button_ReadTextFileClick();
  changed();
  changes_.notify({Change::TableReset});
}

void RegistrationController::StringGrid_TilmeldingMouseDown(int row, int col) {
  tilmelding_.selectCell(row, col, settings_);
  changed();
}

void RegistrationController::Button_EditRaekkeClick() {
  tilmelding_.editMarkedLine(settings_, desktop_);
  changed();
}

void RegistrationController::Button_RykRaekkeOpClick() {
  if (!settings_.enabled.Button_RykRaekkeOp) return;
  tilmelding_.moveMarkedLine(true, settings_);
  changed();
}

void RegistrationController::Button_RykRaekkeNedClick() {
  if (!settings_.enabled.Button_RykRaekkeNed) return;
  tilmelding_.moveMarkedLine(false, settings_);
  changed();
}

}  // namespace turnova

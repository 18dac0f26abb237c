#pragma once

#include "core/TournamentChange.h"

namespace turnova {

class C_Process;
class C_Tilmelding;
class Desktop;
struct Settings;
struct WindowState;

// The "Tilmeldingsliste" page and reading the names file.
class RegistrationController {
 public:
  RegistrationController(Settings& settings, WindowState& window, C_Tilmelding& tilmelding,
                         C_Process& process, Desktop& desktop, ChangeSignal& changes)
      : settings_(settings),
        window_(window),
        tilmelding_(tilmelding),
        process_(process),
        desktop_(desktop),
        changes_(changes) {}

  // "Læs navne-text fil" (or "Gendan puljer" once read): reads the names
  // file and builds the pools.
  void Button_ReadTextFileClick();
  void StringGrid_TilmeldingMouseDown(int row, int col);
  void Button_EditRaekkeClick();
  void Button_RykRaekkeOpClick();
  void Button_RykRaekkeNedClick();

 private:
  void changed() { changes_.notify({Change::Registration}); }

  Settings& settings_;
  WindowState& window_;
  C_Tilmelding& tilmelding_;
  C_Process& process_;
  Desktop& desktop_;
  ChangeSignal& changes_;
};

}  // namespace turnova

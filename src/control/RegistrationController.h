#pragma once

#include <functional>
#include <utility>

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
  // `newTournament` forgets what was saved of the tournament before: a
  // names file read starts another one.
  RegistrationController(Settings& settings, WindowState& window, C_Tilmelding& tilmelding,
                         C_Process& process, Desktop& desktop, ChangeSignal& changes,
                         std::function<void()> newTournament)
      : settings_(settings),
        window_(window),
        tilmelding_(tilmelding),
        process_(process),
        desktop_(desktop),
        changes_(changes),
        newTournament_(std::move(newTournament)) {}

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
  std::function<void()> newTournament_;
};

}  // namespace turnova

#pragma once

#include <string>

#include "core/TournamentChange.h"
#include "schedule/MatchNumberEntry.h"

namespace turnova {

class C_Deltager;
class C_FordelKey;
class C_Kamp_Nr;
class C_Skema;
class Desktop;
class ScheduleController;
struct Settings;
struct WindowState;

// Match numbers: making and clearing them ("Avanceret"), the "Kamp nummer"
// page that takes results by number, and the way between it and the Skema page.
class MatchNumberController {
 public:
  struct Services {
    Settings& settings;
    WindowState& window;
    C_Deltager& deltager;
    C_Kamp_Nr& kampNr;
    MatchNumberEntry& entry;
    const C_FordelKey& fordelKey;
    C_Skema& skema;
    ScheduleController& schedule;
    Desktop& desktop;
    ChangeSignal& changes;
  };
  explicit MatchNumberController(const Services& services) : s_(services) {}

  // The "Kamp nummer" page shows only while match numbers exist.
  bool TabSheet_KampNummer_Visible() const;

  // "  Dan Kampe i alle puljer", "Dan kampe i ændrede pulje(r)", "Slet alle
  // Kamp Numre" and "Slet Kampnumre i den AktivePulje " (the pool shown on
  // the Skema page).
  void Button_DanAlleKampNumreClick();
  void Dan_ChangedPulje_KampNumreClick();
  void Button_ClearKampNumreClick();
  void Button_ClearAktivePuljeKampNumreClick();
  // Entering the page shows the active number's match; leaving it registers
  // what is typed in a point field.
  void TabSheet_KampNummerShow();
  void TabSheet_KampNummerHide();
  // Key events hand over Page Up / Page Down, key releases the field's text.
  void Edit_ActiveMatchNumberKeyDown(MatchNumberKey key) { pageKey(key); }
  void Edit_ActiveMatchNumberKeyUp(const std::string& text);
  void Edit_Points_AKeyDown(MatchNumberKey key) { pageKey(key); }
  void Edit_Points_AKeyUp(const std::string& text);
  void Edit_Points_BKeyDown(MatchNumberKey key) { pageKey(key); }
  void Edit_Points_BKeyUp(const std::string& text);
  void Button_NextKampNrClick();
  void Button_PrevKampNrClick();
  void Button_NextResultKampNrClick();
  void Button_PrevResultKampNrClick();
  void Button_FirstResultKampNrClick();
  // "Slet kampens resultat".
  void Button_ClearKampNrClick();
  // "Vis pulje Skema": the Skema page on the match's pool with the match selected.
  void Button_ShowSkemaClick();
  // "Vis KampNr" on the Skema page: the number of the match marked in the grid.
  void Button_ShowKampNrClick();

 private:
  void pageKey(MatchNumberKey key);
  // The Print tab's match-number option follows whether numbers exist.
  void numbersChanged();

  Services s_;
};

}  // namespace turnova

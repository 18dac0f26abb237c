#pragma once

#include <string>
#include <string_view>

#include "schedule/GridKey.h"

namespace turnova {

class C_Deltager;
class C_Skema;
class Desktop;

// The "Skema" page: one pool's result table at a time, its pool tabs and the
// result check of "Avanceret".
class ScheduleController {
 public:
  ScheduleController(C_Deltager& deltager, C_Skema& skema, Desktop& desktop)
      : deltager_(deltager), skema_(skema), desktop_(desktop) {}

  // The pool the page shows, or showed last, counted from 0 where the table
  // now holds it.
  int activePool() const;

  // A cleared or new tournament: the page starts again at the first pool.
  void newTournament();
  // Entering the page: the pool tabs and the pool shown last.
  void TabSheet_SkemaShow();
  // Leaving it: the shown pool is written back and recomputed.
  void TabSheet_SkemaHide();
  void TabControl_SkemaChange(int index);
  void Button_NextPuljeClick();
  void Button_PrevPuljeClick();
  bool StringGrid_SkemaSelectCell(int col, int row);
  bool StringGrid_SkemaKeyDown(GridKey key);
  void StringGrid_SkemaKeyUp();
  // A key with its typed text, as the view receives it; see C_Skema::keyPress.
  void StringGrid_SkemaKeyPress(GridKey key, std::string_view typed = {});
  void StringGrid_SkemaSetEditText(const std::string& text);
  void StringGrid_SkemaClick();
  void CheckBox_ShowResultColumnClick(bool on);
  void CheckBox_ImportResultClick(bool on);
  void CheckBox_AutoTransfer_ResultClick(bool on);
  void Edit_WinnerInfoChange(const std::string& text);
  // "Avanceret": "Check Kamp resultater".
  void Button_CheckPuljeResultClick();

 private:
  C_Deltager& deltager_;
  C_Skema& skema_;
  Desktop& desktop_;
};

}  // namespace turnova

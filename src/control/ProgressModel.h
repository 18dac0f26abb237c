#pragma once

#include <string>

#include "core/TournamentProgress.h"

namespace turnova {

class C_Deltager;
struct WindowState;

// The window " Stævne fremdrift" (Form_Progress): how many of each pool's
// matches have been played. It shows the summary taken when it was opened
// or "Opdater" was clicked, as StringGrid_Progress with a bar per pool and
// the totals. It is not modal; clearing the tournament closes it.
class ProgressModel {
 public:
  ProgressModel(const C_Deltager& deltager, WindowState& window) : deltager_(deltager), window_(window) {}

  static const std::string Caption;
  static const std::string Label_Info;

  bool visible() const;
  // The three buttons that open the window: on the Print tab, on Avanceret
  // and on the "Kamp nummer" page.
  void Button_Print_StaevneProgressClick() { show(); }
  void Button_Avance_StaevneProgressClick() { show(); }
  void Button_KampNr_StaevneProgressClick() { show(); }
  // "Opdater".
  void Button_UpdateClick() { fill(); }
  // "Luk vindue".
  void Button_CloseClick();

  const TournamentProgress& progress() const { return progress_; }
  // Counts the fillings, so a window redraws only when there is something new.
  int revision() const { return revision_; }

  // StringGrid_Progress: a head row, then one row per pool (one empty row
  // when there is no pool); the number, "Pulje:", "Kampe:", "Spillet:" and
  // the bar column, whose cells hold no text.
  static constexpr int kColumnCount = 5;
  static constexpr int kBarColumn = 4;
  int rowCount() const;
  std::string cell(int row, int column) const;
  static int columnWidth(int column);

  // The bar of a grid row (from 1). A pool without matches gets an empty
  // bar, never the busy bar a maximum of 0 would give.
  struct Bar {
    int maximum = 1;
    int value = 0;
  };
  Bar bar(int row) const;

  std::string Edit_PuljeCount() const;
  std::string Edit_KampCount() const;
  std::string Edit_KampPlayed() const;
  std::string Edit_Percent() const;

 private:
  void show();
  void fill();

  const C_Deltager& deltager_;
  WindowState& window_;
  TournamentProgress progress_;
  int revision_ = 0;
};

}  // namespace turnova

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/StaevneFormat.h"
#include "core/TextGrid.h"
#include "core/TournamentChange.h"
#include "schedule/GridKey.h"
#include "schedule/ScheduleLayout.h"
#include "schedule/Standings.h"

namespace turnova {

class C_Deltager;
class Desktop;
struct Settings;

// Which cells the organiser is typing into; switching asks first.
enum class InputGroup : int { None = -1, Results = 0, Transfer = 1, Export = 2 };

// The result table of one pool at a time (StringGrid_Skema), a view of the
// participant table and the store of nothing: every committed cell is
// written through at once and the pool's standings recomputed. Whatever
// changes the table behind the view's back (loading, clearing, an edit, a
// result typed by match number) unloads it, so a stale grid is never
// written back; the page loads its pool again when it is shown. Which cell
// is which is the layout's (ScheduleLayout); selection and keys are in
// ScheduleInput.cpp.
class C_Skema {
 public:
  C_Skema(Settings& settings, C_Deltager& deltager, Desktop& desktop, ChangeSignal& changes);
  C_Skema(const C_Skema&) = delete;
  C_Skema& operator=(const C_Skema&) = delete;

  TextGrid StringGrid_Skema;

  // The page's own controls.
  // "Vis": placements also while a pool still lacks results.
  bool CheckBox_ShowResultColumn = false;
  // "Importer": the shown pool's transfer columns.
  bool CheckBox_ImportResult = false;
  // "Auto, returkampe": a return-match copy takes its transfer from the pool it copies.
  bool CheckBox_AutoTransfer_Result = false;
  std::string Edit_WinnerInfo;  // the shown pool's winner text
  // TabControl_Skema: one caption per pool and the shown pool's index.
  std::vector<std::string> TabControl_Skema_Tabs;
  int TabControl_Skema_TabIndex = 0;

  // One tab per pool, " PULJE " in the name shortened to "p".
  void buildTabs();
  int poolCount() const;

  // Shows pool `index`; false when there is no such pool or a "4 mands mix"
  // pool is too large (the grid keeps what it showed).
  bool loadPool(int index);
  // Writes what the shown pool's grid holds and the table lacks (column
  // widths, and any cell not yet committed) and recomputes the pool with its
  // return-match copies. Only a value that differs marks the pool changed;
  // an unloaded grid writes nothing.
  void storePool();
  bool poolLoaded() const { return poolIndex_ >= 0; }
  // A new tournament opens on its first pool, with nothing of the old one.
  void forgetPool();
  // The grid was unloaded because the table changed behind it; the page
  // should load its pool again. Cleared by the next load.
  bool unloadedByChange() const { return unloadedByChange_; }
  // First row of the pool the page shows, or showed last, as the table holds
  // it now: found by its pool id when it has one (-1 when that pool is gone),
  // else by its place among the pools. -1 when there is none.
  int activePoolFirstRow() const;
  // The shown pool's winner text, written through.
  void setWinnerInfo(std::string text);
  // "Auto, returkampe" applies to a return-match copy whose transfer columns show.
  bool autoTransferEnabled() const;
  int poolIndex() const { return poolIndex_; }
  int poolFirstRow() const { return firstRow_; }

  // The organiser moves to a cell; returns whether it may be selected.
  bool selectCell(int col, int row);
  // Enter walks the result cells; returns whether the current cell is editable.
  bool keyDown(GridKey key);
  // Commits the current cell after a key.
  void keyUp();
  // A key as a view receives it: Enter and the arrows move, typed text,
  // Backspace and Delete edit the current cell and commit it.
  void keyPress(GridKey key, std::string_view typed = {});
  // The current cell's whole new text from an editor, committed at once.
  void setEditText(std::string text);

  // The standings of the shown pool into the sum columns and the
  // participant table. `warnTies` lets a complete pool show the tie warning.
  void recalculate(bool warnTies = true);

  // "Importer" and "Auto, returkampe".
  void importResultChanged(bool on);
  void autoTransferChanged(bool on);
  // The organiser leaves the Skema page.
  void leave();

  // Layout of the shown pool.
  const ScheduleLayout& layout() const { return layout_; }
  StaevneFormat type() const { return layout_.type; }
  int entryRows() const { return layout_.entryCount; }
  int firstOpponentColumn() const { return layout_.firstOpponentColumn; }
  bool transferOn() const { return layout_.transferShown; }
  int transferColumn() const { return layout_.transferColumn(); }
  int sumColumn() const { return layout_.sumColumn(); }  // the spacer before " 20'ere"
  int placementColumn() const { return layout_.column(SumColumn::Placement); }
  int exportColumn() const { return layout_.exportColumn(); }
  bool placementsShown() const { return layout_.placementsShown; }

  InputGroup inputGroup() const { return inputGroup_; }
  std::pair<int, int> currentCell() const { return {current_.col, current_.row}; }  // (column, row)
  std::pair<int, int> mirrorCell() const { return {mirror_.col, mirror_.row}; }
  // Opponent and entry index of the marked match, for its match number.
  std::optional<std::pair<int, int>> currentMatch() const;

  SkemaCellKind cellKind(int col, int row) const;
  bool isSelectable(int col, int row) const;
  bool isEditable(int col, int row) const;
  CellColour cellColour(int col, int row, bool selected) const;

  TieWarning tieWarning;

 private:
  // Loading and storing.
  void tableChanged(const TournamentChange& change);
  void unload();
  void fillRows();
  bool stillValid() const;
  bool everyResultFilled() const;
  int poolImpF(bool transferShown) const;
  void writeImpF(bool transferShown);
  void writeResultThrough(int col, int row);
  void writeTransferThrough(int col, int row);
  void writeExportThrough(int row);

  // Selection and keys.
  bool askGroupChange(InputGroup target);
  void park();
  void setCurrent(GridCell cell);
  bool validateCell(GridCell cell);
  GridCell nextResultCell(GridCell from) const;
  std::optional<GridCell> firstResultCell() const;
  void moveBy(int dCol, int dRow);
  void applyMixRule();

  Settings& settings_;
  C_Deltager& deltager_;
  Desktop& desktop_;
  ResultSheet sheet_;
  RankingRecord ranking_;

  int poolIndex_ = -1;
  int firstRow_ = -1;
  int poolSize_ = 0;  // "Siz:" as loaded
  int poolId_ = 0;    // "Pid:" as loaded, or as match numbering gave it since
  bool unloadedByChange_ = false;
  // Above 0 while the grid itself writes to the table: what it announces
  // then is its own doing and leaves it loaded.
  int writing_ = 0;
  struct Writing {
    explicit Writing(C_Skema& skema) : depth(skema.writing_) { ++depth; }
    ~Writing() { --depth; }
    Writing(const Writing&) = delete;
    Writing& operator=(const Writing&) = delete;
    int& depth;
  };
  Subscription<TournamentChange> tableListener_;
  ScheduleLayout layout_;

  InputGroup inputGroup_ = InputGroup::Results;
  GridCell current_;
  GridCell mirror_;       // the current match seen from the opponent's row
  bool editing_ = false;  // the first typed key replaces the cell, the next ones add to it
};

}  // namespace turnova

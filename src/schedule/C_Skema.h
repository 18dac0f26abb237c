#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/StaevneFormat.h"
#include "core/TextGrid.h"
#include "schedule/GridKey.h"
#include "schedule/Standings.h"

namespace turnova {

class C_Deltager;
class Desktop;
struct Settings;

// Which cells the organiser is typing into; switching asks first.
enum class InputGroup : int { None = -1, Results = 0, Transfer = 1, Export = 2 };

enum class SkemaCellKind {
  Outside,
  PoolName,   // row 0, columns 0 and 1: pool name and court
  Header,     // rows 0 and 1
  Name,       // names and clubs
  RowLabel,   // the "/" column: " 1:", " 2:", ...
  Result,     // a match: points of the row's entry against the column's
  Own,        // the entry (Hold: the team) against itself: " XX"
  Unused,     // the fourth player column in "4 mands mix"
  Transfer,   // transferred 20s and points
  Sum,        // 20s, + points, - points, individual total, total
  Placement,  // " PLAC:"
  Export,     // finals export mark
  Spacer,
  MinusRow,  // "Minus points:"
};

// Background and text colour of a cell, 0xRRGGBB.
struct CellColour {
  std::uint32_t background;
  std::uint32_t text;
};

// The result table of one pool at a time (StringGrid_Skema). The pool is
// copied in from the participant table when it is shown and written back
// when it is left; every committed result is written through at once and
// the pool's standings recomputed.
class C_Skema {
 public:
  C_Skema(Settings& settings, C_Deltager& deltager, Desktop& desktop);
  C_Skema(const C_Skema&) = delete;
  C_Skema& operator=(const C_Skema&) = delete;

  TextGrid StringGrid_Skema;

  // One tab per pool, " PULJE " in the name shortened to "p".
  void buildTabs();
  int poolCount() const;

  // Shows pool `index`; false when there is no such pool or a "4 mands mix"
  // pool is too large (the grid keeps what it showed).
  bool loadPool(int index);
  // Writes the shown pool back and recomputes it with its return-match copies.
  void storePool();
  bool poolLoaded() const { return poolIndex_ >= 0; }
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
  StaevneFormat type() const { return type_; }
  int entryRows() const { return n_; }
  int firstOpponentColumn() const { return f_; }
  bool transferOn() const { return transfer_; }
  int transferColumn() const { return transfer_ ? f_ + n_ + 1 : -1; }
  int sumColumn() const { return f_ + n_ + (transfer_ ? 3 : 0); }  // the spacer before " 20'ere"
  int placementColumn() const { return sumColumn() + 7; }
  int exportColumn() const { return exportShown_ ? sumColumn() + 8 : -1; }
  bool placementsShown() const { return placementsShown_; }

  InputGroup inputGroup() const { return group_; }
  std::pair<int, int> currentCell() const { return {curCol_, curRow_}; }  // (column, row)
  std::pair<int, int> mirrorCell() const { return {mirrorCol_, mirrorRow_}; }
  // Opponent and entry index of the marked match, for its match number.
  std::optional<std::pair<int, int>> currentMatch() const;

  SkemaCellKind cellKind(int col, int row) const;
  bool isSelectable(int col, int row) const;
  bool isEditable(int col, int row) const;
  CellColour cellColour(int col, int row, bool selected) const;

  TieWarning tieWarning;

 private:
  void buildLayout();
  void fillRows();
  bool isOwn(int opponent, int entry) const;
  bool isResultCell(int col, int row) const;
  int resultColumnCount() const;
  bool askGroupChange(InputGroup target);
  void park();
  void setCurrent(int col, int row);
  bool validateCell(int col, int row);
  std::pair<int, int> nextResultCell(int col, int row) const;
  std::optional<std::pair<int, int>> firstResultCell() const;
  void moveBy(int dCol, int dRow);
  bool everyResultFilled() const;
  void writeResultThrough(int col, int row);
  void applyMixRule();
  bool stillValid() const;
  void writeImpF();
  int poolImpF() const;

  Settings& settings_;
  C_Deltager& deltager_;
  Desktop& desktop_;
  ResultSheet sheet_;
  RankingRecord ranking_;

  int poolIndex_ = -1;
  int firstRow_ = -1;
  int poolSize_ = 0;  // "Siz:" as loaded
  StaevneFormat type_ = StaevneFormat::Par;
  int n_ = 0;
  int f_ = 4;
  bool transfer_ = false;
  bool exportShown_ = false;
  bool placementsShown_ = false;
  InputGroup group_ = InputGroup::Results;
  int curCol_ = -1, curRow_ = -1;
  int mirrorCol_ = -1, mirrorRow_ = -1;
  bool editing_ = false;  // the first typed key replaces the cell, the next ones add to it
};

}  // namespace turnova

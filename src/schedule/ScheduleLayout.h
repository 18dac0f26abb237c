#pragma once

#include <cstdint>

#include "core/StaevneFormat.h"

namespace turnova {

class TextGrid;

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

// A cell of the grid; -1, -1 when there is none.
struct GridCell {
  int col = -1;
  int row = -1;
  bool operator==(const GridCell&) const = default;
};

// Background and text colour of a cell, 0xRRGGBB.
struct CellColour {
  std::uint32_t background;
  std::uint32_t text;
};

// The transferred columns, as offsets from the spacer that follows the last
// opponent column. They exist only while the pool's transfer is on.
enum class TransferColumn : int {
  Spacer = 0,
  Twenties = 1,  // "OVER-" " 20'ere"
  Points = 2,    // "FØRT" " Points"
};

// The columns right of the opponent and transfer columns, as offsets from the
// spacer that leads them (the sum column).
enum class SumColumn : int {
  Spacer = 0,
  Twenties = 1,       // " 20'ere": matches won
  PointsFor = 2,      // " + Points"
  PointsAgainst = 3,  // " - Points"
  Individual = 4,     // "Indiv." " IALT:": a Hold pair's own balance, hidden elsewhere
  Total = 5,          // " IALT:"
  PlacementSpacer = 6,
  Placement = 7,  // " PLAC:"
  Export = 8,     // "Finale" "Export", only while export names is on
};

// Which columns and rows the schedule grid has for one pool, and what each
// cell is. Entry r sits in grid row r + kHeaderRows; its points against
// opponent j in column firstOpponentColumn + j.
struct ScheduleLayout {
  static constexpr int kHeaderRows = 2;
  // A "4 mands mix" pool is four players meeting in three matches, one per
  // way of splitting them into two sides.
  static constexpr int kMixPlayers = 4;
  static constexpr int kMixMatches = 3;

  StaevneFormat type = StaevneFormat::Par;
  int entryCount = 0;  // entry rows: two per team in "Hold turnering"
  int firstOpponentColumn = 4;
  bool transferShown = false;
  bool exportShown = false;
  // The placements stand once every result holds a number, or on request.
  bool placementsShown = false;

  static ScheduleLayout forPool(StaevneFormat type, int entryCount, bool transferShown, bool exportShown);

  bool isMix() const { return type == StaevneFormat::FireMandsMix; }
  bool isHold() const { return type == StaevneFormat::Hold; }
  // A Hold team's second row carries no club, total, placement or export mark.
  bool isHoldSecondRow(int entry) const { return isHold() && entry % 2 == 1; }

  int rowCount() const { return entryCount + kHeaderRows + 1; }  // headers, entries, minus points
  int columnCount() const;
  int nameColumnCount() const { return firstOpponentColumn - 1; }
  int rowLabelColumn() const { return firstOpponentColumn - 1; }
  int minusLabelColumn() const;
  int minusRow() const { return gridRow(entryCount); }

  int gridRow(int entry) const { return entry + kHeaderRows; }
  int entryOfRow(int row) const { return row - kHeaderRows; }
  int opponentColumn(int opponent) const { return firstOpponentColumn + opponent; }
  int opponentOfColumn(int col) const { return col - firstOpponentColumn; }

  int column(TransferColumn which) const {
    return firstOpponentColumn + entryCount + static_cast<int>(which);
  }
  int column(SumColumn which) const { return sumColumn() + static_cast<int>(which); }
  int sumColumn() const { return column(TransferColumn::Spacer) + (transferShown ? kTransferColumns : 0); }
  // The first transferred column and the export column, or -1 when not shown.
  int transferColumn() const { return transferShown ? column(TransferColumn::Twenties) : -1; }
  int exportColumn() const { return exportShown ? column(SumColumn::Export) : -1; }

  // Opponent columns that hold matches: all of them but the unused fourth in mix.
  int resultColumnCount() const;
  // Whether entry against opponent is the entry itself (Hold: its own team).
  bool isOwn(int opponent, int entry) const;
  // A cell of the result block, own cells included.
  bool isResultCell(int col, int row) const;
  // A result cell that is a match.
  bool isMatchCell(int col, int row) const;
  // The same match seen from the opponent's row.
  GridCell mirrorOf(int col, int row) const;

  SkemaCellKind cellKind(int col, int row) const;
  // Result, transfer and export cells; a Hold team marks its export on its first row.
  bool isSelectable(int col, int row) const;
  // Selection and mirror left aside; `grid` gives the placement shown.
  // Headers, spacers, own cells and cells outside the grid have fixedColour().
  CellColour cellColour(int col, int row, bool poolChanged, const TextGrid& grid) const;
  static CellColour fixedColour();

  // Clears `grid` and gives it this layout's size, headers and widths.
  void applyTo(TextGrid& grid) const;

 private:
  static constexpr int kTransferColumns = 3;
};

}  // namespace turnova

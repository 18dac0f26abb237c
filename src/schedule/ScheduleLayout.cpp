/*
 * Describes the column and row geometry of a pool's schedule grid. It has name columns chosen by
 * type, a "/" row-label column and one opponent column per entry (at most three match columns in
 * mix). Optional transfer columns follow, then sum and placement columns and an optional export
 * column. cellKind classifies any cell from this geometry, and selection and colouring are derived
 * from that class. applyTo rebuilds the grid's shape, headers and widths for the layout.
 */
#include "schedule/ScheduleLayout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/TextGrid.h"
#include "schedule/PoolResults.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;

namespace {

constexpr int kRowLabelWidth = 23;
constexpr int kOpponentWidth = 28;
constexpr int kMixMatchWidth = 30;
constexpr int kSpacerWidth = 5;
constexpr int kTransferWidth = 45;
constexpr int kTwentiesWidth = 42;
constexpr int kPointsWidth = 52;
constexpr int kTotalWidth = 42;
constexpr int kPlacementWidth = 52;
constexpr int kExportWidth = 45;
// Hidden columns keep their place with a width of 0, so column indices do not shift between types.
constexpr int kHidden = 0;

constexpr std::uint32_t kPoolNameColour = 0x00E0A0;
constexpr std::uint32_t kChangedColour = 0xFFFF80;
constexpr std::uint32_t kGrey = 0xC8C8C8;
constexpr std::uint32_t kFirstPlaceColour = 0x00FF00;
constexpr std::uint32_t kSecondPlaceColour = 0xFFFF00;
constexpr std::uint32_t kEvenRowColour = 0xFFE0FF;
constexpr std::uint32_t kOddRowColour = 0xDBFFDB;
constexpr std::uint32_t kBlack = 0x000000;

struct NameColumn {
  const char* header;
  int width;
};

// The name columns of each layout family, left of the "/" column.
std::vector<NameColumn> nameColumns(StaevneFormat type) {
  // Single-entry types get two name columns, 2 klubber four and other types three.
  // firstOpponentColumn is that count plus one, so for Par the "/" column is 3 and the first
  // opponent column is 4.
  if (isSingleEntry(type)) return {{"Navn:", 240}, {"Klub:", 110}};
  if (type == StaevneFormat::ToKlubber)
    return {{"Navn-A:", 160}, {"Klub-A:", 90}, {"Navn-B:", 160}, {"Klub-B:", 90}};
  return {{"Navn-A:", 160}, {"Navn-B:", 160}, {"Klub:", 90}};
}

// Row 0 and row 1 of each mix match: which players form the two sides.
const char* const kMixHeaders[ScheduleLayout::kMixMatches][2] = {
    {"1&2", "3&4"}, {"1&3", "2&4"}, {"1&4", "2&3"}};

std::string entryLabel(int entry) {
  // Entry 0 is labelled " 1:".
  return " " + text::intToStr(entry + 1) + ":";
}

}  // namespace

ScheduleLayout ScheduleLayout::forPool(StaevneFormat type, int entryCount, bool transferShown,
                                       bool exportShown) {
  ScheduleLayout layout;
  layout.type = type;
  layout.entryCount = entryCount;
  layout.firstOpponentColumn = static_cast<int>(nameColumns(type).size()) + 1;
  layout.transferShown = transferShown;
  layout.exportShown = exportShown;
  return layout;
}

int ScheduleLayout::columnCount() const {
  // The grid ends at the placement column unless the export column is shown.
  const SumColumn last = exportShown ? SumColumn::Export : SumColumn::Placement;
  return column(last) + 1;
}

// "Minus points:" stands in the (first) club column.
int ScheduleLayout::minusLabelColumn() const {
  // For Par and Hold, column 2 is "Klub:" after the two name columns. For the other layouts,
  // column 1 is the first club column.
  return type == StaevneFormat::Par || type == StaevneFormat::Hold ? 2 : 1;
}

int ScheduleLayout::resultColumnCount() const {
  // A mix pool of four players shows only 3 match columns.
  return isMix() ? std::min(entryCount, kMixMatches) : entryCount;
}

bool ScheduleLayout::isOwn(int opponent, int entry) const {
  // No mix cell is the entry's own, so every mix result cell in range is a match.
  if (isMix()) return false;
  return !turnova::isMatchCell(type, opponent, entry);
}

bool ScheduleLayout::isResultCell(int col, int row) const {
  const int opponent = opponentOfColumn(col);
  const int entry = entryOfRow(row);
  // Opponent columns at or past resultColumnCount, such as a fourth mix column, are not result
  // cells.
  return entry >= 0 && entry < entryCount && opponent >= 0 && opponent < resultColumnCount();
}

bool ScheduleLayout::isMatchCell(int col, int row) const {
  return isResultCell(col, row) && !isOwn(opponentOfColumn(col), entryOfRow(row));
}

GridCell ScheduleLayout::mirrorOf(int col, int row) const {
  // Swaps the roles of entry and opponent: entry 2 against opponent 5 mirrors to entry 5 against
  // opponent 2.
  return {opponentColumn(entryOfRow(row)), gridRow(opponentOfColumn(col))};
}

SkemaCellKind ScheduleLayout::cellKind(int col, int row) const {
  // Tests run in order, so the first two cells of row 0 count as the pool name before the header
  // test, and the minus row takes precedence over every column test.
  if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount()) return SkemaCellKind::Outside;
  if (row == 0 && col <= 1) return SkemaCellKind::PoolName;
  if (row < kHeaderRows) return SkemaCellKind::Header;
  if (row == minusRow()) return SkemaCellKind::MinusRow;
  if (col < rowLabelColumn()) return SkemaCellKind::Name;
  if (col == rowLabelColumn()) return SkemaCellKind::RowLabel;
  if (col < column(TransferColumn::Spacer)) {
    const int opponent = opponentOfColumn(col);
    // Columns past the mix match columns are Unused, not Own or Result.
    if (opponent >= resultColumnCount()) return SkemaCellKind::Unused;
    return isOwn(opponent, entryOfRow(row)) ? SkemaCellKind::Own : SkemaCellKind::Result;
  }
  // Between the opponent columns and the sum columns lie the transfer spacer and the transfer
  // columns.
  if (col < sumColumn())
    return col == column(TransferColumn::Spacer) ? SkemaCellKind::Spacer : SkemaCellKind::Transfer;
  if (col == column(SumColumn::Spacer) || col == column(SumColumn::PlacementSpacer))
    return SkemaCellKind::Spacer;
  if (col <= column(SumColumn::Total)) return SkemaCellKind::Sum;
  if (col == column(SumColumn::Placement)) return SkemaCellKind::Placement;
  return SkemaCellKind::Export;
}

bool ScheduleLayout::isSelectable(int col, int row) const {
  switch (cellKind(col, row)) {
    case SkemaCellKind::Result:
    case SkemaCellKind::Transfer: return true;
    // Export cells are selectable except on rows that isHoldSecondRow marks.
    case SkemaCellKind::Export: return !isHoldSecondRow(entryOfRow(row));
    default: return false;
  }
}

CellColour ScheduleLayout::fixedColour() {
  return {kGrey, kBlack};
}

CellColour ScheduleLayout::cellColour(int col, int row, bool poolChanged, const TextGrid& grid) const {
  const SkemaCellKind kind = cellKind(col, row);
  switch (kind) {
    case SkemaCellKind::PoolName: return {poolChanged ? kChangedColour : kPoolNameColour, kBlack};
    case SkemaCellKind::Header:
    case SkemaCellKind::MinusRow:
    case SkemaCellKind::RowLabel:
    case SkemaCellKind::Own:
    case SkemaCellKind::Spacer:
    case SkemaCellKind::Outside: return fixedColour();
    default: break;
  }
  const int entry = entryOfRow(row);
  // On such rows every column from Total onward takes the fixed colour, since the team's totals
  // stand on the first row.
  if (isHoldSecondRow(entry) && col >= column(SumColumn::Total)) return fixedColour();
  if (kind == SkemaCellKind::Placement) {
    const std::string place = text::trim(grid.cell(row, col));
    // Placements "1" and "2", after trimming, get their own colours; other placements fall through
    // to the row band.
    if (place == "1") return {kFirstPlaceColour, kBlack};
    if (place == "2") return {kSecondPlaceColour, kBlack};
  }
  // A Hold team's two rows share their shade.
  const int band = isHold() ? entry / 2 : entry;
  // For example, Hold entries 2 and 3 are both in band 1 and share one shade.
  return {band % 2 == 0 ? kEvenRowColour : kOddRowColour, kBlack};
}

void ScheduleLayout::applyTo(TextGrid& g) const {
  const std::vector<NameColumn> names = nameColumns(type);
  g.beginUpdate();
  // The grid drops to zero rows before taking its new shape, and clearCells blanks it, so the
  // headers are written onto an empty grid.
  g.setRowCount(0);
  g.setColCount(columnCount());
  g.setRowCount(rowCount());
  g.setFixedRows(kHeaderRows);
  g.setFixedCols(0);
  g.clearCells();
  for (std::size_t i = 0; i < names.size(); ++i) {
    g.setCell(1, static_cast<int>(i), names[i].header);
    g.setColWidth(static_cast<int>(i), names[i].width);
  }
  g.setCell(1, rowLabelColumn(), "/");
  g.setColWidth(rowLabelColumn(), kRowLabelWidth);
  for (int j = 0; j < entryCount; ++j) {
    const std::string label = entryLabel(j);
    const int col = opponentColumn(j);
    g.setCell(gridRow(j), rowLabelColumn(), label);
    if (isMix()) {
      // Mix entries past the third keep a column with width 0. Rows 0 and 1 name the two sides of
      // each match.
      g.setColWidth(col, j < kMixMatches ? kMixMatchWidth : kHidden);
      if (j < kMixMatches) {
        g.setCell(0, col, kMixHeaders[j][0]);
        g.setCell(1, col, kMixHeaders[j][1]);
      }
    } else {
      // Outside mix, an opponent column's header repeats the entry's row label.
      g.setCell(1, col, label);
      g.setColWidth(col, kOpponentWidth);
    }
  }
  if (transferShown) {
    const int twenties = column(TransferColumn::Twenties);
    const int points = column(TransferColumn::Points);
    g.setColWidth(column(TransferColumn::Spacer), kSpacerWidth);
    g.setCell(0, twenties, "OVER-");
    g.setCell(1, twenties, " 20'ere");
    g.setColWidth(twenties, kTransferWidth);
    g.setCell(0, points, "FØRT"_cp);
    g.setCell(1, points, " Points");
    g.setColWidth(points, kTransferWidth);
  }
  const auto header = [&](SumColumn which, std::string top, std::string bottom, int width) {
    g.setCell(0, column(which), std::move(top));
    g.setCell(1, column(which), std::move(bottom));
    g.setColWidth(column(which), width);
  };
  // A mix player has only plus points, so the point columns are hidden.
  g.setColWidth(column(SumColumn::Spacer), kSpacerWidth);
  header(SumColumn::Twenties, transferShown ? " SUM:" : "", " 20'ere", kTwentiesWidth);
  header(SumColumn::PointsFor, "", " + Points", isMix() ? kHidden : kPointsWidth);
  header(SumColumn::PointsAgainst, "", " - Points", isMix() ? kHidden : kPointsWidth);
  // The individual column is visible only in Hold.
  header(SumColumn::Individual, "Indiv.", " IALT:", isHold() ? kTotalWidth : kHidden);
  // The top header of Total is " SUM:" with transfer shown, otherwise " SUM" in Hold, and empty
  // for the rest.
  header(SumColumn::Total, transferShown ? " SUM:" : isHold() ? " SUM" : "", " IALT:", kTotalWidth);
  g.setColWidth(column(SumColumn::PlacementSpacer), kSpacerWidth);
  header(SumColumn::Placement, "", " PLAC:", kPlacementWidth);
  if (exportShown) header(SumColumn::Export, "Finale", "Export", kExportWidth);
  // Mix gets no "Minus points:" label, since its point columns are hidden.
  if (!isMix()) g.setCell(minusRow(), minusLabelColumn(), "Minus points:");
  g.endUpdate();
}

}  // namespace turnova

// How the organiser moves through the schedule grid and types into it.

#include "core/C_Deltager.h"
#include "platform/Desktop.h"
#include "schedule/C_Skema.h"
#include "schedule/PoolResults.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;

namespace {

constexpr int kMixMatches = ScheduleLayout::kMixMatches;
constexpr int kMixPlayers = ScheduleLayout::kMixPlayers;

// Per mix match and player (0-based): the partner and one opponent, 1-based.
constexpr int kMixPartner[kMixMatches][kMixPlayers] = {{2, 1, 4, 3}, {3, 4, 1, 2}, {4, 3, 2, 1}};
constexpr int kMixOpponent[kMixMatches][kMixPlayers] = {{3, 3, 1, 1}, {2, 1, 2, 1}, {2, 1, 1, 2}};

InputGroup groupOf(SkemaCellKind kind) {
  if (kind == SkemaCellKind::Result) return InputGroup::Results;
  if (kind == SkemaCellKind::Transfer) return InputGroup::Transfer;
  return InputGroup::Export;
}

}  // namespace

// The selection rests on the top right corner, where nothing can be typed.
void C_Skema::park() {
  current_ = {StringGrid_Skema.colCount() - 1, 0};
  editing_ = false;
}

void C_Skema::setCurrent(GridCell cell) {
  current_ = cell;
  editing_ = false;
  // A mix match has four sides' cells in one column, so it has no single mirror.
  if (inputGroup_ == InputGroup::Results && !layout_.isMix() && layout_.isResultCell(cell.col, cell.row)) {
    mirror_ = layout_.mirrorOf(cell.col, cell.row);
  } else {
    mirror_ = {};
  }
}

// Shows what is wrong with the match of a result cell; true when something was.
bool C_Skema::validateCell(GridCell cell) {
  if (!layout_.isMatchCell(cell.col, cell.row) || layout_.isMix()) return false;
  const GridCell mirror = layout_.mirrorOf(cell.col, cell.row);
  if (!reportResult(
          checkPair(StringGrid_Skema.cell(cell.row, cell.col), StringGrid_Skema.cell(mirror.row, mirror.col)),
          desktop_)) {
    return false;
  }
  // The refused value stands selected: the next key replaces it.
  if (cell == current_) editing_ = false;
  return true;
}

bool C_Skema::askGroupChange(InputGroup target) {
  if (target == inputGroup_) return true;
  const Answer answer = desktop_.messageBox(
      " Du er ved at skifte til at indtaste i en anden indtastningsgruppe!! \n\r Klik på OK du vil indtaste her.\n\r"_cp,
      "Indtastningsadvarsel.", Buttons::OkCancel);
  if (answer != Answer::Ok) return false;
  inputGroup_ = target;
  mirror_ = {};
  park();
  return true;
}

bool C_Skema::isEditable(int col, int row) const {
  if (!isSelectable(col, row) || GridCell{col, row} != current_) return false;
  return inputGroup_ == groupOf(cellKind(col, row));
}

bool C_Skema::selectCell(int col, int row) {
  if (!poolLoaded()) return false;
  if (GridCell{col, row} == current_) return isSelectable(col, row);
  // The cell being left is checked, but a bad match does not hold the selection.
  validateCell(current_);
  if (!isSelectable(col, row)) return false;
  if (!askGroupChange(groupOf(cellKind(col, row)))) return false;
  setCurrent({col, row});
  return true;
}

// The match after `from`, row by row; `from` itself after the last one.
GridCell C_Skema::nextResultCell(GridCell from) const {
  const ScheduleLayout& l = layout_;
  const int endRow = l.gridRow(l.entryCount);
  const int endCol = l.opponentColumn(l.resultColumnCount());
  for (int row = from.row; row < endRow; ++row) {
    for (int col = row == from.row ? from.col + 1 : l.firstOpponentColumn; col < endCol; ++col) {
      if (l.isMatchCell(col, row)) return {col, row};
    }
  }
  return from;
}

std::optional<GridCell> C_Skema::firstResultCell() const {
  const GridCell beforeFirst{layout_.rowLabelColumn(), layout_.gridRow(0)};
  const GridCell next = nextResultCell(beforeFirst);
  if (next == beforeFirst) return std::nullopt;
  return next;
}

std::optional<std::pair<int, int>> C_Skema::currentMatch() const {
  if (mirror_.col < 0) return std::nullopt;
  return std::pair<int, int>{layout_.opponentOfColumn(mirror_.col), layout_.entryOfRow(mirror_.row)};
}

bool C_Skema::keyDown(GridKey key) {
  if (!poolLoaded()) return false;
  if (inputGroup_ == InputGroup::Transfer || inputGroup_ == InputGroup::Export) return true;
  if (key == GridKey::Enter) {
    if (!layout_.isResultCell(current_.col, current_.row)) {
      // From outside the result cells Enter leads into the first of them.
      if (const auto first = firstResultCell()) selectCell(first->col, first->row);
      return isEditable(current_.col, current_.row);
    }
    if (inputGroup_ != InputGroup::Results) return false;
    if (validateCell(current_)) return isEditable(current_.col, current_.row);
    const GridCell next = nextResultCell(current_);
    recalculate(true);
    if (next != current_) setCurrent(next);
  }
  return isEditable(current_.col, current_.row);
}

// In "4 mands mix" one typed value fills the whole match: the partner gets
// the same, and a side that lost gives the other side its 20.
void C_Skema::applyMixRule() {
  TextGrid& g = StringGrid_Skema;
  const int match = layout_.opponentOfColumn(current_.col);
  const int player = layout_.entryOfRow(current_.row);
  if (match < 0 || match >= kMixMatches || player < 0 || player >= kMixPlayers) return;
  const auto rowOf = [&](int number) {
    return number - 1 < layout_.entryCount ? layout_.gridRow(number - 1) : -1;
  };
  const int col = current_.col;
  const std::string typed = g.cell(current_.row, col);
  const int partner = rowOf(kMixPartner[match][player]);
  const int opponentNumber = kMixOpponent[match][player];
  const int opponent = rowOf(opponentNumber);
  const int opponentPartner = rowOf(kMixPartner[match][opponentNumber - 1]);
  if (partner >= 0) g.setCell(partner, col, typed);
  const std::string value = text::trim(typed);
  if (value != "20" && !value.empty() && opponent >= 0 && g.cell(opponent, col).empty()) {
    g.setCell(opponent, col, "20");
    if (opponentPartner >= 0) g.setCell(opponentPartner, col, "20");
  }
  reportResult(checkPair(typed, opponent >= 0 ? g.cell(opponent, col) : std::string()), desktop_);
  for (int row : {partner, opponent, opponentPartner}) {
    if (row >= 0) writeResultThrough(col, row);
  }
}

void C_Skema::keyUp() {
  if (!stillValid()) return;
  const Writing writing(*this);
  if (inputGroup_ == InputGroup::Results) {
    if (!layout_.isMatchCell(current_.col, current_.row)) return;
    deltager_.StringGrid_Deltager.beginUpdate();
    writeResultThrough(current_.col, current_.row);
    if (layout_.isMix()) applyMixRule();
    recomputePool(deltager_, firstRow_);
    deltager_.StringGrid_Deltager.endUpdate();
    recalculate(false);
  } else if (inputGroup_ == InputGroup::Transfer) {
    // Written through like a result, so the table never lags behind the grid.
    writeTransferThrough(current_.col, current_.row);
    recomputePool(deltager_, firstRow_);
    recalculate(false);
  } else if (inputGroup_ == InputGroup::Export && current_.col == layout_.exportColumn()) {
    writeExportThrough(current_.row);
  }
}

void C_Skema::setEditText(std::string text) {
  if (!isEditable(current_.col, current_.row)) return;
  StringGrid_Skema.setCell(current_.row, current_.col, std::move(text));
  editing_ = true;
  keyUp();
}

void C_Skema::moveBy(int dCol, int dRow) {
  if (!isSelectable(current_.col, current_.row)) {
    if (const auto first = firstResultCell()) selectCell(first->col, first->row);
    return;
  }
  // Cells that cannot be selected are stepped over.
  for (int col = current_.col + dCol, row = current_.row + dRow;
       col >= 0 && row >= 0 && col < StringGrid_Skema.colCount() && row < StringGrid_Skema.rowCount();
       col += dCol, row += dRow) {
    if (isSelectable(col, row)) {
      selectCell(col, row);
      return;
    }
  }
}

void C_Skema::keyPress(GridKey key, std::string_view typed) {
  switch (key) {
    case GridKey::Enter: keyDown(key); return;
    case GridKey::Left: moveBy(-1, 0); return;
    case GridKey::Right: moveBy(1, 0); return;
    case GridKey::Up: moveBy(0, -1); return;
    case GridKey::Down: moveBy(0, 1); return;
    default: break;
  }
  if (!keyDown(key)) return;
  const std::string& shown = StringGrid_Skema.cell(current_.row, current_.col);
  std::string text = editing_ ? shown : std::string();
  if (key == GridKey::Text) {
    text += typed;
  } else if (key == GridKey::Backspace) {
    text = shown;
    if (!text.empty()) text.pop_back();
  } else {
    text.clear();
  }
  setEditText(std::move(text));
}

}  // namespace turnova

/*
 * Implements the participant grid's header and shown columns, and the renumbering of its
 * bookkeeping columns. It also handles the pool flags in "Md:", pool ids, the schedule width
 * defaults and a few edit checks with their messages. Pool-level values live on the first row of
 * each pool, so flag and id operations first locate that row with poolFirstRow or
 * poolStartOfPoolNumber. renumber derives class, pool and place indices from runs of equal "Rk:"
 * and "Pu:". markPoolChanged is where a pool edit sets unsavedChanges and is announced on the
 * attached ChangeSignal.
 */
#include "core/C_Deltager.h"

#include <algorithm>
#include <optional>

#include "core/Settings.h"
#include "platform/Desktop.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using text::intToStr;

namespace {

// The two leftmost columns are kept fixed by setupHeader.
constexpr int kFixedCols = 2;
// Returned by smallestPoolId when no pool has an id, and used as the fallback when a pool's id
// text is not a number.
constexpr int kNoPoolId = 30000;
// A stored schedule width from kSmallestWidth to kLargestWidth is kept by fillWidthDefaults;
// anything else is replaced.
constexpr int kSmallestWidth = 50;
constexpr int kLargestWidth = 500;

// Shade bits of "Co:" by code: class index odd adds 2, pool index odd adds 1.
constexpr int kShadeBits[4] = {1, 2, 4, 8};

}  // namespace

C_Deltager::C_Deltager(Settings& settings, Desktop& desktop)
    : StringGrid_Deltager(2, dcol::kCount), settings_(settings), desktop_(desktop) {
  setupHeader(true);
}

StaevneFormat C_Deltager::type() const {
  return settings_.type();
}

int C_Deltager::col(int logical) const {
  // Accepts 0 through kLogicalCount inclusive; anything outside maps to column 0.
  if (logical < 0 || logical >= kLogicalCount + 1) return 0;
  const int column = logicalColumn(type(), logical);
  // A logical column the current type has no table column for (a negative result) falls back to
  // dcol::kPuljePrint.
  return column < 0 ? dcol::kPuljePrint : column;
}

int C_Deltager::checkedCol(int logical) {
  // The message is shown, but the result of col is still returned, so an out-of-range number
  // yields column 0.
  if (logical < 0 || logical >= kLogicalCount + 1) desktop_.showMessage("Internal error 1010");
  return col(logical);
}

int C_Deltager::number(int row, int column, int fallback) const {
  return text::toIntDef(cell(row, column), fallback);
}

void C_Deltager::setupHeader(bool reset) {
  TextGrid& grid = StringGrid_Deltager;
  grid.beginUpdate();
  // Without reset, the rows keep their data and only the header texts, widths and shown columns
  // are rewritten for the current type.
  if (reset) {
    grid.setRowCount(2);
    grid.setColCount(dcol::kCount);
    grid.clearRow(1);
  }
  grid.setFixedRows(1);
  grid.setFixedCols(kFixedCols);
  for (int column = 0; column < grid.colCount(); ++column) {
    ColumnHeader header = columnHeader(type(), column);
    grid.setCell(0, column, std::move(header.text));
    grid.setColWidth(column, header.width);
  }
  showColumns();
  grid.endUpdate();
}

void C_Deltager::showColumns() {
  // CheckBox_Debug shows all dcol::kCount columns; otherwise only the type's participant columns
  // are shown.
  StringGrid_Deltager.setShownColumns(settings_.CheckBox_Debug ? dcol::kCount
                                                               : typeInfo(type()).participantColumns);
}

void C_Deltager::showAllColumns() {
  StringGrid_Deltager.setShownColumns(dcol::kCount);
}

void C_Deltager::clear() {
  StringGrid_Deltager.beginUpdate();
  StringGrid_Deltager.setRowCount(2);
  StringGrid_Deltager.setFixedRows(1);
  StringGrid_Deltager.clearRow(1);
  StringGrid_Deltager.endUpdate();
}

void C_Deltager::renumber() {
  const int rows = rowCount();
  // A table holding only the header row has nothing to renumber.
  if (rows < 2) return;
  TextGrid& grid = StringGrid_Deltager;
  grid.beginUpdate();
  // The old "Rk:" and "Pu:" of the row above, kept before they are rewritten;
  // their storage is reused from row to row.
  std::string previousRk;
  std::string previousPu;
  int classIndex = 0;
  int poolIndex = 0;
  int place = 0;
  int runStart = 1;
  const int nrColumn = col(Lc::Nr);
  const auto setSizes = [&grid](int first, int end) {
    const std::string size = intToStr(end - first);
    for (int r = first; r < end; ++r) grid.setCell(r, dcol::kSiz, size);
  };
  for (int row = 1; row < rows; ++row) {
    const std::string& rk = cell(row, dcol::kRk);
    const std::string& pu = cell(row, dcol::kPu);
    // The first data row always starts class 0, pool 0, place 0. For example, Rk/Pu of A/1, A/1,
    // A/2, B/1 give (class, pool, place) of (0,0,0), (0,0,1), (0,1,0), (1,0,0).
    if (row > 1) {
      if (rk != previousRk) {
        ++classIndex, poolIndex = 0, place = 0;
      } else if (pu != previousPu) {
        ++poolIndex, place = 0;
      } else {
        ++place;
      }
    }
    // The copies must be taken here, because the cells that rk and pu refer to are overwritten
    // with indices below.
    previousRk.assign(rk);
    previousPu.assign(pu);
    // Every run from one place 0 to the next is a pool.
    if (place == 0 && row > 1) {
      // A pool's size is known only when the next pool starts. For example, for rows 1 to 3
      // forming a pool, reaching row 4 at place 0 writes "3" into "Siz:" of rows 1 to 3.
      setSizes(runStart, row);
      runStart = row;
    }
    grid.setCell(row, dcol::kRk, intToStr(classIndex));
    grid.setCell(row, dcol::kPu, intToStr(poolIndex));
    grid.setCell(row, dcol::kSp, intToStr(place));
    // "Nr:" shows the place counted from 1, with a leading space.
    grid.setCell(row, nrColumn, " " + intToStr(place + 1));
    grid.setCell(row, dcol::kIdx, intToStr(row));
    const int code = (classIndex % 2 == 1 ? 2 : 0) + (poolIndex % 2 == 1 ? 1 : 0);
    // Keeps every bit of "Co:" above the low byte and replaces the low byte with one shade bit.
    // For example, class 1, pool 0 gives code 2 and bit 4, so an old value of 257 becomes 256 | 4
    // = 260.
    grid.setCell(row, dcol::kCo, intToStr((number(row, dcol::kCo) & ~0xFF) | kShadeBits[code]));
  }
  // The last pool ends at the table's end, so it is sized after the loop.
  setSizes(runStart, rows);
  grid.endUpdate();
}

int C_Deltager::flags(int row) const {
  return number(poolFirstRow(row), dcol::kMd);
}

bool C_Deltager::testFlags(int row, int bits) const {
  return (flags(row) & bits) != 0;
}

bool C_Deltager::testPoolFlags(int poolNumber, int bits) const {
  const int row = poolStartOfPoolNumber(poolNumber);
  // A start row at or past rowCount means there is no such pool, which reads as no flags set.
  return row < rowCount() && testFlags(row, bits);
}

void C_Deltager::writeFlags(int firstRow, int value) {
  setCell(firstRow, dcol::kMd, intToStr(value));
}

void C_Deltager::clearFlags(int poolNumber, int bits) {
  const int row = poolStartOfPoolNumber(poolNumber);
  // Does nothing when the pool number has no pool.
  if (row < rowCount()) writeFlags(row, flags(row) & ~bits);
}

void C_Deltager::setFlagBits(int row, int bits, bool on) {
  const int first = poolFirstRow(row);
  const int value = flags(first);
  writeFlags(first, on ? value | bits : value & ~bits);
}

void C_Deltager::markPoolChanged(int row) {
  const int first = poolFirstRow(row);
  // The pool is marked unsaved and announced with its first row before both change bits are set in
  // "Md:".
  unsavedChanges = true;
  announce({Change::PoolChanged, first});
  setFlagBits(first, md::kChanged | md::kChanged2, true);
}

void C_Deltager::markAllPoolsChanged() {
  StringGrid_Deltager.beginUpdate();
  for (const Pool& pool : pools()) markPoolChanged(pool.firstRow());
  StringGrid_Deltager.endUpdate();
}

void C_Deltager::setCourtTextOfEveryPool(const std::string& text) {
  for (const Pool& pool : pools()) setCell(pool.firstRow(), Lc::Bane, text);
}

void C_Deltager::setNoAutoCourts(int row, bool on) {
  setFlagBits(row, md::kNoAutoCourts, on);
}

void C_Deltager::assignPoolIds() {
  int largest = 0;
  // First pass: finds the largest "Pid:" on pool-start rows (place 0), where an empty cell counts
  // as 0. Second pass: gives each pool with an empty id the next number up. For example, ids 3,
  // empty and 5 make the empty one 6.
  for (int row = 1; row < rowCount(); ++row) {
    if (number(row, dcol::kSp) == 0) largest = std::max(largest, number(row, dcol::kPid));
  }
  for (int row = 1; row < rowCount(); ++row) {
    if (number(row, dcol::kSp) == 0 && cell(row, dcol::kPid).empty()) {
      setCell(row, dcol::kPid, intToStr(++largest));
    }
  }
}

bool C_Deltager::poolIdsValid() const {
  return std::ranges::all_of(pools(), [](const Pool& pool) { return pool.id() >= 1; });
}

bool C_Deltager::validatePoolIds() {
  // Without match numbers, missing ids are neither reported nor treated as invalid.
  if (!matchNumbersExist() || poolIdsValid()) return true;
  reportInvalidPoolIds();
  return false;
}

void C_Deltager::reportInvalidPoolIds() {
  desktop_.messageBox("Alvorlig FEJL: PuljeId's er ugyldig;\r\n kampnumre kan måske ikke dannes"_cp,
                      "Fejl i Pulje-Id", Buttons::Ok);
}

void C_Deltager::resetPoolIds() {
  for (int row = 1; row < rowCount(); ++row) setCell(row, dcol::kPid, std::string());
}

int C_Deltager::smallestPoolId() const {
  std::optional<int> smallest;
  for (const Pool& pool : pools()) {
    const int row = pool.firstRow();
    const int id = number(row, dcol::kPid, kNoPoolId);
    // Empty id cells are skipped, so the 30000 fallback only enters for id text that is not a
    // number.
    if (!cell(row, dcol::kPid).empty() && (!smallest || id < *smallest)) smallest = id;
  }
  return smallest.value_or(kNoPoolId);
}

void C_Deltager::clearRoundColumns(int row) {
  for (int round = 0; round < dcol::kKCount; ++round) setCell(row, dcol::kK0 + round, std::string());
}

bool C_Deltager::confirmPoolChange(int row) {
  std::string text;
  if (matchNumbersExist()) {
    // Match numbers take precedence over results for the warning text. A pool with neither goes on
    // without asking.
    text = "Du er ved at udføre en funktion, som medfører at puljens kampnumre ændrer sig!\r\n"_cp;
  } else if (poolHasResults(row)) {
    text =
        "Der er i puljen indtastet nogle resultater, og du er ved at udføre en funktion, som påvirker disse:\r\n"_cp;
  } else {
    return true;
  }
  text += "Klik på OK hvis du VIL udføre funktionen.\r\nKlik på Annullér hvis du intet vil udføre.\r\n"_cp;
  // Only an Ok answer lets the caller proceed; any other answer returns false.
  return desktop_.messageBox(text, "Advarsel mod funktion! ", Buttons::OkCancel) == Answer::Ok;
}

void C_Deltager::trimRow(int row) {
  // Only the shown columns are trimmed; hidden cells keep their spacing.
  for (int column = 0; column < StringGrid_Deltager.shownColumns(); ++column) {
    setCell(row, column, text::trim(cell(row, column)));
  }
}

bool C_Deltager::poolNameEdited(int row) {
  // Applies only to a pool's first row inside the table, where the pool-level name sits.
  if (row < 1 || row >= rowCount() || poolFirstRow(row) != row) return false;
  if (!text::trim(cell(row, Lc::Pulje)).empty()) return false;
  setCell(row, Lc::Pulje, "NoName");
  desktop_.messageBox("Du har slettet puljens navn! - er det meningen ??", "Intet puljenavn!", Buttons::Ok);
  return true;
}

void C_Deltager::fillWidthDefaults() {
  static const char* const kPar[4] = {"160", "160", "90", ""};
  static const char* const kSingle[4] = {"240", "110", "", ""};
  static const char* const kTwoClubs[4] = {"160", "90", "160", "90"};
  // Single-entry types are checked first, then ToKlubber; every other type gets the pair widths.
  const char* const* defaults = isSingleEntry(type())                ? kSingle
                                : type() == StaevneFormat::ToKlubber ? kTwoClubs
                                                                     : kPar;
  for (const Pool& pool : pools()) {
    for (int i = 0; i < 4; ++i) {
      const int stored = number(pool.firstRow(), dcol::kW0 + i, -1);
      // A missing or non-numeric width reads as -1 and is replaced. For a single-entry type, w2
      // and w3 become empty unless they already hold 50 to 500.
      if (stored >= kSmallestWidth && stored <= kLargestWidth) continue;
      setCell(pool.firstRow(), dcol::kW0 + i, defaults[i]);
    }
  }
}

}  // namespace turnova

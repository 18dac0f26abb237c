/*
 * Carries out the organiser's edits of the participant table and keeps pools, match numbers and
 * counters in step afterwards. A rearranging edit loads the table into a PoolRows copy, reorders
 * its rows there, and writes it back, which returns each pool's new first row (below 1 for a pool
 * left empty). It then marks the touched pools changed, tells the match numbers and runs
 * afterPoolsChanged. Selection, drag state and the last search hit live in this object. The Click
 * handlers ask the organiser first and only then call the bare operations.
 */
#include "core/TableEditing.h"

#include <algorithm>
#include <utility>

#include "core/C_Deltager.h"
#include "core/CourtNumbering.h"
#include "core/PoolRows.h"
#include "core/Pools.h"
#include "core/Settings.h"
#include "platform/Desktop.h"
#include "schedule/C_Kamp_Nr.h"
#include "schedule/C_Skema.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using text::intToStr;

namespace {

const std::string& nothingChangedText() {
  return " intet er ændret ......"_cp;
}

// ASCII capitals and the bytes 0xC0 to 0xDE except 0xD7 move up by 32, and the three listed
// capitals move up by 16. Every other byte passes unchanged.
char lowerCp1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'A' && b <= 'Z') return static_cast<char>(b + 32);
  if (b >= 0xC0 && b <= 0xDE && b != 0xD7) return static_cast<char>(b + 32);
  if (b == 0x8A || b == 0x8C || b == 0x8E) return static_cast<char>(b + 16);  // Š Œ Ž
  return c;
}

std::string lowerCase(std::string s) {
  for (char& c : s) c = lowerCp1252(c);
  return s;
}

// Digits, ASCII letters and the listed high bytes count as word characters; spaces, punctuation
// and the remaining bytes separate words.
bool isWordChar(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') ||
         (b >= 0xC0 && b != 0xD7 && b != 0xF7) || b == 0x8A || b == 0x8C || b == 0x8E || b == 0x9A ||
         b == 0x9C || b == 0x9E;
}

// Tries each occurrence, stepping one byte past it so overlapping ones are seen too, and accepts
// the first with no word character on either side. E.g. "ole" in "jens ole" hits at 5, while in
// "olesen" it fails because 's' follows.
bool containsWord(const std::string& haystack, const std::string& word) {
  for (std::size_t at = haystack.find(word); at != std::string::npos; at = haystack.find(word, at + 1)) {
    const bool startOk = at == 0 || !isWordChar(haystack[at - 1]);
    const std::size_t end = at + word.size();
    if (startOk && (end == haystack.size() || !isWordChar(haystack[end]))) return true;
  }
  return false;
}

// Entry cells in the order a search looks at them.
std::vector<Lc> searchColumns(StaevneFormat type) {
  // find returns on the first column that matches within a row, so this order decides which cell
  // of a row is marked, e.g. players before the club for Par.
  switch (type) {
    case StaevneFormat::Enkeltmand:
    case StaevneFormat::FireMandsMix: return {Lc::SpillerA, Lc::Klub};
    case StaevneFormat::ToKlubber: return {Lc::SpillerA, Lc::Klub, Lc::SpillerB, Lc::KlubB};
    case StaevneFormat::Hold: return {Lc::SpillerA, Lc::Klub, Lc::SpillerB, Lc::SpillerC, Lc::SpillerD};
    case StaevneFormat::Par:
    default: return {Lc::SpillerA, Lc::SpillerB, Lc::Klub};
  }
}

void clearRoundNumbers(C_Deltager& deltager, int firstRow) {
  // Callers pass the pool's first row, and the loop empties all kKCount round-number cells there.
  for (int i = 0; i < dcol::kKCount; ++i) deltager.setCell(firstRow, dcol::kK0 + i, std::string());
}

void clearResultCells(std::vector<std::string>& cells) {
  // The same three column ranges that clearPoolResults empties in the table, so a copied pool
  // starts with no results.
  for (int column = dcol::kI20; column <= dcol::kIpSecondPair; ++column) cells[column].clear();
  for (int column = dcol::kSum; column <= dcol::kPlac; ++column) cells[column].clear();
  for (int column = dcol::kP0; column <= dcol::kMarker; ++column) cells[column].clear();
}

}  // namespace

TableEditing::TableEditing(Settings& settings, C_Deltager& deltager, C_Kamp_Nr& kampNr, C_Skema& skema,
                           Desktop& desktop, ChangeSignal& changes)
    : settings_(settings),
      deltager_(deltager),
      kampNr_(kampNr),
      skema_(skema),
      desktop_(desktop),
      changes_(changes) {}

bool TableEditing::isDataRow(int row) const {
  // Row 0 is the header; data rows run from 1 to rowCount()-1.
  return row >= 1 && row < deltager_.rowCount();
}

void TableEditing::selectCell(int row, int col) {
  // A row outside the data clears both marks, and a column is kept only together with a valid row.
  markedRow = isDataRow(row) ? row : -1;
  markedCol = markedRow > 0 ? col : -1;
}

void TableEditing::clearMark() {
  markedRow = markedCol = -1;
}

std::optional<int> TableEditing::rowMarkedForMove() const {
  if (!isDataRow(markedRow)) return std::nullopt;
  return markedRow;
}

std::optional<Rgb> TableEditing::rowShade(int row) const {
  // The marked row is drawn white whatever its shade; other rows take the shade from their kCo
  // number.
  if (rowMarkedForMove() == row) return Rgb{255, 255, 255};
  return participantRowShade(deltager_.number(row, dcol::kCo));
}

bool TableEditing::mouseDown(int row, int col) {
  // Cleared first, so a press outside the data never leaves a drag from an earlier press.
  dragStartRow_ = -1;
  if (!isDataRow(row)) return false;
  selectCell(row, col);
  dragStartRow_ = row;
  return true;
}

bool TableEditing::dragOver(int row) const {
  return dragging() && isDataRow(row) && row != dragStartRow_;
}

void TableEditing::dragDrop(int row) {
  // The drag start is used up before any check, so a refused drop, a drop on the start row or a
  // Cancel answer all end the drag without moving anything.
  const int from = dragStartRow_;
  dragStartRow_ = -1;
  if (from < 1 || !isDataRow(row) || row == from) return;
  if (!confirmPools(from, row)) return;
  moveRow(from, row);
}

void TableEditing::cancelDrag() {
  dragStartRow_ = -1;
}

// Checks the rows in order and returns the answer for the first data row that needs one. When
// match numbers exist, the first data row already asks, so the question comes at most once. Rows
// outside the data, such as the default -1, are skipped, and with nothing to ask the result is
// true.
bool TableEditing::confirmPools(int rowA, int rowB) {
  C_Deltager& d = deltager_;
  for (const int row : {rowA, rowB}) {
    if (!isDataRow(row)) continue;
    if (d.matchNumbersExist() || kampNr_.exist() || d.poolHasResults(row)) return d.confirmPoolChange(row);
  }
  return true;
}

void TableEditing::afterPoolsChanged() {
  C_Deltager& d = deltager_;
  // Pools are recounted before the courts and counters read them. The match numbers then free
  // removed pools; only when that reports a change does the checkbox follow exist() and listeners
  // hear MatchNumbers. The overview redraw is sent every time.
  d.recountPools();
  courtSettingsChanged(d);
  d.counters.missing = d.countMissingNameFields();
  d.refreshCounters();
  if (kampNr_.freeRemovedPools(d)) {
    settings_.CheckBox_KampSkemaNo = kampNr_.exist();
    changes_.notify({Change::MatchNumbers});
  }
  changes_.notify({Change::PoolOverview, 0});
}

void TableEditing::tellMatchNumbers(int row, bool newPool) {
  C_Deltager& d = deltager_;
  if (!isDataRow(row)) return;
  if (newPool) {
    // Both cases mark the pool by its first row, whichever row of the pool was given.
    kampNr_.markPoolNew(d, d.poolFirstRow(row));
  } else {
    kampNr_.markPoolChanged(d, d.poolFirstRow(row));
  }
}

void TableEditing::refreshPrintNames() {
  deltager_.recountPools();
}

bool TableEditing::moveRow(int from, int to) {
  C_Deltager& d = deltager_;
  if (from == to) return false;
  if (!isDataRow(from) || !isDataRow(to)) {
    desktop_.showMessage("Internal error 1015");
    return false;
  }
  PoolRows table(d);
  // PoolRows index i holds table row i+1.
  const std::size_t f = static_cast<std::size_t>(from - 1);
  const std::size_t t = static_cast<std::size_t>(to - 1);
  const int sourcePool = table.rows[f].pool;
  const int targetPool = table.rows[t].pool;
  // Moving onto the row just below swaps the two rows: the moved entry takes the target pool, and
  // the displaced entry keeps its own.
  if (to == from + 1) {
    std::swap(table.rows[f], table.rows[t]);
    table.rows[t].pool = targetPool;
  } else {
    PoolRows::Row moving = std::move(table.rows[f]);
    moving.pool = targetPool;
    table.rows.erase(table.rows.begin() + static_cast<std::ptrdiff_t>(f));
    // Erasing a row above the target shifts the target up by one. E.g. from 2 to 5: erase index 1,
    // insert at index 3, and the entry lands just before the old row 5.
    const std::size_t at = to < from ? t : t - 1;
    table.rows.insert(table.rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(moving));
  }
  const std::vector<int> firstRows = table.write();
  for (const int pool : {sourcePool, targetPool}) {
    // A source pool emptied by the move has no first row, so it is neither marked nor told.
    if (firstRows[pool] < 1) continue;
    d.markPoolChanged(firstRows[pool]);
    tellMatchNumbers(firstRows[pool], false);
  }
  afterPoolsChanged();
  clearMark();
  return true;
}

void TableEditing::insertEmptyLine(int row) {
  C_Deltager& d = deltager_;
  if (!isDataRow(row)) return;
  PoolRows table(d);
  const std::size_t at = static_cast<std::size_t>(row - 1);
  const int pool = table.rows[at].pool;
  // The empty place goes before the entry now at `row` and belongs to that entry's pool.
  table.rows.insert(table.rows.begin() + static_cast<std::ptrdiff_t>(at), table.emptyRow(pool));
  const int first = table.write()[pool];
  afterPoolsChanged();
  d.markPoolChanged(first);
  // The pool's rounds no longer fit its old numbers: it is numbered anew.
  clearRoundNumbers(d, first);
  tellMatchNumbers(first, true);
}

void TableEditing::deleteLine(int row) {
  C_Deltager& d = deltager_;
  if (!isDataRow(row)) return;
  PoolRows table(d);
  const std::size_t at = static_cast<std::size_t>(row - 1);
  const int pool = table.rows[at].pool;
  table.rows.erase(table.rows.begin() + static_cast<std::ptrdiff_t>(at));
  const int first = table.write()[pool];
  // write() gives a value below 1 for a pool that no longer has any rows.
  if (first > 0) {
    d.markPoolChanged(first);
    tellMatchNumbers(first, false);
  } else {
    // The pool went with its last row: the pools below it moved up.
    d.unsavedChanges = true;
    changes_.notify({Change::TableReset});
  }
  clearMark();
  afterPoolsChanged();
}

void TableEditing::fieldEdited(int row, int col) {
  C_Deltager& d = deltager_;
  if (!isDataRow(row)) return;
  // Every edit marks the pool, trims the row and recounts missing names. An edit in the pool-name
  // column also goes through poolNameEdited, and refreshPrintNames recounts the pools so the
  // printed names follow.
  d.markPoolChanged(row);
  if (col == d.col(Lc::Pulje)) d.poolNameEdited(row);
  d.trimRow(row);
  d.counters.missing = d.countMissingNameFields();
  d.refreshCounters();
  refreshPrintNames();
}

int TableEditing::classBoundaryInsertRow(int row) const {
  const C_Deltager& d = deltager_;
  if (!isDataRow(row)) return -1;
  // A row is last of its class when no row follows it or the next row has a different kRk, and
  // then the insert goes below it. Otherwise a first row of a class (never row 1) inserts at
  // itself. E.g. kRk A, A, B in rows 1 to 3: row 1 gives -1, row 2 gives 3, row 3 gives 4.
  const bool lastOfClass = row == d.rowCount() - 1 || d.cell(row + 1, dcol::kRk) != d.cell(row, dcol::kRk);
  if (lastOfClass) return row + 1;
  const bool firstOfClass = row > 1 && d.cell(row - 1, dcol::kRk) != d.cell(row, dcol::kRk);
  return firstOfClass ? row : -1;
}

int TableEditing::insertPool(int at, const std::string& name, bool newClass, bool autoCourts) {
  C_Deltager& d = deltager_;
  // Because `at` is at least 2 there is always a row above, at index at-2, whose class the new
  // pool joins unless newClass asks for a fresh key. at == rowCount() appends at the end.
  if (at < 2 || at > d.rowCount()) return -1;
  PoolRows table(d);
  PoolRows::Pool pool;
  pool.classKey = newClass ? table.newClassKey() : table.pools[table.rows[at - 2].pool].classKey;
  const int index = table.addPool(std::move(pool));
  table.own(table.pools[index], d.col(Lc::Pulje)) = name;
  table.own(table.pools[index], d.col(Lc::Bane)) = "Bane..";
  // The kNoAutoCourts flag in kMd keeps the pool out of the court numbering.
  if (!autoCourts) table.own(table.pools[index], dcol::kMd) = intToStr(md::kNoAutoCourts);
  table.rows.insert(table.rows.begin() + (at - 1), table.emptyRow(index));
  const int first = table.write()[index];
  d.recountPools();
  // The new pool gets its id here, before afterPoolsChanged and the match numbers see it. The new
  // pool's first row is returned.
  d.assignPoolIds();
  afterPoolsChanged();
  clearMark();
  d.markPoolChanged(first);
  tellMatchNumbers(first, true);
  return first;
}

int TableEditing::copyPool(int firstRow) {
  C_Deltager& d = deltager_;
  PoolRows table(d);
  const int source = table.rows[static_cast<std::size_t>(firstRow - 1)].pool;
  PoolRows::Pool copy = table.pools[source];
  // The copy takes every cell of the source pool; kMd is then flagged kCopied, and the id, kKnt,
  // kInfo, kImpF and round numbers are emptied.
  copy.originSize = 0;
  const int index = table.addPool(std::move(copy));
  PoolRows::Pool& pool = table.pools[index];
  table.own(pool, dcol::kMd) = intToStr(d.number(firstRow, dcol::kMd) | md::kCopied);
  // The copy is a pool of its own: a new id and numbers, and return matches
  // still to be played.
  for (const int column : {dcol::kPid, dcol::kKnt, dcol::kInfo, dcol::kImpF}) table.own(pool, column).clear();
  for (int i = 0; i < dcol::kKCount; ++i) table.own(pool, dcol::kK0 + i).clear();
  std::vector<PoolRows::Row> rows;
  for (const PoolRows::Row& row : table.rows) {
    if (row.pool != source) continue;
    PoolRows::Row copied = row;
    copied.pool = index;
    // Copied rows belong to the new pool only, without an origin pool and with their results
    // cleared.
    copied.originPool = -1;
    clearResultCells(copied.cells);
    rows.push_back(std::move(copied));
  }
  const int after = d.rowAfterPool(firstRow);
  // rowAfterPool gives a table row number, so its PoolRows index is after-1, directly below the
  // source pool.
  table.rows.insert(table.rows.begin() + (after - 1), rows.begin(), rows.end());
  const int first = table.write()[index];
  d.assignPoolIds();
  d.markPoolChanged(first);
  tellMatchNumbers(first, true);
  afterPoolsChanged();
  return first;
}

bool TableEditing::movePool(int from, int to) {
  C_Deltager& d = deltager_;
  if (!isDataRow(from) || !isDataRow(to)) return false;
  int destination = -1;
  // `to` decides the side: the first row of a pool inserts before that pool, and the last row
  // inserts after it. Any other row is refused with a message.
  if (d.poolFirstRow(to) == to) {
    destination = to;
  } else if (d.isLastRowOfPool(to)) {
    destination = to + 1;
  } else {
    desktop_.showMessage(
        "\"Flyt til\" skal være enten:\r\nFørste linje i en pulje: Der indsættes FØR den markerede pulje, "
        "eller:\r\nSidste linje i en pulje: Der indsættes EFTER den markerede pulje."_cp);
    return false;
  }
  const int first = d.poolFirstRow(from);
  const int after = d.rowAfterPool(first);
  // A destination inside the moving pool, or directly after it, would leave the order unchanged.
  if (destination >= first && destination <= after) {
    desktop_.showMessage("Du har markeret SAMME \"Flyt til\" og \"Flyt fra\" PULJE!!."_cp);
    return false;
  }
  PoolRows table(d);
  const int pool = table.rows[static_cast<std::size_t>(first - 1)].pool;
  // The pool joins the class it is put into.
  table.pools[pool].classKey = table.pools[table.rows[static_cast<std::size_t>(to - 1)].pool].classKey;
  const auto begin = table.rows.begin() + (first - 1);
  const auto end = table.rows.begin() + (after - 1);
  std::vector<PoolRows::Row> moving(std::make_move_iterator(begin), std::make_move_iterator(end));
  table.rows.erase(begin, end);
  // Removing the pool shifts later rows up by its length. E.g. a pool at rows 3 and 4 (after = 5)
  // moved to destination 8 is inserted at index 8-1-2 = 5, just before the old row 8.
  const int at = destination > first ? destination - 1 - (after - first) : destination - 1;
  table.rows.insert(table.rows.begin() + at, std::make_move_iterator(moving.begin()),
                    std::make_move_iterator(moving.end()));
  const int newFirst = table.write()[pool];
  d.markPoolChanged(newFirst);
  afterPoolsChanged();
  clearMark();
  return true;
}

void TableEditing::copyLine(int from, int to) {
  C_Deltager& d = deltager_;
  if (!isDataRow(from) || !isDataRow(to) || from == to) return;
  // Copies every column from SpillerA up to, but not including, Raekke. Other cells of the target
  // stay as they were.
  for (int column = d.col(Lc::SpillerA); column < d.col(Lc::Raekke); ++column) {
    d.setCell(to, column, d.cell(from, column));
  }
  d.markPoolChanged(to);
  d.counters.missing = d.countMissingNameFields();
  d.refreshCounters();
}

bool TableEditing::find(const std::string& text, bool wholeWords, bool fromFirst) {
  C_Deltager& d = deltager_;
  // Both the search text and the cells are trimmed and lowered, so surrounding spaces and letter
  // case do not matter. An empty search text finds nothing and shows the message.
  const std::string wanted = lowerCase(text::trim(text));
  // Without fromFirst the search resumes on the row after the last hit, so each further search
  // moves on to a later row.
  const int start = fromFirst ? 1 : lastHit_ + 1;
  if (!wanted.empty()) {
    const std::vector<Lc> columns = searchColumns(d.type());
    for (int row = std::max(start, 1); row < d.rowCount(); ++row) {
      for (const Lc column : columns) {
        const std::string value = lowerCase(text::trim(d.cell(row, column)));
        const bool hit = wholeWords ? containsWord(value, wanted) : value.find(wanted) != std::string::npos;
        if (!hit) continue;
        lastHit_ = row;
        selectCell(row, d.col(column));
        scrollTopRow = row;
        scrollLeftCol = d.col(column);
        // The count grows on every hit, so the view sees a new request even when the row and
        // column are the same as before.
        ++scrollRequests;
        return true;
      }
    }
  }
  desktop_.showMessage("Teksten er ikke fundet");
  return false;
}

void TableEditing::renameSinglePools() {
  C_Deltager& d = deltager_;
  // Renames only a pool that fills its class alone, where the kRk above and below differs or the
  // table ends. The name is cut before "Pulje", prefixed unless CheckBox_NewRaekkeNames is set,
  // and trimmed. E.g. "B1 Pulje 2" becomes "Række B1". Unchanged names are not marked.
  for (const Pool& pool : d.pools()) {
    const int row = pool.firstRow();
    const bool classStart = row == 1 || d.cell(row - 1, dcol::kRk) != d.cell(row, dcol::kRk);
    const int after = d.rowAfterPool(row);
    const bool classEnd = after >= d.rowCount() || d.cell(after, dcol::kRk) != d.cell(row, dcol::kRk);
    if (!classStart || !classEnd) continue;
    std::string name = d.cell(row, Lc::Pulje);
    if (const std::size_t at = name.find("Pulje"); at != std::string::npos) name.resize(at);
    if (!settings_.CheckBox_NewRaekkeNames) name = "Række "_cp + name;
    name = text::trim(name);
    if (name == d.cell(row, Lc::Pulje)) continue;
    d.setCell(row, Lc::Pulje, name);
    d.markPoolChanged(row);
  }
  refreshPrintNames();
}

void TableEditing::nameConsecutively() {
  C_Deltager& d = deltager_;
  int number = 0;
  // Numbers the pools from 1, top to bottom, and marks every pool changed whether or not its name
  // differed.
  for (const Pool& pool : d.pools()) d.setCell(pool.firstRow(), Lc::Pulje, "Pulje " + intToStr(++number));
  d.markAllPoolsChanged();
  refreshPrintNames();
}

void TableEditing::reverseClasses() {
  C_Deltager& d = deltager_;
  // The court info is locked before anything moves, as the question in swapRaekkerClick announces.
  settings_.CheckBox_BaneInfoLocked = true;
  PoolRows table(d);
  std::vector<int> order;  // class keys, top to bottom
  for (const PoolRows::Row& row : table.rows) {
    const int key = table.pools[row.pool].classKey;
    // A key is recorded each time the class changes from the row above, giving the classes from
    // top to bottom.
    if (order.empty() || order.back() != key) order.push_back(key);
  }
  std::vector<PoolRows::Row> reversed;
  // Rebuilds the rows class by class from the last class; rows keep their order within a class.
  for (auto key = order.rbegin(); key != order.rend(); ++key) {
    for (PoolRows::Row& row : table.rows) {
      if (table.pools[row.pool].classKey == *key) reversed.push_back(std::move(row));
    }
  }
  table.rows = std::move(reversed);
  table.write();
  d.markAllPoolsChanged();
  afterPoolsChanged();
  clearMark();
}

void TableEditing::clearPoolResults(int row) {
  // Does not ask and does not call confirmPools; clearPuljeResultsClick does both before calling
  // this.
  C_Deltager& d = deltager_;
  if (!isDataRow(row)) return;
  const int first = d.poolFirstRow(row);
  d.markPoolChanged(first);
  for (int r = first; r < d.rowAfterPool(first); ++r) {
    for (int column = dcol::kI20; column <= dcol::kIpSecondPair; ++column)
      d.setCell(r, column, std::string());
    for (int column = dcol::kSum; column <= dcol::kPlac; ++column) d.setCell(r, column, std::string());
    for (int column = dcol::kP0; column <= dcol::kMarker; ++column) d.setCell(r, column, std::string());
  }
}

void TableEditing::clearAllResults() {
  C_Deltager& d = deltager_;
  // The clearing of all pools runs between the grid's beginUpdate and endUpdate.
  d.StringGrid_Deltager.beginUpdate();
  for (const Pool& pool : d.pools()) clearPoolResults(pool.firstRow());
  d.StringGrid_Deltager.endUpdate();
}

bool TableEditing::nothingChanged() {
  desktop_.showMessage(nothingChangedText());
  return false;
}

void TableEditing::shiftPuljeNamesClick() {
  // Each handler first drops a pending "Kopier Linje" source, then asks. Any answer but OK shows
  // the nothing-changed message and leaves the table as it was.
  copySource = -1;
  if (desktop_.messageBox(
          " Skal puljer, hvori der kun er én enkelt pulje i rækken,\r\n   have puljenavnet udskiftet til \"Række xx\""_cp,
          "Skal puljenavne ændres ?"_cp, Buttons::OkCancel) != Answer::Ok) {
    nothingChanged();
    return;
  }
  renameSinglePools();
}

void TableEditing::consecutivelyPuljeNamesClick() {
  copySource = -1;
  if (desktop_.messageBox(" Skal puljer navngives som 'Pulje 1', Pulje 2', osv.",
                          "Skal puljenavne være fortløbende nummerering ?"_cp,
                          Buttons::OkCancel) != Answer::Ok) {
    nothingChanged();
    return;
  }
  nameConsecutively();
}

void TableEditing::swapRaekkerClick() {
  copySource = -1;
  const std::string& question =
      "Skal \"Rækker\" ombyttes: C2 eller M1 øverst.\r\nVurdér inden funktionen udføres: \r\n"
      "   Skal banenumre 'tæl op' / '-ned' ændres ?\r\nHvis funktionen udføres, vil Banenumre blive låst; "
      "for at sikre de ikke bliver utilsigtet ændret.\r\nAdvarsel: Hvis stævnet indeholder \"sammensatte "
      "rækker\", f.eks. \"B2-B1\" skal man være forsigtig med at bruge funktionen.\r\n"_cp;
  if (desktop_.messageBox(question, " Ombytning af Rækker; C2 eller M1 øverst"_cp, Buttons::OkCancel) !=
      Answer::Ok) {
    nothingChanged();
    return;
  }
  reverseClasses();
  desktop_.showMessage("Rækker er ombyttet"_cp);
}

void TableEditing::clearPuljeResultsClick() {
  copySource = -1;
  C_Deltager& d = deltager_;
  // Works on the pool that skema_ reports active. The pool-change question comes first, then a
  // question naming the pool. Cancel on either returns without a message.
  const int first = skema_.activePoolFirstRow();
  if (!isDataRow(first) || !confirmPools(first)) return;
  if (desktop_.messageBox("   Du er ved at slette ALLE resultater i pulje:\r\n\n       " +
                              d.cell(first, Lc::Pulje) + ";         Er det OK ?",
                          "Slet alle puljens resultater !! ", Buttons::OkCancel) != Answer::Ok) {
    return;
  }
  clearPoolResults(first);
}

void TableEditing::clearStaevneResultsClick() {
  copySource = -1;
  // Asks only once, with no pool-change question, before every pool's results are cleared.
  if (desktop_.messageBox("   Du er ved at slette ALLE stævnets resultater !\r\n"_cp,
                          "Slet ALLE indtastede resultater !! ", Buttons::OkCancel) != Answer::Ok) {
    return;
  }
  clearAllResults();
}

}  // namespace turnova

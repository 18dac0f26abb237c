/*
 * Shows one pool of the participant table at a time as an editable result grid and keeps both
 * sides in step. loadPool builds the layout and copies names, results, transfer points and export
 * marks into the grid. Each committed cell is written straight back through the write-through
 * methods, and storePool writes everything at once. recalculate fills the sum and placement
 * columns and the table's standings. Writes made inside a Writing scope raise writing_, so the
 * change announcements they cause do not unload the grid. Any other table change unloads it, and
 * the caller must call loadPool again before the grid can be written back.
 */
#include "schedule/C_Skema.h"

#include <vector>

#include "core/C_Deltager.h"
#include "core/Pools.h"
#include "core/Settings.h"
#include "platform/Desktop.h"
#include "schedule/PoolResults.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using text::intToStr;

namespace {

constexpr int kWinnerTextPools = 400;  // only pools below this index keep a winner text
constexpr int kMinStoredWidth = 6;     // narrower name columns keep their default width

// Colours returned by cellColour for the selected cell and for the mirror cell of the current
// match.
constexpr std::uint32_t kSelectedColour = 0x66CCFF;
constexpr std::uint32_t kMirrorColour = 0xFFFF80;
constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The participant columns behind the name columns; a Hold team's second
// row shows Spiller-C and Spiller-D and no club.
std::vector<Lc> nameSources(StaevneFormat type, bool secondPair) {
  // Single-entry formats show one player and the club, and ToKlubber shows both players each with
  // their own club. Other formats show two players and one club, or a Hold team's second pair.
  if (isSingleEntry(type)) return {Lc::SpillerA, Lc::Klub};
  if (type == StaevneFormat::ToKlubber) return {Lc::SpillerA, Lc::Klub, Lc::SpillerB, Lc::KlubB};
  if (secondPair) return {Lc::SpillerC, Lc::SpillerD};
  return {Lc::SpillerA, Lc::SpillerB, Lc::Klub};
}

bool holdsX(const std::string& text) {
  return text.find('X') != std::string::npos;
}

// What the table keeps of a result cell: " XX" and the like are never stored.
std::string storedResult(const std::string& text) {
  return holdsX(text) ? std::string() : text;
}

// Transferred values are whole numbers; anything else counts as 0.
std::string storedTransfer(const std::string& text) {
  return intToStr(text::toIntDef(text, 0));
}

// A number cell left empty holds 0: writing "0" over it changes no value.
bool sameNumber(const std::string& stored, const std::string& text) {
  return text::toIntDef(stored, 0) == text::toIntDef(text, 0);
}

bool isExport(const std::string& text) {
  return text::upperCase(text) == "EXPORT";
}

// Case-insensitive: "Herrer Pulje A" has " PULJE " at index 6, so the caption becomes "Herrer" +
// "p" + "A" = "HerrerpA". The 7 skipped characters are the length of " PULJE ".
std::string tabCaption(const std::string& poolName) {
  const std::string upper = text::upperCase(poolName);
  const auto at = upper.find(" PULJE ");
  if (at == std::string::npos) return poolName;
  return poolName.substr(0, at) + "p" + poolName.substr(at + 7);
}

}  // namespace

// The listener's lambda captures this; copying is deleted so the captured pointer cannot end up in
// a copy that outlives it.
C_Skema::C_Skema(Settings& settings, C_Deltager& deltager, Desktop& desktop, ChangeSignal& changes)
    : StringGrid_Skema(3, 12),
      settings_(settings),
      deltager_(deltager),
      desktop_(desktop),
      tableListener_(changes, [this](const TournamentChange& change) { tableChanged(change); }) {}

void C_Skema::buildTabs() {
  TabControl_Skema_Tabs.clear();
  for (const Pool& pool : deltager_.pools()) TabControl_Skema_Tabs.push_back(tabCaption(pool.name()));
}

int C_Skema::poolCount() const {
  return deltager_.poolCount();
}

// --- Load and store --------------------------------------------------------

void C_Skema::tableChanged(const TournamentChange& change) {
  switch (change.kind) {
    case Change::TableReset:
    case Change::PoolChanged:
    case Change::ResultsChanged:
      // writing_ is above 0 only while this object is writing itself, and then the grid already
      // matches the table.
      if (writing_ == 0) unload();
      break;
    case Change::MatchNumbers:
      // Numbering gives pools their ids and clearing takes them away.
      if (stillValid()) {
        // Renumbering can give the loaded pool a new id, so it is read again from the pool's first
        // row.
        poolId_ = deltager_.number(firstRow_, dcol::kPid);
      } else if (poolId_ >= 1 && activePoolFirstRow() < 0) {
        // The remembered pool id no longer exists, so it is dropped and activePoolFirstRow falls
        // back to the tab index.
        poolId_ = 0;
      }
      break;
    default: break;
  }
}

// Resets only the loaded-pool state. poolId_ and the tabs survive, so activePoolFirstRow can still
// find the pool to reload.
void C_Skema::unload() {
  if (!poolLoaded()) return;
  poolIndex_ = firstRow_ = -1;
  poolSize_ = 0;
  mirror_ = {};
  editing_ = false;
  // The caller reads this through unloadedByChange() to know it must reload; loadPool and
  // forgetPool clear it.
  unloadedByChange_ = true;
  StringGrid_Skema.clearCells();
}

void C_Skema::forgetPool() {
  unload();
  // unload sets the reload flag, but after a full forget there is no pool to reload.
  unloadedByChange_ = false;
  poolId_ = 0;
  TabControl_Skema_TabIndex = 0;
  TabControl_Skema_Tabs.clear();
  Edit_WinnerInfo.clear();
}

int C_Skema::activePoolFirstRow() const {
  if (stillValid()) return firstRow_;
  if (poolId_ >= 1) {
    for (const Pool& pool : deltager_.pools()) {
      if (pool.id() == poolId_) return pool.firstRow();
    }
    return -1;
  }
  // Without an id the pool is found by its place among the pools. An index at or past the table's
  // end gives -1.
  const int first = deltager_.poolStartOfPoolNumber(TabControl_Skema_TabIndex);
  return TabControl_Skema_TabIndex >= 0 && first < deltager_.rowCount() ? first : -1;
}

void C_Skema::fillRows() {
  TextGrid& g = StringGrid_Skema;
  const ScheduleLayout& l = layout_;
  for (int entry = 0; entry < l.entryCount; ++entry) {
    const int row = l.gridRow(entry);
    // Each entry's grid row and its participant-table row p come from the layout, so a Hold team's
    // two grid rows map to different table rows.
    const int p = participantRow(l.type, firstRow_, entry);
    const bool secondPair = l.isHoldSecondRow(entry);
    const std::vector<Lc> sources = nameSources(l.type, secondPair);
    for (std::size_t i = 0; i < sources.size(); ++i)
      g.setCell(row, static_cast<int>(i), deltager_.cell(p, sources[i]));
    for (int j = 0; j < l.entryCount; ++j) {
      // The diagonal cell (an entry against itself) shows " XX". storedResult drops any text
      // containing 'X', so this never reaches the table.
      g.setCell(row, l.opponentColumn(j),
                l.isOwn(j, entry) ? " XX" : deltager_.cell(p, resultColumn(l.type, l.entryCount, entry, j)));
    }
    if (l.transferShown) {
      g.setCell(row, l.column(TransferColumn::Twenties),
                intToStr(deltager_.number(p, transferTwentiesColumn(l.type, entry))));
      g.setCell(row, l.column(TransferColumn::Points),
                intToStr(deltager_.number(p, transferPointsColumn(l.type, entry))));
    }
    if (l.exportShown && !secondPair) {
      // The table holds "export" in any case, and the grid holds "1" or an empty cell. storePool
      // and writeExportThrough read any number >= 1 as on.
      g.setCell(row, l.exportColumn(), text::upperCase(deltager_.cell(p, dcol::kEx)) == "EXPORT" ? "1" : "");
    }
  }
}

bool C_Skema::loadPool(int index) {
  unloadedByChange_ = false;
  const int first = deltager_.poolStartOfPoolNumber(index);
  // The index is checked after the lookup, so a negative index fails here too. On every false
  // return the grid and member state stay as they were.
  if (index < 0 || first >= deltager_.rowCount()) return false;
  const StaevneFormat type = deltager_.type();
  const int size = deltager_.poolSize(first);
  // A "4 mands mix" pool larger than the layout's mix size is refused outright. Other oversized
  // pools only get a warning and still load.
  if (type == StaevneFormat::FireMandsMix && size > ScheduleLayout::kMixPlayers) {
    desktop_.messageBox(
        "Pulje \"" + deltager_.cell(first, Lc::Pulje) +
            "\" er for stor; der må KUN være 4 spillere!\r\n (Se deltagerliste; skema ignoreres!)"_cp,
        "Fejl: Puljen er for stor", Buttons::Ok);
    return false;
  }
  poolIndex_ = index;
  firstRow_ = first;
  poolSize_ = size;
  poolId_ = deltager_.number(first, dcol::kPid);
  TabControl_Skema_TabIndex = index;

  const int impF = deltager_.number(first, dcol::kImpF);
  const bool transfer = (impF & impf::kTransfer) != 0;
  CheckBox_ImportResult = transfer;
  // Auto transfer stays on only when the pool's stored flags ask for it and the page allows it
  // now. autoTransferEnabled reads poolIndex_, firstRow_ and CheckBox_ImportResult, so it must run
  // after they are set above.
  CheckBox_AutoTransfer_Result = autoTransferEnabled() && (impF & impf::kAutoTransfer) != 0;

  if (poolTooLarge(type, size)) {
    const std::string limit = type == StaevneFormat::Hold
                                  ? intToStr(kMaxHoldTeams) + " HOLD (á 2 par) i en pulje!"_cp
                                  : intToStr(kMaxEntryRows - 1) + " spillere (par) i en pulje!";
    desktop_.showInformation("Der er fundet FEJL",
                             "    ********** FEJL ************\r\n\r\n   Puljen er for stor!\r\n\r\n"
                             " Der må max være "_cp +
                                 limit);
  }
  layout_ =
      ScheduleLayout::forPool(type, entryRowsOfPool(type, size), transfer, settings_.CheckBox_ExportNames);

  StringGrid_Skema.beginUpdate();
  layout_.applyTo(StringGrid_Skema);
  for (int i = 0; i < layout_.nameColumnCount(); ++i) {
    // Stored widths are read with -1 as the default, so a missing value, or any width below
    // kMinStoredWidth (for example 4), keeps the layout's default.
    const int width = deltager_.number(first, dcol::kW0 + i, -1);
    if (width >= kMinStoredWidth) StringGrid_Skema.setColWidth(i, width);
  }
  StringGrid_Skema.setCell(0, 0, deltager_.cell(first, Lc::Pulje));
  StringGrid_Skema.setCell(0, 1, deltager_.cell(first, Lc::Bane));
  fillRows();
  StringGrid_Skema.endUpdate();

  // Passing true lets a complete pool show the tie warning on load. recalculate also writes the
  // standings back, because stillValid already holds here.
  recalculate(true);
  mirror_ = {};
  park();
  // A complete pool asks before its first result is touched again.
  if (!everyResultFilled()) {
    inputGroup_ = InputGroup::Results;
  } else if (inputGroup_ == InputGroup::Results) {
    inputGroup_ = InputGroup::None;
  }
  // Only pools with an index below kWinnerTextPools have a winner text; pool 400 and above get an
  // empty field.
  Edit_WinnerInfo = index < kWinnerTextPools ? deltager_.cell(first, dcol::kInfo) : std::string();
  return true;
}

// The grid may be written back only while the table still holds the pool
// it was loaded from.
bool C_Skema::stillValid() const {
  // Each check catches a different table change: rows removed, pools reordered, this pool resized,
  // or the tournament format changed. Any of these makes the grid's row mapping wrong.
  return poolLoaded() && firstRow_ < deltager_.rowCount() &&
         deltager_.poolStartOfPoolNumber(poolIndex_) == firstRow_ &&
         deltager_.poolSize(firstRow_) == poolSize_ && deltager_.type() == layout_.type;
}

int C_Skema::poolImpF(bool transferShown) const {
  // The flags are a sum of two bits: transfer columns shown, and auto transfer on.
  return (transferShown ? impf::kTransfer : 0) + (CheckBox_AutoTransfer_Result ? impf::kAutoTransfer : 0);
}

void C_Skema::storePool() {
  if (!stillValid()) return;
  const Writing writing(*this);
  const TextGrid& g = StringGrid_Skema;
  const ScheduleLayout& l = layout_;
  bool changed = false;
  const auto put = [&](int row, int col, std::string text) {
    // Every write goes through this comparison, so rewriting an identical pool leaves changed
    // false and the pool unmarked.
    if (deltager_.cell(row, col) == text) return;
    deltager_.setCell(row, col, std::move(text));
    changed = true;
  };
  const auto putNumber = [&](int row, int col, std::string text) {
    if (!sameNumber(deltager_.cell(row, col), text)) put(row, col, std::move(text));
  };
  deltager_.StringGrid_Deltager.beginUpdate();
  for (int i = 0; i < l.nameColumnCount(); ++i) {
    // Column widths are written with setCell directly, not through put, so a new width never marks
    // the pool changed.
    if (g.colWidth(i) >= kMinStoredWidth)
      deltager_.setCell(firstRow_, dcol::kW0 + i, intToStr(g.colWidth(i)));
  }
  if (poolIndex_ < kWinnerTextPools) put(firstRow_, dcol::kInfo, Edit_WinnerInfo);
  putNumber(firstRow_, dcol::kImpF, intToStr(poolImpF(l.transferShown)));
  for (int entry = 0; entry < l.entryCount; ++entry) {
    const int row = l.gridRow(entry);
    const int p = participantRow(l.type, firstRow_, entry);
    for (int j = 0; j < l.entryCount; ++j) {
      // Every result cell is written, including the diagonal. storedResult turns its " XX" into an
      // empty string.
      put(p, resultColumn(l.type, l.entryCount, entry, j), storedResult(g.cell(row, l.opponentColumn(j))));
    }
    if (l.transferShown) {
      putNumber(p, transferTwentiesColumn(l.type, entry),
                storedTransfer(g.cell(row, l.column(TransferColumn::Twenties))));
      putNumber(p, transferPointsColumn(l.type, entry),
                storedTransfer(g.cell(row, l.column(TransferColumn::Points))));
    }
    if (l.exportShown && !l.isHoldSecondRow(entry)) {
      const bool on = text::toIntDef(g.cell(row, l.exportColumn()), 0) >= 1;
      // Written only when the on/off state differs, so a table value of "EXPORT" is left alone
      // while the grid says on.
      if (on != isExport(deltager_.cell(p, dcol::kEx))) put(p, dcol::kEx, on ? "export" : "");
    }
  }
  // The pool is recomputed even when nothing changed, so its standings and return-match copies
  // follow the table.
  if (changed) deltager_.markPoolChanged(firstRow_);
  recomputePool(deltager_, firstRow_);
  deltager_.StringGrid_Deltager.endUpdate();
}

// One committed cell goes to the table at once.
void C_Skema::writeResultThrough(int col, int row) {
  const int entry = layout_.entryOfRow(row);
  const int p = participantRow(layout_.type, firstRow_, entry);
  // The grid column is turned back into an opponent index, and from that into the table's result
  // column for this entry.
  const int pc = resultColumn(layout_.type, layout_.entryCount, entry, layout_.opponentOfColumn(col));
  std::string stored = storedResult(StringGrid_Skema.cell(row, col));
  if (deltager_.cell(p, pc) == stored) return;
  deltager_.setCell(p, pc, std::move(stored));
  deltager_.markPoolChanged(firstRow_);
}

void C_Skema::writeTransferThrough(int col, int row) {
  const int entry = layout_.entryOfRow(row);
  const int p = participantRow(layout_.type, firstRow_, entry);
  const int pc = col == layout_.column(TransferColumn::Twenties) ? transferTwentiesColumn(layout_.type, entry)
                                                                 : transferPointsColumn(layout_.type, entry);
  // Non-numeric text is stored as "0". Against an empty table cell that counts as no change,
  // because sameNumber treats both as 0.
  std::string stored = storedTransfer(StringGrid_Skema.cell(row, col));
  if (sameNumber(deltager_.cell(p, pc), stored)) return;
  deltager_.setCell(p, pc, std::move(stored));
  deltager_.markPoolChanged(firstRow_);
}

void C_Skema::writeExportThrough(int row) {
  const int entry = layout_.entryOfRow(row);
  // Only the first row of an entry carries the export mark; a Hold team's second row and rows
  // outside the entries are ignored.
  if (!layout_.exportShown || entry < 0 || layout_.isHoldSecondRow(entry)) return;
  const int p = participantRow(layout_.type, firstRow_, entry);
  const bool on = text::toIntDef(StringGrid_Skema.cell(row, layout_.exportColumn()), 0) >= 1;
  if (on == isExport(deltager_.cell(p, dcol::kEx))) return;
  deltager_.setCell(p, dcol::kEx, on ? "export" : "");
  deltager_.markPoolChanged(firstRow_);
}

void C_Skema::setWinnerInfo(std::string text) {
  // The field always takes the text, but the table only gets it for a still-valid pool below
  // kWinnerTextPools whose stored text differs.
  Edit_WinnerInfo = std::move(text);
  if (!stillValid() || poolIndex_ >= kWinnerTextPools ||
      deltager_.cell(firstRow_, dcol::kInfo) == Edit_WinnerInfo)
    return;
  const Writing writing(*this);
  deltager_.setCell(firstRow_, dcol::kInfo, Edit_WinnerInfo);
  deltager_.markPoolChanged(firstRow_);
}

bool C_Skema::everyResultFilled() const {
  const ScheduleLayout& l = layout_;
  for (int entry = 0; entry < l.entryCount; ++entry) {
    // Only result columns are checked, and the diagonal is skipped. A blank or all-space cell
    // counts as not played.
    for (int j = 0; j < l.resultColumnCount(); ++j) {
      if (l.isOwn(j, entry)) continue;
      if (text::trim(StringGrid_Skema.cell(l.gridRow(entry), l.opponentColumn(j))).empty()) return false;
    }
  }
  return true;
}

// --- Recalculate -----------------------------------------------------------

void C_Skema::recalculate(bool warnTies) {
  if (!poolLoaded()) return;
  TextGrid& g = StringGrid_Skema;
  ScheduleLayout& l = layout_;
  const int n = l.entryCount;
  sheet_.clear();
  sheet_.count = n;
  bool anyNumber = false;
  bool allNumbers = true;
  // Sentinel that lets a cell that is not a number be told apart from a real 0.
  constexpr int kNoNumber = -1000000;
  for (int entry = 0; entry < n; ++entry) {
    const int row = l.gridRow(entry);
    for (int c = 0; c < n; ++c) {
      const int v = text::toIntDef(g.cell(row, l.opponentColumn(c)), kNoNumber);
      // Every opponent column gets a score, with 0 for non-numbers. Only result columns off the
      // diagonal count as played and feed the any/all checks.
      sheet_.score[c][entry] = v == kNoNumber ? 0 : v;
      if (c >= l.resultColumnCount() || l.isOwn(c, entry)) continue;
      sheet_.played[c][entry] = v != kNoNumber;
      if (v == kNoNumber) {
        allNumbers = false;
      } else {
        anyNumber = true;
      }
    }
    if (l.transferShown) {
      sheet_.transferredTwenties[entry] = text::toIntDef(g.cell(row, l.column(TransferColumn::Twenties)), 0);
      sheet_.transferredPoints[entry] = text::toIntDef(g.cell(row, l.column(TransferColumn::Points)), 0);
    }
  }
  g.beginUpdate();
  for (int entry = 0; entry < n; ++entry) {
    // All columns from the twenties sum through the placement are blanked first, so a pool without
    // any numbers shows empty sums.
    for (int col = l.column(SumColumn::Twenties); col <= l.column(SumColumn::Placement); ++col)
      g.setCell(l.gridRow(entry), col, std::string());
  }
  if (!l.isMix()) {
    for (int j = 0; j < n; ++j) g.setCell(l.minusRow(), l.opponentColumn(j), std::string());
  }
  // Placements show once every result is a number, or always when "Vis" is ticked.
  l.placementsShown = allNumbers || CheckBox_ShowResultColumn;

  bool unresolved = false;
  // computeStandings runs only when at least one result is a number. Its return value reports
  // unresolved ties, which drive the warning below.
  if (anyNumber) unresolved = computeStandings(ranking_, sheet_, l.type, allNumbers);
  const bool ranked = anyNumber && ranking_.count > 0;
  if (ranked) {
    for (int entry = 0; entry < n; ++entry) {
      const int row = l.gridRow(entry);
      g.setCell(row, l.column(SumColumn::Twenties), intToStr(sheet_.twenties[entry]));
      g.setCell(row, l.column(SumColumn::PointsFor), intToStr(sheet_.plus[entry]));
      g.setCell(row, l.column(SumColumn::PointsAgainst), intToStr(sheet_.minus[entry]));
      // A mix player has only plus points: no minus-points row.
      if (!l.isMix()) g.setCell(l.minusRow(), l.opponentColumn(entry), intToStr(sheet_.minus[entry]));
      if (l.isHold())
        g.setCell(row, l.column(SumColumn::Individual), intToStr(sheet_.plus[entry] - sheet_.minus[entry]));
      // A Hold team's second row gets its own sums but no total or placement; those belong to the
      // team's first row.
      if (l.isHoldSecondRow(entry)) continue;
      g.setCell(row, l.column(SumColumn::Total), intToStr(sheet_.total[entry]));
      if (l.placementsShown)
        g.setCell(row, l.column(SumColumn::Placement), intToStr(sheet_.placement[entry]));
    }
  }
  g.endUpdate();
  // The table is updated only for a still-valid pool. The Writing guard keeps the ResultsChanged
  // announcement from unloading this grid.
  if (stillValid()) {
    const Writing writing(*this);
    writeStandings(deltager_, firstRow_, sheet_, ranked);
    deltager_.announce({Change::ResultsChanged, firstRow_});
  }
  if (unresolved && warnTies) tieWarning.show(desktop_);
}

// --- Transfer of points ------------------------------------------------------

void C_Skema::writeImpF(bool transferShown) {
  const std::string value = intToStr(poolImpF(transferShown));
  // Like the other number writes, an empty stored value and "0" count as equal.
  if (sameNumber(deltager_.cell(firstRow_, dcol::kImpF), value)) return;
  deltager_.setCell(firstRow_, dcol::kImpF, value);
  deltager_.markPoolChanged(firstRow_);
}

bool C_Skema::autoTransferEnabled() const {
  return poolLoaded() && CheckBox_ImportResult && deltager_.isCopied(firstRow_);
}

// Both options take effect by storing the pool, rewriting its flags and
// loading it again with the columns they call for.
void C_Skema::importResultChanged(bool on) {
  // The box always takes the new state, even when no valid pool is shown to store it in.
  CheckBox_ImportResult = on;
  if (!stillValid()) return;
  const Writing writing(*this);
  // The grid is stored with its current layout before the flags change, because reloading rebuilds
  // the transfer columns and would drop anything typed into them.
  storePool();
  // Turning import off makes auto transfer impossible, because autoTransferEnabled reads the
  // import box just set.
  if (!autoTransferEnabled()) CheckBox_AutoTransfer_Result = false;
  writeImpF(on);
  recomputeChain(deltager_, firstRow_);
  // Reloading builds the layout with or without the transfer columns and shows values recomputed
  // from the chain.
  loadPool(poolIndex_);
}

void C_Skema::autoTransferChanged(bool on) {
  if (!autoTransferEnabled() || !stillValid()) return;
  const Writing writing(*this);
  storePool();
  // Set after storePool, so the store still writes the old flags, and writeImpF then writes the
  // new ones.
  CheckBox_AutoTransfer_Result = on;
  writeImpF(layout_.transferShown);
  recomputeChain(deltager_, firstRow_);
  loadPool(poolIndex_);
}

void C_Skema::leave() {
  if (!stillValid()) return;
  // The cell being edited is validated and committed first, so storePool sees its final text.
  validateCell(current_);
  storePool();
}

// --- Cell kinds and colours ------------------------------------------------

SkemaCellKind C_Skema::cellKind(int col, int row) const {
  return poolLoaded() ? layout_.cellKind(col, row) : SkemaCellKind::Outside;
}

bool C_Skema::isSelectable(int col, int row) const {
  return poolLoaded() && layout_.isSelectable(col, row);
}

CellColour C_Skema::cellColour(int col, int row, bool selected) const {
  // Selection wins over the mirror mark, and the mirror mark over everything else. An unloaded
  // grid shows the layout's fixed colour.
  if (selected) return {kSelectedColour, kWhite};
  if (GridCell{col, row} == mirror_) return {kMirrorColour, kBlack};
  if (!poolLoaded()) return ScheduleLayout::fixedColour();
  const SkemaCellKind kind = layout_.cellKind(col, row);
  // Only the pool-name cell reflects the pool's changed flag.
  const bool changed = kind == SkemaCellKind::PoolName && deltager_.testFlags(firstRow_, md::kChanged);
  return layout_.cellColour(col, row, changed, StringGrid_Skema);
}

}  // namespace turnova

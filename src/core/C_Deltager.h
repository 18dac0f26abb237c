#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/ParticipantColumns.h"
#include "core/Pools.h"
#include "core/StaevneFormat.h"
#include "core/TextGrid.h"
#include "core/TournamentChange.h"
#include "core/TournamentCounters.h"

namespace turnova {

class Desktop;
struct Settings;

// The participant table: one row per pool place, grouped into pools, with
// the pool-level cells on the first row of each pool. A pool is a run of
// rows with equal "Rk:" and "Pu:"; a class a run with equal "Rk:".
// The row and pool queries live in PoolQueries.cpp.
class C_Deltager {
 public:
  C_Deltager(Settings& settings, Desktop& desktop);
  C_Deltager(const C_Deltager&) = delete;
  C_Deltager& operator=(const C_Deltager&) = delete;

  TextGrid StringGrid_Deltager;

  // Set by every change of the tournament, cleared by saving.
  bool unsavedChanges = false;
  // Whether match numbers exist; they make pool changes ask first. The match
  // numbers own the answer; the table only asks.
  bool matchNumbersExist() const { return matchNumbersQuery_ && matchNumbersQuery_(); }
  void setMatchNumbersQuery(std::function<bool()> query) { matchNumbersQuery_ = std::move(query); }
  TournamentCounters counters;
  ShownCounters shownCounters;
  // Per pool-size line: the last participant row collected for its class
  // and the line's pool size, as pool building found them.
  std::vector<int> classLastRow;
  std::vector<int> linePoolSize;
  // Where the table tells of changed pools and recomputed standings; the
  // window, the live score and the autosave listen there. A table without
  // one (a scratch table) tells nobody.
  void attach(ChangeSignal& changes) { changes_ = &changes; }
  void announce(const TournamentChange& change) const {
    if (changes_ != nullptr) changes_->notify(change);
  }

  Settings& settings() { return settings_; }
  const Settings& settings() const { return settings_; }
  StaevneFormat type() const;

  // Table column of a logical column for the current type; column 0 for a
  // number of 12 or more (or below 0).
  int col(int logical) const;
  // As col, for an operation handed a logical column from outside: a number
  // that is no logical column also shows "Internal error 1010".
  int checkedCol(int logical);
  int col(Lc logical) const { return logicalColumn(type(), static_cast<int>(logical)); }

  int rowCount() const { return StringGrid_Deltager.rowCount(); }
  const std::string& cell(int row, int column) const { return StringGrid_Deltager.cell(row, column); }
  const std::string& cell(int row, Lc logical) const { return cell(row, col(logical)); }
  void setCell(int row, int column, std::string_view text) { StringGrid_Deltager.setCell(row, column, text); }
  void setCell(int row, Lc logical, std::string_view text) { setCell(row, col(logical), text); }
  // A cell read as a whole number, `fallback` when empty or not a number.
  int number(int row, int column, int fallback = 0) const;

  // Header texts and widths for the current type. With reset the table first
  // becomes 2 rows of 114 columns, both empty of data.
  void setupHeader(bool reset);
  // The type's columns, or all 114 with CheckBox_Debug.
  void showColumns();
  void showAllColumns();
  // Back to the header and one empty row.
  void clear();

  // Rewrites "Rk:", "Pu:", "Sp:", "Nr:", "Siz:", "Co:" and "Idx:" of every row.
  void renumber();

  // The pools in table order, for a range-for, and the pool holding a row
  // (rows below 1 count to the first pool).
  PoolRange pools() const { return PoolRange(*this); }
  Pool pool(int row) const;

  // Row and pool queries. Rows are table rows; pool numbers count pools from
  // 0 in table order.
  bool isPoolStart(int row) const;
  int poolFirstRow(int row) const;
  // As poolFirstRow, but a row at place 0 counts to the pool above it.
  int poolFirstRowLineTolerant(int row) const;
  int rowAfterPool(int row) const;
  bool isLastRowOfPool(int row) const;
  bool isClassStart(int row) const;
  int poolStartOfPoolNumber(int k) const;
  int poolSize(int row) const;
  std::string poolNameOfPoolNumber(int k) const;
  const std::string& courtText(int row) const;
  const std::string& printLabel(int row) const;
  const std::string& club(int row) const;
  bool isCopied(int row) const;
  bool hasNoAutoCourts(int row) const;
  bool takesNoPartInCourtNumbering(int row) const;
  int placing(int row) const;
  int poolCount() const;
  // Copies every pool's name into its "Pulje print:", which the printouts and
  // the same-club check read; with CheckBox_NewRaekkeNames the class code in
  // it gives way to the league name.
  void refreshPrintNames();
  // After the pools changed: refreshes the print names and hands the pools,
  // and the entries of the pools that take part in court numbering, to the
  // counters. Returns the number of pools.
  int recountPools();
  // Every result cell of the pool is filled except each entry's own.
  bool poolComplete(int row) const;
  bool poolHasResults(int row) const;
  // Empty player-name cells and distinct clubs of the pools that are no copies.
  int countMissingNameFields() const;
  int countClubs() const;
  // Recomputes matches and clubs and shows all counters on the Print tab.
  void refreshCounters();

  // "Md:" of the row's pool.
  int flags(int row) const;
  bool testFlags(int row, int bits) const;
  bool testPoolFlags(int poolNumber, int bits) const;
  void clearFlags(int poolNumber, int bits);
  // Sets (on) or clears `bits` in "Md:" of the row's pool.
  void setFlagBits(int row, int bits, bool on);
  void markPoolChanged(int row);
  void markAllPoolsChanged();
  void setCourtTextOfEveryPool(const std::string& text);
  void setNoAutoCourts(int row, bool on);

  // Pool ids ("Pid:"): new pools get the largest id + 1.
  void assignPoolIds();
  // Whether every pool has an id of at least 1.
  bool poolIdsValid() const;
  // With match numbers, a pool without a valid id is reported; returns
  // whether every id is valid.
  bool validatePoolIds();
  // Match numbers cannot be formed reliably while a pool lacks an id.
  void reportInvalidPoolIds();
  void resetPoolIds();
  // Empties the round columns "K0:" to "K19:" of the row.
  void clearRoundColumns(int row);
  int smallestPoolId() const;  // 30000 when no pool has one

  // Asks before a pool with results or match numbers is changed; returns
  // whether to go on.
  bool confirmPoolChange(int row);
  // Trims every shown cell of the row.
  void trimRow(int row);
  // After an edit of a pool's name: an emptied name becomes "NoName" and the
  // organiser is told. Returns whether the name was replaced.
  bool poolNameEdited(int row);
  // Schedule-grid column widths "w0:" to "w3:" of every pool for the type;
  // a stored width from 50 to 500 stands.
  void fillWidthDefaults();

 private:
  void writeFlags(int firstRow, int value);

  Settings& settings_;
  Desktop& desktop_;
  std::function<bool()> matchNumbersQuery_;
  ChangeSignal* changes_ = nullptr;
};

}  // namespace turnova

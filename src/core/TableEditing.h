#pragma once

#include <optional>
#include <string>

#include "core/RowShade.h"
#include "core/TournamentChange.h"

namespace turnova {

class C_Deltager;
class C_Kamp_Nr;
class C_Skema;
class Desktop;
struct Settings;

// The organiser's edits of the participant table: moving, inserting,
// deleting, copying and renaming entries and pools, reversing the classes
// and clearing results. Every edit that rearranges pools renumbers the table,
// marks the pools it touched changed, numbers the courts through the court
// lock, tells the match numbers and asks an open pool overview to redraw.
// The operations that the windows reach through a button check their
// preconditions and ask their questions; the bare operations below them do
// not ask.
class TableEditing {
 public:
  TableEditing(Settings& settings, C_Deltager& deltager, C_Kamp_Nr& kampNr, C_Skema& skema, Desktop& desktop,
               ChangeSignal& changes);

  // The cell the organiser selected; -1 when none. The marked row is drawn white.
  int markedRow = -1;
  int markedCol = -1;
  // The row chosen with "Kopier Linje"; -1 when none. "Indsæt " shows while one is chosen.
  int copySource = -1;

  // Where a search hit asks the table to scroll: this row on top and this
  // column first among the scrolled ones. scrollRequests grows by one per hit.
  int scrollTopRow = 1;
  int scrollLeftCol = 2;
  int scrollRequests = 0;

  bool isDataRow(int row) const;
  void selectCell(int row, int col);
  void clearMark();
  // The row drawn white because it is marked, or nothing.
  std::optional<int> rowMarkedForMove() const;
  // Background of a participant row: white for the marked row, else its shade.
  std::optional<Rgb> rowShade(int row) const;

  // Drag and drop on the table. A left press on a data row marks it and
  // returns whether a drag may start from it once the mouse moves.
  bool mouseDown(int row, int col);
  // Whether a drop on the row would move the dragged entry.
  bool dragOver(int row) const;
  void dragDrop(int row);
  // The drag ended without a drop (Escape, or released outside the table).
  void cancelDrag();
  bool dragging() const { return dragStartRow_ > 0; }
  int dragStartRow() const { return dragStartRow_; }

  // Asks the pool-change question for the first of the rows' pools that has
  // results, or once when match numbers exist. False on Cancel.
  bool confirmPools(int rowA, int rowB = -1);

  // The entry of row `from` goes to row `to`, before the entry there, into
  // that entry's pool; onto the row just below, the two change places.
  // Returns whether anything moved. Does not ask.
  bool moveRow(int from, int to);
  // An empty place at the row, in that row's pool.
  void insertEmptyLine(int row);
  void deleteLine(int row);
  // After the field editor wrote a cell of the row.
  void fieldEdited(int row, int col);
  // A new pool (or class) of one empty place at row `at`, after the pool
  // above it; `autoCourts` false keeps it out of the court numbering.
  int insertPool(int at, const std::string& name, bool newClass, bool autoCourts);
  // A copy of the pool starting at `firstRow`, for return matches, right
  // below it. Returns the copy's first row.
  int copyPool(int firstRow);
  // The whole pool of row `from` before the pool starting at `to` or after
  // the pool ending at `to`. Shows why when it cannot.
  bool movePool(int from, int to);
  // The player and club cells of `from` into row `to`.
  void copyLine(int from, int to);
  // The next entry cell holding the text from `startRow` on; marks and
  // scrolls to it. False (and "Teksten er ikke fundet") without one.
  bool find(const std::string& text, bool wholeWords, bool fromFirst);
  void renameSinglePools();
  void nameConsecutively();
  void reverseClasses();
  void clearPoolResults(int row);
  void clearAllResults();

  // The insertion row for a new pool or class at a marked row just above or
  // below a class boundary; -1 elsewhere.
  int classBoundaryInsertRow(int row) const;

  // "Pulje print:" after pool names changed.
  void refreshPrintNames();
  // The match numbers hear that the pool's members changed, or that it is new.
  void tellMatchNumbers(int row, bool newPool);

  // Handlers of the main window: the pool names and classes group and the
  // result clearing of the "Avanceret" tab.
  void shiftPuljeNamesClick();
  void consecutivelyPuljeNamesClick();
  void swapRaekkerClick();
  void clearPuljeResultsClick();
  void clearStaevneResultsClick();

 private:
  // After pools were rearranged: counts, courts, missing fields, overview.
  void afterPoolsChanged();
  bool nothingChanged();

  Settings& settings_;
  C_Deltager& deltager_;
  C_Kamp_Nr& kampNr_;
  C_Skema& skema_;
  Desktop& desktop_;
  ChangeSignal& changes_;
  int dragStartRow_ = -1;
  int lastHit_ = 0;
};

}  // namespace turnova

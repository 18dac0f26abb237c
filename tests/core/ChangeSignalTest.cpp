/*
 * Checks the listener list behind tournament and grid change notices, and the TextGrid that uses
 * it. Listeners are removed by id, by a Subscription that ends with its scope, or by another
 * listener during delivery. Grid edits between beginUpdate and endUpdate are reported as one
 * reset, or not at all when no text changed; a single edit outside a batch is reported with its
 * cell. Further tests check that rows and columns a grid gives up come back empty, and that a
 * copied grid keeps none of the original's listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextGrid.h"
#include "core/TournamentChange.h"

namespace turnova {
namespace {

TEST(ChangeSignal, EveryListenerHearsUntilItUnsubscribes) {
  ChangeSignal signal;
  std::vector<TournamentChange> first;
  std::vector<TournamentChange> second;
  const auto a = signal.subscribe([&](const TournamentChange& c) { first.push_back(c); });
  // This id is dropped, so the second listener stays subscribed and hears both notices.
  signal.subscribe([&](const TournamentChange& c) { second.push_back(c); });

  signal.notify({Change::PoolChanged, 7});
  signal.unsubscribe(a);
  signal.notify({Change::TableReset});

  EXPECT_EQ(first, (std::vector<TournamentChange>{{Change::PoolChanged, 7}}));
  EXPECT_EQ(second, (std::vector<TournamentChange>{{Change::PoolChanged, 7}, {Change::TableReset}}));
}

TEST(ChangeSignal, AListenerRemovedDuringDeliveryHearsNoMore) {
  ChangeSignal signal;
  int later = 0;
  // Declared before the first listener, which captures it by reference and so sees the id assigned
  // below when it runs.
  Signal<TournamentChange>::Id second = 0;
  signal.subscribe([&](const TournamentChange&) { signal.unsubscribe(second); });
  second = signal.subscribe([&](const TournamentChange&) { ++later; });
  // The first listener removes the second during this delivery, and the second is not called for
  // it either. The expected zero relies on listeners being called in the order they subscribed.
  signal.notify({Change::ResultsChanged, 1});
  signal.notify({Change::ResultsChanged, 1});
  EXPECT_EQ(later, 0);
  EXPECT_EQ(signal.listenerCount(), 1u);
}

TEST(ChangeSignal, SubscriptionEndsWithItsOwner) {
  ChangeSignal signal;
  int heard = 0;
  {
    // The Subscription unsubscribes when it leaves the scope, so the second notice reaches nobody.
    Subscription<TournamentChange> subscription(signal, [&](const TournamentChange&) { ++heard; });
    signal.notify({Change::SettingsChanged});
  }
  signal.notify({Change::SettingsChanged});
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(signal.listenerCount(), 0u);
}

TEST(GridSignal, ABatchOfEditsIsOneReset) {
  TextGrid grid(3, 3);
  std::vector<GridChange> heard;
  Subscription<GridChange> subscription(grid.changed(), [&](const GridChange& c) { heard.push_back(c); });

  // This edit comes outside a batch and is reported alone, with its row and column. The cell edit
  // and the row-count change inside the batch become one reset.
  grid.setCell(1, 2, "x");
  grid.beginUpdate();
  grid.setCell(1, 1, "a");
  grid.setRowCount(5);
  grid.endUpdate();

  ASSERT_EQ(heard.size(), 2u);
  EXPECT_FALSE(heard[0].reset);
  EXPECT_EQ(heard[0].row, 1);
  EXPECT_EQ(heard[0].col, 2);
  EXPECT_TRUE(heard[1].reset);
}

TEST(GridSignal, ABatchThatWritesOnlyEqualTextsIsSilent) {
  TextGrid grid(3, 3);
  grid.setCell(1, 1, "a");
  int heard = 0;
  Subscription<GridChange> subscription(grid.changed(), [&](const GridChange&) { ++heard; });
  grid.beginUpdate();
  grid.setCell(1, 1, "a");
  // Writing an empty text into a cell that holds none counts as no change, just like writing "a"
  // again.
  grid.setCell(2, 2, "");
  grid.endUpdate();
  EXPECT_EQ(heard, 0);
}

// Rows a shrink gave up come back empty, however the table changed between.
TEST(TextGrid, RowsRegainedAfterAShrinkAreEmpty) {
  TextGrid grid(5, 3);
  for (int row = 0; row < 5; ++row) {
    for (int col = 0; col < 3; ++col)
      grid.setCell(row, col, "long enough to leave the small buffer " + std::to_string(row));
  }
  // Deleting row 0 after the shrink moves the old row 1 up. Every row regained by growing to six
  // must come back empty, in all four columns.
  grid.setRowCount(2);
  grid.setColCount(4);
  grid.deleteRow(0);
  grid.setRowCount(6);
  EXPECT_EQ(grid.cell(0, 0), "long enough to leave the small buffer 1");
  for (int row = 1; row < 6; ++row) {
    for (int col = 0; col < 4; ++col) EXPECT_EQ(grid.cell(row, col), "") << row << "," << col;
  }
  // Rows dropped by a shrink after clearCells must also come back empty.
  grid.setRowCount(1);
  grid.clearCells();
  grid.setRowCount(3);
  EXPECT_EQ(grid.cell(2, 2), "");
}

// A wide row is emptied by what was written to it: every column must still
// come back empty, at the edges of the tracked range and past it alike.
TEST(TextGrid, WideRowsComeBackEmptyInEveryColumn) {
  // Columns at both edges of the range and past it, with 131 the last of the 132.
  const int columns[] = {0, 1, 63, 64, 127, 128, 131};
  TextGrid grid(3, 132);
  for (const int col : columns) grid.setCell(2, col, "x");
  grid.setRowCount(2);
  grid.setRowCount(3);
  for (const int col : columns) EXPECT_EQ(grid.cell(2, col), "") << col;

  for (const int col : columns) grid.setCell(1, col, "y");
  // The row is narrowed to 64 columns, widened again and given one new cell; clearRow must still
  // empty every column.
  grid.setColCount(64);
  grid.setColCount(132);
  grid.setCell(1, 5, "z");
  grid.clearRow(1);
  for (int col = 0; col < 132; ++col) EXPECT_EQ(grid.cell(1, col), "") << col;
}

TEST(GridSignal, ACopiedGridHasNoListeners) {
  TextGrid grid(2, 2);
  int heard = 0;
  Subscription<GridChange> subscription(grid.changed(), [&](const GridChange&) { ++heard; });
  // The copy gets the cells but not the subscription, so its edit reaches no one.
  TextGrid copy = grid;
  copy.setCell(1, 1, "x");
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace turnova

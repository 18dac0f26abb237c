#include <gtest/gtest.h>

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
  Signal<TournamentChange>::Id second = 0;
  signal.subscribe([&](const TournamentChange&) { signal.unsubscribe(second); });
  second = signal.subscribe([&](const TournamentChange&) { ++later; });
  signal.notify({Change::ResultsChanged, 1});
  signal.notify({Change::ResultsChanged, 1});
  EXPECT_EQ(later, 0);
  EXPECT_EQ(signal.listenerCount(), 1u);
}

TEST(ChangeSignal, SubscriptionEndsWithItsOwner) {
  ChangeSignal signal;
  int heard = 0;
  {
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

TEST(GridSignal, ACopiedGridHasNoListeners) {
  TextGrid grid(2, 2);
  int heard = 0;
  Subscription<GridChange> subscription(grid.changed(), [&](const GridChange&) { ++heard; });
  TextGrid copy = grid;
  copy.setCell(1, 1, "x");
  EXPECT_EQ(heard, 0);
}

}  // namespace
}  // namespace turnova

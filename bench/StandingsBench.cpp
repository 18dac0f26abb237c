/*
 * Times recomputing the standings after a single result changes, once for every pool of a 42-by-42
 * table and once for the changed pool alone. The table is written straight into the grid and then
 * renumbered. Each timed pass flips one score between two values, so every pass sees a real
 * change.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchDesktop.h"
#include "core/Application.h"
#include "core/C_Deltager.h"
#include "schedule/PoolResults.h"

namespace {

using namespace turnova;

// The largest tournament the program allows in one table: 42 pools of 42
// entries with every match played, the same shape as a full day's results
// after one more result.
void fillTournament(Application& app) {
  app.mainWindow.FormActivate();
  TextGrid& grid = app.deltager.StringGrid_Deltager;
  constexpr int kPools = 42;
  constexpr int kSize = 42;
  // One row sits above the entries, so 1 + 42 * 42 = 1765 rows. Entry i of pool p lands on row 1 +
  // p * 42 + i, so pool 1, entry 3 is on row 46.
  grid.setRowCount(1 + kPools * kSize);
  for (int p = 0; p < kPools; ++p) {
    for (int i = 0; i < kSize; ++i) {
      const int row = 1 + p * kSize + i;
      grid.setCell(row, dcol::kRk, "0");
      grid.setCell(row, dcol::kPu, std::to_string(p));
      grid.setCell(row, app.deltager.col(Lc::SpillerA), "Spiller " + std::to_string(i));
      // Only the first row of each pool carries the pool's name.
      if (i == 0) grid.setCell(row, app.deltager.col(Lc::Pulje), "M1 Pulje " + std::to_string(p + 1));
      for (int j = 0; j < kSize; ++j) {
        if (j == i) continue;
        // Entry i scores "20" against every later entry and (i * 7 + j) % 17 against every earlier
        // one. For i = 3, j = 1 that is 22 % 17 = 5. The diagonal is skipped.
        grid.setCell(row, dcol::kP0 + j, i < j ? "20" : std::to_string((i * 7 + j) % 17));
      }
    }
  }
  app.deltager.renumber();
}

void BM_RecomputeEveryPoolAfterOneResult(benchmark::State& state) {
  bench::QuietDesktop desktop;
  Application app(desktop);
  fillTournament(app);
  C_Deltager& table = app.deltager;
  bool twelve = false;
  for (auto _ : state) {
    twelve = !twelve;
    // Row 2 is entry 1 of pool 0, and kP0 is its score against entry 0.
    table.setCell(2, dcol::kP0, twelve ? "12" : "16");
    // Row 0 is skipped. isPoolStart picks the 42 first rows, so each pool is recomputed exactly
    // once per pass.
    for (int row = 1; row < table.rowCount(); ++row) {
      if (table.isPoolStart(row)) recomputePool(table, row);
    }
  }
}
BENCHMARK(BM_RecomputeEveryPoolAfterOneResult)->Unit(benchmark::kMillisecond);

void BM_RecomputeOnePoolAfterOneResult(benchmark::State& state) {
  bench::QuietDesktop desktop;
  Application app(desktop);
  fillTournament(app);
  C_Deltager& table = app.deltager;
  bool twelve = false;
  for (auto _ : state) {
    twelve = !twelve;
    table.setCell(2, dcol::kP0, twelve ? "12" : "16");
    recomputePool(table, 2);
  }
}
BENCHMARK(BM_RecomputeOnePoolAfterOneResult)->Unit(benchmark::kMicrosecond);

}  // namespace

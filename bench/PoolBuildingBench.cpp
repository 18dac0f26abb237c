/*
 * Times building the pools for 299 registered pairs, with and without shuffling, and numbering the
 * courts of pools already built. Each benchmark registers the pairs once, outside the timed loop.
 * It then rebuilds or renumbers the same Application on every pass, so every pass after the first
 * works on a table that an earlier pass left behind.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BenchDesktop.h"
#include "core/Application.h"
#include "core/CourtNumbering.h"

namespace {

using namespace turnova;

// Answers every question with yes, so the same-club check walks every pool.
// 299 pairs in the 8 classes of preset 0, from 60 clubs.
void registerTournament(Application& app, bool shuffle) {
  app.mainWindow.FormActivate();
  app.settings.CheckBox_Random = shuffle;
  const char* const classes[] = {"M1", "M2", "A1", "A2", "B1", "B2", "C1", "C2"};
  for (int i = 0; i < 299; ++i) {
    // (i * 7) % 60 reaches all 60 clubs, since 7 and 60 share no factor. The two letters make each
    // name distinct: club 0 becomes "KlubAa", club 27 becomes "KlubBb" and club 59 becomes
    // "KlubHc".
    const int club = (i * 7) % 60;
    const std::string clubName =
        std::string("Klub") + static_cast<char>('A' + club % 26) + static_cast<char>('a' + club / 26);
    const std::vector<std::string> fields = {"Spiller " + std::to_string(i), "Makker " + std::to_string(i),
                                             clubName, classes[i % 8]};
    app.tilmelding.addLine(app.settings.type(), fields, 4, i + 1);
  }
  app.tilmelding.setRowCountFromLines();
}

void BM_BuildPools(benchmark::State& state) {
  bench::QuietDesktop desktop;
  Application app(desktop);
  // Argument 0 builds without shuffling and argument 1 with it, through CheckBox_Random.
  registerTournament(app, state.range(0) != 0);
  for (auto _ : state) {
    const bool built = app.process.buildPools();
    benchmark::DoNotOptimize(built);
  }
  // The label is taken from the same argument, so each result line names its variant.
  state.SetLabel(state.range(0) != 0 ? "Bland spillere" : "uden blanding");
}
BENCHMARK(BM_BuildPools)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_NumberCourts(benchmark::State& state) {
  bench::QuietDesktop desktop;
  Application app(desktop);
  registerTournament(app, false);
  app.process.buildPools();
  for (auto _ : state) {
    // Turning the direction each time makes every court text change.
    app.settings.RadioButton_CountUp = !app.settings.RadioButton_CountUp;
    numberCourts(app.deltager);
  }
}
BENCHMARK(BM_NumberCourts)->Unit(benchmark::kMicrosecond);

}  // namespace

// Forming every match number of the largest tournament, and rebuilding the
// numbers from the round columns as loading a TRM file does.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "BenchDesktop.h"
#include "core/Application.h"

namespace {

using namespace turnova;
namespace fs = std::filesystem;

// 299 pairs, the most the registration list takes, in 8 classes of pools of
// 10, the largest pool with a key: the most matches a tournament can number.
void largestTournament(Application& app) {
  app.mainWindow.FormActivate();
  const char* const classes[] = {"M1", "M2", "A1", "A2", "B1", "B2", "C1", "C2"};
  app.settings.Memo_PuljeDef.clear();
  for (const char* name : classes) app.settings.Memo_PuljeDef += std::string(name) + "=10\r\n";
  for (int i = 0; i < 299; ++i) {
    const std::string club = "Klub " + std::to_string((i * 7) % 60);
    app.tilmelding.addLine(
        app.settings.type(),
        {"Spiller " + std::to_string(i), "Makker " + std::to_string(i), club, classes[i % 8]}, 4, i + 1);
  }
  app.tilmelding.setRowCountFromLines();
  app.process.buildPools();
}

void BM_GenerateAllMatchNumbers(benchmark::State& state) {
  bench::QuietDesktop desktop;
  Application app(desktop);
  largestTournament(app);
  // Every pass after the first answers "Dan alle kampnumre igen ?" with OK.
  for (auto _ : state) app.matchNumbers.Button_DanAlleKampNumreClick();
  state.counters["kampe"] = app.kampNr.highestUsedSlot();
}
BENCHMARK(BM_GenerateAllMatchNumbers)->Unit(benchmark::kMicrosecond);

void BM_RebuildMatchNumbersAfterLoad(benchmark::State& state) {
  bench::QuietDesktop desktop;
  Application app(desktop);
  largestTournament(app);
  app.matchNumbers.Button_DanAlleKampNumreClick();
  const fs::path folder =
      fs::temp_directory_path() / ("turnova-bench-" + std::to_string(std::random_device()()));
  fs::create_directories(folder);
  const fs::path file = folder / "kampnumre.trm";
  app.trmWrite.write(file);
  app.files.load(file);
  const C_Kamp_Nr::Keys keys = C_Kamp_Nr::keysOf(app.fordelKey);
  for (auto _ : state) {
    app.kampNr.reset();
    app.kampNr.rebuildAfterLoad(app.deltager, keys);
  }
  state.counters["kampe"] = app.kampNr.highestUsedSlot();
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}
BENCHMARK(BM_RebuildMatchNumbersAfterLoad)->Unit(benchmark::kMicrosecond);

}  // namespace

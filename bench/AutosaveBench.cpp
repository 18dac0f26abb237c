// The autosave of the largest tournament, which runs on the window's own
// thread while the organiser types: one change, then its write to the
// recovery folder (the tournament and its companion, both flushed).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "BenchDesktop.h"
#include "LargestTournament.h"
#include "core/Application.h"

namespace {

using namespace turnova;
namespace fs = std::filesystem;

void BM_AutosaveWrite(benchmark::State& state) {
  bench::QuietDesktop desktop;
  Application app(desktop);
  bench::largestTournament(app);
  const fs::path folder =
      fs::temp_directory_path() / ("turnova-bench-" + std::to_string(std::random_device()()));
  app.autosave.start(folder);
  const int firstRow = (*app.deltager.pools().begin()).firstRow();
  for (auto _ : state) {
    app.deltager.markPoolChanged(firstRow);
    app.autosave.writeNow();
  }
  state.SetBytesProcessed(
      static_cast<std::int64_t>(state.iterations() * fs::file_size(app.autosave.recoveryFile())));
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}
BENCHMARK(BM_AutosaveWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

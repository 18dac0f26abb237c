// Saving and loading the largest tournament against plainly writing and
// reading the same bytes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BenchDesktop.h"
#include "LargestTournament.h"
#include "core/Application.h"
#include "platform/FileRead.h"
#include "storage/TimeStamp.h"
#include "text/TextUtil.h"

namespace {

using namespace turnova;
namespace fs = std::filesystem;

}  // namespace

namespace turnova::bench {

// Defines the tournament declared in LargestTournament.h, which the autosave benchmark also uses.
// Pools are built from registrations, match numbers are written into the round columns, every
// match is played, and every slot is registered.
void largestTournament(Application& app) {
  app.mainWindow.FormActivate();
  const char* const classes[] = {"M1", "M2", "A1", "A2", "B1", "B2", "C1", "C2"};
  for (int i = 0; i < 299; ++i) {
    const std::string club = "Klub " + std::to_string((i * 7) % 60);
    app.tilmelding.addLine(
        app.settings.type(),
        {"Spiller Østergård " + std::to_string(i), "Makker " + std::to_string(i), club, classes[i % 8]}, 4,
        i + 1);
  }
  app.tilmelding.setRowCountFromLines();
  app.process.buildPools();

  C_Deltager& d = app.deltager;
  // Pool ids must be assigned before kPid is read below.
  d.assignPoolIds();
  std::vector<std::pair<int, int>> pools;
  for (int row = 1; row < d.rowCount(); ++row) {
    if (d.isPoolStart(row)) pools.emplace_back(d.number(row, dcol::kPid), row);
  }
  // Pairs sort by id first, so the numbers below follow pool id order rather than row order.
  std::sort(pools.begin(), pools.end());
  int counter = 1;
  // Numbering runs round by round, each round over all pools in id order. If pools A and B each
  // use 2 courts in round 0, A gets 1 and B gets 3, and round 1 then starts at 5. A round without
  // courts gets "-3" and does not advance the counter.
  for (int round = 0; round < C_Kamp_Nr::kMaxRounds; ++round) {
    for (const auto& [id, first] : pools) {
      const int courts = app.fordelKey.courtsInRound(d.poolSize(first), round);
      d.setCell(first, dcol::kK0 + round, courts == 0 ? std::string("-3") : text::intToStr(counter));
      if (courts > 0) counter += courts;
    }
  }
  // One stamp serves every pool. It comes from the desktop's clock, which the quiet desktop holds
  // fixed.
  const std::string stamp = timeStampText(app.desktop.now());
  for (const auto& [id, first] : pools) {
    d.setCell(first, dcol::kKnt, stamp);
    const int size = d.poolSize(first);
    for (int a = 0; a < size; ++a) {
      for (int b = 0; b < size; ++b) {
        // The entry with the lower index wins every match 20 to 12, so each pair of entries has
        // both results.
        if (a != b) d.setCell(first + a, dcol::kP0 + b, a < b ? "20" : "12");
      }
    }
  }
  // Match numbers are rebuilt from the round columns just written, as a load does. Every slot from
  // 1 up to the highest is then given the same registration.
  app.kampNr.rebuildAfterLoad(d, C_Kamp_Nr::keysOf(app.fordelKey));
  for (int slot = 1; slot <= app.kampNr.highestUsedSlot(); ++slot) app.kampNr.setRegistration(slot, " 10:02");
  // Counts are refreshed only after all results are in.
  d.recountPools();
}

}  // namespace turnova::bench

namespace {

using bench::largestTournament;

// Each benchmark gets its own tournament and folder. The file is written once in the constructor,
// so loading and plain reading find it before the first pass. Removal passes an error_code, so a
// failed cleanup does not throw.
struct Fixture {
  bench::QuietDesktop desktop;
  Application app{desktop};
  fs::path folder = fs::temp_directory_path() / ("turnova-bench-" + std::to_string(std::random_device()()));
  fs::path file = folder / "stor.trm";
  Fixture() {
    fs::create_directories(folder);
    largestTournament(app);
    app.trmWrite.write(file);
  }
  ~Fixture() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

void BM_TrmSave(benchmark::State& state) {
  Fixture f;
  // Every pass overwrites the same file. The ok flag is kept so the write cannot be dropped.
  for (auto _ : state) benchmark::DoNotOptimize(f.app.trmWrite.write(f.file).ok);
  // Bytes are counted from the size of the final file, times the number of passes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(f.file)));
}
BENCHMARK(BM_TrmSave)->Unit(benchmark::kMicrosecond);

void BM_TrmLoad(benchmark::State& state) {
  Fixture f;
  // The file is loaded back into the same Application that wrote it.
  for (auto _ : state) benchmark::DoNotOptimize(f.app.files.load(f.file));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(f.file)));
}
BENCHMARK(BM_TrmLoad)->Unit(benchmark::kMicrosecond);

void BM_PlainWrite(benchmark::State& state) {
  Fixture f;
  // build gives the file's bytes without touching the disk. Only the open, write and close of
  // those bytes are timed.
  const std::string bytes = f.app.trmWrite.build();
  const fs::path plain = f.folder / "plain.trm";
  for (auto _ : state) {
    std::ofstream out(plain, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_PlainWrite)->Unit(benchmark::kMicrosecond);

void BM_PlainRead(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    std::ifstream in(f.file, std::ios::binary);
    // The whole file is read through stream iterators, with no parsing.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(f.file)));
}
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMicrosecond);

// What loading cannot go below: the same file read and cut into lines. A load
// should cost no more than a few times this.
void BM_TrmReadAndSplitLines(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    // Reads the file in one piece and splits it into lines, but does not interpret them.
    const std::vector<std::string> lines = text::splitLines(readWholeFile(f.file).bytes);
    benchmark::DoNotOptimize(lines.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(f.file)));
}
BENCHMARK(BM_TrmReadAndSplitLines)->Unit(benchmark::kMicrosecond);

}  // namespace

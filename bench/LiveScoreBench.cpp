// One result changed in the largest tournament while the live score runs:
// the recompute and the rewrite of every screen page it sets off, against
// plainly writing the same bytes, in the same run.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "BenchDesktop.h"
#include "core/Application.h"
#include "livescore/LiveSite.h"
#include "platform/FileRead.h"
#include "schedule/PoolResults.h"
#include "text/Literal.h"

namespace {

using namespace turnova;
using namespace turnova::literals;
namespace fs = std::filesystem;

// 299 pairs in 8 classes of pools of 4 (75 pools), every pool half played,
// shown on 3 screens.
struct Fixture {
  bench::QuietDesktop desktop;
  Application app{desktop};
  fs::path folder = fs::temp_directory_path() / ("turnova-bench-" + std::to_string(std::random_device()()));
  int row = 0;  // the pool whose result changes

  Fixture() {
    app.mainWindow.FormActivate();
    const char* const classes[] = {"M1", "M2", "A1", "A2", "B1", "B2", "C1", "C2"};
    for (int i = 0; i < 299; ++i) {
      app.tilmelding.addLine(
          app.settings.type(),
          {"Spiller Østergård "_cp + std::to_string(i), "Makker Ærø "_cp + std::to_string(i),
           "Kroket Klub " + std::to_string((i * 7) % 60), classes[i % 8]},
          4, i + 1);
    }
    app.tilmelding.setRowCountFromLines();
    app.process.buildPools();
    C_Deltager& d = app.deltager;
    for (const Pool& pool : d.pools()) {
      d.setCell(pool.firstRow(), resultColumn(d.type(), pool.size(), 0, 1), "20");
      d.setCell(pool.firstRow() + 1, resultColumn(d.type(), pool.size(), 1, 0), "12");
    }
    app.settings.liveScoreScreenPicts = {24, 49, 74};
    app.config.liveScoreFolder = folder;
    app.liveScore.writeAll(folder, 3);
    row = d.poolStartOfPoolNumber(40);
  }
  ~Fixture() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
  std::vector<std::string> pages() const {
    std::vector<std::string> out;
    for (int k = 0; k < 3; ++k) out.push_back(readWholeFile(folder / C_LiveScore::screenFileName(k)).bytes);
    return out;
  }
};

void BM_LiveScoreResultChanged(benchmark::State& state) {
  Fixture f;
  // Running, so every recompute asks for a refresh; the quiet desktop's
  // timer fires at once.
  f.app.liveScore.Start(3);
  C_Deltager& d = f.app.deltager;
  const int n = d.poolSize(f.row);
  bool high = false;
  for (auto _ : state) {
    high = !high;
    d.setCell(f.row + 2, resultColumn(d.type(), n, 2, 3), high ? "20" : "");
    d.setCell(f.row + 3, resultColumn(d.type(), n, 3, 2), high ? "7" : "");
    recomputePool(d, f.row);
  }
  std::size_t bytes = 0;
  for (const std::string& page : f.pages()) bytes += page.size();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LiveScoreResultChanged)->Unit(benchmark::kMicrosecond);

// The same three pages' bytes written again and again with nothing in between.
void BM_LiveScoreResultChanged_PlainWrite(benchmark::State& state) {
  Fixture f;
  const std::vector<std::string> pages = f.pages();
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (std::size_t k = 0; k < pages.size(); ++k) {
      std::ofstream out(f.folder / ("plain" + std::to_string(k) + ".html"),
                        std::ios::binary | std::ios::trunc);
      out.write(pages[k].data(), static_cast<std::streamsize>(pages[k].size()));
    }
  }
  for (const std::string& page : pages) bytes += page.size();
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_LiveScoreResultChanged_PlainWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The three pages assembled in memory only: what the rewrite costs beyond the disk.
void BM_LiveScorePagesAssembled(benchmark::State& state) {
  Fixture f;
  C_Print_LiveScore print(f.app.deltager);
  const ScreenLook look = screenLook(f.app.settings);
  for (auto _ : state) {
    for (int k = 0; k < 3; ++k) {
      benchmark::DoNotOptimize(
          print.screenPage(f.app.liveScore.firstPoolOfScreen(k), f.app.liveScore.lastPoolOfScreen(k), look));
    }
  }
}
BENCHMARK(BM_LiveScorePagesAssembled)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// What the user-interface thread does for the phones after a result: the
// whole shared site (screen pages, control page, phone page, standings
// document) built anew and handed to the server.
void BM_LiveSiteBuilt(benchmark::State& state) {
  Fixture f;
  for (auto _ : state) {
    benchmark::DoNotOptimize(buildLiveSite(f.app.liveScore, f.app.deltager, f.app.settings));
  }
}
BENCHMARK(BM_LiveSiteBuilt)->Unit(benchmark::kMicrosecond);

}  // namespace

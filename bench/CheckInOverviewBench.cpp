// The check-in list and the pool overview of the largest tournament against
// plainly writing the same bytes, in the same run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "BenchDesktop.h"
#include "core/Application.h"
#include "platform/FileRead.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace {

using namespace turnova;
using namespace turnova::literals;
namespace fs = std::filesystem;

// 299 pairs in 8 classes of pools of 4, every match numbered, a few pairs
// from two clubs; the check-in list shows the schedule numbers on every line.
void largestTournament(Application& app) {
  app.mainWindow.FormActivate();
  const char* const classes[] = {"M1", "M2", "A1", "A2", "B1", "B2", "C1", "C2"};
  // Club (i * 7) % 60 spreads the pairs over 60 clubs. Every tenth pair (i = 0, 10, …, 290, 30 in
  // all) gets a second club after "+". Pair i goes into classes[i % 8] with start number i + 1.
  for (int i = 0; i < 299; ++i) {
    std::string club = "Kroket Klub " + std::to_string((i * 7) % 60);
    if (i % 10 == 0) club += "+Fanø Krocket"_cp;
    app.tilmelding.addLine(app.settings.type(),
                           {"Spiller Østergård "_cp + std::to_string(i), "Makker Ærø "_cp + std::to_string(i),
                            club, classes[i % 8]},
                           4, i + 1);
  }
  // The rows are sized from the lines before pools are built, and pools are built before the match
  // numbers are formed.
  app.tilmelding.setRowCountFromLines();
  app.process.buildPools();
  app.matchNumbers.Button_DanAlleKampNumreClick();
  app.settings.Edit_StaevneNavn = "Påskestævne i Ærøskøbing"_cp;
  app.settings.Edit_Location = "Ærø, 1. maj"_cp;
  app.settings.CheckBox_KampSkemaNo = true;
  app.settings.CheckBox_AllPlayers = true;
}

// Members initialise in declaration order, so the desktop exists before app and folder is set
// before the constructor body runs. The folder name carries a random number, so runs do not share
// files.
struct Fixture {
  bench::QuietDesktop desktop;
  Application app{desktop};
  fs::path folder = fs::temp_directory_path() / ("turnova-bench-" + std::to_string(std::random_device()()));
  Fixture() {
    fs::create_directories(folder);
    largestTournament(app);
    // Pages are written into the fixture's folder, where writePage and plainWrite look for them.
    // openPages is off so no page is opened on any pass.
    app.config.tempFolder = folder;
    // The error_code form of remove_all reports a failed removal instead of throwing.
    app.htmlOutput.openPages = false;
  }
  ~Fixture() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
  }
};

template <typename Write>
void writePage(benchmark::State& state, Write write, const char* file) {
  Fixture f;
  // DoNotOptimize keeps each call's result, so no write is dropped as unused.
  for (auto _ : state) benchmark::DoNotOptimize(write(f.app));
  // The count multiplies the passes by the size of the file left by the last write. With 1000
  // passes over a 200 kB page, it reports 200 MB.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(f.folder / file)));
}

// The page written once, then its bytes written again and again with nothing in between.
template <typename Write>
void plainWrite(benchmark::State& state, Write write, const char* file) {
  Fixture f;
  // The page is written once outside the timed loop, only to capture its bytes.
  write(f.app);
  const std::string bytes = readWholeFile(f.folder / file).bytes;
  // The copy goes into the same folder, so both variants use the same disk.
  const fs::path plain = f.folder / "plain.html";
  for (auto _ : state) {
    // Each pass opens, truncates, writes and closes the file at the end of the scope, so the open
    // and close are timed along with the write.
    std::ofstream out(plain, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

// Each writer is shared by its page variant and its plain variant, so both measure the same page
// file.
const auto checkIn = [](Application& app) { return app.printCheckIn.write(); };
const auto overview = [](Application& app) { return app.printPuljeOversigt.write(); };

void BM_CheckInList(benchmark::State& state) {
  writePage(state, checkIn, "CheckInList.html");
}
BENCHMARK(BM_CheckInList)->Unit(benchmark::kMicrosecond);

void BM_CheckInList_PlainWrite(benchmark::State& state) {
  plainWrite(state, checkIn, "CheckInList.html");
}
BENCHMARK(BM_CheckInList_PlainWrite)->Unit(benchmark::kMicrosecond);

void BM_PoolOverview(benchmark::State& state) {
  writePage(state, overview, "PuljeOversigt.html");
}
BENCHMARK(BM_PoolOverview)->Unit(benchmark::kMicrosecond);

void BM_PoolOverview_PlainWrite(benchmark::State& state) {
  plainWrite(state, overview, "PuljeOversigt.html");
}
BENCHMARK(BM_PoolOverview_PlainWrite)->Unit(benchmark::kMicrosecond);

}  // namespace

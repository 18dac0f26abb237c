// The distribution-key page, the match-number list and the personal match
// schedules of the largest tournament, each against plainly writing the same
// bytes to the same folder: what the page itself costs beyond the disk.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "BenchDesktop.h"
#include "core/Application.h"
#include "storage/AtomicWrite.h"
#include "text/Literal.h"

namespace {

using namespace turnova;
using namespace turnova::literals;
namespace fs = std::filesystem;

// 299 pairs, the most the registration list takes, in 8 classes of pools of
// 10, every match numbered: the longest list and the most schedules.
class LargestTournament {
 public:
  LargestTournament()
      : folder_(fs::temp_directory_path() / ("turnova-bench-" + std::to_string(std::random_device()()))) {
    fs::create_directories(folder_);
    app.mainWindow.FormActivate();
    const char* const classes[] = {"M1", "M2", "A1", "A2", "B1", "B2", "C1", "C2"};
    app.settings.Memo_PuljeDef.clear();
    for (const char* name : classes) app.settings.Memo_PuljeDef += std::string(name) + "=10\r\n";
    for (int i = 0; i < 299; ++i) {
      const std::string club = "Kroket Klub " + std::to_string((i * 7) % 60);
      app.tilmelding.addLine(app.settings.type(),
                             {"Spiller Søndergaard "_cp + std::to_string(i),
                              "Makker Ærøe "_cp + std::to_string(i), club, classes[i % 8]},
                             4, i + 1);
    }
    app.tilmelding.setRowCountFromLines();
    app.process.buildPools();
    app.matchNumbers.Button_DanAlleKampNumreClick();
    app.settings.Edit_FordelingsKey = "0";
    app.settings.CheckBox_SpillerKupon = true;
    app.config.tempFolder = folder_;
    app.htmlOutput.openPages = false;
  }
  ~LargestTournament() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  bool write(int page) {
    switch (page) {
      case 0: return app.printFdlKey.write();
      case 1: return app.printKampNr.write();
      default: return app.printKampSkema.write();
    }
  }
  const fs::path& folder() const { return folder_; }

  bench::QuietDesktop desktop;
  Application app{desktop};

 private:
  fs::path folder_;
};

const char* const kPageNames[] = {"FordelingsKey", "KampNummerListe", "KampAlleSkema"};

void BM_KeyMatchPage(benchmark::State& state) {
  LargestTournament t;
  const int page = static_cast<int>(state.range(0));
  for (auto _ : state) {
    if (!t.write(page)) state.SkipWithError("the page was not written");
  }
  state.SetLabel(kPageNames[page]);
  state.counters["bytes"] = static_cast<double>(t.app.htmlOutput.Memo_Temp.bytes().size());
}
BENCHMARK(BM_KeyMatchPage)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The same bytes as the page, written the way every page is written.
void BM_KeyMatchPlainWrite(benchmark::State& state) {
  LargestTournament t;
  const int page = static_cast<int>(state.range(0));
  t.write(page);
  const std::string bytes = t.app.htmlOutput.Memo_Temp.bytes();
  const fs::path file = t.folder() / "plain.html";
  for (auto _ : state) {
    if (!writeFileAtomic(file, bytes)) state.SkipWithError("the file was not written");
  }
  state.SetLabel(kPageNames[page]);
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_KeyMatchPlainWrite)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

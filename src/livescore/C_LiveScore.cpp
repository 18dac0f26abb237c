/*
 * Keeps the live score pages in step with the tournament. The screen table in the settings holds,
 * for each screen, the number of its last pool. writeAll recomputes every pool, then writes each
 * screen page and the control page into the folder. Start does the same and sets running_. While
 * running_ is set, heard() turns pool, result and table changes into one delayed writeScreens, and
 * a cleared tournament stops it and empties the table. writeScreens skips a screen whose page
 * equals what it last wrote there.
 */
#include "livescore/C_LiveScore.h"

#include <algorithm>
#include <vector>

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "livescore/ControlPage.h"
#include "platform/Desktop.h"
#include "schedule/PoolResults.h"
#include "storage/AtomicWrite.h"
#include "storage/C_Config.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
namespace fs = std::filesystem;

namespace {

// Soon enough to look immediate on the big screen, long enough that a burst
// of changes (a whole pool typed in, a recomputed chain of copies) costs one
// rewrite.
constexpr int kRefreshDelayMs = 200;

}  // namespace

int pauseDelayOf(const Settings& settings) {
  // A text that is no number gives 3, then the value is clamped: "0" gives 1, "90" gives 60.
  return std::clamp(text::toIntDef(settings.Edit_PauseDelay, 3), 1, 60);
}

C_LiveScore::C_LiveScore(Settings& settings, C_Deltager& deltager, const C_Config& config, Desktop& desktop,
                         ChangeSignal& changes)
    : settings_(settings),
      deltager_(deltager),
      config_(config),
      desktop_(desktop),
      print_(deltager),
      alive_(std::make_shared<C_LiveScore*>(this)),
      listener_(changes, [this](const TournamentChange& change) { heard(change); }) {}

void C_LiveScore::heard(const TournamentChange& change) {
  switch (change.kind) {
    case Change::PoolChanged:
    case Change::ResultsChanged:
    case Change::TableReset: requestRefresh(); break;
    case Change::TournamentCleared: reset(); break;
    default: break;
  }
}

std::string C_LiveScore::screenFileName(int k) {
  return "LiveScore_" + text::intToStr(k + 1) + ".html";
}

int C_LiveScore::screenCount() const {
  const auto& table = settings_.liveScoreScreenPicts;
  // The scan goes from the last entry down, and the highest k with an entry of at least 1 gives
  // k+1 screens. {4, 9, 0, ...} gives 2. Entry 0 is not tested, so an all-zero table gives one
  // screen.
  for (int k = kMostScreens - 1; k > 0; --k) {
    if (table[static_cast<std::size_t>(k)] >= 1) return k + 1;
  }
  return 1;
}

int C_LiveScore::firstPoolOfScreen(int k) const {
  // Each later screen starts after the previous screen's last pool. With {4, 9}, screen 1 holds
  // pools 5 to 9.
  return k <= 0 ? 0 : settings_.liveScoreScreenPicts[static_cast<std::size_t>(k - 1)] + 1;
}

int C_LiveScore::lastPoolOfScreen(int k) const {
  // The clamp keeps any k within the table.
  return settings_.liveScoreScreenPicts[static_cast<std::size_t>(std::clamp(k, 0, kMostScreens - 1))];
}

std::string C_LiveScore::screenLabel(int k) const {
  return "Skærmbillede "_cp + text::intToStr(k + 1) + ": \"" +
         deltager_.poolNameOfPoolNumber(firstPoolOfScreen(k)) + "\"  til  \"" +
         deltager_.poolNameOfPoolNumber(lastPoolOfScreen(k)) + "\"";
}

int C_LiveScore::poolCount() const {
  // rowCount counts a row that is no entry, so a table of one entry or none reports no pools.
  return deltager_.rowCount() - 1 < 2 ? 0 : deltager_.poolCount();
}

void C_LiveScore::followPools() {
  const int pools = poolCount();
  if (pools == 0) return;
  auto& table = settings_.liveScoreScreenPicts;
  // Boundaries that still lie inside the pools, each after the one before;
  // the last screen then takes every pool that is left.
  std::array<int, kMostScreens> kept{};
  int count = 0;
  const int screens = screenCount();
  // Example with 8 pools and table {4, 3, 9}: 4 is kept; 3 is dropped because it is not after 4;
  // the last slot gets 7. The result is {4, 7}.
  for (int k = 0; k + 1 < screens; ++k) {
    const int end = table[static_cast<std::size_t>(k)];
    const int before = count == 0 ? -1 : kept[static_cast<std::size_t>(count - 1)];
    if (end > before && end < pools - 1) kept[static_cast<std::size_t>(count++)] = end;
  }
  kept[static_cast<std::size_t>(count)] = pools - 1;
  // Assigning the whole array zeroes every entry after the last kept boundary.
  table = kept;
}

void C_LiveScore::resetToSinglePict() {
  settings_.liveScoreScreenPicts = {};
  // A single screen's last pool is the last pool, or 0 when there are none.
  settings_.liveScoreScreenPicts[0] = std::max(poolCount() - 1, 0);
}

void C_LiveScore::insertBoundary(int k, int p) {
  auto& table = settings_.liveScoreScreenPicts;
  // Entries from k onward shift one place right and the final entry drops off. With {4, 9},
  // insertBoundary(1, 7) gives {4, 6, 9}. k must lie in 0..kMostScreens-1.
  std::copy_backward(table.begin() + k, table.end() - 1, table.end());
  table[static_cast<std::size_t>(k)] = p - 1;
}

void C_LiveScore::moveBoundary(int k, int by) {
  // This is not checked here; the next followPools drops a boundary that no longer lies after the
  // one before it or that falls past the pools.
  settings_.liveScoreScreenPicts[static_cast<std::size_t>(k)] += by;
}

bool C_LiveScore::writeScreens() {
  // Nothing is written until writePages has set a folder.
  if (folder_.empty()) return false;
  // The table is brought in line first, so screenCount and the pool ranges below match the current
  // pools.
  followPools();
  const ScreenLook look = screenLook(settings_);
  bool ok = true;
  for (int k = 0; k < screenCount(); ++k) {
    std::string page = print_.screenPage(firstPoolOfScreen(k), lastPoolOfScreen(k), look);
    const fs::path file = folder_ / screenFileName(k);
    std::string& last = written_[static_cast<std::size_t>(k)];
    std::error_code error;
    // A page is written again when its file is missing; an error from exists also counts as
    // missing.
    if (page == last && fs::exists(file, error)) continue;
    // The browser keeps the last good page of a screen that cannot be written.
    if (writeFileAtomic(file, page, Flush::RenameOnly)) {
      last = std::move(page);
    } else {
      // Clearing the record forces a retry on the next pass even if the page is unchanged.
      last.clear();
      ok = false;
    }
  }
  return ok;
}

void C_LiveScore::requestRefresh() {
  // While a refresh is pending, further requests add nothing. The flag is cleared in the timer
  // before writing, so a change made during the write schedules a new refresh.
  if (!running_ || refreshPending_) return;
  refreshPending_ = true;
  desktop_.singleShot(kRefreshDelayMs, [alive = std::weak_ptr<C_LiveScore*>(alive_)] {
    const auto self = alive.lock();
    if (!self) return;
    C_LiveScore& liveScore = **self;
    liveScore.refreshPending_ = false;
    // Paused or cleared meanwhile: the pages stay as they were.
    if (liveScore.running_) liveScore.writeScreens();
  });
}

bool C_LiveScore::writePages(const fs::path& folder, int pauseDelay) {
  std::error_code error;
  // The creation error is ignored; the directory test below decides.
  fs::create_directories(folder, error);
  if (folder.empty() || !fs::is_directory(folder, error)) {
    desktop_.messageBox("Mappen \""_cp + pathText(folder) + "\" kunne ikke oprettes.", "Fejl", Buttons::Ok);
    return false;
  }
  // A start writes every page anew, whatever happened to the folder meanwhile.
  written_ = {};
  folder_ = folder;
  writeScreens();
  std::vector<std::string> files;
  // The names follow screenCount after writeScreens, so they match the pages just written.
  for (int k = 0; k < screenCount(); ++k) files.push_back(screenFileName(k));
  const fs::path control = folder / kControlFileName;
  if (const WriteResult written = writeFileAtomic(control, controlPage(files, pauseDelay)); !written) {
    reportWriteFailure(desktop_, control, written);
    return false;
  }
  return true;
}

std::vector<fs::path> C_LiveScore::writeAll(const fs::path& folder, int pauseDelay) {
  if (poolCount() == 0) {
    desktop_.showMessage("Ingen puljer er dannet.");
    return {};
  }
  // Every pool is recomputed first, so the pages show current standings.
  for (const Pool& pool : deltager_.pools()) recomputePool(deltager_, pool.firstRow());
  if (!writePages(folder, pauseDelay)) return {};
  std::vector<fs::path> written;
  for (int k = 0; k < screenCount(); ++k) written.push_back(folder / screenFileName(k));
  written.push_back(folder / kControlFileName);
  return written;
}

bool C_LiveScore::Start(int pauseDelay) {
  // Started from pages that cannot be written, the big screen would show nothing.
  if (writeAll(config_.liveScoreFolder, pauseDelay).empty()) return false;
  // running_ is set only after the pages exist, so refresh requests made while writing were
  // ignored.
  running_ = true;
  desktop_.openPath(folder_ / kControlFileName);
  return true;
}

void C_LiveScore::Pause() {
  // A refresh already pending still fires but writes nothing.
  running_ = false;
}

void C_LiveScore::reset() {
  running_ = false;
  // An all-zero table reads as one screen in screenCount.
  settings_.liveScoreScreenPicts = {};
}

}  // namespace turnova

/*
 * Keeps a recovery copy of the unsaved tournament in the folder given to start, driven by the
 * change signal and the desktop's single-shot timers. A change marks the state dirty and arms a 2
 * s quiet timer and, once per burst, a 30 s timer. Counters make stale timers do nothing, and a
 * weak pointer to alive_ stops timers that outlive the object. Each write puts a key=value
 * companion (.info) beside the .trm copy; discard removes both, and keepAside moves them into
 * Tidligere under a time-stamped name, where pruneKept drops old ones.
 */
#include "storage/Autosave.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "core/C_Deltager.h"
#include "core/TournamentProgress.h"
#include "platform/ConsoleDesktop.h"
#include "platform/FileRead.h"
#include "storage/AtomicWrite.h"
#include "storage/C_TRM_Write.h"

namespace turnova {
namespace fs = std::filesystem;

namespace {

const char* const kUnnamed = "unavngivet";

fs::path companionOf(const fs::path& file) {
  fs::path info = file;
  info.replace_extension(".info");
  return info;
}

// Returns the text after "key=" up to the line end, or empty when the key is absent. A key on the
// very first line wins; otherwise the last line starting with it is used, and at is stepped past
// its "\n". Example: in "TRM=a\r\nResultater=12\r\n" the key Resultater is found at 6, so at is 7,
// start is 18, and "12" is returned.
std::string valueOf(const std::string& text, const std::string& key) {
  const std::string prefix = key + "=";
  std::size_t at = text.rfind("\n" + prefix);
  if (text.rfind(prefix, 0) == 0)
    at = 0;
  else if (at == std::string::npos)
    return {};
  else
    ++at;
  const std::size_t start = at + prefix.size();
  const std::size_t end = text.find_first_of("\r\n", start);
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string twoDigits(int value) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// "2026-12-13 01.10.08", which sorts by time and is allowed in every file system.
std::string fileTimeText(const LocalTime& t) {
  return std::to_string(t.year) + "-" + twoDigits(t.month) + "-" + twoDigits(t.day) + " " +
         twoDigits(t.hour) + "." + twoDigits(t.minute) + "." + twoDigits(t.second);
}

// A kept name ends in fileTimeText's 19-character stamp, so the last 19 characters of the stem are
// parsed back; a shorter stem, or fewer than six numbers, gives no time.
std::optional<LocalTime> timeOfKeptName(const std::string& stem) {
  if (stem.size() < 19) return std::nullopt;
  LocalTime t;
  if (std::sscanf(stem.c_str() + stem.size() - 19, "%4d-%2d-%2d %2d.%2d.%2d", &t.year, &t.month, &t.day,
                  &t.hour, &t.minute, &t.second) != 6)
    return std::nullopt;
  return t;
}

// Seconds since the epoch of the civil date and clock time, with no time zone applied; the result
// is only compared with other results of this function, for sorting and ageing.
long long secondsOf(const LocalTime& t) {
  using namespace std::chrono;
  const sys_days day =
      year{t.year} / month{static_cast<unsigned>(t.month)} / std::chrono::day{static_cast<unsigned>(t.day)};
  return day.time_since_epoch().count() * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}

bool isRecovery(const fs::directory_entry& entry) {
  return entry.is_regular_file() && entry.path().extension() == ".trm";
}

}  // namespace

std::string danishTimeText(const LocalTime& t) {
  static const char* const months[] = {"januar", "februar", "marts",     "april",   "maj",      "juni",
                                       "juli",   "august",  "september", "oktober", "november", "december"};
  const char* month = t.month >= 1 && t.month <= 12 ? months[t.month - 1] : "";
  return std::to_string(t.day) + ". " + month + " " + std::to_string(t.year) + " kl. " + twoDigits(t.hour) +
         "." + twoDigits(t.minute);
}

LocalTime fileLocalTime(const fs::path& file) {
  std::error_code error;
  const auto written = fs::last_write_time(file, error);
  if (error) return {};
  const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
  return localTimeOf(seconds);
}

RecoveryFile readRecoveryFile(const fs::path& file) {
  RecoveryFile out;
  out.file = file;
  out.time = fileLocalTime(file);
  const std::string info = readWholeFile(companionOf(file)).bytes;
  out.tournamentFile = pathFromText(valueOf(info, "TRM"));
  // atoi gives 0 when Resultater is missing or not a number; a missing TRM key names the copy
  // unavngivet.
  out.results = std::atoi(valueOf(info, "Resultater").c_str());
  out.name = out.tournamentFile.empty() ? kUnnamed : pathText(out.tournamentFile.stem());
  return out;
}

Autosave::Autosave(const Services& services, std::function<fs::path()> tournamentFile)
    : s_(services), tournamentFile_(std::move(tournamentFile)) {}

void Autosave::start(const fs::path& folder) {
  folder_ = folder;
  subscription_ =
      Subscription<TournamentChange>(s_.changes, [this](const TournamentChange& c) { onChange(c); });
}

fs::path Autosave::recoveryFile() const {
  const fs::path own = tournamentFile_();
  return folder_ / (own.empty() ? fs::path(kUnnamed) : own.stem()).concat(".trm");
}

void Autosave::onChange(const TournamentChange& change) {
  if (change.kind == Change::Navigation || change.kind == Change::PoolOverview) return;
  // A save or a clear clears the flag and says so; it discards the file itself.
  if (!s_.deltager.unsavedChanges) return;
  dirty_ = true;
  // Each change bumps quietGeneration_, so only the quiet timer armed by the latest change writes;
  // changes 0.5 s apart thus write once, 2 s after the last of them.
  const std::weak_ptr<int> alive = alive_;
  const unsigned quiet = ++quietGeneration_;
  s_.desktop.singleShot(kQuietMs, [this, alive, quiet] {
    if (!alive.expired() && quiet == quietGeneration_) writeNow();
  });
  // The desktop's timers cannot be stopped, so a timer that finds its burst
  // already written simply does nothing.
  if (!longestPending_) {
    // longestPending_ keeps a steady stream of changes from arming more than one 30 s timer at a
    // time; writeNow clears it, so the next change arms a fresh one.
    longestPending_ = true;
    const unsigned burst = burst_;
    s_.desktop.singleShot(kLongestMs, [this, alive, burst] {
      if (alive.expired() || burst != burst_) return;
      longestPending_ = false;
      writeNow();
    });
  }
}

void Autosave::writeNow() {
  if (!active() || !dirty_ || !s_.deltager.unsavedChanges) return;
  // Bumping burst_ disarms the pending 30 s timer; a quiet timer still armed finds dirty_ false
  // and does nothing unless newer changes set it again.
  dirty_ = false;
  longestPending_ = false;
  ++burst_;
  std::error_code error;
  fs::create_directories(folder_, error);
  const fs::path file = recoveryFile();
  // Saved as another name since the last write: the old copy would be asked about later.
  if (!lastWritten_.empty() && lastWritten_ != file) discard();
  const std::string info = "TRM=" + pathText(tournamentFile_()) +
                           "\r\nResultater=" + std::to_string(tournamentProgress(s_.deltager).played) +
                           "\r\n";
  // The companion first: a file without it would be offered under the wrong name.
  if (!writeFileAtomic(companionOf(file), info) || !writeFileAtomic(file, s_.writer.build())) {
    // Tried again with the next change; typing goes on undisturbed.
    dirty_ = true;
    return;
  }
  lastWritten_ = file;
  ++writes_;
}

// Both counters are bumped, so every armed timer does nothing, even when autosave is off.
void Autosave::discard() {
  dirty_ = false;
  longestPending_ = false;
  ++burst_;
  ++quietGeneration_;
  if (!active()) return;
  std::error_code error;
  // lastWritten_ and recoveryFile() differ when the tournament got a new file name since the last
  // write; both copies and their companions are removed.
  for (const fs::path& file : {lastWritten_, recoveryFile()}) {
    if (file.empty()) continue;
    fs::remove(file, error);
    fs::remove(companionOf(file), error);
  }
  lastWritten_.clear();
}

std::optional<fs::path> Autosave::moveAside(const fs::path& file) {
  std::error_code error;
  fs::create_directories(keptFolder(), error);
  // The new stem is the old one, a blank and the 19-character stamp of the file's modification
  // time, which timeOfKeptName reads back.
  const std::string stem = pathText(file.stem()) + " " + fileTimeText(fileLocalTime(file));
  const fs::path target = keptFolder() / pathFromText(stem + ".trm");
  fs::rename(companionOf(file), companionOf(target), error);
  fs::rename(file, target, error);
  // Only the main file's rename decides the result, since each call sets or clears error.
  if (error) return std::nullopt;
  if (file == lastWritten_) lastWritten_.clear();
  return target;
}

std::optional<fs::path> Autosave::keepAside() {
  if (!active()) return std::nullopt;
  // dirty_ is forced so the latest state is written even when a timer already wrote it; writeNow
  // still does nothing without unsaved changes, and then the last written copy is moved as it
  // stands.
  dirty_ = true;
  writeNow();
  std::optional<fs::path> kept;
  std::error_code error;
  if (!lastWritten_.empty() && fs::exists(lastWritten_, error)) kept = moveAside(lastWritten_);
  pruneKept();
  return kept;
}

std::vector<RecoveryFile> Autosave::pendingRecoveries() const {
  std::vector<RecoveryFile> out;
  std::error_code error;
  if (!active()) return out;
  for (const auto& entry : fs::directory_iterator(folder_, error))
    if (isRecovery(entry)) out.push_back(readRecoveryFile(entry.path()));
  return out;
}

std::vector<RecoveryFile> Autosave::keptFiles() const {
  std::vector<RecoveryFile> out;
  std::error_code error;
  if (!active()) return out;
  for (const auto& entry : fs::directory_iterator(keptFolder(), error)) {
    if (!isRecovery(entry)) continue;
    RecoveryFile kept = readRecoveryFile(entry.path());
    // The time in the name, when it parses, replaces the modification time that readRecoveryFile
    // read.
    if (auto t = timeOfKeptName(pathText(entry.path().stem()))) kept.time = *t;
    out.push_back(std::move(kept));
  }
  std::sort(out.begin(), out.end(), [](const RecoveryFile& a, const RecoveryFile& b) {
    return secondsOf(a.time) > secondsOf(b.time);
  });
  return out;
}

void Autosave::pruneKept() {
  const long long now = secondsOf(s_.desktop.now());
  std::error_code error;
  for (const RecoveryFile& kept : keptFiles()) {
    // Kept for 14 × 86400 = 1,209,600 seconds: a file stamped 15 days before now is removed with
    // its companion, and one of exactly 14 days stays.
    if (now - secondsOf(kept.time) <= kKeepDays * 86400LL) continue;
    fs::remove(kept.file, error);
    fs::remove(companionOf(kept.file), error);
  }
}

}  // namespace turnova

#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/TournamentChange.h"
#include "platform/Desktop.h"

namespace turnova {

class C_Deltager;
class C_TRM_Write;

// A recovery file as the folder holds it: the tournament in TRM form and,
// beside it, the file it belongs to and its number of results.
struct RecoveryFile {
  std::filesystem::path file;
  std::filesystem::path tournamentFile;  // empty before the first save
  std::string name;                      // the tournament file's name, or "unavngivet"
  int results = 0;
  LocalTime time;  // when it was written
};

// Keeps a copy of the unsaved tournament in the user's data folder, so a
// crash, a flat battery or a mistaken "Nej" at closing loses at most the
// last two seconds of typing. It writes 2 s after the last change of a
// burst, and at least every 30 s while changes keep coming, on the desktop's
// timer; the organiser's own TRM file is never touched.
class Autosave {
 public:
  static constexpr int kQuietMs = 2000;
  static constexpr int kLongestMs = 30000;
  static constexpr int kKeepDays = 14;

  struct Services {
    C_Deltager& deltager;
    C_TRM_Write& writer;
    Desktop& desktop;
    ChangeSignal& changes;
  };
  // `tournamentFile` tells which TRM file the open tournament belongs to
  // (empty before the first save).
  Autosave(const Services& services, std::function<std::filesystem::path()> tournamentFile);
  Autosave(const Autosave&) = delete;
  Autosave& operator=(const Autosave&) = delete;

  // Autosave stays off until a front end gives it its folder; the command
  // line tool and most tests never do.
  void start(const std::filesystem::path& folder);
  bool active() const { return !folder_.empty(); }
  const std::filesystem::path& folder() const { return folder_; }
  std::filesystem::path keptFolder() const { return folder_ / "Tidligere"; }

  // Where the open tournament's recovery file goes.
  std::filesystem::path recoveryFile() const;
  // Writes at once when something is unsaved and not yet written.
  void writeNow();
  // The tournament was saved, cleared or left cleanly: its recovery file goes.
  void discard();
  // Leaving without saving: the latest state is written and put aside with
  // its time; kept files older than 14 days go. Returns the kept file.
  std::optional<std::filesystem::path> keepAside();
  // Puts a recovery file aside under its own time, with its companion.
  std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file);

  // The recovery files a crash left (not the kept ones), and the kept ones,
  // newest first.
  std::vector<RecoveryFile> pendingRecoveries() const;
  std::vector<RecoveryFile> keptFiles() const;
  // Removes kept files more than 14 days older than the desktop's now.
  void pruneKept();

  int writeCount() const { return writes_; }

 private:
  void onChange(const TournamentChange& change);

  Services s_;
  std::function<std::filesystem::path()> tournamentFile_;
  std::filesystem::path folder_;
  std::filesystem::path lastWritten_;
  Subscription<TournamentChange> subscription_;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  bool dirty_ = false;
  bool longestPending_ = false;
  unsigned quietGeneration_ = 0;
  unsigned burst_ = 0;
  int writes_ = 0;
};

// "13. december 2026 kl. 01.10".
std::string danishTimeText(const LocalTime& time);
// A file's modification time in local time.
LocalTime fileLocalTime(const std::filesystem::path& file);
// Reads the companion of a recovery file; the time is the file's own.
RecoveryFile readRecoveryFile(const std::filesystem::path& file);

}  // namespace turnova

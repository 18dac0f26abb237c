#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "core/TournamentChange.h"
#include "livescore/C_Print_LiveScore.h"

namespace turnova {

class C_Config;
class C_Deltager;
class Desktop;
struct Settings;

constexpr int kMostScreens = 10;

// The slide show's pause in seconds: "Dias Show skiftepause" as a number (3
// when none), 1 to 60.
int pauseDelayOf(const Settings& settings);

// The live score: the screen pages of the big screen, the control page that
// shows them as a slide show, and the screen table that divides the pools
// over the screens (kept in the settings, so the TRM file carries it).
// It hears every change of the tournament and rewrites the pages once, a
// moment after a burst of changes, while it runs.
class C_LiveScore {
 public:
  C_LiveScore(Settings& settings, C_Deltager& deltager, const C_Config& config, Desktop& desktop,
              ChangeSignal& changes);
  C_LiveScore(const C_LiveScore&) = delete;
  C_LiveScore& operator=(const C_LiveScore&) = delete;

  // "Start LiveScore": writes every page and opens the control page. False
  // (nothing opened) without pools or when a page cannot be written.
  bool Start(int pauseDelay);
  // As Start, into `folder`, without opening anything: the command line's
  // way. Returns the pages written, the control page last; empty on failure.
  std::vector<std::filesystem::path> writeAll(const std::filesystem::path& folder, int pauseDelay);
  // "LiveScore Pause": the pages stay as they are.
  void Pause();
  bool running() const { return running_; }
  // Stops and forgets the screens: the tournament was cleared.
  void reset();

  // The pages of every screen, now. False when one could not be written.
  bool writeScreens();
  // A rewrite a moment from now, when running; requests in the meantime
  // share it.
  void requestRefresh();

  // --- The screen table ---
  // The pools of the tournament; none while the table holds fewer than two
  // entries (only the empty row of a cleared table, say).
  int poolCount() const;
  int screenCount() const;
  // Pool numbers (from 0) of the first and last pool on screen k.
  int firstPoolOfScreen(int k) const;
  int lastPoolOfScreen(int k) const;
  // "Skærmbillede 2: "M1 Pulje 4"  til  "M2 Pulje 1"" (Windows-1252).
  std::string screenLabel(int k) const;
  // Brings the table in line with the pools as they are now: no screen
  // without a pool, and the last screen ends with the last pool.
  void followPools();
  // Back to one screen holding every pool.
  void resetToSinglePict();
  // Screen k ends before pool p and a new screen starts with it.
  void insertBoundary(int k, int p);
  // Moves the end of screen k by one pool (-1: its last pool goes to the
  // next screen; +1: the next screen's first pool comes to it).
  void moveBoundary(int k, int by);

  const std::filesystem::path& folder() const { return folder_; }
  static std::string screenFileName(int k);
  static constexpr const char* kControlFileName = "LiveScore.html";

 private:
  bool writePages(const std::filesystem::path& folder, int pauseDelay);
  void heard(const TournamentChange& change);

  Settings& settings_;
  C_Deltager& deltager_;
  const C_Config& config_;
  Desktop& desktop_;
  C_Print_LiveScore print_;
  std::filesystem::path folder_;
  // What each screen's file holds since this program wrote it: a result
  // changes one screen, and the others need no new file.
  std::array<std::string, kMostScreens> written_;
  bool running_ = false;
  bool refreshPending_ = false;
  // A timer that fires after this object is gone finds the token expired.
  std::shared_ptr<C_LiveScore*> alive_;
  Subscription<TournamentChange> listener_;
};

}  // namespace turnova

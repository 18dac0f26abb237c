#pragma once

#include <memory>
#include <string>

#include "core/TournamentChange.h"
#include "livescore/LiveServer.h"

namespace turnova {

class C_Deltager;
class C_LiveScore;
class Desktop;
struct Settings;

// "Del på netværket": the live score's pages, the phone page and the
// standings shared on the local network while the organiser wants it. It
// hears every change of the tournament and hands the server a new site a
// moment after a burst of changes, as the live score rewrites its screens.
// Clearing the tournament stops it, and so does its end.
class LiveShare {
 public:
  LiveShare(Settings& settings, C_Deltager& deltager, C_LiveScore& liveScore, Desktop& desktop,
            ChangeSignal& changes);
  LiveShare(const LiveShare&) = delete;
  LiveShare& operator=(const LiveShare&) = delete;

  // Starts serving the tournament as it is now. False with a Danish
  // message in `error` when the port cannot be opened.
  bool start(int port, const std::string& bindAddress, std::string& error);
  void stop();
  bool running() const { return server_.running(); }
  int port() const { return server_.port(); }

  // A new site now, not after the usual moment.
  void publishNow();
  const LiveServer& server() const { return server_; }

 private:
  void heard(const TournamentChange& change);
  void requestPublish();

  Settings& settings_;
  C_Deltager& deltager_;
  C_LiveScore& liveScore_;
  Desktop& desktop_;
  LiveServer server_;
  bool publishPending_ = false;
  // A timer that fires after this object is gone finds the token expired.
  std::shared_ptr<LiveShare*> alive_;
  Subscription<TournamentChange> listener_;
};

}  // namespace turnova

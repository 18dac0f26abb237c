/*
 * Keeps the served site in step with the tournament. The subscription calls heard for each change;
 * changes to pools, results, table or settings ask for a delayed publish, and clearing the
 * tournament stops the server. requestPublish folds a burst of changes into one buildLiveSite call
 * 200 ms later, and the alive_ token lets a late timer find that the object is gone.
 */
#include "livescore/LiveShare.h"

#include "livescore/LiveSite.h"
#include "platform/Desktop.h"

namespace turnova {

namespace {

// As the live score's screens: a burst of typing costs one new site.
constexpr int kPublishDelayMs = 200;

}  // namespace

LiveShare::LiveShare(Settings& settings, C_Deltager& deltager, C_LiveScore& liveScore, Desktop& desktop,
                     ChangeSignal& changes)
    : settings_(settings),
      deltager_(deltager),
      liveScore_(liveScore),
      desktop_(desktop),
      alive_(std::make_shared<LiveShare*>(this)),
      listener_(changes, [this](const TournamentChange& change) { heard(change); }) {}

void LiveShare::heard(const TournamentChange& change) {
  switch (change.kind) {
    case Change::PoolChanged:
    case Change::ResultsChanged:
    case Change::TableReset:
    case Change::SettingsChanged: requestPublish(); break;
    case Change::TournamentCleared: stop(); break;
    default: break;
  }
}

bool LiveShare::start(int port, const std::string& bindAddress, std::string& error) {
  // The site is published before the port opens, so even the first request finds one.
  publishNow();
  LiveServerOptions options;
  options.port = port;
  options.bindAddress = bindAddress;
  return server_.start(options, error);
}

void LiveShare::stop() {
  server_.stop();
}

void LiveShare::publishNow() {
  server_.publish(buildLiveSite(liveScore_, deltager_, settings_));
}

void LiveShare::requestPublish() {
  // Ignored while stopped or while a publish is already pending, so a burst of changes schedules
  // only one timer.
  if (!running() || publishPending_) return;
  publishPending_ = true;
  desktop_.singleShot(kPublishDelayMs, [alive = std::weak_ptr<LiveShare*>(alive_)] {
    const auto self = alive.lock();
    if (!self) return;
    LiveShare& share = **self;
    share.publishPending_ = false;
    // Checked again because the server may have been stopped while the timer waited.
    if (share.running()) share.publishNow();
  });
}

}  // namespace turnova

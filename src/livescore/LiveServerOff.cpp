// A build without the network server (Windows, where Debian has no
// cpp-httplib or libqrencode): the live score works on this computer as
// before, and sharing says plainly that this build cannot.
#include <mutex>

#include "livescore/LiveServer.h"
#include "livescore/QrCode.h"

namespace turnova {

struct LiveServer::Impl {
  mutable std::mutex mutex;  // guards `site`
  std::shared_ptr<const LiveSite> site;
};

LiveServer::LiveServer() : impl_(std::make_unique<Impl>()) {}

LiveServer::~LiveServer() = default;

bool LiveServer::start(const LiveServerOptions&, std::string& error) {
  error = "Deling på netværket er ikke med i denne udgave af Turnova.";
  return false;
}

void LiveServer::stop() {}

bool LiveServer::running() const {
  return false;
}

int LiveServer::port() const {
  return 0;
}

void LiveServer::publish(std::shared_ptr<const LiveSite> site) {
  const std::lock_guard lock(impl_->mutex);
  impl_->site = std::move(site);
}

std::shared_ptr<const LiveSite> LiveServer::site() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->site;
}

std::string LiveServer::answerRaw(std::string_view) {
  return {};
}

std::optional<QrCode> encodeQr(const std::string&) {
  return std::nullopt;
}

}  // namespace turnova

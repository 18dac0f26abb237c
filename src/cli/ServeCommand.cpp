/*
 * Serves a tournament file's live score over HTTP until SIGINT or SIGTERM. A fresh Application
 * loads the file and recomputes every pool, and a LiveSite is built from it for the LiveServer to
 * publish. The main loop wakes every 50 ms and looks at the file's time and size every 500 ms. On
 * any change it builds a new site from scratch and publishes it; if loading fails, the old site
 * stays up. The signal handlers only set a flag that the loop checks.
 */
#include "cli/ServeCommand.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <ostream>
#include <thread>

#include "core/Application.h"
#include "livescore/LiveServer.h"
#include "livescore/LiveSite.h"
#include "livescore/LocalAddresses.h"
#include "platform/Utf8Path.h"
#include "schedule/PoolResults.h"
#include "text/TextUtil.h"

namespace turnova::cli {

const char* const kServeUsage = "turnova-cli serve FILE.trm [--port N] [--bind ADDR]";

namespace {

// It is written from a signal handler, hence volatile std::sig_atomic_t.
volatile std::sig_atomic_t stopRequested = 0;

void requestStop(int) {
  stopRequested = 1;
}

// What the file looks like from outside: a save changes its time or size.
struct FileStamp {
  std::filesystem::file_time_type time;
  std::uintmax_t size = 0;
  bool operator==(const FileStamp&) const = default;
};

// Any filesystem error gives nothing, for example when the file is missing; the loop then skips
// that look.
std::optional<FileStamp> stampOf(const std::filesystem::path& file) {
  std::error_code error;
  const auto time = std::filesystem::last_write_time(file, error);
  if (error) return std::nullopt;
  const auto size = std::filesystem::file_size(file, error);
  if (error) return std::nullopt;
  return FileStamp{time, size};
}

// The site of the tournament in `file`, as the window would share it after
// loading the file; nothing when it cannot be loaded.
std::shared_ptr<const LiveSite> siteOfFile(const std::filesystem::path& file, std::ostream& err) {
  ConsoleDesktop desktop(err);
  Application app(desktop);
  app.mainWindow.FormActivate();
  if (!app.files.load(file)) return nullptr;
  // Each pool is recomputed from its first row before the site is built from the data.
  for (const Pool& pool : app.deltager.pools()) recomputePool(app.deltager, pool.firstRow());
  return buildLiveSite(app.liveScore, app.deltager, app.settings);
}

}  // namespace

int runServe(const Arguments& args, std::ostream& out, std::ostream& err) {
  const auto usage = [&](const char* what) {
    err << what << "\nBrug: " << kServeUsage << "\n";
    return kExitUsage;
  };
  if (args.positional.size() != 1) return usage("Angiv netop én TRM-fil.");
  if (!args.onlyOptions({"port", "bind"}, err)) return usage("Ukendt tilvalg.");
  LiveServerOptions options;
  if (const auto port = args.option("port")) {
    const auto number = text::toInt(*port);
    // Port 0 is accepted; the port actually used is read back from server.port() after start.
    if (!number || *number < 0 || *number > 65535) return usage("--port tager et tal fra 0 til 65535.");
    options.port = *number;
  }
  if (const auto bind = args.option("bind")) options.bindAddress = *bind;

  const std::filesystem::path file = utf8Path(args.positional.front());
  // The stamp is taken before loading, so a save made during the load shows as a change at the
  // first look.
  auto stamp = stampOf(file);
  auto site = siteOfFile(file, err);
  if (!site) return kExitFailed;
  LiveServer server;
  server.publish(site);
  std::string error;
  if (!server.start(options, error)) {
    err << error << "\n";
    return kExitFailed;
  }

  // The handlers are installed only after the server has started; before then the default signal
  // action applies.
  std::signal(SIGINT, requestStop);
  std::signal(SIGTERM, requestStop);

  const std::string port = std::to_string(server.port());
  out << "http://" << options.bindAddress << ":" << port << "/\n";
  // Only when the server is bound to all interfaces is a phone-page URL listed for each local
  // network address.
  if (options.bindAddress == "0.0.0.0") {
    for (const std::string& address : localNetworkAddresses())
      out << phonePageUrl(address, server.port()) << "\n";
  }
  out << "Stop med Ctrl+C.\n" << std::flush;

  // A save shows on the phones within about a second.
  constexpr auto kLook = std::chrono::milliseconds(500);
  auto nextLook = std::chrono::steady_clock::now() + kLook;
  while (stopRequested == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (std::chrono::steady_clock::now() < nextLook) continue;
    nextLook = std::chrono::steady_clock::now() + kLook;
    const auto now = stampOf(file);
    // An unreadable stamp leaves the stored one in place. A file that comes back with the same
    // time and size is therefore not read again.
    if (!now || now == stamp) continue;
    // The stamp is updated before loading, so a file that fails to load is not tried again until
    // it changes once more.
    stamp = now;
    if (auto loaded = siteOfFile(file, err)) {
      server.publish(std::move(loaded));
      err << "Filen er indlæst igen.\n";
    } else {
      err << "Filen kunne ikke indlæses; siderne viser stadig den sidst indlæste udgave.\n";
    }
  }
  server.stop();
  err << "Serveren er stoppet.\n";
  return kExitOk;
}

}  // namespace turnova::cli

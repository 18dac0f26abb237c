// Phones polling the standings while results are typed: a bounded load on
// loopback that stops by itself.
//
//   live_server_load [--clients 200] [--seconds 60] [--poll-ms 2000] [--type-ms 1000]
//
// A child process runs the core with the server on 127.0.0.1 and types a
// result every --type-ms; the parent's clients each ask for
// "/standings.json" every --poll-ms with the tag they hold. It reports the
// answer times, the errors, how soon every client had the last result and
// the server process's share of one CPU core. Exit 0 when no request failed
// and every client saw the last result within four seconds.

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/Application.h"
#include "livescore/LiveSite.h"
#include "schedule/PoolResults.h"

using namespace turnova;
using Clock = std::chrono::steady_clock;

namespace {

double seconds(Clock::time_point t) {
  return std::chrono::duration<double>(t.time_since_epoch()).count();
}

// Shows nothing and answers yes; timers run at once.
class SilentDesktop : public Desktop {
 public:
  Answer messageBox(const std::string&, const std::string&, Buttons b) override {
    return b == Buttons::YesNo ? Answer::Yes : Answer::Ok;
  }
  void showInformation(const std::string&, const std::string&) override {}
  std::optional<std::filesystem::path> openFileDialog(const FileDialogRequest&) override { return {}; }
  std::optional<std::filesystem::path> saveFileDialog(const FileDialogRequest&) override { return {}; }
  std::optional<std::filesystem::path> folderDialog(const std::string&,
                                                    const std::filesystem::path&) override {
    return {};
  }
  bool openPath(const std::filesystem::path&) override { return false; }
  LocalTime now() override { return {}; }
  std::uint32_t randomSeed() override { return 1; }
  void singleShot(int, std::function<void()> callback) override { callback(); }
};

struct LoadOptions {
  int clients = 200;
  int seconds = 60;
  int pollMs = 2000;
  int typeMs = 1000;
};

// The server side: the core, its server, and a result typed now and then.
// Writes "port N", then "v TIME TAG" for every new standings document, then
// "cpu SECONDS WALL" once the parent closes its end of `control`.
[[noreturn]] void serverSide(const LoadOptions& s, const std::filesystem::path& trm, int report,
                             int control) {
  const auto started = Clock::now();
  SilentDesktop desktop;
  Application app(desktop);
  app.mainWindow.FormActivate();
  if (!app.files.load(trm)) _exit(3);
  std::string error;
  if (!app.liveShare.start(0, "127.0.0.1", error)) _exit(4);
  FILE* out = fdopen(report, "w");
  std::fprintf(out, "port %d\n", app.liveShare.port());
  std::fflush(out);
  const auto tag = [&] { return app.liveShare.server().site()->resources.at("/standings.json").etag; };
  std::fprintf(out, "v %.6f %s\n", seconds(Clock::now()), tag().c_str());
  std::fflush(out);

  // The last result leaves the clients five seconds to see it.
  const auto stopTyping = started + std::chrono::seconds(s.seconds) - std::chrono::seconds(5);
  static const int kLoser[] = {0, 1, 2, 3, 4, 6, 7, 9, 12, 16};
  int typed = 0;
  const int pools = app.deltager.poolCount();
  while (Clock::now() + std::chrono::milliseconds(s.typeMs) < stopTyping) {
    std::this_thread::sleep_for(std::chrono::milliseconds(s.typeMs));
    const int first = app.deltager.poolStartOfPoolNumber(typed % pools);
    // Entry 1 beats entry 2 of the pool, by a margin that changes every time.
    app.deltager.setCell(first, dcol::kP0 + 1, "20");
    app.deltager.setCell(first + 1, dcol::kP0, std::to_string(kLoser[(typed / pools) % 10]));
    recomputePool(app.deltager, first);
    ++typed;
    std::fprintf(out, "v %.6f %s\n", seconds(Clock::now()), tag().c_str());
    std::fflush(out);
  }
  char byte;
  while (::read(control, &byte, 1) > 0) {
  }
  app.liveShare.stop();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const double cpu = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec / 1e6 + usage.ru_stime.tv_sec +
                     usage.ru_stime.tv_usec / 1e6;
  std::fprintf(out, "cpu %.3f %.3f\n", cpu, std::chrono::duration<double>(Clock::now() - started).count());
  std::fclose(out);
  _exit(0);
}

struct ClientLog {
  std::vector<double> latencies;       // seconds
  std::map<std::string, double> seen;  // tag → when first held
  int errors = 0;
  int notModified = 0;
};

}  // namespace

int main(int argc, char** argv) {
  LoadOptions s;
  std::filesystem::path trm;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (name == "--clients") s.clients = value;
    if (name == "--seconds") s.seconds = value;
    if (name == "--poll-ms") s.pollMs = value;
    if (name == "--type-ms") s.typeMs = value;
    if (name == "--trm") trm = argv[i + 1];
  }
  if (trm.empty() || s.clients < 1 || s.seconds < 6) {
    std::fprintf(stderr, "Brug: live_server_load --trm FILE.trm [--clients N] [--seconds N>=6] ...\n");
    return 2;
  }

  int reportPipe[2];
  int controlPipe[2];
  if (::pipe(reportPipe) != 0 || ::pipe(controlPipe) != 0) return 1;
  const pid_t child = fork();
  if (child == 0) {
    ::close(reportPipe[0]);
    ::close(controlPipe[1]);
    serverSide(s, trm, reportPipe[1], controlPipe[0]);
  }
  ::close(reportPipe[1]);
  ::close(controlPipe[0]);
  FILE* report = fdopen(reportPipe[0], "r");
  int port = 0;
  if (std::fscanf(report, "port %d\n", &port) != 1) {
    std::fprintf(stderr, "the server did not start\n");
    return 1;
  }

  const auto start = Clock::now();
  const auto end = start + std::chrono::seconds(s.seconds);
  std::vector<ClientLog> logs(static_cast<std::size_t>(s.clients));
  std::vector<std::thread> clients;
  for (int c = 0; c < s.clients; ++c) {
    clients.emplace_back([&, c] {
      ClientLog& log = logs[static_cast<std::size_t>(c)];
      httplib::Client client("127.0.0.1", port);
      client.set_connection_timeout(5);
      client.set_read_timeout(5);
      std::string tag;
      // Phones do not all ask at the same moment.
      auto next = start + std::chrono::milliseconds(std::mt19937(static_cast<unsigned>(c))() % s.pollMs);
      while (next < end) {
        std::this_thread::sleep_until(next);
        next += std::chrono::milliseconds(s.pollMs);
        httplib::Headers headers;
        if (!tag.empty()) headers.emplace("If-None-Match", tag);
        const auto asked = Clock::now();
        const auto got = client.Get("/standings.json", headers);
        const auto answered = Clock::now();
        log.latencies.push_back(std::chrono::duration<double>(answered - asked).count());
        if (!got || (got->status != 200 && got->status != 304)) {
          ++log.errors;
          continue;
        }
        if (got->status == 304) {
          ++log.notModified;
        } else {
          tag = got->get_header_value("ETag");
        }
        log.seen.emplace(tag, seconds(answered));
      }
    });
  }
  for (std::thread& t : clients) t.join();
  ::close(controlPipe[1]);

  std::vector<std::pair<double, std::string>> versions;
  double cpu = 0;
  double wall = 1;
  char kind[8];
  while (std::fscanf(report, "%7s", kind) == 1) {
    if (std::strcmp(kind, "v") == 0) {
      double t;
      char tag[128];
      if (std::fscanf(report, "%lf %127s", &t, tag) == 2) versions.emplace_back(t, tag);
    } else if (std::strcmp(kind, "cpu") == 0) {
      if (std::fscanf(report, "%lf %lf", &cpu, &wall) != 2) break;
    }
  }
  int status = 0;
  waitpid(child, &status, 0);

  std::vector<double> all;
  int errors = 0;
  int notModified = 0;
  for (const ClientLog& log : logs) {
    all.insert(all.end(), log.latencies.begin(), log.latencies.end());
    errors += log.errors;
    notModified += log.notModified;
  }
  std::sort(all.begin(), all.end());
  const auto quantile = [&](double q) {
    return all.empty() ? 0.0 : all[static_cast<std::size_t>(q * (all.size() - 1))];
  };
  // How long after the last result every client held it.
  double lastSeen = 0;
  int missed = 0;
  if (!versions.empty()) {
    const auto& [published, tag] = versions.back();
    for (const ClientLog& log : logs) {
      const auto found = log.seen.find(tag);
      if (found == log.seen.end()) {
        ++missed;
      } else {
        lastSeen = std::max(lastSeen, found->second - published);
      }
    }
  }
  std::printf("klienter %d, %d s, spørg hvert %d ms, resultat hvert %d ms\n", s.clients, s.seconds, s.pollMs,
              s.typeMs);
  std::printf("forespørgsler %zu (304: %d), fejl %d\n", all.size(), notModified, errors);
  std::printf("svartid median %.2f ms, p99 %.2f ms, max %.2f ms\n", quantile(0.5) * 1e3, quantile(0.99) * 1e3,
              all.empty() ? 0.0 : all.back() * 1e3);
  std::printf("resultater %zu; sidste set af alle efter %.2f s (%d klienter så det ikke)\n",
              versions.size() - 1, lastSeen, missed);
  std::printf("serverprocessens CPU: %.2f s af %.1f s = %.1f %% af én kerne\n", cpu, wall, 100 * cpu / wall);
  const bool ok =
      errors == 0 && missed == 0 && lastSeen <= 4.0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  std::printf("%s\n", ok ? "1 passed, 0 failed" : "0 passed, 1 failed");
  return ok ? 0 : 1;
}

// The serve command as a process on loopback: it shares the file's
// standings, follows the file when it is saved again, keeps the last good
// state through a broken save, and stops on SIGTERM.

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "CliRun.h"
#include "DesktopTest.h"

// The process's environment, handed on to the spawned server.
extern char** environ;

using namespace turnova::test;
namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// turnova-cli serve running in the background; stopped with SIGTERM at the end.
class ServeProcess {
 public:
  // Standard output goes to a pipe so its first line can be read, and standard error goes to
  // errFile. Port 0 lets the system pick a free port. When the pipe or the spawn fails, port()
  // reads 0 and the test stops there.
  ServeProcess(const fs::path& trm, const fs::path& errFile) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    std::vector<std::string> words{TURNOVA_CLI, "serve", trm.string(), "--port", "0", "--bind", "127.0.0.1"};
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, TURNOVA_CLI, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    out_ = ::fdopen(pipeFds[0], "r");
  }
  ~ServeProcess() {
    if (pid_ > 0) stop();
    if (out_ != nullptr) std::fclose(out_);
  }

  // The first line: "http://127.0.0.1:PORT/".
  int port() {
    char line[256] = {};
    if (out_ == nullptr || std::fgets(line, sizeof line, out_) == nullptr) return 0;
    const std::string text = line;
    const auto colon = text.rfind(':');
    return colon == std::string::npos ? 0 : std::atoi(text.c_str() + colon + 1);
  }

  // SIGTERM, then the exit status (-1 when it did not end within 5 seconds).
  int stop() {
    ::kill(pid_, SIGTERM);
    int status = 0;
    // 500 polls of 10 ms make the 5 seconds; a server ended by a signal rather than by exit also
    // gives -1.
    for (int i = 0; i < 500; ++i) {
      if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(10ms);
    }
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, &status, 0);
    // pid_ is reset so the destructor does not signal the process again.
    pid_ = -1;
    return -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};

// Polls until the standings hold `text`, for at most `seconds`.
bool standingsShow(httplib::Client& client, const std::string& text, std::chrono::seconds seconds) {
  // Asks every 50 ms until the deadline, since the server picks up the saved file in its own time.
  const auto until = std::chrono::steady_clock::now() + seconds;
  while (std::chrono::steady_clock::now() < until) {
    const auto got = client.Get("/standings.json");
    if (got && got->status == 200 && got->body.find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(50ms);
  }
  return false;
}

}  // namespace

TEST(ServeCommand, FollowsTheFileAndStopsOnSigterm) {
  TempDir dir;
  const fs::path trm = dir.path() / "t.trm";
  ASSERT_EQ(cli("build " + quote(TURNOVA_EXAMPLES "/par-utf8-bom.txt") + " --type 0 --preset 0 -o " +
                quote(trm.string()))
                .status,
            0);
  ServeProcess serve(trm, dir.path() / "err.txt");
  const int port = serve.port();
  ASSERT_GT(port, 0) << readFile(dir.path() / "err.txt");
  httplib::Client client("127.0.0.1", port);
  // Five seconds per read, so a hung server fails the test rather than stalling it.
  client.set_read_timeout(5);

  const auto before = client.Get("/standings.json");
  ASSERT_TRUE(before);
  EXPECT_EQ(before->status, 200);
  EXPECT_NE(before->body.find("\"played\":0"), std::string::npos);
  EXPECT_EQ(before->body.find("\"played\":1"), std::string::npos);
  ASSERT_TRUE(client.Get("/m"));
  EXPECT_EQ(client.Get("/LiveScore_1.html")->status, 200);

  // The result command rewrites the file on disk; the running server must notice and show one
  // played match within 3 seconds.
  ASSERT_EQ(cli("result " + quote(trm.string()) + " --pool 1 --entry 1 --against 2 --points 20").status, 0);
  EXPECT_TRUE(standingsShow(client, "\"played\":1", 3s));
  const std::string good = client.Get("/standings.json")->body;
  EXPECT_NE(good.find("\"winner\":true"), std::string::npos);

  // A broken save leaves the last good standings.
  {
    std::ofstream broken(trm, std::ios::binary | std::ios::trunc);
    broken << "no tournament\r\n";
  }
  // Gives the server time to meet the broken file; the standings must then be exactly those of the
  // last good state.
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(client.Get("/standings.json")->body, good);

  // SIGTERM must end the server with status 0, after which nothing answers on the port.
  EXPECT_EQ(serve.stop(), 0);
  EXPECT_FALSE(client.Get("/standings.json"));
  const std::string err = readFile(dir.path() / "err.txt");
  EXPECT_NE(err.find("Filen kunne ikke indlæses; siderne viser stadig den sidst indlæste udgave."),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("Serveren er stoppet."), std::string::npos);
}

TEST(ServeCommand, RefusesWrongArgumentsAndATakenPort) {
  EXPECT_EQ(cli("serve").status, 2);
  // 70000 is above the highest TCP port, 65535, so it is refused as a usage error.
  EXPECT_EQ(cli("serve x.trm --port 70000").status, 2);
  EXPECT_EQ(cli("serve x.trm --colour red").status, 2);
  TempDir dir;
  const fs::path trm = dir.path() / "t.trm";
  fs::copy_file(testData("html") / "par" / "input.trm", trm);
  ServeProcess first(trm, dir.path() / "err.txt");
  const int port = first.port();
  ASSERT_GT(port, 0);
  // The first server holds the port, so a second one on the same address and port must fail with
  // status 1.
  const CliRun second =
      cli("serve " + quote(trm.string()) + " --bind 127.0.0.1 --port " + std::to_string(port));
  EXPECT_EQ(second.status, 1);
  EXPECT_NE(second.err.find("bruges allerede af et andet program"), std::string::npos) << second.err;
}

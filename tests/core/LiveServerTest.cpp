// The live score's web server on loopback: every path it serves and nothing
// else, the methods it refuses, tags and 304, a result reaching the phones,
// the limits on slow clients, and stopping.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <regex>

#include "SchedulePools.h"
#include "livescore/LiveRouter.h"
#include "livescore/LiveServer.h"
#include "livescore/LiveSite.h"
#include "livescore/LocalAddresses.h"
#include "livescore/QrCode.h"
#include "storage/C_Config.h"

using namespace turnova;
using namespace turnova::test;

namespace {

// Sends `request` as it stands and returns everything the server answered
// before it closed the connection.
std::string rawExchange(int port, const std::string& request) {
  // Raw sockets let these tests send request lines, paths and methods exactly as typed, which an
  // HTTP client library would normalise or refuse to send. If connect fails the answer stays
  // empty, and statusOf reads that as 0.
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string answer;
  if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    ::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    char buffer[4096];
    pollfd p{fd, POLLIN, 0};
    // Reading stops when the server closes the connection (recv returns 0), when recv fails, or
    // after five seconds with nothing to read. Whatever arrived by then is the answer.
    while (::poll(&p, 1, 5000) > 0) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      if (n <= 0) break;
      answer.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  return answer;
}

// The status code starts at offset 9 of the status line. For "HTTP/1.1 404 Not Found", atoi starts
// at "404 Not Found" and stops at the space, giving 404. An answer of 12 bytes or fewer, such as
// the empty answer of a failed exchange, gives 0, which no test accepts.
int statusOf(const std::string& answer) {
  return answer.size() > 12 ? std::atoi(answer.c_str() + 9) : 0;
}

class LiveServerTest : public SchedulePools {
 protected:
  void SetUp() override {
    // Two pools of three pairs give the standings something to list before any result is in.
    pools(StaevneFormat::Par, {3, 3});
    // The name is stored with the single byte 0xC5. The standings case below expects it in the
    // JSON as the two-byte UTF-8 sequence 0xC3 0x85.
    app.settings.Edit_StaevneNavn =
        "Vejle \xC5"
        "bent";
    app.settings.liveScoreScreenPicts = {0, 1};
    std::string error;
    // Port 0 lets the system pick a free port. port() then reports the port actually bound, which
    // must be above 0.
    ASSERT_TRUE(app.liveShare.start(0, "127.0.0.1", error)) << error;
    port = app.liveShare.port();
    ASSERT_GT(port, 0);
  }

  // Short timeouts make a hung server fail the test within seconds instead of blocking it.
  httplib::Client client() {
    httplib::Client c("127.0.0.1", port);
    c.set_connection_timeout(2);
    c.set_read_timeout(5);
    return c;
  }

  int port = 0;
};

TEST_F(LiveServerTest, EveryServedPathAnswersWithItsTypeAndTheSecurityHeaders) {
  struct Case {
    const char* path;
    const char* type;
    const char* holds;
  };
  // Each case pairs a path with its exact Content-Type and a fragment its body must hold.
  const Case cases[] = {
      {"/", "text/html; charset=utf-8", "SlideShow[1] = \"LiveScore_2.html\""},
      {"/LiveScore.html", "text/html; charset=utf-8", "Kontrolpanel for LiveScore"},
      {"/LiveScore_1.html", "text/html; charset=utf-8", "M1 Pulje 1"},
      {"/LiveScore_2.html", "text/html; charset=utf-8", "M1 Pulje 2"},
      {"/m", "text/html; charset=utf-8", "<script src=\"m.js\" defer></script>"},
      {"/m.js", "text/javascript; charset=utf-8", "standings.json"},
      {"/m.css", "text/css; charset=utf-8", "font"},
      {"/standings.json", "application/json; charset=utf-8",
       "\"title\":\"Vejle \xC3\x85"
       "bent\""},
  };
  auto c = client();
  for (const Case& test : cases) {
    SCOPED_TRACE(test.path);
    const auto got = c.Get(test.path);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->get_header_value("Content-Type"), test.type);
    EXPECT_NE(got->body.find(test.holds), std::string::npos);
    EXPECT_EQ(got->get_header_value("X-Content-Type-Options"), "nosniff");
    EXPECT_EQ(got->get_header_value("Cache-Control"), "no-cache");
    // A strong tag starts with a quote; a weak one would start with W/.
    EXPECT_EQ(got->get_header_value("ETag").front(), '"');
    EXPECT_FALSE(got->has_header("Set-Cookie"));
    EXPECT_EQ(got->get_header_value_count("Content-Security-Policy"), 1u);
    const std::string policy = got->get_header_value("Content-Security-Policy");
    // Only the control pages, / and /LiveScore.html, may run inline script. Every other page may
    // load scripts only from the server itself.
    const bool control = test.path == std::string("/") || test.path == std::string("/LiveScore.html");
    EXPECT_NE(policy.find(control ? "script-src 'self' 'unsafe-inline';" : "script-src 'self';"),
              std::string::npos)
        << policy;
    EXPECT_NE(policy.find("default-src 'none'"), std::string::npos);
  }
  // HEAD: the same headers, no body.
  const std::string head = rawExchange(port, "HEAD /standings.json HTTP/1.1\r\nHost: x\r\n\r\n");
  // A HEAD answer carries the Content-Length of the body it leaves out, and nothing follows the
  // blank line that ends the headers.
  EXPECT_EQ(statusOf(head), 200);
  EXPECT_NE(head.find("Content-Length: "), std::string::npos);
  EXPECT_EQ(head.substr(head.find("\r\n\r\n") + 4), "");
}

TEST_F(LiveServerTest, AnythingOutsideTheFixedPathsIs404) {
  // These targets cover traversal in plain, percent-encoded and backslash forms, case and slash
  // variants, a NUL, absolute-form and asterisk targets, a page number outside the two screens,
  // and names of other files. None is in the fixed set of paths.
  const char* paths[] = {
      "/../etc/passwd",
      "/..%2fetc%2fpasswd",
      "/%2e%2e/%2e%2e/etc/passwd",
      "/%2E%2E%2F%2E%2E%2Fetc%2Fpasswd",
      "/m/../m",
      "/./m",
      "//m",
      "/m/",
      "/M",
      "/m%00",
      "/etc/passwd",
      "/C:/Windows/win.ini",
      "/..\\..\\etc\\passwd",
      "/%5c..%5c..%5cetc%5cpasswd",
      "\\m",
      "http://127.0.0.1/etc/passwd",
      "/LiveScore_3.html",
      "/LiveScore_0.html",
      "/LiveScoreDir/LiveScore.html",
      "/t.trm",
      "/Turnova.ini",
      "/favicon.ico",
      "*",
  };
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    const std::string answer = rawExchange(port, std::string("GET ") + path + " HTTP/1.1\r\nHost: x\r\n\r\n");
    const int status = statusOf(answer);
    // 400 is accepted too, because the request parser may reject a target before routing sees it.
    // Either way the answer must carry the security header and no password-file text.
    EXPECT_TRUE(status == 404 || status == 400) << answer.substr(0, 200);
    EXPECT_NE(answer.find("X-Content-Type-Options: nosniff"), std::string::npos);
    EXPECT_EQ(answer.find("root:"), std::string::npos);
  }
}

TEST_F(LiveServerTest, EveryMethodButGetAndHeadIs405) {
  auto c = client();
  // POST, PUT and DELETE go through the client library. Each 405 must name the two allowed methods
  // in Allow.
  const auto post = c.Post("/standings.json", "x", "text/plain");
  const auto put = c.Put("/m", "x", "text/plain");
  const auto del = c.Delete("/LiveScore.html");
  for (const auto* got : {&post, &put, &del}) {
    ASSERT_TRUE(*got);
    EXPECT_EQ((*got)->status, 405);
    EXPECT_EQ((*got)->get_header_value("Allow"), "GET, HEAD");
  }
  // These methods are sent raw. Content-Length: 0 tells the server that no body follows, so it can
  // answer at once.
  for (const char* method : {"PATCH", "OPTIONS", "TRACE", "CONNECT"}) {
    SCOPED_TRACE(method);
    const std::string answer =
        rawExchange(port, std::string(method) + " /m HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n");
    EXPECT_EQ(statusOf(answer), 405) << answer.substr(0, 100);
  }
}

TEST_F(LiveServerTest, UnchangedTagGets304AndATypedResultReachesTheStandings) {
  auto c = client();
  // Before any result, first place is Klub1 with empty points and twenties and 0 of 2 matches
  // played.
  const auto before = c.Get("/standings.json");
  ASSERT_TRUE(before);
  const std::string tag = before->get_header_value("ETag");
  EXPECT_NE(
      before->body.find("\"place\":1,\"name\":\"Klub1\",\"players\":\"P1-1a / P1-1b\",\"club\":\"Klub1\","
                        "\"played\":0,\"matches\":2,\"points\":\"\",\"twenties\":\"\",\"winner\":false"),
      std::string::npos)
      << before->body;

  // Four If-None-Match forms must all match: the exact tag, a list holding it, its weak form and
  // the wildcard.
  for (const std::string& asked : {tag, "\"other\", " + tag, "W/" + tag, std::string("*")}) {
    const auto again = c.Get("/standings.json", {{"If-None-Match", asked}});
    ASSERT_TRUE(again);
    EXPECT_EQ(again->status, 304) << asked;
    EXPECT_EQ(again->body, "");
    EXPECT_EQ(again->get_header_value("ETag"), tag);
  }
  // A list naming only another tag does not match, so the full resource comes back.
  EXPECT_EQ(c.Get("/standings.json", {{"If-None-Match", "\"other\""}})->status, 200);

  // The third pair beats the first; the site follows a moment later.
  match(0, 2, 0, 20, 11);
  recomputePool(table(), first(0));
  // Recomputing the pool alone does not change what is served. The old tag keeps matching until
  // the desktop's timers fire and the new standings are published.
  EXPECT_EQ(c.Get("/standings.json", {{"If-None-Match", tag}})->status, 304);
  desktop.fireTimers();
  const auto changed = c.Get("/standings.json", {{"If-None-Match", tag}});
  ASSERT_TRUE(changed);
  EXPECT_EQ(changed->status, 200);
  EXPECT_NE(changed->get_header_value("ETag"), tag);
  // After the 20-11 result Klub3 leads with 1 of 2 matches played, 9 points and one twenty, and is
  // marked as winner.
  EXPECT_NE(
      changed->body.find("{\"place\":1,\"name\":\"Klub3\",\"players\":\"P1-3a / P1-3b\",\"club\":\"Klub3\","
                         "\"played\":1,\"matches\":2,\"points\":\"9\",\"twenties\":\"1\",\"winner\":true}"),
      std::string::npos)
      << changed->body;
  // The big screen's page says the same.
  EXPECT_NE(c.Get("/LiveScore_1.html")
                ->body.find("<tr class=\"row-w\"><td class=\"f-1\">1</td><td "
                            "class=\"f-1\">Klub3</td><td class=\"f-1\">1/2</td><td "
                            "class=\"f-1\">9</td><td class=\"f-1\">1"),
            std::string::npos);
}

TEST_F(LiveServerTest, NamesReachTheJsonOnlyAsEscapedText) {
  // The server is stopped before the edits and started after them. That way the standings it
  // serves are built from the edited table without waiting for a timer.
  app.liveShare.stop();
  table().setCell(first(1), table().col(Lc::Klub), "</script><b \"x\">\\");
  // Player A's name holds the single byte 0xF8, which must reach the JSON as the UTF-8 pair 0xC3
  // 0xB8.
  table().setCell(first(1), table().col(Lc::SpillerA), "S\xF8ren");
  std::string error;
  ASSERT_TRUE(app.liveShare.start(0, "127.0.0.1", error));
  httplib::Client c("127.0.0.1", app.liveShare.port());
  const auto got = c.Get("/standings.json");
  ASSERT_TRUE(got);
  EXPECT_NE(got->body.find("\"club\":\"\\u003c/script\\u003e\\u003cb \\\"x\\\"\\u003e\\\\\""),
            std::string::npos)
      << got->body;
  EXPECT_NE(got->body.find("\"players\":\"S\xC3\xB8ren / P2-1b\""), std::string::npos);
}

TEST_F(LiveServerTest, MalformedRequestsGet400WithTheSameHeaders) {
  // The requests are an unparsable line, unknown methods, a lowercase method and a 9000-character
  // target. 414 is accepted as well as 400 because of the long target.
  for (const std::string& request :
       std::vector<std::string>{"GARBAGE\r\n\r\n",
                                // Methods the library does not know at all.
                                "PROPFIND /m HTTP/1.1\r\n\r\n", "get /m HTTP/1.1\r\n\r\n",
                                "GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n"}) {
    const std::string answer = rawExchange(port, request);
    const int status = statusOf(answer);
    EXPECT_TRUE(status == 400 || status == 414) << answer.substr(0, 80);
    EXPECT_NE(answer.find("X-Content-Type-Options: nosniff"), std::string::npos);
  }
}

TEST_F(LiveServerTest, ClearingTheTournamentStopsTheServer) {
  // The first Get proves the server was up, so the failure after clearing comes from the stop.
  ASSERT_TRUE(client().Get("/m"));
  app.clearTournament();
  EXPECT_FALSE(app.liveShare.running());
  EXPECT_FALSE(client().Get("/m"));
}

TEST_F(LiveServerTest, QrPrintoutHoldsTheCodeAndTheAddressOnAnA4Sheet) {
  // The page is written into the temporary folder and handed to the desktop to open, and the
  // desktop double records the path.
  TempDir out;
  app.config.tempFolder = out.path();
  ASSERT_TRUE(app.printQrCode.Print("http://192.168.1.20:8080/m"));
  EXPECT_EQ(desktop.opened, std::vector<std::filesystem::path>{out.path() / "QR-kode.html"});
  const std::string page = readFile(out.path() / "QR-kode.html");
  EXPECT_NE(page.find("<title> QR-kode til resultater </title>"), std::string::npos);
  EXPECT_NE(page.find("@page { size: A4 portrait;"), std::string::npos);
  EXPECT_NE(page.find("<p class=\"name\">Vejle \xC3\x85"
                      "bent</p>"),
            std::string::npos);
  EXPECT_NE(page.find("<p class=\"url\">http://192.168.1.20:8080/m</p>"), std::string::npos);
  // The printout embeds exactly the SVG that qrSvg draws for the same address at width 600.
  EXPECT_NE(page.find(qrSvg(*encodeQr("http://192.168.1.20:8080/m"), 600)), std::string::npos);
}

TEST(LiveServer, ASilentClientCannotHoldTheOnlyThread) {
  // There is one worker thread and a 300 ms request time. If a silent client could hold that
  // thread, the second request would wait out its full read timeout.
  LiveServer server;
  LiveServerOptions options;
  options.bindAddress = "127.0.0.1";
  options.port = 0;
  options.threads = 1;
  options.requestTime = std::chrono::milliseconds(300);
  auto site = std::make_shared<LiveSite>();
  site->resources.emplace("/m", webResource("phone", "text/html; charset=utf-8"));
  server.publish(site);
  std::string error;
  ASSERT_TRUE(server.start(options, error)) << error;

  // A client that connects and sends half a request line, then nothing.
  const int silent = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(server.port()));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::connect(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ::send(silent, "GET /m HT", 9, MSG_NOSIGNAL);

  // The real request must be served in under 2 seconds. That needs the server to drop the silent
  // connection once its 300 ms run out.
  const auto before = std::chrono::steady_clock::now();
  httplib::Client c("127.0.0.1", server.port());
  c.set_read_timeout(5);
  const auto got = c.Get("/m");
  const auto waited = std::chrono::steady_clock::now() - before;
  ASSERT_TRUE(got);
  EXPECT_EQ(got->body, "phone");
  EXPECT_LT(waited, std::chrono::seconds(2));
  // The silent client was cut off.
  char byte;
  // recv returns 0 when the server has closed the socket, or below 0 on an error such as a reset.
  // Either result means the connection was dropped.
  EXPECT_LE(::recv(silent, &byte, 1, 0), 0);
  ::close(silent);
  server.stop();
  EXPECT_FALSE(server.running());
  // After stop the port no longer accepts connections, so the client's Get fails.
  EXPECT_FALSE(c.Get("/m"));
}

TEST(LiveServer, ATakenPortIsRefusedInDanishAndAnotherStillStarts) {
  LiveServer first;
  LiveServerOptions options;
  options.bindAddress = "127.0.0.1";
  options.port = 0;
  std::string error;
  ASSERT_TRUE(first.start(options, error));
  LiveServer second;
  // The first server took a free port; the second now asks for exactly that one.
  options.port = first.port();
  EXPECT_FALSE(second.start(options, error));
  EXPECT_EQ(error, "Port " + std::to_string(first.port()) +
                       " bruges allerede af et andet program. Vælg en anden port.");
  EXPECT_FALSE(second.running());
  options.bindAddress = "192.0.2.1";  // documentation range: on no machine
  EXPECT_FALSE(second.start(options, error));
  EXPECT_EQ(error, "Adressen 192.0.2.1 hører ikke til denne computer.");
}

TEST(LiveServer, AnswerRawGoesThroughTheSameRouting) {
  // answerRaw feeds request text to the same routing without a socket, so this test never calls
  // start().
  LiveServer server;
  auto site = std::make_shared<LiveSite>();
  site->resources.emplace("/m", webResource("phone", "text/html; charset=utf-8"));
  server.publish(site);
  const std::string answer = server.answerRaw("GET /m HTTP/1.1\r\nHost: x\r\n\r\n");
  EXPECT_EQ(statusOf(answer), 200);
  EXPECT_EQ(answer.substr(answer.size() - 5), "phone");
  EXPECT_EQ(statusOf(server.answerRaw("GET /%2e%2e/m HTTP/1.1\r\n\r\n")), 404);
  // Every answer is the whole resource under its tag.
  const std::string ranged = server.answerRaw("GET /m HTTP/1.1\r\nRange: bytes=1-3\r\n\r\n");
  EXPECT_EQ(statusOf(ranged), 200);
  // The body follows the header block directly and holds all five bytes, not the three that
  // bytes=1-3 would select.
  EXPECT_EQ(ranged.substr(ranged.size() - 7), "\r\nphone");
}

TEST(QrCode, HasTheFinderPatternsInThreeCorners) {
  // QR sizes are 21 modules plus 4 for each version above the first, so size minus 17 is a
  // multiple of 4 (21 − 17 = 4).
  const auto code = encodeQr(phonePageUrl("192.168.1.20", 8080));
  ASSERT_TRUE(code);
  ASSERT_GE(code->size, 21);
  EXPECT_EQ((code->size - 17) % 4, 0);
  // Each finder: a dark 7x7 ring, a light ring, a dark 3x3 core.
  for (const auto& [x0, y0] : {std::pair{0, 0}, {code->size - 7, 0}, {0, code->size - 7}}) {
    for (int y = 0; y < 7; ++y) {
      for (int x = 0; x < 7; ++x) {
        // ring is the Chebyshev distance from the finder's centre at (3,3). Rings 0 and 1 form the
        // dark core, ring 2 the light ring and ring 3 the dark outer ring, so only ring 2 is
        // light.
        const int ring = std::max(std::abs(x - 3), std::abs(y - 3));
        EXPECT_EQ(code->dark(x0 + x, y0 + y), ring != 2) << x0 << "," << y0 << " " << x << "," << y;
      }
    }
  }
  // The bottom-right corner has no finder. A finder there would make the corner, its outer ring's
  // top-left module and a module on that ring's top edge all dark.
  EXPECT_FALSE(code->dark(code->size - 1, code->size - 1) && code->dark(code->size - 7, code->size - 7) &&
               code->dark(code->size - 2, code->size - 7));
  const std::string svg = qrSvg(*code, 600);
  EXPECT_NE(svg.find("width=\"600\""), std::string::npos);
  // The view box is 8 modules wider than the code, which leaves a margin of 4 modules on each
  // side.
  EXPECT_NE(svg.find("viewBox=\"0 0 " + std::to_string(code->size + 8)), std::string::npos);
}

TEST(LocalAddresses, LeaveLoopbackOut) {
  // rfind with start position 0 only matches at the beginning, so this checks that no address
  // begins with 127.
  for (const std::string& address : localNetworkAddresses())
    EXPECT_NE(address.rfind("127.", 0), 0u) << address;
  // The phone page is /m on the given host and port.
  EXPECT_EQ(phonePageUrl("10.0.0.5", 8080), "http://10.0.0.5:8080/m");
}

}  // namespace

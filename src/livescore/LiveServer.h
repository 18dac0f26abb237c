#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace turnova {

struct LiveSite;

struct LiveServerOptions {
  // "0.0.0.0": every network of this computer; "127.0.0.1": this computer only.
  std::string bindAddress = "0.0.0.0";
  int port = 8080;  // 0: any free port
  // Requests served at once; the next ones wait their turn.
  int threads = 8;
  // Connections waiting beyond this many are closed unanswered.
  int mostWaiting = 128;
  // A client has this long to send its request, and then this long to take
  // the answer: a slow or silent one holds a thread no longer.
  std::chrono::milliseconds requestTime{3000};
  std::chrono::milliseconds answerTime{5000};
};

// The read-only web server of the live score. It answers on threads of its
// own from the site last published; the user-interface thread only ever
// swaps in a finished site, so typing never waits for a phone. One request
// per connection: a thread is never held by a client that has nothing more
// to ask.
class LiveServer {
 public:
  LiveServer();
  ~LiveServer();  // stops
  LiveServer(const LiveServer&) = delete;
  LiveServer& operator=(const LiveServer&) = delete;

  // Listens on the options' address and port. False with a Danish message
  // in `error` when it cannot (port taken, no such address).
  bool start(const LiveServerOptions& options, std::string& error);
  // Closes the port and waits for the requests being answered.
  void stop();
  bool running() const;
  // The port listened on (the chosen one when started with 0); 0 when stopped.
  int port() const;

  // What the server answers from now on.
  void publish(std::shared_ptr<const LiveSite> site);
  std::shared_ptr<const LiveSite> site() const;

  // Answers `request` (the raw bytes of one request, as a connection would
  // bring them) through the library's own request parsing and our routing,
  // without any network: the raw answer bytes. For the request fuzzer.
  std::string answerRaw(std::string_view request);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace turnova

/*
 * Serves the published LiveSite over HTTP, letting cpp-httplib parse requests and write answers
 * while connection handling stays here. GuardedServer overrides process_and_close_socket so each
 * accepted socket gets at most one request through a ConnectionStream with its own deadlines, and
 * is then shut down and closed. A pre-routing handler fetches the current site from
 * LiveServer::Impl under its mutex and passes the request to routeRequest, so publish can swap
 * sites while threads answer. CountingPool counts connections queued for a worker so that overload
 * closes them unanswered. start binds, widens the backlog and listens on its own thread; answerRaw
 * runs the same parsing and routing over a MemoryStream.
 */
#include "livescore/LiveServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include <httplib.h>

#include "livescore/LiveRouter.h"
#include "livescore/LiveSite.h"

namespace turnova {

namespace {

using Clock = std::chrono::steady_clock;

// For any family other than IPv4 or IPv6 the buffer stays zeroed and the result is an empty
// string.
std::string addressText(const sockaddr_storage& address) {
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr, text, sizeof text);
  } else if (address.ss_family == AF_INET6) {
    inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(address).sin6_addr, text, sizeof text);
  }
  return text;
}

int portOf(const sockaddr_storage& address) {
  // Converted from network byte order; other families give 0.
  if (address.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
  if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
  return 0;
}

// One accepted connection as the library reads and writes it, with a
// deadline for the request and one for the answer.
class ConnectionStream final : public httplib::Stream {
 public:
  ConnectionStream(int socket, const LiveServerOptions& options)
      : socket_(socket), answerTime_(options.answerTime), deadline_(Clock::now() + options.requestTime) {}

  // Bytes already buffered count as readable without polling; otherwise the socket is polled until
  // the current deadline.
  bool is_readable() const override { return used_ < filled_ || wait(POLLIN); }
  // The comma operator switches to the answer deadline before polling for writability.
  bool is_writable() const override { return startAnswer(), wait(POLLOUT); }

  // Refills the 4096-byte buffer only once every buffered byte has been handed out. Example: a
  // 600-byte request read with size 512 yields 512, then 88, from one recv. A recv result of 0
  // (peer closed) or -1 is returned as it is.
  ssize_t read(char* ptr, size_t size) override {
    if (used_ == filled_) {
      if (!wait(POLLIN)) return -1;
      const ssize_t n = ::recv(socket_, buffer_, sizeof buffer_, 0);
      if (n <= 0) return n;
      used_ = 0;
      filled_ = static_cast<std::size_t>(n);
    }
    const std::size_t n = std::min(size, filled_ - used_);
    std::memcpy(ptr, buffer_ + used_, n);
    used_ += n;
    return static_cast<ssize_t>(n);
  }

  ssize_t write(const char* ptr, size_t size) override {
    startAnswer();
    if (!wait(POLLOUT)) return -1;
    // MSG_NOSIGNAL keeps a peer that has gone from raising SIGPIPE; a short or failed send is
    // reported as send returns it.
    return ::send(socket_, ptr, size, MSG_NOSIGNAL);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      ip = addressText(address);
      port = portOf(address);
    }
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
      ip = addressText(address);
      port = portOf(address);
    }
  }
  socket_t socket() const override { return socket_; }

 private:
  // The first byte of the answer starts its own clock.
  void startAnswer() const {
    if (answering_) return;
    answering_ = true;
    // The request deadline is replaced, not extended, so from the first write the client has
    // answerTime in total to take the whole answer.
    deadline_ = Clock::now() + answerTime_;
  }

  bool wait(short events) const {
    // Time left in whole milliseconds; a deadline already passed fails at once without polling,
    // and an interrupted poll is retried with the same timeout.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
    if (left <= 0) return false;
    pollfd fd{socket_, events, 0};
    int ready;
    do {
      ready = ::poll(&fd, 1, static_cast<int>(left));
    } while (ready < 0 && errno == EINTR);
    // A hang-up or error also counts as ready, so the following recv or send meets the failure
    // itself and returns it.
    return ready > 0 && (fd.revents & (events | POLLHUP | POLLERR)) != 0;
  }

  int socket_;
  std::chrono::milliseconds answerTime_;
  // Mutable because the const is_readable and is_writable overrides must still be able to start
  // the answer clock.
  mutable Clock::time_point deadline_;
  mutable bool answering_ = false;
  // Bytes in [used_, filled_) have been received but not yet read; used_ never exceeds filled_,
  // and filled_ never exceeds the buffer size.
  char buffer_[4096];
  std::size_t used_ = 0;
  std::size_t filled_ = 0;
};

// A request given as bytes; the answer is collected.
class MemoryStream final : public httplib::Stream {
 public:
  // Only a view is kept, so the request bytes must outlive the stream.
  explicit MemoryStream(std::string_view request) : request_(request) {}

  bool is_readable() const override { return !request_.empty(); }
  bool is_writable() const override { return true; }
  // Hands out the request bytes in order; once they are all consumed, read returns 0.
  ssize_t read(char* ptr, size_t size) override {
    const std::size_t n = std::min(size, request_.size());
    std::memcpy(ptr, request_.data(), n);
    request_.remove_prefix(n);
    return static_cast<ssize_t>(n);
  }
  ssize_t write(const char* ptr, size_t size) override {
    answer.append(ptr, size);
    return static_cast<ssize_t>(size);
  }
  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    // No network peer exists for these bytes, so fixed loopback values are reported.
    ip = "127.0.0.1";
    port = 40000;
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    ip = "127.0.0.1";
    port = 8080;
  }
  socket_t socket() const override { return INVALID_SOCKET; }

  std::string answer;

 private:
  std::string_view request_;
};

// The library's thread pool, counting the connections that wait for a thread.
class CountingPool final : public httplib::TaskQueue {
 public:
  CountingPool(std::size_t threads, std::atomic<int>& waiting) : pool_(threads), waiting_(waiting) {}
  void enqueue(std::function<void()> fn) override {
    // Raised before queueing and lowered when a worker picks the task up, so waiting_ counts only
    // connections not yet being answered.
    ++waiting_;
    pool_.enqueue([this, fn = std::move(fn)] {
      --waiting_;
      fn();
    });
  }
  void shutdown() override { pool_.shutdown(); }

 private:
  httplib::ThreadPool pool_;
  // Refers to the owning GuardedServer's counter, which lives as long as the server that creates
  // this pool.
  std::atomic<int>& waiting_;
};

}  // namespace

// The library's server with our routing, our limits and our connection
// handling; the library parses every request and writes every answer.
class GuardedServer final : public httplib::Server {
 public:
  using SiteSource = std::function<std::shared_ptr<const LiveSite>()>;

  GuardedServer(const LiveServerOptions& options, SiteSource site)
      : options_(options), site_(std::move(site)) {
    // A zero or negative thread count still gives one worker.
    const int threads = std::max(options.threads, 1);
    // The library calls this factory for its queue; the pool shares the server's waiting_ counter.
    new_task_queue = [this, threads] {
      return new CountingPool(static_cast<std::size_t>(threads), waiting_);
    };
    httplib::Headers headers;
    for (const auto& [name, value] : securityHeaders()) headers.emplace(name, value);
    set_default_headers(std::move(headers));
    // Nothing is ever uploaded; a body is never read.
    set_payload_max_length(1024);
    // One request per connection, matching process_and_close_socket, which closes the socket after
    // answerOne.
    set_keep_alive_max_count(1);
    // Exclusive: a second program cannot share the port, and the listening
    // socket does not stay open in a browser this program starts.
    set_socket_options([](socket_t socket) {
      int yes = 1;
      ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
      ::fcntl(socket, F_SETFD, FD_CLOEXEC);
    });
    // The handler always returns Handled, so every request is answered by routeRequest. The site
    // is fetched for each request, so a publish takes effect from the next one.
    set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
      const auto site = site_();
      WebReply reply =
          routeRequest(site.get(), request.method, request.path, request.get_header_value("If-None-Match"));
      answer(response, std::move(reply));
      return HandlerResponse::Handled;
    });
    // The library's own refusals (a malformed or oversized request) carry a text too.
    set_error_handler([](const httplib::Request&, httplib::Response& response) {
      // Bodies the routing already set are kept, and a 304 stays empty.
      if (response.body.empty() && response.status != 304) {
        response.set_content("Forkert forespørgsel.\n", "text/plain; charset=utf-8");
      }
    });
  }

  // The library listens with a queue of 5 connections; a club house of
  // phones asking at once would have the rest wait a second for a retry.
  void widenBacklog() { ::listen(svr_sock_, 128); }

  // One request from `stream`, as a connection brings it.
  bool answerOne(httplib::Stream& stream) {
    bool closed = false;
    return process_request(stream, true, closed, [](httplib::Request& request) {
      // Answers are whole and never compressed: one body, one strong tag.
      // (A range would otherwise go out as a part under status 200.)
      request.headers.erase("Accept-Encoding");
      request.ranges.clear();
    });
  }

 private:
  // Each reply header first erases any same-named default header, so the reply's policy overrides
  // the default one. A reply without a content type, such as a 304, gets no body set.
  static void answer(httplib::Response& response, WebReply reply) {
    response.status = reply.status;
    for (auto& [name, value] : reply.headers) {
      response.headers.erase(name);
      response.headers.emplace(std::move(name), std::move(value));
    }
    if (!reply.contentType.empty()) response.set_content(std::move(reply.body), reply.contentType);
  }

  bool process_and_close_socket(socket_t socket) override {
    bool answered = false;
    // The current task has already left the count, so waiting_ is the number of other connections
    // still queued. With mostWaiting 128, a 129th queued connection is closed without reading its
    // request.
    if (waiting_.load() <= options_.mostWaiting) {
      ConnectionStream stream(socket, options_);
      answered = answerOne(stream);
    }
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return answered;
  }

  LiveServerOptions options_;
  SiteSource site_;
  std::atomic<int> waiting_{0};
};

struct LiveServer::Impl {
  mutable std::mutex mutex;  // guards `site`
  std::shared_ptr<const LiveSite> site;
  std::unique_ptr<GuardedServer> server;
  std::thread thread;
  int port = 0;

  std::unique_ptr<GuardedServer> makeServer(const LiveServerOptions& options) {
    // The lambda captures this Impl; the destructor's stop resets the server before the Impl is
    // destroyed.
    return std::make_unique<GuardedServer>(options, [this] {
      const std::lock_guard lock(mutex);
      return site;
    });
  }
};

namespace {

// Why the port could not be opened, in words for the organiser.
std::string bindFailure(const std::string& address, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  // AF_UNSPEC accepts an IPv4 or IPv6 address; AI_NUMERICSERV because the service is the port in
  // digits.
  hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
  addrinfo* found = nullptr;
  const std::string service = std::to_string(port);
  if (getaddrinfo(address.c_str(), service.c_str(), &hints, &found) != 0 || found == nullptr) {
    return "Adressen \"" + address + "\" findes ikke.";
  }
  // Repeats the bind on a throwaway socket only to learn why it fails, using the first address
  // found; errno is saved before close can change it.
  const int probe = ::socket(found->ai_family, found->ai_socktype, found->ai_protocol);
  int yes = 1;
  ::setsockopt(probe, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  const int result = probe < 0 ? -1 : ::bind(probe, found->ai_addr, found->ai_addrlen);
  const int error = errno;
  if (probe >= 0) ::close(probe);
  freeaddrinfo(found);
  if (result != 0 && error == EADDRINUSE) {
    return "Port " + service + " bruges allerede af et andet program. Vælg en anden port.";
  }
  if (result != 0 && error == EACCES) {
    return "Port " + service + " må kun bruges af systemet. Vælg en port over 1023.";
  }
  if (result != 0 && error == EADDRNOTAVAIL) {
    return "Adressen " + address + " hører ikke til denne computer.";
  }
  // Any other cause, including a probe that binds fine this time, gets the general message.
  return "Serveren kunne ikke starte på " + address + ":" + service + ".";
}

}  // namespace

LiveServer::LiveServer() : impl_(std::make_unique<Impl>()) {}

LiveServer::~LiveServer() {
  stop();
}

bool LiveServer::start(const LiveServerOptions& options, std::string& error) {
  stop();
  // Port 0 passes this check and means any free port.
  if (options.port < 0 || options.port > 65535) {
    error = "Porten skal være et tal fra 1 til 65535.";
    return false;
  }
  auto server = impl_->makeServer(options);
  int port = options.port;
  if (port == 0) {
    // The chosen port is returned; zero or less is treated as a failure.
    port = server->bind_to_any_port(options.bindAddress);
    if (port <= 0) port = -1;
  } else if (!server->bind_to_port(options.bindAddress, port)) {
    port = -1;
  }
  if (port < 0) {
    // The requested port is passed, so a failure with 0 names port 0 in the message.
    error = bindFailure(options.bindAddress, options.port);
    return false;
  }
  GuardedServer* const raw = server.get();
  // Called after bind and before listen_after_bind, so the new queue length of 128 holds once
  // accepting begins.
  raw->widenBacklog();
  impl_->thread = std::thread([raw] { raw->listen_after_bind(); });
  // stop() only reaches a server that has begun to listen.
  const auto until = Clock::now() + std::chrono::seconds(5);
  // Polls every millisecond for at most 5 seconds; start returns true even if the server has not
  // reported running by then.
  while (!raw->is_running() && Clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  impl_->server = std::move(server);
  impl_->port = port;
  return true;
}

void LiveServer::stop() {
  if (!impl_->server) return;
  // The library's stop makes listen_after_bind return, so the join below can finish.
  impl_->server->stop();
  if (impl_->thread.joinable()) impl_->thread.join();
  impl_->server.reset();
  impl_->port = 0;
}

bool LiveServer::running() const {
  return impl_->server != nullptr;
}

int LiveServer::port() const {
  return impl_->port;
}

void LiveServer::publish(std::shared_ptr<const LiveSite> site) {
  const std::lock_guard lock(impl_->mutex);
  // Request threads that already fetched the previous site keep it alive through their shared_ptr
  // until their answer is written.
  impl_->site = std::move(site);
}

std::shared_ptr<const LiveSite> LiveServer::site() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->site;
}

std::string LiveServer::answerRaw(std::string_view request) {
  // Default options, made once; a fresh server answers from the site last published, and no socket
  // or thread is opened.
  static const LiveServerOptions options;
  const auto server = impl_->makeServer(options);
  MemoryStream stream(request);
  server->answerOne(stream);
  return std::move(stream.answer);
}

}  // namespace turnova

// Any bytes as what a phone sends the live score's server: parsed by the
// HTTP library exactly as a connection's bytes are, then routed. The answer
// is always a whole HTTP answer with our headers, and never anything but
// the site's own resources.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "livescore/LiveServer.h"
#include "livescore/LiveSite.h"

namespace {

turnova::LiveServer& server() {
  static turnova::LiveServer instance;
  static const bool published = [] {
    auto site = std::make_shared<turnova::LiveSite>();
    site->resources.emplace("/m", turnova::webResource("phone page", "text/html; charset=utf-8"));
    site->resources.emplace("/standings.json", turnova::webResource("{\"pools\":[]}", "application/json"));
    instance.publish(site);
    return true;
  }();
  (void)published;
  return instance;
}

bool holds(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string answer = server().answerRaw(std::string(reinterpret_cast<const char*>(data), size));
  // Nothing read (an empty or unended first line) gets no answer at all.
  if (answer.empty()) return 0;
  if (answer.rfind("HTTP/1.1 ", 0) != 0) std::abort();
  if (!holds(answer, "\r\nX-Content-Type-Options: nosniff\r\n")) std::abort();
  if (!holds(answer, "\r\nContent-Security-Policy: default-src 'none'")) std::abort();
  if (holds(answer, "Set-Cookie")) std::abort();
  // 200 only with a resource of the site (or nothing, for HEAD).
  if (answer.rfind("HTTP/1.1 200", 0) == 0) {
    const std::size_t end = answer.find("\r\n\r\n");
    const std::string body = end == std::string::npos ? std::string() : answer.substr(end + 4);
    if (!body.empty() && body != "phone page" && body != "{\"pools\":[]}") std::abort();
  }
  return 0;
}

/*
 * Turns one request into a WebReply without touching the network. routeRequest looks the exact
 * path up in the published LiveSite's resource map and starts every reply from securityHeaders. It
 * loosens the script policy for resources marked inlineScript and answers 304 when If-None-Match
 * lists the resource's ETag. Refusals (405, 404) carry a short Danish plain-text body.
 */
#include "livescore/LiveRouter.h"

#include "livescore/LiveSite.h"

namespace turnova {

namespace {

constexpr const char* kPolicy =
    "default-src 'none'; script-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data:; "
    "connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
// The control page's slide show lives in its own inline script and button
// handlers; it holds no names, only the screen file names and the pause.
constexpr const char* kControlPolicy =
    "default-src 'none'; script-src 'self' 'unsafe-inline'; style-src 'self' 'unsafe-inline'; "
    "img-src 'self' data:; connect-src 'self'; base-uri 'none'; form-action 'none'; frame-ancestors 'none'";
constexpr const char* kText = "text/plain; charset=utf-8";

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// If-None-Match compares weakly: a "W/" before a tag does not matter.
bool tagListed(std::string_view list, std::string_view tag) {
  // Splits the header on commas, trims each item and drops a leading "W/" before comparing, so the
  // list `"a1", W/"b2"` matches the tag `"b2"`, and "*" matches any tag.
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    std::string_view item = trimmed(list.substr(0, comma));
    if (item.substr(0, 2) == "W/") item.remove_prefix(2);
    if (item == "*" || item == tag) return true;
    // The last item has no comma after it, so the loop stops here instead of removing past the
    // end.
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

const std::vector<std::pair<std::string, std::string>>& securityHeaders() {
  // Built once on first call and only read afterwards, so every server thread shares the same
  // vector.
  static const std::vector<std::pair<std::string, std::string>> headers{
      {"X-Content-Type-Options", "nosniff"},
      {"Content-Security-Policy", kPolicy},
      {"Referrer-Policy", "no-referrer"},
      {"X-Frame-Options", "DENY"},
  };
  return headers;
}

WebReply routeRequest(const LiveSite* site, std::string_view method, std::string_view path,
                      std::string_view ifNoneMatch) {
  WebReply reply;
  reply.headers = securityHeaders();
  if (method != "GET" && method != "HEAD") {
    reply.status = 405;
    reply.body = "Kun GET og HEAD er tilladt.\n";
    reply.contentType = kText;
    reply.headers.emplace_back("Allow", "GET, HEAD");
    return reply;
  }
  // With no site published, the default iterator is never compared, because the next check tests
  // site first; every path then answers 404.
  const auto found =
      site == nullptr ? decltype(site->resources)::const_iterator() : site->resources.find(path);
  if (site == nullptr || found == site->resources.end()) {
    reply.status = 404;
    reply.body = "Siden findes ikke.\n";
    reply.contentType = kText;
    return reply;
  }
  const WebResource& resource = found->second;
  // The policy value is replaced in place rather than added, so the reply still carries exactly
  // one Content-Security-Policy.
  if (resource.inlineScript) {
    for (auto& [name, value] : reply.headers) {
      if (name == "Content-Security-Policy") value = kControlPolicy;
    }
  }
  reply.headers.emplace_back("ETag", resource.etag);
  // Every use asks again; the tag makes asking cheap.
  reply.headers.emplace_back("Cache-Control", "no-cache");
  // A 304 keeps the ETag and Cache-Control headers but gets no body and no content type.
  if (!ifNoneMatch.empty() && tagListed(ifNoneMatch, resource.etag)) {
    reply.status = 304;
    return reply;
  }
  reply.body = resource.body;
  reply.contentType = resource.contentType;
  return reply;
}

}  // namespace turnova

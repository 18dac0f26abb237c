#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace turnova {

struct LiveSite;

// What the server answers one request with.
struct WebReply {
  int status = 200;
  std::string body;
  std::string contentType;
  std::vector<std::pair<std::string, std::string>> headers;
};

// Headers every answer carries, errors too: no sniffing of types, scripts
// only from the server itself, no referrer, no framing.
const std::vector<std::pair<std::string, std::string>>& securityHeaders();

// The answer to `method` on `path` (already decoded, without the query):
// the resource of that exact path, or 404; 304 when `ifNoneMatch` names its
// tag; 405 for every method but GET and HEAD. Nothing of the request ever
// becomes a file name, and no request changes anything.
WebReply routeRequest(const LiveSite* site, std::string_view method, std::string_view path,
                      std::string_view ifNoneMatch);

}  // namespace turnova

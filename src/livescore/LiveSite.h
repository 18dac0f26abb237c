#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace turnova {

class C_Deltager;
class C_LiveScore;
struct Settings;

// One page, script or document the server hands out, with its strong ETag.
struct WebResource {
  std::string body;
  std::string contentType;  // with its charset
  std::string etag;         // in quotes, the same for the same bytes
  // The live-score control page runs its own inline script and handlers.
  bool inlineScript = false;
};

// Everything the server shares at one moment: the path of each resource and
// nothing else. Built on the user-interface thread and handed over whole, so
// the server threads only ever read a finished one.
struct LiveSite {
  std::map<std::string, WebResource, std::less<>> resources;
};

WebResource webResource(std::string body, std::string contentType);

// The screen pages and control page of the live score, the phone page with
// its script and style, and "/standings.json", as they are now. The screen
// table follows the pools first, as every rewrite of the screens does.
std::shared_ptr<const LiveSite> buildLiveSite(C_LiveScore& liveScore, const C_Deltager& deltager,
                                              const Settings& settings);

}  // namespace turnova

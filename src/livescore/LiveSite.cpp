/*
 * Builds the immutable snapshot the server answers from. Each page, script and document is
 * rendered now into a WebResource whose ETag is a hash of its bytes, and all of them go into one
 * map keyed by path. Screen pages exist only when the live score has pools, and the control page
 * is built from their file names.
 */
#include "livescore/LiveSite.h"

#include <cstdint>
#include <vector>

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "livescore/C_LiveScore.h"
#include "livescore/ControlPage.h"
#include "livescore/PhonePage.h"
#include "livescore/StandingsJson.h"

namespace turnova {

namespace {

constexpr const char* kHtml = "text/html; charset=utf-8";

// FNV-1a over the bytes, with the length: two versions of a page that
// differ get different tags.
std::string strongTag(const std::string& body) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : body) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string tag = "\"";
  // Sixteen hex digits, highest nibble first, then a dash and the byte length; a 1234-byte body
  // gives a quoted tag ending in "-1234".
  for (int shift = 60; shift >= 0; shift -= 4) tag += kHex[(hash >> shift) & 0xF];
  return tag + "-" + std::to_string(body.size()) + "\"";
}

}  // namespace

WebResource webResource(std::string body, std::string contentType) {
  WebResource resource{std::move(body), std::move(contentType), {}, false};
  resource.etag = strongTag(resource.body);
  return resource;
}

std::shared_ptr<const LiveSite> buildLiveSite(C_LiveScore& liveScore, const C_Deltager& deltager,
                                              const Settings& settings) {
  auto site = std::make_shared<LiveSite>();
  auto& out = site->resources;
  const ScreenLook look = screenLook(settings);
  std::vector<std::string> files;
  if (liveScore.poolCount() > 0) {
    // Runs before screenCount and the pool ranges are read, so the screens follow the current
    // pools.
    liveScore.followPools();
    const C_Print_LiveScore print(deltager);
    for (int k = 0; k < liveScore.screenCount(); ++k) {
      files.push_back(C_LiveScore::screenFileName(k));
      out.emplace("/" + files.back(), webResource(print.screenPage(liveScore.firstPoolOfScreen(k),
                                                                   liveScore.lastPoolOfScreen(k), look),
                                                  kHtml));
    }
  }
  // With no pools, files is empty and the control page lists no screens.
  WebResource control = webResource(controlPage(files, pauseDelayOf(settings)), kHtml);
  control.inlineScript = true;
  // Copied to "/" and then moved to its file name, so both paths serve the same bytes and ETag;
  // emplace keeps whichever entry came first for a path.
  out.emplace("/", control);
  out.emplace(std::string("/") + C_LiveScore::kControlFileName, std::move(control));
  out.emplace("/m", webResource(std::string(phonePage()), kHtml));
  out.emplace("/m.js", webResource(std::string(phoneScript()), "text/javascript; charset=utf-8"));
  out.emplace("/m.css", webResource(std::string(phoneStyle()), "text/css; charset=utf-8"));
  out.emplace("/standings.json", webResource(standingsJson(deltager, settings.Edit_StaevneNavn, look),
                                             "application/json; charset=utf-8"));
  return site;
}

}  // namespace turnova

#pragma once

#include <string_view>

namespace turnova {

// The phone page "/m": every pool's standings in large type with a search
// box for a player's or a club's name. It fetches "standings.json" every two
// seconds, asking only for a changed one. Page, script and style are fixed
// texts (UTF-8): the names reach the page only as data, put in with
// textContent, and the script comes from our own path, so a policy that
// allows only the server's own scripts holds.
std::string_view phonePage();
std::string_view phoneScript();
std::string_view phoneStyle();

}  // namespace turnova

#pragma once

#include <string>
#include <vector>

namespace turnova {

// "LiveScore.html": the page the organiser keeps open beside the big screen.
// It opens the pool window, shows the screen pages in turn and reloads the
// shown one twice a second. Page bytes (UTF-8, CR LF).
std::string controlPage(const std::vector<std::string>& screenFiles, int pauseDelay);

}  // namespace turnova

#pragma once

#include <iosfwd>

#include "cli/Arguments.h"

namespace turnova::cli {

extern const char* const kLiveScoreUsage;

// livescore FILE.trm --out DIR: the live score's screen pages and control
// page, written as "Start LiveScore" writes them but opened nowhere.
int runLiveScore(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace turnova::cli

#pragma once

#include <iosfwd>

#include "cli/Arguments.h"

namespace turnova::cli {

extern const char* const kServeUsage;

// serve FILE.trm [--port N] [--bind ADDR]: the live score's pages, the phone
// page and the standings of a tournament file on the network, read again
// whenever the file changes, until SIGINT or SIGTERM.
int runServe(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace turnova::cli

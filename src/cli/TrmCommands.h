#pragma once

#include <iosfwd>

#include "cli/Arguments.h"

namespace turnova::cli {

extern const char* const kShowUsage;
extern const char* const kResaveUsage;

// show FILE.trm: loads the tournament as the window does and prints the
// participant table as `build` prints it.
int runShow(const Arguments& args, std::ostream& out, std::ostream& err);

// resave IN.trm OUT.trm: loads and saves again.
int runResave(const Arguments& args, std::ostream& err);

}  // namespace turnova::cli

#pragma once

#include <iosfwd>

#include "cli/Arguments.h"

namespace turnova::cli {

extern const char* const kProgressUsage;

// progress FILE.trm: the progress window's table as tab-separated UTF-8
// lines, then the totals.
int runProgress(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace turnova::cli

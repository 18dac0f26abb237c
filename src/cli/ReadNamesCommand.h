#pragma once

#include <iosfwd>

#include "cli/Arguments.h"

namespace turnova::cli {

extern const char* const kReadNamesUsage;

// read-names FILE --type N [--sizes "M1=4;M2=4"]: reads the names file as the
// window does and prints the registration list as tab-separated UTF-8 lines.
int runReadNames(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace turnova::cli

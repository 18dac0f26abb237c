#pragma once

#include <iosfwd>

#include "cli/Arguments.h"

namespace turnova::cli {

extern const char* const kReadNamesUsage;

// read-names FILE --type N [--sizes "M1=4;M2=4"]: reads the names file as the
// window does, pools built from --sizes (or the first suggestion) included,
// and prints the registration list as it then stands as tab-separated UTF-8
// lines. Exits 0 when the file was read, also when the pools were not built.
int runReadNames(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace turnova::cli

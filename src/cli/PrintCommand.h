#pragma once

#include <iosfwd>

#include "cli/Arguments.h"

namespace turnova::cli {

extern const char* const kPrintUsage;

// print FILE.trm: writes the schedule pages or the winner list as the Print
// tab does, without opening a browser, and prints the paths it wrote.
int runPrint(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace turnova::cli

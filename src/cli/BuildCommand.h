#pragma once

#include <iosfwd>

namespace turnova::cli {

extern const char* const kBuildUsage;

// build NAMES --type N (--sizes "M1=4;M2=6" | --preset K) [--count-down]
// [--random] [--seed S] [--answer yes|no]: reads the names file and builds
// the pools as the window does, then prints the participant table as
// tab-separated UTF-8 lines. The words from `first` on are the arguments.
int runBuild(int argc, char** argv, int first, std::ostream& out, std::ostream& err);

}  // namespace turnova::cli

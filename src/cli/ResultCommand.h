#pragma once

#include <iosfwd>

#include "cli/Arguments.h"

namespace turnova::cli {

extern const char* const kResultUsage;
extern const char* const kCheckUsage;

// result FILE.trm --pool P --entry E --against O --points V [--answer yes|no]:
// types V into the schedule grid of pool P (1-based, table order), row E,
// opponent column O, as the organiser would, commits it, leaves the pool so
// it is stored and recomputed, and saves the file. Messages go to `err`.
int runResult(const Arguments& args, std::ostream& err);

// check FILE.trm: the result check ("Check Kamp resultater"); every finding
// is printed to `out`. Exit status 1 when something was found.
int runCheck(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace turnova::cli

#pragma once

#include <iosfwd>

#include "cli/Arguments.h"

namespace turnova::cli {

extern const char* const kNumbersUsage;
extern const char* const kEnterUsage;
extern const char* const kMatchesUsage;

// numbers FILE.trm [--changed | --clear] [--answer yes|no]: "  Dan Kampe i
// alle puljer" (or "Dan kampe i ændrede pulje(r)", or "Slet alle Kamp
// Numre") as the Avanceret tab does, then saves. Takes the switches itself,
// so it gets the raw command line from `first` on.
int runNumbers(int argc, char** argv, int first, std::ostream& err);

// enter FILE.trm --match N --a A [--b B] [--answer yes|no]: registers a
// result on the "Kamp nummer" page: makes N the active number and types A
// (then B) into the point fields, then saves.
int runEnter(const Arguments& args, std::ostream& err);

// matches FILE.trm: one tab-separated line per used match slot in number
// order: number, pool, round, entry A, entry B (all from 1), registration
// text, A's points against B, B's points against A.
int runMatches(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace turnova::cli

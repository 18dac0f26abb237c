#pragma once

#include <string>
#include <vector>

#include "core/Application.h"

namespace turnova::test {

// The names file and type of each tournament type's example.
const char* exampleOf(StaevneFormat type);

// Reads the type's example and builds its pools.
void buildExample(Application& app, StaevneFormat type);

// Gives every pool its match numbers as "Dan kampe i alle puljer" does:
// round 1 of every pool first, and so on, pools by id.
void numberAllMatches(Application& app);

// A tournament with everything the file carries: a comma and Danish letters in
// the texts, transferred points, results, widths, match numbers with
// registration times, and every print and live-score setting off its default.
void buildRichTournament(Application& app, StaevneFormat type);

// The lines of a file without their CR LF.
std::vector<std::string> trmLines(const std::string& bytes);
// The file without its "<FileTimeStamp/=" line.
std::string withoutTimeStamp(const std::string& bytes);

}  // namespace turnova::test

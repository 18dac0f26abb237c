#pragma once

#include <iosfwd>
#include <string>

namespace turnova {
class TextGrid;
}

namespace turnova::cli {

// Prints rows 0 to `lastRow` of the grid, every column, as tab-separated
// UTF-8 lines.
void printGrid(const TextGrid& grid, int lastRow, std::ostream& out);

// The text of Memo_PuljeDef from the lines of --sizes, separated by ";" and
// each kept exactly as typed.
std::string sizesToMemo(const std::string& sizes);

}  // namespace turnova::cli

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/StaevneFormat.h"

namespace turnova {

class Desktop;

// The pool-size presets of RadioGroup_PuljePreload.
constexpr int kPresetCount = 4;
std::string presetItemText(int index);  // "4 (3 Kampe)", ...
std::string presetText(int index);      // the lines, each ending in CR LF

// One line of Memo_PuljeDef, "class key = size", read the way pool building
// reads it: blanks removed, key upper-cased, two characters of size.
struct PoolSizeLine {
  enum class Problem { None, MissingEquals, TooSmall, TooLarge };

  std::string line;          // trimmed, every blank removed
  std::string key;           // text before the first "=", upper case; empty when none
  std::string keyAsWritten;  // text before the first "=" of the raw line, untouched
  int size = 0;              // after the large-size cap; may be below 1
  Problem problem = Problem::None;
};

PoolSizeLine readPoolSizeLine(std::string_view rawLine, StaevneFormat type);

// The lines of Memo_PuljeDef as the memo holds them.
std::vector<std::string> memoLines(std::string_view memo);

std::vector<PoolSizeLine> readPoolSizeLines(std::string_view memo, StaevneFormat type);

// Shows the line's problem, if any, in a plain message box.
void reportPoolSizeProblem(Desktop& desktop, const PoolSizeLine& line);

}  // namespace turnova

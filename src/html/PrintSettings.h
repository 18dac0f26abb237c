#pragma once

#include <string>
#include <string_view>

namespace turnova::html {

// The schedule's font size in percent, from the text of `Edit_PrintSize`:
// into 40..120, a text that is not a whole number counting as 0.
int boundedPrintSize(std::string_view text);

// The pool size from which schedules go without a headline, from the text of
// `Edit_NoHeaderLimit`: lowered to 42 (21 for "Hold turnering"), a text that
// is not a whole number counting as 0. There is no lower bound.
int boundedNoHeaderLimit(std::string_view text, bool hold);

// Both settings bounded and written back into their fields as the numbers
// they now are, so the field, the page and the TRM file agree ("abc" becomes
// "0"). Done before a schedule printout and before a save.
struct PrintSettings {
  int printSize;
  int noHeaderLimit;
};
PrintSettings normalisePrintSettings(std::string& editPrintSize, std::string& editNoHeaderLimit, bool hold);

}  // namespace turnova::html

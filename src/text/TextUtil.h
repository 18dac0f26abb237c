#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace turnova::text {

// Blanks and control characters at both ends go, as the old edit fields did.
std::string trim(std::string_view s);

// Upper case of a Windows-1252 text: a-z and the Latin-1 letters (æ ø å é ...).
std::string upperCase(std::string_view s);

// Whole number of a cell text: optional blanks, an optional sign, digits and
// nothing else. Anything else, or a value outside int, gives `fallback`.
int toIntDef(std::string_view s, int fallback);

std::string intToStr(long long value);

// Splits a text into lines at CR LF, LF or a lone CR. A line end at the very
// end does not add an empty last line.
std::vector<std::string> splitLines(std::string_view text);

bool startsWith(std::string_view s, std::string_view prefix);

std::string join(const std::vector<std::string>& parts, std::string_view separator);

}  // namespace turnova::text

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace turnova::text {

// Blanks and control characters at both ends go, as the old edit fields did.
std::string trim(std::string_view s);

// Upper case of a Windows-1252 text: a-z and the Latin-1 letters (æ ø å é ...).
std::string upperCase(std::string_view s);

// Whole number of a cell text: an optional sign and digits, with blanks at
// either end ignored as trim() ignores them, since a typed "20 " looks like
// 20 to everyone who reads the cell. Anything else, or a value outside int,
// is no number.
std::optional<int> toInt(std::string_view s);
int toIntDef(std::string_view s, int fallback);

std::string intToStr(long long value);

// Splits a text into lines at CR LF, LF or a lone CR. A line end at the very
// end does not add an empty last line.
std::vector<std::string> splitLines(std::string_view text);

bool startsWith(std::string_view s, std::string_view prefix);

std::string join(const std::vector<std::string>& parts, std::string_view separator);

}  // namespace turnova::text

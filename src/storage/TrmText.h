#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace turnova {

// The line grammar of the TRM file: "<tag=" or "<tag/=", values separated by
// ",", and ">" ending the value list. There is no quoting, so free texts that
// the organiser types pass through the comma guard.

constexpr char kGuardedComma = '\xFF';    // "ÿ" stands for "," in a guarded value
constexpr char kGuardedGreater = '\x9B';  // "›" stands for ">" in a guarded value

// Writing: "," becomes 0xFF and ">" becomes 0x9B, and a line break becomes a
// blank, so no typed text can end a value, a value list or a line.
std::string guardText(std::string_view text);
// Reading: 0xFF becomes "," and 0x9B ">" again.
std::string unguardText(std::string_view text);

// Trims characters with codes 0 to 32 at both ends.
std::string trimTrm(std::string_view text);
std::string_view trimTrmView(std::string_view text);

// The values between the first "=" and the first ">" after it, split at ",".
// Values are kept as they stand (untrimmed); no list gives no values, and so
// does an empty list.
std::vector<std::string> valueList(std::string_view segment);

// The same as views into `segment`, into `values`, which is emptied first;
// the reader keeps one such list for all its lines.
void splitValues(std::string_view segment, std::vector<std::string_view>& values);

// The value list of the first segment of the line that starts with `tag`;
// no values when the line has no such segment.
std::vector<std::string> segmentValues(std::string_view line, std::string_view tag);

// A value read as a whole number: trimmed, 0 for an empty or non-numeric text.
int trmNumber(std::string_view value);

}  // namespace turnova

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace turnova {

// The line grammar of the TRM file: "<tag=" or "<tag/=", values separated by
// ",", and ">" ending the value list. There is no quoting, so free texts that
// the organiser types pass through a guard.

constexpr char kGuardedComma = '\xFF';  // "ÿ" stands for "," in a guarded value

// Files of earlier versions stood the byte of "›" for ">", so a typed "›"
// came back as ">". Their files are still read that way.
constexpr char kOldGuardedGreater = '\x9B';

// Files of today escape every other byte a value cannot hold with this byte
// and a letter: ">" g, "<" l (a row line finds its segments by their tags),
// a typed "ÿ" y, CR r, LF n, and the escape byte itself e. As it escapes
// itself, no typed text can be mistaken for a guard.
constexpr char kGuardEscape = '\x81';

enum class TextGuard {
  None,     // the value as it stands
  Old,      // 0xFF is ",", 0x9B is ">"
  Escaped,  // 0xFF is ",", the escape byte starts a pair
};

// Writing: any text as a value that no ",", ">" or line break ends, and in
// which no tag can be found.
std::string guardText(std::string_view text);
// Reading: the text again, as the file's guard wrote it.
std::string unguardText(std::string_view text, TextGuard guard);
// Whether the value holds a byte that `unguardText` changes.
bool isGuarded(std::string_view text, TextGuard guard);

// Trims characters with codes 0 to 32 at both ends.
std::string trimTrm(std::string_view text);
std::string_view trimTrmView(std::string_view text);

// No record has more values than the result log of the match slots; a list
// is cut here, so a line of nothing but commas costs no more than its bytes.
constexpr std::size_t kMostValues = 4100;

// The values between the first "=" and the first ">" after it, split at ",".
// Values are kept as they stand (untrimmed); no list gives no values, and so
// does an empty list. At most `kMostValues` values are taken.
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

/*
 * Byte-level helpers for Windows-1252 text: trimming, upper case, whole numbers, line splitting, a
 * prefix test and joining. None keeps state; each takes a view and returns a new string or value.
 */
#include "text/TextUtil.h"

#include <charconv>
#include <limits>

namespace turnova::text {

// Any byte at or below the space counts as blank, so tabs, CR and LF go too. An all-blank text
// gives an empty string because begin reaches end.
std::string trim(std::string_view s) {
  std::size_t begin = 0;
  std::size_t end = s.size();
  while (begin < end && static_cast<unsigned char>(s[begin]) <= ' ') ++begin;
  while (end > begin && static_cast<unsigned char>(s[end - 1]) <= ' ') --end;
  return std::string(s.substr(begin, end - begin));
}

std::string upperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if (b >= 'a' && b <= 'z') {
      c = static_cast<char>(b - 32);
    } else if (b >= 0xE0 && b <= 0xFE && b != 0xF7) {
      c = static_cast<char>(b - 32);
    } else if (b == 0x9A || b == 0x9C || b == 0x9E) {  // š œ ž
      // These capitals sit 16 lower: š 0x9A becomes Š 0x8A.
      c = static_cast<char>(b - 16);
    }
  }
  return out;
}

std::optional<int> toInt(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
  // from_chars refuses a '+', so it is dropped here, and "+-5" is refused so a second sign cannot
  // follow it. Example: " +20 " trims to "+20" and then parses to 20.
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && s.front() == '-') return std::nullopt;
  }
  if (s.empty()) return std::nullopt;
  long long value = 0;
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (error != std::errc() || end != s.data() + s.size()) return std::nullopt;
  // "2147483648" fits in a long long but not in an int, so it counts as no number.
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(value);
}

int toIntDef(std::string_view s, int fallback) {
  return toInt(s).value_or(fallback);
}

std::string intToStr(long long value) {
  return std::to_string(value);
}

std::vector<std::string> splitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // CR LF ends one line, not two: "a\r\nb\n" gives "a" and "b", while "a\n\nb" keeps the empty
    // middle line.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.emplace_back(text.substr(start));
  return lines;
}

bool startsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

std::string join(const std::vector<std::string>& parts, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) out += separator;
    out += parts[i];
  }
  return out;
}

}  // namespace turnova::text

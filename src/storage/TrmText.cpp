/*
 * Implements the TRM value grammar: guarding and unguarding free texts, trimming, splitting a
 * segment's value list and reading numbers. guardText and unguardText with TextGuard::Escaped
 * invert each other through the paired escapeLetter and escapedByte tables. splitValues is the one
 * splitter, and valueList and segmentValues copy from its views.
 */
#include "storage/TrmText.h"

#include "text/TextUtil.h"

namespace turnova {

namespace {

// The same byte as kGuardedComma, so a typed one must be escaped or it would read back as a comma.
constexpr char kTypedY = '\xFF';

// The letter after the escape byte for each byte a value cannot hold as it is.
char escapeLetter(char c) {
  switch (c) {
    case '>': return 'g';
    case '<': return 'l';
    case kTypedY: return 'y';
    case '\r': return 'r';
    case '\n': return 'n';
    case kGuardEscape: return 'e';
    default: return '\0';
  }
}

char escapedByte(char letter) {
  switch (letter) {
    case 'g': return '>';
    case 'l': return '<';
    case 'y': return kTypedY;
    case 'r': return '\r';
    case 'n': return '\n';
    case 'e': return kGuardEscape;
    default: return '\0';
  }
}

}  // namespace

std::string guardText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == ',') {
      // E.g. "a>b,c" becomes 'a', escape byte, 'g', 'b', 0xFF, 'c'.
      out += kGuardedComma;
    } else if (const char letter = escapeLetter(c); letter != '\0') {
      out += kGuardEscape;
      out += letter;
    } else {
      out += c;
    }
  }
  return out;
}

std::string unguardText(std::string_view text, TextGuard guard) {
  if (guard == TextGuard::None) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == kGuardedComma) {
      out += ',';
    } else if (guard == TextGuard::Old && c == kOldGuardedGreater) {
      // Only under the old guard; under Escaped, 0x9B is copied as a typed byte, and under Old,
      // the escape byte is.
      out += '>';
    } else if (guard == TextGuard::Escaped && c == kGuardEscape && i + 1 < text.size() &&
               escapedByte(text[i + 1]) != '\0') {
      // Reached only for a known letter; ++i consumes the letter so it is not copied again.
      out += escapedByte(text[++i]);
    } else {
      // A stray escape byte stands for itself.
      out += c;
    }
  }
  return out;
}

bool isGuarded(std::string_view text, TextGuard guard) {
  if (guard == TextGuard::None) return false;
  const char other = guard == TextGuard::Old ? kOldGuardedGreater : kGuardEscape;
  for (const char c : text) {
    if (c == kGuardedComma || c == other) return true;
  }
  return false;
}

std::string_view trimTrmView(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && static_cast<unsigned char>(text[begin]) <= 32) ++begin;
  while (end > begin && static_cast<unsigned char>(text[end - 1]) <= 32) --end;
  // Comparing as unsigned keeps the high guard bytes, which as signed chars would be negative and
  // trimmed. An all-blank text gives an empty view.
  return text.substr(begin, end - begin);
}

std::string trimTrm(std::string_view text) {
  return std::string(trimTrmView(text));
}

void splitValues(std::string_view segment, std::vector<std::string_view>& values) {
  values.clear();
  // Only the first "=" counts; the text before it, the tag, is not checked.
  const std::size_t equals = segment.find('=');
  if (equals == std::string_view::npos) return;
  std::size_t end = segment.find('>', equals + 1);
  if (end == std::string_view::npos) end = segment.size();
  // "=>", or "=" at the segment's end, gives no values, while "=,>" gives two empty ones and
  // "=1,>" gives "1" and "".
  if (end == equals + 1) return;
  // Values are short: a plain walk beats a search call per comma.
  const char* const data = segment.data();
  std::size_t start = equals + 1;
  for (std::size_t i = start; i < end; ++i) {
    if (data[i] != ',') continue;
    values.emplace_back(data + start, i - start);
    start = i + 1;
    // Once the cap is reached, the rest of the list, including its last value, is dropped.
    if (values.size() == kMostValues) return;
  }
  values.emplace_back(data + start, end - start);
}

std::vector<std::string> valueList(std::string_view segment) {
  std::vector<std::string_view> views;
  splitValues(segment, views);
  return std::vector<std::string>(views.begin(), views.end());
}

std::vector<std::string> segmentValues(std::string_view line, std::string_view tag) {
  const std::size_t at = line.find(tag);
  if (at == std::string_view::npos) return {};
  return valueList(line.substr(at));
}

int trmNumber(std::string_view value) {
  return text::toIntDef(trimTrmView(value), 0);
}

}  // namespace turnova

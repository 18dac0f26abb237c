/*
 * Converts between the Windows-1252 code page and UTF-8. decodeUtf8Sequence is the one strict
 * decoder, used by isValidUtf8 and utf8ToCp1252. Going to the code page, each character is mapped
 * directly, joined as a combining accent onto the previous letter, or replaced by an unaccented
 * letter or '?'. The caller can learn whether anything was replaced.
 */
#include "text/Cp1252.h"

#include "text/Cp1252Table.h"

namespace turnova::text {

void appendUtf8(std::string& out, char32_t ch) {
  // Standard UTF-8 lengths by code-point range; e.g. U+00E6 gives 0xC3 (0xC0 | 3) and 0xA6 (0x80 |
  // 0x26).
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
}

char32_t cp1252ToUnicode(unsigned char byte) {
  return unicodeOfCp1252(byte);
}

int unicodeToCp1252(char32_t ch) {
  return cp1252ByteOf(ch);
}

std::size_t decodeUtf8Sequence(std::string_view text, char32_t& ch) {
  // Returns the sequence's length and sets ch, or returns 0 with ch untouched for empty, truncated
  // or malformed input.
  if (text.empty()) return 0;
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ch = lead;
    return 1;
  } else if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    // Bytes 0x80 to 0xC1 and from 0xF5 up cannot lead a sequence.
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    value = (value << 6) | (next & 0x3F);
  }
  // Rejects overlong forms (e.g. E0 80 80 decodes to 0, below 0x800), values above U+10FFFF and
  // the surrogate range.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  ch = value;
  return length;
}

std::string cp1252ToUtf8(std::string_view cp1252) {
  std::string out;
  // Reserves an eighth extra as room for bytes that become two or three bytes in UTF-8.
  out.reserve(cp1252.size() + cp1252.size() / 8);
  for (const char c : cp1252) appendUtf8(out, cp1252ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

namespace {

// The letter without its accent for U+0100..U+024F and U+1E00..U+1EFF; '?'
// where there is no such letter (and where the code page has the character
// itself, which is looked up first).
constexpr std::string_view kLatinExtendedBase =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIi??JjKk?LlLlLlL"
    "lLlNnNnNnn??OoOoOo??RrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs"
    "b????????D?????????????I??l?????Oo?????????????Uu????Zz?????????"
    "?????????????AaIiOoUuUuUuUuUu?AaAa??GgGgKkOoOo??j???Gg??NnAa????"
    "AaAaEeEeIiIiOoOoRrRrUuUuSsTt??Hh??????AaEeOoOoOoOoYy??????ACc?T?"
    "???BU?EeJj??RrYy";
constexpr std::string_view kLatinAdditionalBase =
    "AaBbBbBbCcDdDdDdDdDdEeEeEeEeEeFfGgHhHhHhHhHhIiIiKkKkKkLlLlLlLlMm"
    "MmMmNnNnNnNnOoOoOoOoPpPpRrRrRrRrSsSsSsSsSsTtTtTtTtUuUuUuUuUuVvVv"
    "WwWwWwWwWwXxXxYyZzZzZzhtwy??????AaAaAaAaAaAaAaAaAaAaAaAaEeEeEeEe"
    "EeEeEeEeIiIiOoOoOoOoOoOoOoOoOoOoOoOoUuUuUuUuUuUuUuYyYyYyYy??????";

char unaccented(char32_t ch) {
  // The table index is the offset into its Unicode block; code points past either table's end give
  // '?'.
  if (ch >= 0x100 && ch < 0x100 + kLatinExtendedBase.size()) return kLatinExtendedBase[ch - 0x100];
  if (ch >= 0x1E00 && ch < 0x1E00 + kLatinAdditionalBase.size()) return kLatinAdditionalBase[ch - 0x1E00];
  return '?';
}

bool isCombiningAccent(char32_t ch) {
  // The Unicode block of combining diacritical marks.
  return ch >= 0x300 && ch <= 0x36F;
}

struct Composition {
  char base;
  char32_t accent;
  unsigned char byte;
};

// A letter written as its base and a combining accent (as some systems save
// names) that the code page has as one letter.
constexpr Composition kCompositions[] = {
    {'A', 0x300, 0xC0}, {'E', 0x300, 0xC8}, {'I', 0x300, 0xCC}, {'O', 0x300, 0xD2}, {'U', 0x300, 0xD9},
    {'a', 0x300, 0xE0}, {'e', 0x300, 0xE8}, {'i', 0x300, 0xEC}, {'o', 0x300, 0xF2}, {'u', 0x300, 0xF9},
    {'A', 0x301, 0xC1}, {'E', 0x301, 0xC9}, {'I', 0x301, 0xCD}, {'O', 0x301, 0xD3}, {'U', 0x301, 0xDA},
    {'Y', 0x301, 0xDD}, {'a', 0x301, 0xE1}, {'e', 0x301, 0xE9}, {'i', 0x301, 0xED}, {'o', 0x301, 0xF3},
    {'u', 0x301, 0xFA}, {'y', 0x301, 0xFD}, {'A', 0x302, 0xC2}, {'E', 0x302, 0xCA}, {'I', 0x302, 0xCE},
    {'O', 0x302, 0xD4}, {'U', 0x302, 0xDB}, {'a', 0x302, 0xE2}, {'e', 0x302, 0xEA}, {'i', 0x302, 0xEE},
    {'o', 0x302, 0xF4}, {'u', 0x302, 0xFB}, {'A', 0x303, 0xC3}, {'N', 0x303, 0xD1}, {'O', 0x303, 0xD5},
    {'a', 0x303, 0xE3}, {'n', 0x303, 0xF1}, {'o', 0x303, 0xF5}, {'A', 0x308, 0xC4}, {'E', 0x308, 0xCB},
    {'I', 0x308, 0xCF}, {'O', 0x308, 0xD6}, {'U', 0x308, 0xDC}, {'Y', 0x308, 0x9F}, {'a', 0x308, 0xE4},
    {'e', 0x308, 0xEB}, {'i', 0x308, 0xEF}, {'o', 0x308, 0xF6}, {'u', 0x308, 0xFC}, {'y', 0x308, 0xFF},
    {'A', 0x30A, 0xC5}, {'a', 0x30A, 0xE5}, {'S', 0x30C, 0x8A}, {'Z', 0x30C, 0x8E}, {'s', 0x30C, 0x9A},
    {'z', 0x30C, 0x9E}, {'C', 0x327, 0xC7}, {'c', 0x327, 0xE7},
};

// Joins `accent` onto the letter that ends `out`; false when the code page
// has no such letter.
bool compose(std::string& out, char32_t accent) {
  if (out.empty()) return false;
  for (const Composition& c : kCompositions) {
    // Only a plain base letter that is the last output byte can take the accent; an already
    // composed or substituted letter matches no base.
    if (c.accent == accent && c.base == out.back()) {
      out.back() = static_cast<char>(c.byte);
      return true;
    }
  }
  return false;
}

}  // namespace

bool isValidUtf8(std::string_view text) {
  std::size_t i = 0;
  char32_t ch = 0;
  while (i < text.size()) {
    const std::size_t length = decodeUtf8Sequence(text.substr(i), ch);
    // An empty text is valid; the first bad sequence ends the scan.
    if (length == 0) return false;
    i += length;
  }
  return true;
}

std::string utf8ToCp1252(std::string_view utf8, bool* substituted) {
  std::string out;
  out.reserve(utf8.size());
  bool gaveWay = false;
  std::size_t i = 0;
  while (i < utf8.size()) {
    char32_t ch = 0;
    const std::size_t length = decodeUtf8Sequence(utf8.substr(i), ch);
    if (length == 0) {
      // A byte that is not valid UTF-8 is copied as it stands and does not count as a
      // substitution, so code-page text mostly passes through.
      out += utf8[i];
      ++i;
      continue;
    }
    i += length;
    // The direct code-page byte is tried first, so a precomposed accented letter the page has is
    // kept.
    if (const int byte = unicodeToCp1252(ch); byte >= 0) {
      out += static_cast<char>(byte);
    } else if (isCombiningAccent(ch)) {
      // An accent the code page cannot join leaves the letter plain.
      if (!compose(out, ch)) gaveWay = true;
    } else {
      // Any other character becomes its unaccented letter from the tables, or '?'.
      out += unaccented(ch);
      gaveWay = true;
    }
  }
  // substituted is optional. When given, it is set on every call: true if any character was
  // replaced or any accent dropped.
  if (substituted != nullptr) *substituted = gaveWay;
  return out;
}

}  // namespace turnova::text

#pragma once

#include <array>
#include <cstddef>

// The one place that knows how Windows-1252 differs from Latin-1. Both the
// run-time conversions and the compile-time _cp literal read it, so a text
// typed in the source and the same text read from a file give equal bytes.

namespace turnova::text {

// Unicode of bytes 0x80..0x9F; the five bytes the code page leaves undefined
// keep their own value, so every byte survives a round trip.
inline constexpr std::array<char32_t, 32> kCp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The Windows-1252 byte of a Unicode character, or -1 when the code page has none.
constexpr int cp1252ByteOf(char32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
  for (std::size_t i = 0; i < kCp1252High.size(); ++i) {
    if (kCp1252High[i] == ch) return static_cast<int>(0x80 + i);
  }
  return -1;
}

constexpr char32_t unicodeOfCp1252(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kCp1252High[byte - 0x80];
  return byte;
}

}  // namespace turnova::text

#pragma once

#include <cstddef>
#include <string>

#include "text/Cp1252Table.h"

// Danish texts are written in UTF-8 in the source and turned into the
// program's Windows-1252 bytes at compile time:  "Læs navne-text fil"_cp.
// A character the code page lacks does not compile. The literal is a
// std::string made once, so it joins and compares like any other text.

namespace turnova::text {

template <std::size_t N>
struct Utf8Literal {
  char bytes[N]{};
  consteval Utf8Literal(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) bytes[i] = s[i];
  }
};

template <std::size_t N>
struct Cp1252Buffer {
  char bytes[N]{};
  std::size_t size = 0;
};

// Not constexpr on purpose: reaching it stops compilation.
inline void characterMissingFromWindows1252() {}

template <std::size_t N>
consteval Cp1252Buffer<N> literalToCp1252(const Utf8Literal<N>& lit) {
  Cp1252Buffer<N> out;
  std::size_t i = 0;
  const std::size_t end = N - 1;  // the terminating NUL
  while (i < end) {
    const auto lead = static_cast<unsigned char>(lit.bytes[i]);
    char32_t ch = lead;
    std::size_t length = 1;
    if (lead >= 0xF0) {
      length = 4, ch = lead & 0x07;
    } else if (lead >= 0xE0) {
      length = 3, ch = lead & 0x0F;
    } else if (lead >= 0xC0) {
      length = 2, ch = lead & 0x1F;
    }
    for (std::size_t k = 1; k < length; ++k) {
      ch = (ch << 6) | (static_cast<unsigned char>(lit.bytes[i + k]) & 0x3F);
    }
    const int byte = cp1252ByteOf(ch);
    if (byte < 0) characterMissingFromWindows1252();
    out.bytes[out.size++] = static_cast<char>(byte);
    i += length;
  }
  return out;
}

template <Utf8Literal L>
inline constexpr auto kCp1252Literal = literalToCp1252(L);

}  // namespace turnova::text

namespace turnova::literals {

template <text::Utf8Literal L>
const std::string& operator""_cp() {
  static const std::string value(text::kCp1252Literal<L>.bytes, text::kCp1252Literal<L>.size);
  return value;
}

}  // namespace turnova::literals

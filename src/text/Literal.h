#pragma once

#include <cstddef>
#include <string>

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

// constexpr, not consteval: clang 14 rejects a consteval call on a local of an
// enclosing consteval template. It only runs inside literalToCp1252 all the same.
constexpr int literalCp1252(char32_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<int>(ch);
  constexpr char32_t high[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  for (int i = 0; i < 32; ++i) {
    if (high[i] == ch) return 0x80 + i;
  }
  return -1;
}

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
    const int byte = literalCp1252(ch);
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

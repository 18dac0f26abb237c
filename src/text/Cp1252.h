#pragma once

#include <string>
#include <string_view>

namespace turnova::text {

// Windows-1252 is the one text encoding inside the program: tournament files
// hold it, and byte counts, comparisons and the comma guard work on its bytes.
// These conversions are used only at the edges (Qt, console, HTML, names file).

// The Unicode character of a Windows-1252 byte. The five bytes the code page
// leaves undefined map to the C1 control of the same value, so every byte
// survives a round trip.
char32_t cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a Unicode character, or -1 when the code page has none.
int unicodeToCp1252(char32_t ch);

std::string cp1252ToUtf8(std::string_view cp1252);

void appendUtf8(std::string& out, char32_t ch);

// A character the code page lacks becomes its letter without the accent where
// there is one (Ł L, Č C, ő o), otherwise '?'; a letter written as base and
// combining accent becomes the code page's letter when it has one. Bytes that
// are not valid UTF-8 are taken as Windows-1252 bytes as they stand.
// `substituted`, when given, tells whether a character had to give way.
std::string utf8ToCp1252(std::string_view utf8, bool* substituted = nullptr);

// Whether the whole text is valid UTF-8 (ASCII included).
bool isValidUtf8(std::string_view text);

// Decodes one UTF-8 sequence at the start of `text`. Returns its length (1 to 4)
// and stores the character, or returns 0 when the bytes are not a valid,
// shortest-form sequence of a Unicode scalar value.
std::size_t decodeUtf8Sequence(std::string_view text, char32_t& ch);

}  // namespace turnova::text

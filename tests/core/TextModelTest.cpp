/*
 * Checks the text layer on its own: conversion between UTF-8 and the Windows-1252 code page, the
 * compile-time _cp literal, the Danish UTF-8 encoder and decoder, and small helpers for numbers,
 * lines, case and blanks. Each test feeds fixed inputs and compares exact bytes. A change in how
 * any converter treats bytes beyond ASCII therefore shows up as a precise mismatch instead of a
 * vague failure.
 */
#include <gtest/gtest.h>

#include "text/Cp1252.h"
#include "text/Literal.h"
#include "text/TextUtil.h"
#include "text/Utf8Danish.h"

using namespace turnova;
using namespace turnova::literals;
using namespace turnova::text;

TEST(Cp1252, EveryByteSurvivesARoundTripThroughUtf8) {
  std::string all;
  // Builds one string holding every byte value from 0 to 255 in order, so the round trip has to
  // give back each value unchanged in both directions.
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, ConvertsTheEdgesOfTheCodePage) {
  struct Case {
    std::string utf8;
    std::string cp1252;
  };
  const Case cases[] = {
      {"Ærø Å ü é ö", "\xC6r\xF8 \xC5 \xFC \xE9 \xF6"},
      {"€ – “ ”", "\x80 \x96 \x93 \x94"},
      {"中", "?"},                       // not in the code page
      {"\xC3", "\xC3"},                  // cut-off sequence stays a byte
      {"\xC0\x80", "\xC0\x80"},          // overlong form is not UTF-8
      {"\xED\xA0\x80", "\xED\xA0\x80"},  // surrogate is not UTF-8
  };
  // The streamed input names the failing case, because one loop carries all of them.
  for (const Case& c : cases) EXPECT_EQ(utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

TEST(Literal, TurnsUtf8SourceTextIntoWindows1252AtCompileTime) {
  EXPECT_EQ("Læs navne-text fil"_cp, "L\xE6s navne-text fil");
  EXPECT_EQ("ÆØÅ€"_cp, "\xC6\xD8\xC5\x80");
  EXPECT_EQ("plain"_cp, "plain");
}

TEST(Utf8Danish, EncodeWritesEveryCharacterBeyondAsciiAsUtf8) {
  EXPECT_EQ(EncodeUtf8Danish("\xE6\xF8\xE5\xC6\xD8\xC5\xFC\xE9"), "æøåÆØÅüé");
  // Not only the Danish letters: a lone F6 byte would break a UTF-8 page.
  EXPECT_EQ(EncodeUtf8Danish("J\xF6rg \x80 & <b>"), "Jörg € & <b>");
}

TEST(Utf8Danish, DecodeTurnsEveryLetterOfTheCodePageBack) {
  struct Case {
    std::string in;
    std::string out;
  };
  const Case cases[] = {
      {"æøåÆØÅü", "\xE6\xF8\xE5\xC6\xD8\xC5\xFC"},
      {"Björk Müller Øre René", "Bj\xF6rk M\xFCller \xD8re Ren\xE9"},
      {"€ 5", "\x80 5"},
      // Windows-1252 text passes through: E6 followed by ASCII is no UTF-8.
      {"S\xF8ren M\xF8lgaard", "S\xF8ren M\xF8lgaard"},
      {"\xC3 alene", "\xC3 alene"},
      {"\xEF\xBB\xBFJens", "Jens"},  // the mark goes
      {"中", "?"},
  };
  for (const Case& c : cases) EXPECT_EQ(DecodeUtf8Danish(c.in), c.out) << c.in;
}

TEST(TextUtil, ToIntDefReadsOnlyWholeNumbers) {
  struct Case {
    const char* text;
    int expected;
  };
  const Case cases[] = {{"4", 4},    {" 12", 12}, {"-3", -3},         {"+7", 7},      {"", -1},
                        {"x", -1},   {"4x", -1},  {"20 ", 20},        {"\t9\r\n", 9}, {"  ", -1},
                        {"4 4", -1}, {"+-3", -1}, {"99999999999", -1}};
  // With -1 as the default, a rejected text shows as -1. Blanks and controls at either end are
  // accepted, as in " 12" and "\t9\r\n". Inner blanks, a doubled sign and a value beyond int all
  // fall back to the default.
  for (const Case& c : cases) EXPECT_EQ(toIntDef(c.text, -1), c.expected) << c.text;
}

TEST(TextUtil, SplitLinesAcceptsEveryLineEnd) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
  // A CR LF pair counts as one break and a final break adds no empty last line, yet a blank line
  // between two breaks is kept.
  EXPECT_EQ(splitLines("a\r\n\r\nb\r\n"), (Lines{"a", "", "b"}));
  EXPECT_EQ(splitLines(""), Lines{});
  // A lone newline yields one empty line, unlike the empty input, which yields none.
  EXPECT_EQ(splitLines("\n"), Lines{""});
}

TEST(TextUtil, UpperCaseCoversDanishLetters) {
  EXPECT_EQ(upperCase("m1k5 \xE6\xF8\xE5 \xE9"), "M1K5 \xC6\xD8\xC5 \xC9");
  EXPECT_EQ(upperCase("\xF7\xFF"), "\xF7\xFF");  // division sign and ÿ have no capital here
}

TEST(TextUtil, TrimDropsBlanksAndControlsAtBothEnds) {
  EXPECT_EQ(trim("  M1 = 4\t\r\n"), "M1 = 4");
  EXPECT_EQ(trim("   "), "");
}

/*
 * Text helpers for building pages: placeholder replacement, HTML escaping, conversion of
 * Windows-1252 data text into escaped UTF-8 page bytes through a byte table built once, removal of
 * CSS comments, reading the first court number from a court text, and turning a pool label into a
 * file name.
 */
#include "html/HtmlText.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "text/TextUtil.h"
#include "text/Utf8Danish.h"

namespace turnova::html {

int ReplaceText(std::string& text, std::string_view pattern, std::string_view replacement, int maxCount) {
  // An empty pattern would be found at every position, so it replaces nothing.
  if (pattern.empty()) return 0;
  int count = 0;
  std::size_t at = text.find(pattern);
  while (at != std::string::npos && count < maxCount) {
    ++count;
    text.replace(at, pattern.size(), replacement);
    // The search resumes after the inserted text, so a replacement that holds the pattern, as
    // "&amp;" holds "&", is not replaced again. A maxCount of 1 lets a caller fill one occurrence
    // at a time.
    at = text.find(pattern, at + replacement.size());
  }
  return count;
}

std::string EscapeAmp(std::string text) {
  ReplaceText(text, "&", "&amp;");
  return text;
}

std::string EscapeHtml(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
  return out;
}

namespace {

// What each byte becomes on a page; empty for a byte that stays as it is.
// Escaping yields ASCII only, so escaping and the UTF-8 form never meet.
const std::array<std::string, 256>& pageBytes() {
  // Built on first use: bytes from 0x80 up take their UTF-8 form, the four HTML specials take
  // their entities, and all other entries stay empty.
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> t;
    for (int byte = 0x80; byte < 0x100; ++byte) {
      t[byte] = text::EncodeUtf8Danish(std::string(1, static_cast<char>(byte)));
    }
    for (const char c : {'&', '<', '>', '"'})
      t[static_cast<unsigned char>(c)] = EscapeHtml(std::string(1, c));
    return t;
  }();
  return table;
}

}  // namespace

void appendPageText(std::string& page, std::string_view cp1252) {
  const std::array<std::string, 256>& bytes = pageBytes();
  std::size_t plain = 0;
  // `plain` marks the start of the unchanged run, which is copied in one append; e.g. "a<b"
  // appends "a", then "&lt;", then "b" after the loop.
  for (std::size_t i = 0; i < cp1252.size(); ++i) {
    const std::string& replacement = bytes[static_cast<unsigned char>(cp1252[i])];
    if (replacement.empty()) continue;
    page.append(cp1252.substr(plain, i - plain));
    page += replacement;
    plain = i + 1;
  }
  page.append(cp1252.substr(plain));
}

std::string pageText(std::string_view cp1252) {
  std::string page;
  page.reserve(cp1252.size() + cp1252.size() / 8);
  appendPageText(page, cp1252);
  return page;
}

std::string StripCssComments(std::string text) {
  for (;;) {
    const std::size_t open = text.find("/*");
    if (open == std::string::npos) break;
    const std::size_t close = text.find("*/", open + 2);
    if (close == std::string::npos) break;
    text.erase(open, close + 2 - open);
  }
  return text;
}

// Reads the number between the first blank and the first dash: e.g. "Bane 3-5" gives 3 and "Bane
// 7" gives 7. No blank, a dash before the blank, or unreadable or negative text gives 0.
int FirstCourtNumber(std::string_view courtText) {
  const std::string court = text::trim(courtText);
  const std::size_t blank = court.find(' ');
  if (blank == std::string::npos) return 0;
  const std::size_t dash = court.find('-');
  const std::size_t end = dash == std::string::npos ? court.size() : dash;
  if (end <= blank) return 0;
  return std::max(0, text::toIntDef(text::trim(court.substr(blank, end - blank)), 0));
}

namespace {

// Hard spaces become blanks, runs of blanks one blank, and the ends are cut.
std::string normaliseSpaces(std::string_view s) {
  std::string out;
  for (char c : s) {
    if (static_cast<unsigned char>(c) == 0xA0) c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace

std::string PoolFileName(std::string_view printLabel) {
  std::string name(printLabel);
  // The match is looked for in the upper-cased copy; e.g. "Klasse B PULJE 2." becomes "Klasse
  // Bp2.", then "Klasse_Bp2" once the dots go and blanks become underscores.
  const std::size_t at = text::upperCase(name).find(" PULJE ");
  if (at != std::string::npos) name.replace(at, 7, "p");
  // Spaces are collapsed before blanks turn into underscores, so a run of blanks yields a single
  // underscore.
  name = normaliseSpaces(name);
  std::erase(name, '.');
  std::replace(name.begin(), name.end(), ' ', '_');
  std::replace(name.begin(), name.end(), '/', '_');
  // A backslash would reach another folder on Windows.
  std::replace(name.begin(), name.end(), '\\', '_');
  return name;
}

}  // namespace turnova::html

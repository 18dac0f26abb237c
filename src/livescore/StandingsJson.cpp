/*
 * Writes the phone page's JSON by hand from poolStanding, pool by pool, turning every Windows-1252
 * text into a trimmed UTF-8 JSON string.
 */
#include "livescore/StandingsJson.h"

#include <array>

#include "core/C_Deltager.h"
#include "livescore/PoolStanding.h"
#include "text/Cp1252.h"
#include "text/TextUtil.h"

namespace turnova {

std::string jsonString(std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || c == '<' || c == '>' || c == '&') {
      out += "\\u00";
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

namespace {

std::string utf8(const std::string& cp1252) {
  return jsonString(text::cp1252ToUtf8(text::trim(cp1252)));
}

// The names of an entry's players and its clubs, as far as the type has them.
std::string joined(const C_Deltager& d, int row, std::initializer_list<Lc> columns) {
  // Takes the listed columns in order and joins their non-empty, trimmed values with " / ".
  std::string out;
  for (const Lc logical : columns) {
    const int column = d.col(logical);
    // A column the type does not use stands for "Pulje print:".
    if (column < 0 || column == dcol::kPuljePrint) continue;
    const std::string value = text::trim(d.cell(row, column));
    // A value equal to everything joined so far is skipped, so a club and a second club both
    // "Vejle" give "Vejle" once; a later repeat after two different values is kept.
    if (value.empty() || out == value) continue;
    if (!out.empty()) out += " / ";
    out += value;
  }
  return out;
}

}  // namespace

std::string standingsJson(const C_Deltager& d, const std::string& title, const ScreenLook& look) {
  std::string out = "{\"title\":" + utf8(title) + ",\"pools\":[";
  bool firstPool = true;
  // A cleared table keeps one empty row and has no pools to show.
  if (d.rowCount() > 2) {
    for (const Pool& pool : d.pools()) {
      const PoolStanding standing = poolStanding(d, pool.firstRow(), look);
      out += firstPool ? "\n" : ",\n";
      firstPool = false;
      out += "{\"name\":" + utf8(standing.label) + ",\"lines\":[";
      bool firstLine = true;
      for (const StandingLine& line : standing.lines) {
        out += firstLine ? "\n" : ",\n";
        firstLine = false;
        // place goes out as the number it holds, -1 included, and winner is true exactly for lines
        // whose shade is 'w'.
        out += "{\"place\":" + text::intToStr(line.place) + ",\"name\":" + utf8(line.name) + ",\"players\":" +
               utf8(joined(d, line.entryRow, {Lc::SpillerA, Lc::SpillerB, Lc::SpillerC, Lc::SpillerD})) +
               ",\"club\":" + utf8(joined(d, line.entryRow, {Lc::Klub, Lc::KlubB})) +
               ",\"played\":" + text::intToStr(line.played) + ",\"matches\":" + text::intToStr(line.matches) +
               ",\"points\":" + jsonString(line.points) + ",\"twenties\":" + jsonString(line.twenties) +
               ",\"winner\":" + (line.shade == 'w' ? "true" : "false") + "}";
      }
      out += "]}";
    }
  }
  out += "]}\n";
  return out;
}

}  // namespace turnova

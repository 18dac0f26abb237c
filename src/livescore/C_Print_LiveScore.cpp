/*
 * Renders the live score screen pages. screenLook reads the display options from the settings.
 * screenPage writes the head, a style sheet shaped by that look, and one multi-column block.
 * appendPool adds a bordered table to that block for each pool in the range, built from
 * poolStanding's result. Labels and names pass through appendPageText, so they are escaped and
 * converted to UTF-8.
 */
#include "livescore/C_Print_LiveScore.h"

#include <algorithm>
#include <vector>

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "html/HtmlPage.h"
#include "html/HtmlText.h"
#include "livescore/PoolStanding.h"
#include "text/TextUtil.h"

namespace turnova {
using text::intToStr;

ScreenLook screenLook(const Settings& s) {
  ScreenLook look;
  // These texts are not bounded here; a text that is no number falls back to 100 or 3.
  look.textSize = text::toIntDef(s.Edit_TextSize, 100);
  look.columnCount = text::toIntDef(s.Edit_Column_Count, 3);
  look.clubName = s.CheckBox_KlubName;
  look.fullName = s.CheckBox_Full_player_name;
  look.firstNameOnly = s.CheckBox_Only_First_name;
  return look;
}

namespace {

std::string styleSheet(const ScreenLook& look) {
  // The same text serves the prefixed and plain column properties; with 3 columns it reads "10px
  // 3; ".
  const std::string columns = "10px " + intToStr(look.columnCount) + "; ";
  return "<style>\r\n"
         "body { background-color: #ffffff; font-family: arial, verdana, sans-serif; font-size: " +
         intToStr(look.textSize) +
         "%; }\r\n"
         "div.page-brk { page-break-inside: avoid !important; }\r\n"
         ".multicolpage { -webkit-columns: " +
         columns + "-moz-columns: " + columns + "columns: " + columns +
         "}\r\n"
         "table.table-spiller { border-collapse: collapse; margin: 0 0 10px 0; width: 99%; }\r\n"
         "td.pn { padding-left: 1%; padding-right: 1%; font-size: 100%; font-weight: bold; text-align: "
         "center; "
         "border: 1px solid black; border-collapse: collapse; }\r\n"
         "td.h-n { width: 11%; padding-left: 1px; padding-right: 1px; font-size: 80%; font-weight: bold; "
         "text-align: center; border: 1px solid black; }\r\n"
         "td.h-w { padding-left: 1%; padding-right: 1%; font-size: 80%; font-weight: bold; text-align: "
         "center; "
         "border: 1px solid black; }\r\n"
         "td.f-1 { padding: 1%; font-size: 90%; text-align: center; border: 1px solid black; }\r\n"
         "tr.row-h { background-color: #e0e0e0; }\r\n"
         "tr.row-w { background-color: #ccff99; }\r\n"
         "tr.row-a { background-color: #e9ffff; }\r\n"
         "tr.row-b { background-color: #ffffdf; }\r\n"
         "</style>\r\n";
}

}  // namespace

std::string C_Print_LiveScore::displayName(int row, const ScreenLook& look) const {
  std::string name;
  // If both name options are set, first-name-only wins.
  if (look.fullName || look.firstNameOnly) {
    name = text::trim(deltager_.cell(row, Lc::SpillerA));
    // With no blank, find gives npos and substr keeps the whole name: "Anna Berg" gives "Anna",
    // and "Anna" stays "Anna". Trimming first keeps a leading blank from giving an empty name.
    if (look.firstNameOnly) name = text::trim(name.substr(0, name.find(' ')));
  }
  const std::string club = look.clubName ? text::trim(deltager_.cell(row, Lc::Klub)) : std::string();
  // If neither a name nor a club is wanted, the result is empty; with both it reads "Anna, Klub".
  if (name.empty()) return club;
  if (club.empty()) return name;
  return name + ", " + club;
}

void C_Print_LiveScore::appendPool(std::string& page, int firstRow, const ScreenLook& look) const {
  const PoolStanding standing = poolStanding(deltager_, firstRow, look);
  page +=
      "<div class=\"page-brk\">\r\n<table class=\"table-spiller\">\r\n<tr class=\"row-h\"><td class=\"pn\" "
      "colspan=\"5\">";
  html::appendPageText(page, standing.label);
  page +=
      "</td></tr>\r\n"
      "<tr class=\"row-h\"><td class=\"h-n\">Plads:</td><td class=\"h-w\">Navn:</td><td "
      "class=\"h-n\">Kampe:</td>"
      "<td class=\"h-n\">Point:</td><td class=\"h-n\">20'er:</td></tr>\r\n";
  for (const StandingLine& line : standing.lines) {
    page += "<tr class=\"row-";
    // The shade is appended to "row-" and so picks one of the row classes defined in the style
    // sheet.
    page += line.shade;
    page += "\"><td class=\"f-1\">";
    // A negative place leaves the place cell empty.
    if (line.place >= 0) page += intToStr(line.place);
    page += "</td><td class=\"f-1\">";
    html::appendPageText(page, line.name);
    // Games are shown as played over total, for example 3/5.
    page += "</td><td class=\"f-1\">" + intToStr(line.played) + "/" + intToStr(line.matches) +
            "</td><td class=\"f-1\">" + line.points + "</td><td class=\"f-1\">" + line.twenties + "\r\n";
  }
  page += "</table>\r\n</div>\r\n\r\n";
}

std::string C_Print_LiveScore::screenPage(int firstPool, int lastPool, const ScreenLook& look) const {
  std::string page = html::headLines("Live Score");
  page += styleSheet(look);
  page += "</head>\r\n<body>\r\n<div class=\"multicolpage\">\r\n";
  for (const Pool& pool : deltager_.pools()) {
    if (pool.number() < firstPool) continue;
    // Pools come in number order, so the loop stops at the first pool past lastPool.
    if (pool.number() > lastPool) break;
    appendPool(page, pool.firstRow(), look);
  }
  page += "</div>\r\n";
  return page;
}

}  // namespace turnova

/*
 * Writes the pool overview as one HTML page and opens it. It refuses when two or fewer rows are
 * loaded. The pools and counters are recounted first. The style sheet is a template whose column
 * widths are filled in for the tournament format. Under the tournament name and place come the
 * optional figures, and for team tournaments a line on how the pairs are made. Each pool gets a
 * heading row and one line per entry row. The last line closes the pool's table with a thick
 * bottom border.
 */
#include "html/C_Print_PuljeOversigt.h"

#include <vector>

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "html/HtmlOutput.h"
#include "html/HtmlText.h"
#include "platform/Desktop.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using html::pageText;
using text::intToStr;

namespace {

// The widths are substituted into the style sheet: the number column, the td.txt columns and the
// court heading. Any other text column takes the width that remains.
struct Widths {
  const char* number;
  const char* name;
  const char* club;
};

Widths widthsOf(StaevneFormat type) {
  switch (type) {
    // Team pools have the most text columns (four players and a club), so their columns are the
    // narrowest.
    case StaevneFormat::Hold: return {"3%", "18%", "25%"};
    case StaevneFormat::Enkeltmand:
    case StaevneFormat::FireMandsMix: return {"3%", "57%", "40%"};
    default: return {"3%", "30%", "37%"};
  }
}

// The name and club cells of an entry line, the last of them closing the row's right edge.
std::vector<Lc> entryColumns(StaevneFormat type) {
  // The column count also sets the heading's colspan, so the number of cells in each row depends
  // on the format. Par and any unlisted format get two players and a club.
  switch (type) {
    case StaevneFormat::Enkeltmand:
    case StaevneFormat::FireMandsMix: return {Lc::SpillerA, Lc::Klub};
    case StaevneFormat::ToKlubber: return {Lc::SpillerA, Lc::Klub, Lc::SpillerB, Lc::KlubB};
    case StaevneFormat::Hold: return {Lc::SpillerA, Lc::SpillerB, Lc::SpillerC, Lc::SpillerD, Lc::Klub};
    case StaevneFormat::Par:
    default: return {Lc::SpillerA, Lc::SpillerB, Lc::Klub};
  }
}

constexpr const char* kStyle =
    "<style>\r\n"
    "body { background-color: #ffffff; font-family: arial, verdana, sans-serif; font-size: 90%; }\r\n"
    "div.arrng { text-align: center; margin-left: 3cm; margin-right: 3cm; font-size: 280%; font-weight: "
    "bold; "
    "}\r\n"
    "div.date { text-align: center; margin-left: 3cm; margin-right: 3cm; font-size: 150%; }\r\n"
    "div.stat { margin-top: 0.8cm; margin-left: 6cm; margin-right: 6cm; font-size: 120%; }\r\n"
    "div.pulje { margin-top: 0.8cm; margin-left: 4cm; margin-right: 2cm; page-break-inside: avoid "
    "!important; "
    "}\r\n"
    "table.skema { width: 99%; text-align: center; border: none; border-collapse: collapse; margin: 0.1cm; "
    "}\r\n"
    "td.pulje { text-align: center; font-size: 130%; border-top: 3px solid black; border-left: 3px solid "
    "black; "
    "border-right: 2px solid black; border-bottom: 2px solid black; background-color: #d0ffff; }\r\n"
    "td.bane { width: ###_WIDTH_KLUB_###; text-align: center; font-size: 110%; border-top: 3px solid black; "
    "border-right: 3px solid black; border-left: 2px solid black; border-bottom: 2px solid black; "
    "background-color: #d0ffff; }\r\n"
    "td.hold-nr { width: ###_WIDTH_HOLD_NO_###; text-align: center; border-left: 3px solid black; "
    "border-right: 1px solid black; border-bottom: 1px solid black; }\r\n"
    "td.hold-nr-b { text-align: center; border-left: 3px solid black; border-right: 1px solid black; "
    "border-bottom: 3px solid black; }\r\n"
    "td.txt { width: ###_WIDTH_TEXT_###; white-space: nowrap; text-align: left; padding-left: 5px; "
    "border-left: 1px solid black; border-right: 1px solid black; border-bottom: 1px solid black; }\r\n"
    "td.txt-r { white-space: nowrap; text-align: left; padding-left: 5px; border-left: 1px solid black; "
    "border-right: 3px solid black; border-bottom: 1px solid black; }\r\n"
    "td.txt-b { white-space: nowrap; text-align: left; padding-left: 5px; border-left: 1px solid black; "
    "border-right: 1px solid black; border-bottom: 3px solid black; }\r\n"
    "td.txt-r-b { white-space: nowrap; text-align: left; padding-left: 5px; border-left: 1px solid black; "
    "border-right: 3px solid black; border-bottom: 3px solid black; }\r\n"
    // On paper the pools take the page's width, long names wrap rather than
    // run off the sheet, and the shaded headings keep their shade.
    "@media print { div.stat { margin-left: 2cm; margin-right: 2cm; } "
    "div.pulje { margin-left: 0.5cm; margin-right: 0.5cm; } "
    "td.txt, td.txt-r, td.txt-b, td.txt-r-b { white-space: normal; } "
    "td.pulje, td.bane { print-color-adjust: exact; -webkit-print-color-adjust: exact; } }\r\n"
    "</style>\r\n"
    "</head>\r\n"
    "<body>";

}  // namespace

std::string C_Print_PuljeOversigt::poolHeading(int first) const {
  const C_Deltager& d = deltager_;
  std::string pool = pageText(d.printLabel(first));
  if (d.isCopied(first)) pool += "  (\"Returkamp\"; kopieret pulje)";
  // The court text is added only with detailed infos, trimmed and converted to page text.
  if (settings_.CheckBox_DetailedInfos) pool += "  (" + pageText(text::trim(d.courtText(first))) + ")";
  // The pool cell spans as many columns as the entry's text cells, and the "Klub:" cell fills the
  // one taken by the number column. For Par, that is a colspan of 3 plus 1, matching 1 number cell
  // plus 3 text cells.
  const auto span = static_cast<int>(entryColumns(d.type()).size());
  return "<div class=\"pulje\">\r\n<table class=\"skema\">\r\n<tr><td class=\"pulje\" colspan=\"" +
         intToStr(span) + "\">" + pool + "</td><td class=\"bane\">Klub:</td></tr>";
}

std::string C_Print_PuljeOversigt::entryLine(int row, int number, bool last) const {
  const C_Deltager& d = deltager_;
  // The "-b" suffix turns each cell of the last row into its variant with a 3px bottom border.
  // This closes the pool's box.
  const char* const b = last ? "-b" : "";
  std::string line = std::string("<tr><td class=\"hold-nr") + b + "\">";
  // In debug mode the number cell also shows the entry's row in the data.
  if (settings_.CheckBox_Debug) line += "(" + intToStr(row) + ") ";
  line += intToStr(number) + ":</td>";
  const std::vector<Lc> columns = entryColumns(d.type());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const char* const cls = i + 1 == columns.size() ? "txt-r" : "txt";
    line += std::string("<td class=\"") + cls + b + "\">" + pageText(d.cell(row, columns[i])) + "</td>";
  }
  return line + "</tr>";
}

bool C_Print_PuljeOversigt::write() {
  C_Deltager& d = deltager_;
  const Settings& s = settings_;
  // Two or fewer rows count as nothing loaded.
  if (d.rowCount() <= 2) {
    desktop_.showMessage("Der er intet indlæst..."_cp);
    return false;
  }
  d.recountPools();
  d.refreshCounters();
  const StaevneFormat type = d.type();
  html::PageBuffer& page = htmlOutput_.Memo_Temp;
  page.clear();
  std::string head = html::headLines("Pulje oversigt", true) + kStyle;
  const Widths widths = widthsOf(type);
  // The placeholders appear once each in the style sheet and are replaced in the head before it
  // goes into the buffer.
  html::ReplaceText(head, "###_WIDTH_HOLD_NO_###", widths.number);
  html::ReplaceText(head, "###_WIDTH_TEXT_###", widths.name);
  html::ReplaceText(head, "###_WIDTH_KLUB_###", widths.club);
  page.append(std::move(head));
  page.append("  <div class=\"arrng\">\r\n" + pageText(s.Edit_StaevneNavn) +
              "</div>\r\n<div class=\"date\">\r\n" + pageText(s.Edit_Location) + "</div>\r\n");
  if (s.CheckBox_DetailedInfos) {
    const TournamentCounters& c = d.counters;
    // Participants are entries times persons per entry. For example, 12 entries of two persons
    // each give 24.
    page.append("<div class=\"stat\">\r\n" + intToStr(c.entries * personsPerEntry(type)) +
                " deltagere, &nbsp;fra " + intToStr(c.clubs) + " Klubber. &nbsp;&nbsp;&nbsp;" +
                intToStr(c.pools) + " puljer, &nbsp;&nbsp; " + intToStr(c.courts) + " baner,   " +
                intToStr(c.matches) + " Kampe.<br>\r\n</div>");
  }
  page.append(type == StaevneFormat::Hold
                  ? "<div class=\"stat\">De 2 første spillere på hvert hold udgør 'Par-1', de 2 sidste udgør "
                    "'Par-2'.<br>\r\n</div>"
                  : "");
  for (const Pool& pool : d.pools()) {
    page.append(poolHeading(pool.firstRow()));
    // The pool's own rows decide where its table ends, whatever "Siz:" says,
    // so no heading ever lands inside the table above it.
    for (int row = pool.firstRow(); row < pool.endRow(); ++row) {
      // The stored number within the pool counts from 0 and is printed from 1.
      const int number = d.number(row, dcol::kSp) + 1;
      const bool last = row + 1 == pool.endRow();
      page.append(entryLine(row, number, last) + (last ? "</table>\r\n</div>" : ""));
    }
  }
  // The notice div comes after the last pool, just before the page closes.
  page.append(html::noticeDiv() + "</body>\r\n</html>");
  return htmlOutput_.WriteAndOpenPage(htmlOutput_.tempFolder() / "PuljeOversigt.html", false);
}

}  // namespace turnova

#include "html/C_Print_KampNr.h"

#include <map>

#include "core/C_Deltager.h"
#include "core/Pools.h"
#include "core/Settings.h"
#include "html/HtmlOutput.h"
#include "html/HtmlText.h"
#include "platform/Desktop.h"
#include "schedule/C_Kamp_Nr.h"
#include "schedule/MatchSide.h"
#include "schedule/PoolResults.h"
#include "storage/TimeStamp.h"
#include "text/Literal.h"
#include "text/TextUtil.h"
#include "text/Utf8Danish.h"

namespace turnova {
using namespace literals;
using html::pageText;

std::string matchNumbersNotCurrentNote() {
  return text::EncodeUtf8Danish(
      "<div style=\"border: 3px solid #cc0000; color: #cc0000; font-size: 130%; padding: 6px; "
      "margin: 10px 10% 10px 10%; text-align: center\">"
      "<strong>Bemærk:</strong> Kampnumrene er ikke dannet i alle puljer. I en pulje, der er ændret efter "
      "kampnummereringen, passer numrene ikke længere til kampene. Klik på \"Dan kampe i ændrede "
      "pulje(r)\" og udskriv igen, før der registreres resultater efter denne side.</div>\r\n"_cp);
}

namespace {

constexpr const char* kStyleSheet =
    "<style>\r\n"
    "body { background-color: #ffffff; font-family: arial, verdana, sans-serif; font-size: 100%; }\r\n"
    "table.title-headline { border: 4px black; border-style: double; margin-left: 10%; width: 80%; }\r\n"
    "td.title-headline { font-size: 200%; text-align: center; padding-left: 1%; padding-right: 10px; }\r\n"
    "/******/\r\n"
    "table.main-table { border-collapse: collapse; margin: 4px 0 4px 0; padding-bottom: 1%; }\r\n"
    "td.headline { width: 3%; font-size: 100%; text-align: left; padding-right: 1px; border: 1px solid "
    "black; "
    "}\r\n"
    "td.headline_w { width: 11%; font-size: 100%; text-align: center; border: 1px solid black; }\r\n"
    "td.headline-sp { font-size: 100%; text-align: center; padding-left: 1%; padding-right: 7px; border: 1px "
    "solid black; border-right-style: hidden; }\r\n"
    "td.headline-po { font-size: 100%; text-align: center; border: 1px solid black; border-left-style: "
    "hidden; "
    "}\r\n"
    "tr.ln { page-break-inside: avoid !important; }\r\n"
    "td.std { font-size: 100%; text-align: center; border: 1px solid black; }\r\n"
    "td.sp { font-size: 90%; text-align: left; padding-left: 1%; border: 1px solid black; "
    "border-right-style: "
    "dotted; }\r\n"
    "td.po { font-size: 100%; text-align: center; border: 1px solid black; border-left-style: dotted; }\r\n"
    "span.time-stamp { font-size: 30%; padding-left: 2%; }\r\n"
    "</style>\r\n"
    "</head>\r\n"
    "<body>\r\n";

std::string cell(const char* cls, const std::string& content) {
  return std::string("<td class=\"") + cls + "\">" + content + "</td>";
}

}  // namespace

bool C_Print_KampNr::write() {
  C_Deltager& d = deltager_;
  const Settings& s = settings_;
  const C_Kamp_Nr& k = kampNr_;
  if (!k.exist()) {
    desktop_.showMessage("Der er ikke dannet kampe...");
    return false;
  }
  const StaevneFormat type = d.type();
  html::PageBuffer& page = htmlOutput_.Memo_Temp;
  page.clear();
  std::string head = html::headLines("Kampnummer", true) + kStyleSheet;
  if (k.state() == C_Kamp_Nr::State::NotAll) head += matchNumbersNotCurrentNote();
  head +=
      "<table class=\"title-headline\">\r\n<tr><td class=\"title-headline\">Kampnummer liste:"
      "<span class=\"time-stamp\">Listen dannet " +
      timeStampText(desktop_.now()) + "</span><br><strong>" + pageText(s.Edit_StaevneNavn) + ",&nbsp;&nbsp;" +
      pageText(s.Edit_Location) + "</strong></td></tr>\r\n";
  const std::string side = std::string("  <td class=\"headline-sp\"> Spillernavn") +
                           (isSingleEntry(type) ? "" : "e") +
                           " og klub </td> <td class=\"headline-po\"> Points: </td>\r\n";
  head +=
      "</table>\r\n<table class=\"main-table\">\r\n<tr>\r\n"
      "  <td class=\"headline\">  KampNr: </td> <td class=\"headline_w\">Pulje:    </td>  "
      "<td class=\"headline\">Runde: </td>\r\n" +
      side + side + "</tr>";
  page.append(std::move(head));

  // Pools by id, looked up once rather than once a match.
  std::map<int, int> firstRowOfId;
  for (const Pool& pool : d.pools()) firstRowOfId.emplace(pool.id(), pool.firstRow());
  for (int index = 0; index <= k.highestUsedSlot(); ++index) {
    const C_Kamp_Nr::Slot& slot = k.slot(index);
    if (!slot.inUse()) continue;
    const auto found = firstRowOfId.find(slot.poolId);
    const int first = found == firstRowOfId.end() ? -1 : found->second;
    const int rows = first < 0 ? 0 : entryRowsOfPool(type, d.poolSize(first));
    const auto sideText = [&](int entry) {
      if (first < 0) return std::string("Nr ") + text::intToStr(entry + 1) + ": ";
      return "Nr " + text::intToStr(entry + 1) + ": " + pageText(matchSide(d, first, entry).line);
    };
    const auto points = [&](int x, int y) {
      if (first < 0 || x < 0 || y < 0 || x >= rows || y >= rows) return std::string();
      return pageText(d.cell(participantRow(type, first, x), resultColumn(type, rows, x, y)));
    };
    std::string row = "<tr class=\"ln\">";
    row += cell("std", text::intToStr(index + C_Kamp_Nr::kNumberOffset));
    row += cell("std", pageText(first < 0 ? std::string("Puljenavn-fejl") : d.cell(first, Lc::Pulje)));
    row += cell("std", text::intToStr(slot.round + 1));
    row += cell("sp", sideText(slot.entryA));
    row += cell("po", points(slot.entryA, slot.entryB));
    row += cell("sp", sideText(slot.entryB));
    row += cell("po", points(slot.entryB, slot.entryA));
    page.append(row + "</tr>");
  }
  page.append("</table>\r\n</body>\r\n</html>");
  return htmlOutput_.WriteAndOpenPage(htmlOutput_.tempFolder() / "KampNummerListe.html", false);
}

}  // namespace turnova

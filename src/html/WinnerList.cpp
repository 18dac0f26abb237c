/*
 * Builds the winner list page. workList walks the participant table once and collects a line for
 * each included pool, followed by that pool's placed entries sorted by place. write then renders
 * each item as a table row: pool lines through printLabel and padding cells, entries through
 * entryLine. The rows go under a fixed style head into the HtmlOutput page buffer, which is then
 * written and opened. Print labels are recounted before the list is built, so the pool lines show
 * current labels.
 */
#include "html/WinnerList.h"

#include <algorithm>

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "html/C_Print_Skema.h"
#include "html/HtmlOutput.h"
#include "html/HtmlText.h"
#include "platform/Desktop.h"
#include "storage/AtomicWrite.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using html::pageText;

int winnerListLevels(const std::string& editText) {
  // A text that is no number gives 10, and a number outside 1..50 gives 2. So "abc" gives 10, "0"
  // and "60" give 2, and "5" gives 5.
  const int levels = text::toIntDef(editText, 10);
  return levels < 1 || levels > 50 ? 2 : levels;
}

namespace {

// Name-line cells after the place cell, per type, and all cells of a line.
int cellsInAll(StaevneFormat type) {
  // The count includes the place cell. Par, for example, has place, Klub, two players, 20s and
  // points, which makes 6. write pads pool lines to the same width.
  switch (type) {
    case StaevneFormat::Enkeltmand:
    case StaevneFormat::FireMandsMix: return 5;
    case StaevneFormat::ToKlubber: return 7;
    case StaevneFormat::Hold: return 8;
    case StaevneFormat::Par:
    default: return 6;
  }
}

constexpr const char* kHead =
    "<style>\r\n"
    "body { background-color: #ffffff; font-family: arial, verdana, sans-serif; font-size: 90%; }\r\n"
    "p.arrangement { text-align: center; font-size: 180%; padding-top: 3px; padding-bottom: 3px; }\r\n"
    "table.list { width: 90%; margin-left: 1cm; }\r\n"
    "tr.pulje-line { }\r\n"
    "td.pulje { font-size: 110%; padding-top: 0.5cm; text-align: left; padding-left: 5px; padding-bottom: "
    "3px; }\r\n"
    "td.pulje-r { font-size: 110%; padding-top: 0.5cm; text-align: right; padding-left: 5px; padding-bottom: "
    "3px; "
    "}\r\n"
    "td.plads { text-align: right; margin-right: 0.5cm; padding-right: 0.5cm; width: 20%; }\r\n"
    "td.num { text-align: right; padding-right: 0.5cm; }\r\n"
    "</style>\r\n"
    "</head>\r\n"
    "<body>\r\n";

}  // namespace

std::vector<WinnerListItem> WinnerList::workList(int levels, bool onlyFinals, bool lastPlace) const {
  const C_Deltager& d = deltager_;
  std::vector<WinnerListItem> list;
  std::size_t poolItem = 0;
  bool include = false;
  bool complete = false;
  int size = 0;
  for (int row = 1; row < d.rowCount(); ++row) {
    if (d.isPoolStart(row)) {
      size = d.poolSize(row);
      // With onlyFinals off, every pool is included. Because complete also needs a positive size,
      // an empty pool is listed as unfinished (kind 2).
      include = !onlyFinals || isFinalPool(d, row);
      complete = size > 0 && d.poolComplete(row);
      // This records where the pool's own line sits, so the sort at the pool's last row touches
      // only this pool's entries.
      poolItem = list.size();
      if (include) list.push_back({complete ? 1 : 2, row, 0});
    }
    if (include && complete) {
      // A row without a readable place reads -1 and is left out. With levels 3 and lastPlace on, a
      // pool of 6 lists places 1, 2, 3 and 6.
      const int place = d.number(row, dcol::kPlac, -1);
      if (place >= 1 && (place <= levels || (lastPlace && place == size))) list.push_back({3, row, place});
    }
    if (include && d.isLastRowOfPool(row)) {
      // The sort starts one item after the pool line, so that line stays first. A stable sort
      // keeps rows with equal places in table order.
      std::stable_sort(list.begin() + static_cast<long>(poolItem) + 1, list.end(),
                       [](const WinnerListItem& a, const WinnerListItem& b) { return a.place < b.place; });
    }
  }
  return list;
}

std::string WinnerList::entryLine(const WinnerListItem& item) const {
  const C_Deltager& d = deltager_;
  const StaevneFormat type = d.type();
  const int row = item.row;
  // pageText escapes each cell and converts it to UTF-8, so a name holding "<" or "&" cannot break
  // the table.
  const auto cell = [&](Lc c) { return "<td>" + pageText(d.cell(row, c)) + "</td>"; };
  std::string line =
      "<tr class=\"Name-line\"><td class=\"plads\">" + text::intToStr(item.place) + ". plads:</td>";
  switch (type) {
    case StaevneFormat::Enkeltmand:
    case StaevneFormat::FireMandsMix: line += cell(Lc::Klub) + cell(Lc::SpillerA); break;
    case StaevneFormat::ToKlubber:
      line += cell(Lc::Klub) + cell(Lc::SpillerA) + cell(Lc::KlubB) + cell(Lc::SpillerB);
      break;
    case StaevneFormat::Hold:
      line +=
          cell(Lc::Klub) + cell(Lc::SpillerA) + cell(Lc::SpillerB) + cell(Lc::SpillerC) + cell(Lc::SpillerD);
      break;
    case StaevneFormat::Par:
    default: line += cell(Lc::Klub) + cell(Lc::SpillerA) + cell(Lc::SpillerB); break;
  }
  int twenties = d.number(row, dcol::kR20);
  // For Hold, the entry's 20s are the sum of both 20s columns.
  if (type == StaevneFormat::Hold) twenties += d.number(row, dcol::kH20);
  line += "<td class=\"num\">" + text::intToStr(twenties) + "</td>";
  line += "<td class=\"num\">" + pageText(d.cell(row, dcol::kIalt)) + "</td></tr>";
  return line;
}

bool WinnerList::write(int levels) {
  C_Deltager& d = deltager_;
  const Settings& s = settings_;
  // A table of two rows or fewer counts as nothing loaded.
  if (d.rowCount() <= 2) {
    desktop_.showMessage("Der er intet indlæst..."_cp);
    return false;
  }
  d.recountPools();  // the print labels
  const auto list = workList(levels, s.CheckBox_OnlyRaekkeFinale, s.CheckBox_SidstePlads);
  const int cells = cellsInAll(d.type());
  html::PageBuffer& page = htmlOutput_.Memo_Temp;
  page.clear();
  page.append(html::headLines("Vinder liste", true) + kHead + "<p class=\"arrangement\">" +
              pageText(s.Edit_StaevneNavn) + ". &nbsp;&nbsp;" + pageText(s.Edit_Location) + "</p>");
  page.append("<table class=\"list\">\r\n");
  for (const WinnerListItem& item : list) {
    if (item.kind == 3) {
      page.append(entryLine(item));
      continue;
    }
    std::string line =
        "<tr class=\"pulje-line\"><td class=\"pulje\">" + pageText(d.printLabel(item.row)) + "</td>";
    line += item.kind == 1 ? "<td class=\"pulje\">&nbsp;</td>"
                           : "<td class=\"pulje\">(Puljen er ikke færdigspillet)</td>";
    // Only the line of the pool starting at row 1 carries the column headings. If that pool is
    // left out by onlyFinals, no line carries them.
    const bool headings = item.row == 1;
    // Two heading cells or two fixed cells are subtracted so the line spans all cells. For Par
    // (6), a heading line gets label, status, two blanks and the two headings.
    for (int i = 0; i < cells - (headings ? 4 : 2); ++i) line += "<td class=\"pulje\">&nbsp;</td>";
    if (headings) line += "<td class=\"pulje-r\">20'ere:</td><td class=\"pulje-r\">Points:</td>";
    page.append(line + "</tr>");
  }
  page.append("</table>\r\n" + html::noticeDiv() + "</body>\r\n</html>\r\n");
  return htmlOutput_.WriteAndOpenPage(htmlOutput_.tempFolder() / "WinnerList.html", false);
}

}  // namespace turnova

/*
 * Builds the HTML check-in list with one line per person. lines() reads every pool that takes part
 * in court numbering and adds one CheckInLine per player, with the club split per person and the
 * schedule numbers if they are asked for. sortAndNumber orders the lines by club and gives each a
 * place on the whole list and within its club. write() recounts the pools so the print labels are
 * current, gathers, sorts and numbers the lines, and then writes one table per club block into
 * Memo_Temp before the page is written and opened.
 */
#include "html/C_Print_CheckIn.h"

#include <algorithm>
#include <array>

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "html/HtmlOutput.h"
#include "html/HtmlText.h"
#include "platform/Desktop.h"
#include "schedule/C_Kamp_Nr.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using html::pageText;

std::pair<std::string, std::string> splitPairClub(std::string_view club) {
  const std::size_t plus = club.find('+');
  // With no "+" both persons get the whole text: "Vejle" gives ("Vejle", "Vejle").
  if (plus == std::string_view::npos) return {std::string(club), std::string(club)};
  // Only the first "+" splits, and both halves are trimmed: "A + B+C" gives ("A", "B+C").
  return {text::trim(club.substr(0, plus)), text::trim(club.substr(plus + 1))};
}

namespace {

bool isLetter(char c) {
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  static constexpr std::string_view danish = "\xC6\xD8\xC5\xE6\xF8\xE5";  // Æ Ø Å æ ø å
  return danish.find(c) != std::string_view::npos;
}

}  // namespace

std::string clubBlockKey(std::string_view club) {
  // For example, "Vejle 12" loses '2', '1' and the blank and becomes "Vejle". "AB1" stays as it
  // is, because at three characters the loop stops.
  std::string key(club);
  while (key.size() > 3 && !isLetter(key.back())) key.pop_back();
  return key;
}

std::string C_Print_CheckIn::scheduleNumbers(int firstRow, int entry) const {
  const C_Deltager& d = deltager_;
  // A number below 1 is a row whose numbers were never formed (a pool put in
  // after the numbering): its cell stays empty rather than showing "-2".
  const auto number = [&](int first) {
    const std::string text = C_Kamp_Nr::scheduleNumberText(d, first, entry);
    const int value = text::toIntDef(text, 0);
    // "-2" parses to -2 and gives an empty cell, "7" is kept, and text that does not parse gives 0
    // and is dropped, unless it is "Error !!".
    return value >= 1 || text == "Error !!" ? text : std::string();
  };
  std::vector<std::string> numbers = {number(firstRow)};
  // The return-match copies below the pool hold the same entries in the same places.
  const int size = d.poolSize(firstRow);
  // The walk stops at the table's end, at the first row that is not a copy, or at a pool of
  // another size.
  for (int next = d.rowAfterPool(firstRow);
       next < d.rowCount() && d.isCopied(next) && d.poolSize(next) == size; next = d.rowAfterPool(next)) {
    numbers.push_back(number(next));
  }
  // Empty numbers are dropped before joining, so {"3", "", "5"} gives "3+5" and not "3++5".
  std::erase(numbers, std::string());
  return text::join(numbers, "+");
}

std::vector<CheckInLine> C_Print_CheckIn::lines() const {
  const C_Deltager& d = deltager_;
  const Settings& s = settings_;
  const StaevneFormat type = d.type();
  const bool numbers = s.CheckBox_KampSkemaNo;
  const bool all = s.CheckBox_AllPlayers;
  std::vector<CheckInLine> list;
  for (const Pool& pool : d.pools()) {
    // These pools are skipped, so their players are listed only once, with their first pool.
    if (pool.flags().takesNoPartInCourtNumbering()) continue;
    const int first = pool.firstRow();
    const std::string& label = d.printLabel(first);
    const std::string& court = d.courtText(first);
    for (int row = first; row < pool.endRow(); ++row) {
      const int entry = row - first;
      const auto number = [&](int pair, bool shown) {
        return numbers && shown
                   ? scheduleNumbers(first, type == StaevneFormat::Hold ? 2 * entry + pair : entry)
                   : std::string();
      };
      const auto add = [&](Lc name, std::string club, std::string scheduleNumber) {
        // lbnr and nr stay 0 until sortAndNumber fills them.
        list.push_back({std::move(scheduleNumber), d.cell(row, name), std::move(club), label, court, 0, 0});
      };
      const std::string& club = d.cell(row, Lc::Klub);
      switch (type) {
        case StaevneFormat::Enkeltmand:
        case StaevneFormat::FireMandsMix: add(Lc::SpillerA, club, number(0, true)); break;
        case StaevneFormat::ToKlubber:
          add(Lc::SpillerA, club, number(0, true));
          add(Lc::SpillerB, d.cell(row, Lc::KlubB), number(0, all));
          break;
        case StaevneFormat::Hold: {
          // A and C get the first club, B and D the second.
          const auto [clubA, clubB] = splitPairClub(club);
          add(Lc::SpillerA, clubA, number(0, true));
          add(Lc::SpillerB, clubB, number(0, all));
          add(Lc::SpillerC, clubA, number(1, all));
          add(Lc::SpillerD, clubB, number(1, true));
          break;
        }
        case StaevneFormat::Par:
        default: {
          const auto [clubA, clubB] = splitPairClub(club);
          add(Lc::SpillerA, clubA, number(0, true));
          add(Lc::SpillerB, clubB, number(0, all));
          break;
        }
      }
    }
  }
  return list;
}

void C_Print_CheckIn::sortAndNumber(std::vector<CheckInLine>& lines, bool byPool) {
  // stable_sort keeps the table order among lines whose club and second key are equal. Texts are
  // compared byte by byte.
  std::stable_sort(lines.begin(), lines.end(), [byPool](const CheckInLine& a, const CheckInLine& b) {
    if (a.club != b.club) return a.club < b.club;
    return byPool ? a.pool < b.pool : a.name < b.name;
  });
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i].lbnr = static_cast<int>(i) + 1;
    // nr restarts when the exact club text changes: clubs A, A, B give nr 1, 2, 1 and lbnr 1, 2,
    // 3. "Vejle 1" and "Vejle 2" restart nr even though write() puts them in the same block.
    lines[i].nr = i > 0 && lines[i].club == lines[i - 1].club ? lines[i - 1].nr + 1 : 1;
  }
}

namespace {

constexpr const char* kStyle =
    "<style>\r\n"
    "body { background-color: #ffffff; font-family: arial, verdana, sans-serif; font-size: 90%; }\r\n"
    "p.arrangement { text-align: center; font-size: 180%; padding-top: 3px; padding-bottom: 3px; }\r\n"
    "table.list { page-break-inside: avoid !important; padding-bottom: 20px; margin-left: 1cm; width: 90%; "
    "}\r\n"
    "tr.headline { text-align: left; font-size: 120%; background-color: #e4e4e4; }\r\n"
    "tr.line-k { text-align: left; font-size: 100%; padding-left: 5px; padding-top: 3px; padding-bottom: "
    "3px; "
    "background-color: #d0ffff; }\r\n"
    "tr.line-a { text-align: left; font-size: 100%; padding-left: 5px; padding-top: 3px; padding-bottom: "
    "3px; "
    "}\r\n"
    "tr.line-b { text-align: left; font-size: 100%; padding-left: 5px; padding-top: 3px; padding-bottom: "
    "3px; "
    "background-color: #ffefce; }\r\n"
    "td.chk-field { font-size: 60%; border: 1px solid black; }\r\n"
    "td.num-h { text-align: right; padding-right: 0.3cm; }\r\n"
    "td.skema { font-size: 60%; width: 3%; }\r\n"
    "td.num { text-align: right; margin-right: 0.5cm; padding-right: 0.5cm; }\r\n"
    "@media print { tr.headline, tr.line-k, tr.line-b { print-color-adjust: exact; "
    "-webkit-print-color-adjust: exact; } }\r\n"
    "</style>\r\n"
    "</head>\r\n"
    "<body style=\"font-family:Arial\">";

}  // namespace

bool C_Print_CheckIn::write() {
  C_Deltager& d = deltager_;
  const Settings& s = settings_;
  // Two rows or fewer counts as nothing loaded.
  if (d.rowCount() <= 2) {
    desktop_.showMessage("Der er intet indlæst..."_cp);
    return false;
  }
  // lines() reads the print labels, so they must be recounted first.
  d.recountPools();  // the print labels
  std::vector<CheckInLine> list = lines();
  sortAndNumber(list, s.CheckBox_SortingBase_Raekke);

  const bool numbers = s.CheckBox_KampSkemaNo;
  // Column widths in percent; the name takes what the others leave.
  const int nameWidth = numbers ? 22 : 26;
  html::PageBuffer& page = htmlOutput_.Memo_Temp;
  page.clear();
  page.append(html::headLines("Check In") + kStyle + "\r\n<p class=\"arrangement\">" +
              pageText(s.Edit_StaevneNavn) + ". &nbsp;&nbsp;" + pageText(s.Edit_Location) + "</p>\r\n" +
              "<div style=\"text-align:center; font-size:130%\"> Check in liste</div><br>");
  std::string heading =
      "<table class=\"list\">\r\n<tr class=\"headline\"><td style=\"font-size:50%\">Chk:</td>";
  if (numbers) heading += "<td class=\"skema\">Skema<br>lbnr:</td>";
  heading +=
      "<td>Navn:</td><td>Klub:</td><td class=\"num-h\">Lbnr:</td><td class=\"num-h\">Nr:</td>"
      "<td>Pulje:</td><td>Bane:</td></tr>\r\n";
  page.append(std::move(heading));

  // One chunk per line, built in place: the list of a large tournament has
  // hundreds of lines and each cell would otherwise cost several strings.
  const auto open = [](std::string& chunk, const char* cls, int width) {
    chunk += "<td";
    if (cls != nullptr) {
      chunk += " class=\"";
      chunk += cls;
      chunk += '"';
    }
    chunk += " style=\"width:";
    chunk += text::intToStr(width);
    chunk += "%\">";
  };
  const auto cell = [&open](std::string& chunk, const char* cls, int width, std::string_view cp1252) {
    open(chunk, cls, width);
    html::appendPageText(chunk, cp1252);
    chunk += "</td>";
  };
  const auto number = [&open](std::string& chunk, int width, int value) {
    open(chunk, "num", width);
    chunk += text::intToStr(value);
    chunk += "</td>";
  };
  // Starting from the first line's key means the first line does not close the heading table; it
  // goes on as an ordinary row.
  std::string previousKey = list.empty() ? std::string() : clubBlockKey(list.front().club);
  bool nextIsB = false;
  std::string chunk;
  for (const CheckInLine& line : list) {
    chunk.clear();
    std::string key = clubBlockKey(line.club);
    if (key != previousKey) {
      // Each club is a table of its own, which the style keeps on one sheet.
      chunk += "</table>\r\n<table class=\"list\">\r\n<tr class=\"line-k\">";
      nextIsB = false;
    } else {
      chunk += nextIsB ? "<tr class=\"line-b\">" : "<tr class=\"line-a\">";
      nextIsB = !nextIsB;
    }
    previousKey = std::move(key);
    chunk += "<td class=\"chk-field\" style=\"width:2%\">&nbsp;</td>";
    if (numbers) cell(chunk, "num", 4, line.number);
    cell(chunk, nullptr, nameWidth, line.name);
    cell(chunk, nullptr, 30, line.club);
    number(chunk, 4, line.lbnr);
    number(chunk, 4, line.nr);
    cell(chunk, nullptr, 20, line.pool);
    cell(chunk, nullptr, 14, line.court);
    chunk += "</tr>";
    page.append(chunk);
  }
  // This closes the last open club table.
  page.append("</table>\r\n" + html::noticeDiv() + "</body>\r\n</html>\r\n");
  return htmlOutput_.WriteAndOpenPage(htmlOutput_.tempFolder() / "CheckInList.html", false);
}

}  // namespace turnova

#include "html/C_Print_KampSkema.h"

#include <algorithm>

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "html/C_Print_KampNr.h"
#include "html/HtmlOutput.h"
#include "html/HtmlText.h"
#include "platform/Desktop.h"
#include "schedule/C_FordelKey.h"
#include "schedule/C_Kamp_Nr.h"
#include "schedule/MatchSide.h"
#include "schedule/PoolResults.h"
#include "text/Literal.h"
#include "text/TextUtil.h"
#include "text/Utf8Danish.h"

namespace turnova {
using namespace literals;
using html::pageText;

int couponRows(int rounds) {
  return std::max(rounds - 1, 0) / 5 + 1;
}

namespace {

constexpr const char* kStyleSheet =
    "<style>\r\n"
    "body { background-color: #ffffff; font-family: arial, verdana, sans-serif; font-size: 100%; }\r\n"
    "table.title-headline { border: 4px black; border-style: double; margin-left: 10%; width: 80%; "
    "margin-bottom: 20px; }\r\n"
    "td.title-headline { font-size: 200%; text-align: center; padding-left: 1%; padding-right: 10px; }\r\n"
    "table.table-spiller { border-collapse: collapse; margin: 20px 0 4px 0; width: 99%; }\r\n"
    "div.page-brk { page-break-inside: avoid !important; }\r\n"
    "td.name-head { padding-left: 2%; text-align: left; font-size: 100%; font-weight: bold; }\r\n"
    "span.bane { font-size: 90%; }\r\n"
    "span.bane-frst { font-size: 75%; font-weight: normal; }\r\n"
    "span.ovrsid { font-size: 95%; font-weight: normal; }\r\n"
    "td.headline-a, td.headline-b, td.headline-c { width: 3%; font-size: 90%; text-align: center; border: "
    "1px solid black; }\r\n"
    "td.headline-d { width: 38%; font-size: 90%; text-align: center; border: 1px solid black; "
    "border-right-style: dotted; }\r\n"
    "td.headline-e { width: 3%; font-size: 90%; text-align: center; border: 1px solid black; "
    "border-left-style: dotted; }\r\n"
    "td.headline-delimit { width: 1%; border: 1px solid black; border-top-style: hidden; "
    "border-bottom-style: hidden; }\r\n"
    "td.lin-a, td.lin-b, td.lin-c { text-align: center; border: 1px solid black; }\r\n"
    "td.lin-d { padding-left: 3px; border: 1px solid black; border-right-style: dotted; }\r\n"
    "td.lin-e { padding-left: 3px; border: 1px solid black; border-left-style: dotted; text-align: center; "
    "}\r\n"
    "span.time-stamp { font-size: 50%; padding-left: 2%; }\r\n"
    "td.sk-nr { text-align: center; font-size: 130%; }\r\n"
    "span.sk-nr { font-size: 30%; }\r\n"
    "table.kupon { border-collapse: collapse; margin: 20px 0 4px 0; width: 99%; }\r\n"
    "td.kupon { text-align: left; font-size: 110%; padding-left: 1%; border: 1px solid black; }\r\n"
    "span.kup-nr { font-size: 130%; }\r\n"
    "span.kup-point { font-size: 100%; }\r\n"
    "</style>\r\n"
    "</head>\r\n"
    "<body>\r\n";

constexpr const char* kEmptyHalfRow =
    "<td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td><td>&nbsp;</td>";

std::uint64_t slotKey(int poolId, int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(poolId)) << 32) |
         (static_cast<std::uint64_t>(a & 0xFFFF) << 16) | static_cast<std::uint64_t>(b & 0xFFFF);
}

std::string orSpace(const std::string& text) {
  return text.empty() ? std::string("&nbsp;") : text;
}

}  // namespace

bool C_Print_KampSkema::sitsOut(int size, int entry, int round) const {
  return fordelKey_.courtOf(size, entry, round) < 0;
}

C_Print_KampSkema::SlotIndex C_Print_KampSkema::slotIndex() const {
  SlotIndex index;
  for (int i = 1; i <= kampNr_.highestUsedSlot(); ++i) {
    const C_Kamp_Nr::Slot& slot = kampNr_.slot(i);
    if (slot.inUse()) index.emplace(slotKey(slot.poolId, slot.entryA, slot.entryB), i);
  }
  return index;
}

std::string C_Print_KampSkema::halfRow(const SlotIndex& slots, int first, int entry, int round) const {
  const C_Deltager& d = deltager_;
  const StaevneFormat type = d.type();
  const int size = d.poolSize(first);
  const int rows = entryRowsOfPool(type, size);
  const int opponent = fordelKey_.opponent(size, entry, round);
  const bool out = sitsOut(size, entry, round) || opponent < 0 || opponent >= rows || entry >= rows;
  std::string number;
  std::string own;
  std::string other;
  std::string opponentText = "Oversidder";
  if (!out) {
    const auto found = slots.find(slotKey(d.number(first, dcol::kPid), entry, opponent));
    if (found != slots.end()) number = text::intToStr(found->second + C_Kamp_Nr::kNumberOffset);
    own = pageText(d.cell(participantRow(type, first, entry), resultColumn(type, rows, entry, opponent)));
    other =
        pageText(d.cell(participantRow(type, first, opponent), resultColumn(type, rows, opponent, entry)));
    opponentText = "Nr " + text::intToStr(opponent + 1) + ": " + pageText(matchSide(d, first, opponent).line);
  }
  return "<td class=\"lin-a\">" + text::intToStr(round + 1) + "</td><td class=\"lin-b\">" + number +
         "</td><td class=\"lin-c\">" + orSpace(own) + "</td><td class=\"lin-d\">" + opponentText +
         "</td><td class=\"lin-e\">" + orSpace(other) + "</td>";
}

std::string C_Print_KampSkema::entrySchedule(const SlotIndex& slots, int first, int entry) const {
  const C_Deltager& d = deltager_;
  const int size = d.poolSize(first);
  const int rounds = fordelKey_.rounds(size);
  const MatchSide side = matchSide(d, first, entry);
  const std::string number = text::intToStr(entry + 1);

  std::string s = "<div class=\"page-brk\">\r\n<table class=\"table-spiller\">\r\n";
  s += "<tr><td colspan=\"10\" class=\"name-head\">" + pageText(d.cell(first, Lc::Pulje)) +
       ". &nbsp;&nbsp; Nr " + number + ":&nbsp;&nbsp;" + pageText(side.line);
  const std::string court = text::trim(d.courtText(first));
  if (!court.empty()) {
    s += "&nbsp;&nbsp;<span class=\"bane\">" + pageText(court) + "&nbsp;(<span class=\"bane-frst\">" +
         text::EncodeUtf8Danish("Første kamp: "_cp) + "</span>";
    const int row = fordelKey_.courtOf(size, entry, 0);
    if (row < 0) {
      s += "<span class=\"ovrsid\">oversid</span>";
    } else {
      // A court text without a number still names the pool's courts in order.
      const int firstCourt = html::FirstCourtNumber(court);
      s += text::intToStr(firstCourt > 0 ? firstCourt + row : row + 1);
    }
    s += ")</span> &nbsp;";
  }
  s += "<span class=\"time-stamp\">Puljens kampe dannet " + pageText(d.cell(first, dcol::kKnt)) +
       "</span></td>";
  const int scheduleNumber = text::toIntDef(C_Kamp_Nr::scheduleNumberText(d, first, entry), 0);
  s += "<td class=\"sk-nr\"><span class=\"sk-nr\">Lb-nr:</span>" +
       (scheduleNumber >= 1 ? text::intToStr(scheduleNumber) : std::string()) + "</td></tr>";

  const std::string heads =
      "<td class=\"headline-a\">Runde:</td><td class=\"headline-b\">Kamp<br>Nr:</td>"
      "<td class=\"headline-c\">Egne point:</td><td class=\"headline-d\">Modstander:</td>"
      "<td class=\"headline-e\">Mdst. point:</td>";
  s += "\r\n<tr>\r\n" + heads + "<td class=\"headline-delimit\">&nbsp;</td>\r\n" + heads + "\r\n</tr>\r\n";
  const int half = (rounds + 1) / 2;
  for (int k = 0; k < half; ++k) {
    s += "<tr>" + halfRow(slots, first, entry, k) + "<td>&nbsp;</td>";
    s += k + half < rounds ? halfRow(slots, first, entry, k + half) : std::string(kEmptyHalfRow);
    s += "</tr>\r\n";
  }
  s += "</table>\r\n";
  if (settings_.CheckBox_SpillerKupon) {
    const std::string coupon = "<td class=\"kupon\">(" + pageText(side.names) + ": Spiller <strong>" +
                               number +
                               "</strong>)<br><span class=\"kup-nr\">KampNr:</span><br>"
                               "<span class=\"kup-point\"> Modstander point:</span></td>\r\n";
    s += "<table class=\"kupon\">\r\n";
    for (int r = 0; r < couponRows(rounds); ++r) {
      s += "<tr>\r\n";
      for (int c = 0; c < 5; ++c) s += coupon;
      s += "</tr>\r\n";
    }
    s += "</table>\r\n";
  }
  s += "</div>\r\n---";
  return s;
}

bool C_Print_KampSkema::write(int activePool) {
  C_Deltager& d = deltager_;
  const Settings& s = settings_;
  if (!kampNr_.exist()) {
    desktop_.showMessage("Der er ikke dannet kamp-numre...");
    return false;
  }
  d.recountPools();  // the print labels
  const bool one = activePool >= 0;
  const int firstPool = one ? activePool : 0;
  const int endPool = one ? activePool + 1 : d.poolCount();
  if (one && d.poolStartOfPoolNumber(activePool) >= d.rowCount()) return false;
  std::string title = "Kamp skema";
  if (one) title += " (pulje) - " + pageText(d.printLabel(d.poolStartOfPoolNumber(activePool)));

  html::PageBuffer& page = htmlOutput_.Memo_Temp;
  page.clear();
  std::string head = html::headLines("KampSkema") + kStyleSheet;
  if (kampNr_.state() == C_Kamp_Nr::State::NotAll) head += matchNumbersNotCurrentNote();
  head += "<table class=\"title-headline\">\r\n<tr><td class=\"title-headline\">" + title + "<br><strong>" +
          pageText(s.Edit_StaevneNavn) + ",&nbsp;&nbsp;" + pageText(s.Edit_Location) +
          "</strong></td></tr>\r\n</table>\r\n";
  page.append(std::move(head));

  const SlotIndex slots = slotIndex();
  const StaevneFormat type = d.type();
  for (int k = firstPool; k < endPool; ++k) {
    const int first = d.poolStartOfPoolNumber(k);
    if (first >= d.rowCount()) break;
    const int entries = entryRowsOfPool(type, d.poolSize(first));
    for (int entry = 0; entry < entries; ++entry) page.append(entrySchedule(slots, first, entry));
  }
  page.append("</body>\r\n</html>");
  const char* file = one ? "KampAktivSkema.html" : "KampAlleSkema.html";
  return htmlOutput_.WriteAndOpenPage(htmlOutput_.tempFolder() / file, false);
}

}  // namespace turnova

/*
 * Builds personal match schedules for one pool or for all pools and writes them as one HTML page.
 * Every entry of a pool gets a block listing its rounds in two columns side by side. Each round
 * shows the match number, both point cells and the opponent, or "Oversidder" when the entry has no
 * court that round. An optional grid of coupons can follow each block. Match numbers are found
 * through a hash map from pool id and entry pair to slot, built once per page. The name, court and
 * side texts of a pool are built once before its entries are written.
 */
#include "html/C_Print_KampSkema.h"

#include <algorithm>
#include <vector>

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

// This gives ceil(rounds / 5), but at least 1. For example, 0 or 5 rounds give 1 row, 6 gives 2
// and 11 gives 3.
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
    "span.bane { font-size: 90%; white-space: nowrap; }\r\n"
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

// The key packs the pool id into the upper 32 bits and the two entries into 16 bits each. The
// lower entry always comes first, so A-B and B-A give the same key. For example, pool 3 with
// entries 5 and 2 gives (3 << 32) | (2 << 16) | 5.
std::uint64_t slotKey(int poolId, int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(poolId)) << 32) |
         (static_cast<std::uint64_t>(a & 0xFFFF) << 16) | static_cast<std::uint64_t>(b & 0xFFFF);
}

}  // namespace

bool C_Print_KampSkema::sitsOut(int size, int entry, int round) const {
  // The key's courtOf returns a negative court when the entry has no match that round.
  return fordelKey_.courtOf(size, entry, round) < 0;
}

C_Print_KampSkema::SlotIndex C_Print_KampSkema::slotIndex() const {
  SlotIndex index;
  // Slots are read from 1 up to the highest used one, and unused slots are left out of the map.
  for (int i = 1; i <= kampNr_.highestUsedSlot(); ++i) {
    const C_Kamp_Nr::Slot& slot = kampNr_.slot(i);
    if (slot.inUse()) index.emplace(slotKey(slot.poolId, slot.entryA, slot.entryB), i);
  }
  return index;
}

// What every schedule of a pool shares, as page bytes, made once per pool.
struct C_Print_KampSkema::PoolTexts {
  int first = 0;
  int size = 0;  // "Siz:": entries, or teams in "Hold turnering"
  int rows = 0;  // entry rows
  int rounds = 0;
  int poolId = 0;
  std::string name;
  std::string court;  // trimmed, as written
  // Read from the court text. It is used as a court number only when it is above 0.
  int firstCourt = 0;
  std::string numbered;            // "Knt:"
  std::vector<std::string> sides;  // "Nr 1: ..." as an opponent is named
  std::vector<std::string> names;  // the name texts the coupons carry
};

// The side texts ("Nr 3: name, club") are the ones that name an opponent. The separate name texts
// are the ones printed on the coupons.
C_Print_KampSkema::PoolTexts C_Print_KampSkema::poolTexts(int first) const {
  const C_Deltager& d = deltager_;
  PoolTexts pool;
  pool.first = first;
  pool.size = d.poolSize(first);
  pool.rows = entryRowsOfPool(d.type(), pool.size);
  pool.rounds = fordelKey_.rounds(pool.size);
  pool.poolId = d.number(first, dcol::kPid);
  pool.name = pageText(d.cell(first, Lc::Pulje));
  const std::string court = text::trim(d.courtText(first));
  pool.court = pageText(court);
  pool.firstCourt = html::FirstCourtNumber(court);
  pool.numbered = pageText(d.cell(first, dcol::kKnt));
  for (int entry = 0; entry < pool.rows; ++entry) {
    const MatchSide side = matchSide(d, first, entry);
    pool.sides.push_back("Nr " + text::intToStr(entry + 1) + ": " + pageText(side.line));
    pool.names.push_back(pageText(side.names));
  }
  return pool;
}

void C_Print_KampSkema::appendHalfRow(std::string& page, const SlotIndex& slots, const PoolTexts& pool,
                                      int entry, int round) const {
  const C_Deltager& d = deltager_;
  const StaevneFormat type = d.type();
  const int opponent = fordelKey_.opponent(pool.size, entry, round);
  // A round is also shown as sitting out when the key names an opponent outside the pool's rows.
  // This keeps the sides lookup below in range.
  const bool out = sitsOut(pool.size, entry, round) || opponent < 0 || opponent >= pool.rows;
  page += "<td class=\"lin-a\">";
  page += text::intToStr(round + 1);
  page += "</td><td class=\"lin-b\">";
  if (out) {
    page +=
        "</td><td class=\"lin-c\">&nbsp;</td><td class=\"lin-d\">Oversidder</td><td "
        "class=\"lin-e\">&nbsp;</td>";
    return;
  }
  // A pair with no numbered slot leaves the match-number cell empty, and the rest of the row is
  // still filled.
  if (const auto found = slots.find(slotKey(pool.poolId, entry, opponent)); found != slots.end())
    page += text::intToStr(found->second + C_Kamp_Nr::kNumberOffset);
  const auto points = [&](int x, int y) {
    const std::string& stored =
        d.cell(participantRow(type, pool.first, x), resultColumn(type, pool.rows, x, y));
    // Results not yet entered print as a non-breaking space in their cell.
    if (stored.empty()) {
      page += "&nbsp;";
    } else {
      html::appendPageText(page, stored);
    }
  };
  page += "</td><td class=\"lin-c\">";
  // The entry's own points come first and the opponent's points last, as the column headings say.
  points(entry, opponent);
  page += "</td><td class=\"lin-d\">";
  page += pool.sides[static_cast<std::size_t>(opponent)];
  page += "</td><td class=\"lin-e\">";
  points(opponent, entry);
  page += "</td>";
}

void C_Print_KampSkema::appendSchedule(std::string& page, const SlotIndex& slots, const PoolTexts& pool,
                                       int entry) const {
  const C_Deltager& d = deltager_;
  const std::string number = text::intToStr(entry + 1);
  page +=
      "<div class=\"page-brk\">\r\n<table class=\"table-spiller\">\r\n<tr><td colspan=\"10\" "
      "class=\"name-head\">";
  page += pool.name;
  page += ". &nbsp;&nbsp; ";
  // Its own side reads as an opponent's, "Nr 3: ...", with room after the colon.
  const std::string& side = pool.sides[static_cast<std::size_t>(entry)];
  const std::size_t colon = side.find(": ");
  page += side.substr(0, colon + 1);
  page += "&nbsp;&nbsp;";
  page += side.substr(colon + 2);
  if (!pool.court.empty()) {
    page += "&nbsp;&nbsp;<span class=\"bane\">";
    page += pool.court;
    page += "&nbsp;(<span class=\"bane-frst\">";
    page += text::EncodeUtf8Danish("Første kamp: "_cp);
    page += "</span>";
    // The court of round 0 gives the first court. For example, a first court number of 4 and court
    // row 2 print as 6, while a court text with no number prints row 2 as 3.
    const int row = fordelKey_.courtOf(pool.size, entry, 0);
    if (row < 0) {
      page += "<span class=\"ovrsid\">oversid</span>";
    } else {
      // A court text without a number still names the pool's courts in order.
      page += text::intToStr(pool.firstCourt > 0 ? pool.firstCourt + row : row + 1);
    }
    page += ")</span> &nbsp;";
  }
  page += "<span class=\"time-stamp\">Puljens kampe dannet ";
  page += pool.numbered;
  page += "</span></td><td class=\"sk-nr\"><span class=\"sk-nr\">Lb-nr:</span>";
  // A schedule number that is missing or not a number reads as 0, and only numbers from 1 up are
  // printed.
  const int scheduleNumber = text::toIntDef(C_Kamp_Nr::scheduleNumberText(d, pool.first, entry), 0);
  if (scheduleNumber >= 1) page += text::intToStr(scheduleNumber);
  page += "</td></tr>\r\n<tr>\r\n";
  const char* const heads =
      "<td class=\"headline-a\">Runde:</td><td class=\"headline-b\">Kamp<br>Nr:</td>"
      "<td class=\"headline-c\">Egne point:</td><td class=\"headline-d\">Modstander:</td>"
      "<td class=\"headline-e\">Mdst. point:</td>";
  page += heads;
  page += "<td class=\"headline-delimit\">&nbsp;</td>\r\n";
  page += heads;
  page += "\r\n</tr>\r\n";
  // Rounds are split into two columns. With 7 rounds, half is 4: row k shows round k and round k +
  // 4, and row 3 gets an empty right half because round 7 does not exist.
  const int half = (pool.rounds + 1) / 2;
  for (int k = 0; k < half; ++k) {
    page += "<tr>";
    appendHalfRow(page, slots, pool, entry, k);
    page += "<td>&nbsp;</td>";
    if (k + half < pool.rounds) {
      appendHalfRow(page, slots, pool, entry, k + half);
    } else {
      page += kEmptyHalfRow;
    }
    page += "</tr>\r\n";
  }
  page += "</table>\r\n";
  // The coupon repeats the same text five times per row, in couponRows(rounds) rows.
  if (settings_.CheckBox_SpillerKupon) {
    const std::string coupon = "<td class=\"kupon\">(" + pool.names[static_cast<std::size_t>(entry)] +
                               ": Spiller <strong>" + number +
                               "</strong>)<br><span class=\"kup-nr\">KampNr:</span><br>"
                               "<span class=\"kup-point\"> Modstander point:</span></td>\r\n";
    page += "<table class=\"kupon\">\r\n";
    for (int r = 0; r < couponRows(pool.rounds); ++r) {
      page += "<tr>\r\n";
      for (int c = 0; c < 5; ++c) page += coupon;
      page += "</tr>\r\n";
    }
    page += "</table>\r\n";
  }
  // The "---" between blocks is followed by a line break. write cuts that line break off the last
  // block of each pool.
  page += "</div>\r\n---\r\n";
}

bool C_Print_KampSkema::write(int activePool) {
  C_Deltager& d = deltager_;
  const Settings& s = settings_;
  if (!kampNr_.exist()) {
    desktop_.showMessage("Der er ikke dannet kamp-numre...");
    return false;
  }
  d.recountPools();  // the print labels
  // A pool number of 0 or more prints that pool alone. A negative number prints every pool.
  const bool one = activePool >= 0;
  const int firstPool = one ? activePool : 0;
  const int endPool = one ? activePool + 1 : d.poolCount();
  // A pool number that starts past the last row writes nothing and returns false, with no message.
  if (one && d.poolStartOfPoolNumber(activePool) >= d.rowCount()) return false;
  std::string title = "Kamp skema";
  // The pools are recounted first so that the print label used here is current.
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
  for (int k = firstPool; k < endPool; ++k) {
    const int first = d.poolStartOfPoolNumber(k);
    // The loop stops at the first pool that starts past the last row, because no later pool can
    // have rows either.
    if (first >= d.rowCount()) break;
    // A chunk per pool: small enough to come from memory the last page freed.
    const PoolTexts pool = poolTexts(first);
    std::string schedules;
    // The capacity is an estimate of 5000 bytes for each entry's schedule.
    schedules.reserve(static_cast<std::size_t>(pool.rows) * 5000);
    for (int entry = 0; entry < pool.rows; ++entry) appendSchedule(schedules, slots, pool, entry);
    // A pool with no entry rows adds nothing, so nothing is cut off and no empty chunk is
    // appended.
    if (schedules.empty()) continue;
    // The buffer ends every chunk with the line break after the last separator.
    schedules.resize(schedules.size() - 2);
    page.append(std::move(schedules));
  }
  page.append("</body>\r\n</html>");
  const char* file = one ? "KampAktivSkema.html" : "KampAlleSkema.html";
  return htmlOutput_.WriteAndOpenPage(htmlOutput_.tempFolder() / file, false);
}

}  // namespace turnova

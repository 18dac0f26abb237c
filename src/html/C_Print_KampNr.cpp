/*
 * Writes the match-number list as an HTML page and opens it, or shows a message and returns false
 * when no match numbers exist. The head carries the style sheet, a warning when only some pools
 * are numbered, and a title with the time of printing, the tournament name and the place. Each
 * pool's name and side texts are built once and kept by pool id. Then every slot in use, from 0 to
 * the highest used, becomes one table row. The rows reach the shared page buffer in chunks of
 * about 64 KiB before the buffer is written to the temporary folder.
 */
#include "html/C_Print_KampNr.h"

#include <map>
#include <vector>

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

// The two match pages share this note and show it only while the numbers are in state NotAll. Its
// Danish text is passed through the UTF-8 encoder before it reaches the page.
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

}  // namespace

bool C_Print_KampNr::write() {
  C_Deltager& d = deltager_;
  const Settings& s = settings_;
  const C_Kamp_Nr& k = kampNr_;
  // Without any numbered matches there is nothing to list, so the user gets a message and no file
  // is written.
  if (!k.exist()) {
    desktop_.showMessage("Der er ikke dannet kampe...");
    return false;
  }
  const StaevneFormat type = d.type();
  html::PageBuffer& page = htmlOutput_.Memo_Temp;
  page.clear();
  std::string head = html::headLines("Kampnummer", true) + kStyleSheet;
  // The warning goes between the style sheet and the title, so it is the first thing the page
  // shows.
  if (k.state() == C_Kamp_Nr::State::NotAll) head += matchNumbersNotCurrentNote();
  head +=
      "<table class=\"title-headline\">\r\n<tr><td class=\"title-headline\">Kampnummer liste:"
      "<span class=\"time-stamp\">Listen dannet " +
      timeStampText(desktop_.now()) + "</span><br><strong>" + pageText(s.Edit_StaevneNavn) + ",&nbsp;&nbsp;" +
      pageText(s.Edit_Location) + "</strong></td></tr>\r\n";
  // The heading reads "Spillernavn" for formats with one player per entry and "Spillernavne"
  // otherwise. It is appended twice because each row shows side A and side B.
  const std::string side = std::string("  <td class=\"headline-sp\"> Spillernavn") +
                           (isSingleEntry(type) ? "" : "e") +
                           " og klub </td> <td class=\"headline-po\"> Points: </td>\r\n";
  head +=
      "</table>\r\n<table class=\"main-table\">\r\n<tr>\r\n"
      "  <td class=\"headline\">  KampNr: </td> <td class=\"headline_w\">Pulje:    </td>  "
      "<td class=\"headline\">Runde: </td>\r\n" +
      side + side + "</tr>";
  page.append(std::move(head));

  // Pools by id and the side texts of their entries, made once rather than
  // once a match: the list of a large tournament runs to thousands of rows.
  struct PoolTexts {
    int first = -1;
    int rows = 0;
    std::string name;
    std::vector<std::string> sides;  // "Nr 1: ...", page bytes
  };
  std::map<int, PoolTexts> pools;
  for (const Pool& pool : d.pools()) {
    // When several pools share an id, the first one in the list supplies that id's texts and the
    // later ones are skipped.
    if (pools.contains(pool.id())) continue;
    PoolTexts& texts = pools[pool.id()];
    texts.first = pool.firstRow();
    texts.rows = entryRowsOfPool(type, pool.size());
    texts.name = pageText(d.cell(texts.first, Lc::Pulje));
    for (int entry = 0; entry < texts.rows; ++entry) {
      std::string side = "Nr " + text::intToStr(entry + 1) + ": ";
      html::appendPageText(side, matchSide(d, texts.first, entry).line);
      texts.sides.push_back(std::move(side));
    }
  }
  // A slot whose pool id is not in the map uses this entry. With 0 rows, its sides print only as
  // "Nr N: " and its point cells stay empty.
  const PoolTexts missing{-1, 0, "Puljenavn-fejl", {}};
  // Chunks of some hundred rows: small enough to come from memory the last
  // page freed. The buffer gives each chunk its last line break.
  constexpr std::size_t kChunk = 64 * 1024;
  std::string rows;
  rows.reserve(kChunk + 1024);
  for (int index = 0; index <= k.highestUsedSlot(); ++index) {
    const C_Kamp_Nr::Slot& slot = k.slot(index);
    if (!slot.inUse()) continue;
    // The size is checked before a row is added, so a chunk can go past kChunk by one row, which
    // the extra 1024 bytes reserved leave room for. The 2 bytes cut off are the "\r\n" that ends
    // the last row.
    if (rows.size() > kChunk) {
      rows.resize(rows.size() - 2);
      page.append(std::move(rows));
      rows.clear();
      rows.reserve(kChunk + 1024);
    }
    const auto found = pools.find(slot.poolId);
    const PoolTexts& pool = found == pools.end() ? missing : found->second;
    const auto side = [&](int entry) {
      // An entry outside the pool's rows still prints its number. For example, entry 7 gives "Nr
      // 8: " with no names.
      if (entry >= 0 && entry < pool.rows) {
        rows += pool.sides[static_cast<std::size_t>(entry)];
      } else {
        rows += "Nr " + text::intToStr(entry + 1) + ": ";
      }
    };
    const auto points = [&](int x, int y) {
      // Points of x against y come from x's participant row, in the column that resultColumn gives
      // for x meeting y. Either index outside the pool leaves the cell empty.
      if (x < 0 || y < 0 || x >= pool.rows || y >= pool.rows) return;
      html::appendPageText(rows,
                           d.cell(participantRow(type, pool.first, x), resultColumn(type, pool.rows, x, y)));
    };
    rows += "<tr class=\"ln\"><td class=\"std\">";
    // Slots are counted from 0 but printed shifted by kNumberOffset. Rounds below are likewise
    // stored from 0 and printed from 1.
    rows += text::intToStr(index + C_Kamp_Nr::kNumberOffset);
    rows += "</td><td class=\"std\">";
    rows += pool.name;
    rows += "</td><td class=\"std\">";
    rows += text::intToStr(slot.round + 1);
    rows += "</td><td class=\"sp\">";
    side(slot.entryA);
    rows += "</td><td class=\"po\">";
    points(slot.entryA, slot.entryB);
    rows += "</td><td class=\"sp\">";
    side(slot.entryB);
    rows += "</td><td class=\"po\">";
    points(slot.entryB, slot.entryA);
    rows += "</td></tr>\r\n";
  }
  // The closing tags go into the last chunk, which is appended whole, with no line break cut off.
  rows += "</table>\r\n</body>\r\n</html>";
  page.append(std::move(rows));
  return htmlOutput_.WriteAndOpenPage(htmlOutput_.tempFolder() / "KampNummerListe.html", false);
}

}  // namespace turnova

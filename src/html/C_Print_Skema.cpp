/*
 * Builds the printed schedule page for a range of pools and passes it to HtmlOutput to write and
 * open. write clears the shared page buffer and appends the head and style sheet. For each pool it
 * then appends a heading from poolHeading and a result grid from scheduleTable. After that comes
 * either keyBlock with the winner text filled in or, in overview mode, the winner text and a rule.
 * The page is written whole at the end, and the pools' changed marks are cleared only once that
 * succeeds.
 */
#include "html/C_Print_Skema.h"

#include <algorithm>

#include "core/C_Deltager.h"
#include "core/Pools.h"
#include "core/Settings.h"
#include "html/HtmlOutput.h"
#include "html/HtmlText.h"
#include "platform/Desktop.h"
#include "schedule/C_FordelKey.h"
#include "schedule/PoolResults.h"
#include "storage/AtomicWrite.h"
#include "text/Literal.h"
#include "text/TextUtil.h"
#include "text/Utf8Danish.h"

namespace turnova {
using namespace literals;
using html::pageText;
using html::ReplaceText;
namespace fs = std::filesystem;

// The low four bits carry the file kind that fileOfKind reads; e.g. mode 3 gives kind 2, so the
// overview lands in "TempFileOverView.html". Mode 2 keeps kind 0 but adds kIndividualFile, which
// sends write to the data folder instead.
int printFlagsOfMode(int mode) {
  using namespace printflag;
  switch (mode) {
    case 0: return kCopyLogo | kPageBreaks | 0;
    case 1: return kCopyLogo | 1;
    case 2: return kCopyLogo | kIndividualFile;
    case 3: return kCopyLogo | kOverview | 2;
    default: return kCopyLogo | 3;
  }
}

std::string fileOfKind(int kind) {
  switch (kind) {
    case 0: return "TempFileAll.html";
    case 1: return "TempFileActive.html";
    case 2: return "TempFileOverView.html";
    default: return "Udefineret";
  }
}

// The pool counts as final when no row follows it, or when the next row's kRk cell is empty or
// differs from the one on this pool's first row.
bool isFinalPool(const C_Deltager& d, int firstRow) {
  const int next = d.rowAfterPool(firstRow);
  return next >= d.rowCount() || d.cell(next, dcol::kRk).empty() ||
         d.cell(next, dcol::kRk) != d.cell(firstRow, dcol::kRk);
}

// Scans every row of the pool, stopping at the table end, across the kPCount columns from kP0. A
// pool holding only zeros or negatives counts as having no points.
bool poolHasPoints(const C_Deltager& d, int firstRow) {
  const int rows = d.poolSize(firstRow);
  for (int r = firstRow; r < firstRow + rows && r < d.rowCount(); ++r) {
    for (int c = 0; c < dcol::kPCount; ++c) {
      if (d.number(r, dcol::kP0 + c) > 0) return true;
    }
  }
  return false;
}

namespace {

// A cell: its opening, the span, the content.
std::string td(const std::string& open, int span, const std::string& content) {
  // `open` is an unclosed "<td ..." from cls. Only spans 2 and 4 add a rowspan; any other value,
  // such as 0, closes the tag bare.
  std::string cell = open;
  cell += span == 2 ? " rowspan=\"2\">" : span == 4 ? " rowspan=\"4\">" : ">";
  return cell + content + "</td>";
}

std::string cls(const std::string& name) {
  return "<td class=\"" + name + "\"";
}

const char* const kMixPairing[3] = {"1&amp;2-3&amp;4", "1&amp;3-2&amp;4", "1&amp;4-2&amp;3"};

}  // namespace

std::string C_Print_Skema::scheduleTable(int first) const {
  const C_Deltager& d = deltager_;
  const Settings& s = settings_;
  const StaevneFormat type = d.type();
  const bool hold = type == StaevneFormat::Hold;
  const bool mix = type == StaevneFormat::FireMandsMix;
  const bool twoClubs = type == StaevneFormat::ToKlubber;
  const bool paired = !isSingleEntry(type);
  // n counts entry rows and m the match columns: one per entry, except mix with its three fixed
  // matches.
  const int n = entryRowsOfPool(type, d.poolSize(first));
  const int m = mix ? 3 : n;
  const bool transferred = (d.number(first, dcol::kImpF) & impf::kTransfer) != 0;
  // Sums are blanked until some result is above 0, and places until the pool is also complete.
  // singleWinner forces place 1 onto the first row of a pool whose kSiz is 1.
  const bool sums = poolHasPoints(d, first);
  const bool places = sums && d.poolComplete(first);
  const bool singleWinner = s.CheckBox_SingleHold_Finaler && d.number(first, dcol::kSiz) == 1;
  const int span = paired ? 2 : 0;

  std::string t = "<table class=\"skema\">\r\n<tr>";
  // Transferred pools get a two-row header: every main heading spans both rows, and the second row
  // carries the 20'ere and Point headings under the "Overført" pair.
  if (transferred) {
    t +=
        td(cls("headline"), 2, "Navne:") + td(cls("headline"), 2, "Klub:") + td(cls("headline"), 2, "&nbsp;");
  } else {
    t += td(cls("headline"), 0, "Navne:") + td(cls("headline"), 0, "Klub:") +
         td(cls("headline-result"), 0, "&nbsp;");
  }
  for (int k = 0; k < m; ++k) {
    const std::string number = text::intToStr(k + 1) + ":";
    if (transferred) {
      t += td(cls("headline"), 2, number);
    } else if (mix) {
      t += td(cls("headline-w"), 0,
              "<span style=\"font-size:90%\">Kamp " + number + "</span><br>" +
                  "<span style=\"font-weight:normal; font-size:90%\">" + kMixPairing[k] + "</span>");
    } else {
      t += td(cls("headline"), 0, number);
    }
  }
  const std::string result = cls("headline-result");
  if (transferred) {
    t += cls("headline-imp-u") + " colspan=\"2\">Overført:</td>";
    for (const char* h : {"SUM<br>20'ere:", "Plus:", "Minus:", "SUM<br>Ialt:", "Plads:"})
      t += td(result, 2, h);
    t += "</tr>\r\n<tr>" + td(cls("headline-imp-l"), 0, "20'ere:") + td(cls("headline-imp-l"), 0, "Point:");
  } else if (mix) {
    for (const char* h : {"20'ere:", "&nbsp;&nbsp;&nbsp;Ialt:&nbsp;&nbsp;&nbsp;", "Plads:"})
      t += td(result, 0, h);
  } else {
    for (const char* h :
         {"20'ere:", "Plus:", "Minus:", "&nbsp;&nbsp;&nbsp;Ialt:&nbsp;&nbsp;&nbsp;", "Plads:"}) {
      t += td(result, 0, h);
    }
  }
  t += "</tr>\r\n";

  // Each j emits one row, plus a second-name row when paired. The cells after the names must match
  // the header built above in count and order.
  for (int j = 0; j < n; ++j) {
    const int row = participantRow(type, first, j);
    // In Hold, consecutive j values pair up: even j reads SpillerA and SpillerB, odd j reads
    // SpillerC and SpillerD. The -u and -l classes draw the top and bottom borders of the pair.
    const bool secondPair = hold && j % 2 == 1;
    const std::string suffix = hold ? (secondPair ? "-l" : "-u") : "";
    const std::string name = pageText(d.cell(row, secondPair ? Lc::SpillerC : Lc::SpillerA));
    const std::string club = pageText(d.cell(row, Lc::Klub));
    t += "<tr>";
    if (hold) {
      t += td(cls("name-a"), 0, name);
      // The rowspan-4 club cell is emitted only on the even row, and covers both rows of each j in
      // the pair.
      if (!secondPair) t += td(cls("klub"), 4, club);
      t += td(cls("hold-nr"), 2, text::intToStr(j + 1) + ":");
    } else if (twoClubs) {
      t += td(cls("name-a"), 0, name) + td(cls("klub-a"), 0, club) +
           td(cls("hold-nr"), 2, text::intToStr(j + 1) + ":");
    } else if (paired) {
      t += td(cls("name-a"), 0, name) + td(cls("klub"), 2, club) +
           td(cls("hold-nr"), 2, text::intToStr(j + 1) + ":");
    } else {
      t += td(cls("name"), 0, name) + td(cls("klub"), 0, club) +
           td(cls("hold-nr"), 0, text::intToStr(j + 1) + ":");
    }
    for (int k = 0; k < m; ++k) {
      // The diagonal is crossed out, and in Hold a whole 2x2 block is: e.g. j 0 and 1 both cross k
      // 0 and 1. Mix has no diagonal.
      const bool own = !mix && (hold ? k / 2 == j / 2 : k == j);
      if (own) {
        t += td(cls("cross" + suffix), span, "XXX");
      } else {
        t += td(cls("fig" + suffix), span, pageText(d.cell(row, resultColumn(type, n, j, k))));
      }
    }
    if (transferred) {
      t += td(cls("fig-20-imp" + suffix), span, pageText(d.cell(row, transferTwentiesColumn(type, j))));
      t += td(cls("fig-imp" + suffix), span, pageText(d.cell(row, transferPointsColumn(type, j))));
    }
    const auto shown = [&](int col) { return sums ? pageText(d.cell(row, col)) : std::string(); };
    if (hold) {
      const bool first20 = !secondPair;
      t += td(cls("fig-20" + suffix), span, shown(first20 ? dcol::kH20 : dcol::kR20));
      t += td(cls("fig" + suffix), span, shown(first20 ? dcol::kHPlus : dcol::kRPlus));
      t += td(cls("fig" + suffix), span, shown(first20 ? dcol::kHMinus : dcol::kRMinus));
    } else {
      t += td(cls("fig-20"), span, shown(dcol::kR20));
      if (!mix) t += td(cls("fig"), span, shown(dcol::kRPlus)) + td(cls("fig"), span, shown(dcol::kRMinus));
    }
    // In Hold, total and place cover the whole pair (rowspan 4), so only the even row emits them.
    if (!secondPair) {
      std::string place = places ? text::trim(d.cell(row, dcol::kPlac)) : std::string();
      if (singleWinner && j == 0) place = "1";
      // Compared after the trim above, so a cell of " 1 " still gets the plac-1 colour; a blank
      // place gets plain plac.
      const std::string placeClass = place == "1" ? "plac-1" : place == "2" ? "plac-2" : "plac";
      if (hold) {
        t += td(cls("ialt-h"), 4, shown(dcol::kIalt)) + td(cls(placeClass), 4, pageText(place));
      } else {
        t += td(cls("fig"), span, shown(dcol::kIalt)) + td(cls(placeClass), span, pageText(place));
      }
    }
    t += "</tr>\r\n";
    if (paired) {
      t += "<tr>" + td(cls("name-b"), 0, pageText(d.cell(row, secondPair ? Lc::SpillerD : Lc::SpillerB)));
      if (twoClubs) t += td(cls("klub-b"), 0, pageText(d.cell(row, Lc::KlubB)));
      t += "</tr>\r\n";
    }
  }
  t += "</table>";
  return t;
}

std::string C_Print_Skema::poolHeading(int first) const {
  const C_Deltager& d = deltager_;
  const bool finale = settings_.CheckBox_FinalePuljeMarking && isFinalPool(d, first);
  std::string h = "<table class=\"pulje-bane\"><tr>";
  h += std::string("<td class=\"") + (finale ? "finale" : "pulje") + "\">###_PULJE_DEF_###</td>";
  h += "<td class=\"pulje-bane-spacer\">&nbsp; </td><td class=\"bane\">###_BANE_DEF_###</td></tr></table>";
  ReplaceText(h, "###_PULJE_DEF_###", pageText(d.printLabel(first)));
  ReplaceText(h, "###_BANE_DEF_###", pageText(d.courtText(first)));
  return h;
}

std::string C_Print_Skema::keyBlock(int first) const {
  const C_Deltager& d = deltager_;
  const bool hold = d.type() == StaevneFormat::Hold;
  const int size = entryRowsOfPool(d.type(), d.poolSize(first));
  // The key is shown when the pool's entry rows reach the setting, doubled for Hold. E.g. a
  // setting of 4 in Hold gives a limit of 8, while an unreadable or empty setting gives 0, so
  // every pool then shows its key.
  const int limit = text::toIntDef(settings_.Edit_FordelingsKey, 0) * (hold ? 2 : 1);
  const bool showKey = size >= limit;

  std::string b = "<table class=\"fordeling-outer\"><tr><td class=\"copyright\">\r\n";
  if (showKey) {
    b += text::EncodeUtf8Danish(
        "<div class=\"fordlgtext\">"
        "Kampene skal <strong>ubetinget</strong> spilles i den rækkefølge, som angivet i "
        "fordelingsnøglen.<br>\r\n"
        "Den første kamp skal spilles på den bane, som angivet i fordelingsnøglen. <br>\r\n"
        "De øvrige kampe kan frit spilles på en hvilken som helst af puljens baner.<br>\r\n"
        "</div>\r\n"_cp);
  }
  b += std::string("<div class=\"copyright\">") + html::kNoticeText + "\r\n</div>\r\n";
  b += "</td><td class=\"fordeling\">\r\n";
  if (showKey) {
    b += "<table class=\"fordeling-inner\">\r\n" + text::EncodeUtf8Danish(fordelKey_.keyTable(size));
  }
  b += "</td><td class=\"winner-info\">###_WINNER_INFO_###</td></tr></table>";
  // Court placeholders are filled one at a time, counting up from the first court in the court
  // text: e.g. "Bane 3-5" numbers them 3, 4, 5 and onward. Replacing only one per call is what
  // gives each its own number.
  int court = html::FirstCourtNumber(d.courtText(first));
  while (ReplaceText(b, kCourtPlaceholder, text::intToStr(court), 1) == 1) ++court;
  return b;
}

bool C_Print_Skema::write(int first, int end, int flags) {
  // A negative first or an empty range writes nothing and leaves the buffer untouched.
  if (first < 0 || end < 1) return false;
  C_Deltager& d = deltager_;
  Settings& s = settings_;
  HtmlOutput& out = htmlOutput_;
  const StaevneFormat type = d.type();
  const bool hold = type == StaevneFormat::Hold;
  const bool overview = (flags & printflag::kOverview) != 0;

  if (type == StaevneFormat::FireMandsMix) {
    const auto fourPlayers = [&d](const Pool& pool) { return d.poolSize(pool.firstRow()) == 4; };
    if (!std::ranges::all_of(d.pools(), fourPlayers))
      desktop_.showMessage("Bemærk: Der er puljer, der IKKE har 4 spillere! "_cp);
  }

  out.Memo_Temp.clear();
  const html::PrintSettings print =
      html::normalisePrintSettings(s.Edit_PrintSize, s.Edit_NoHeaderLimit, hold);
  const int firstOfFirst = d.poolStartOfPoolNumber(first);
  // A first pool without rows returns false after the buffer was cleared, so no file is written.
  if (firstOfFirst >= d.rowCount()) return false;
  const std::string singleName = html::PoolFileName(d.printLabel(firstOfFirst));
  // Several pools are titled "Alle skemaer"; a single pool takes its file name, which also names
  // the individual file below.
  html::appendScheduleHead(out.Memo_Temp, end - first > 1 ? std::string("Alle skemaer") : singleName,
                           print.printSize);

  std::vector<int> printed;  // pool numbers
  for (int i = first; i < end; ++i) {
    const int row = d.poolStartOfPoolNumber(i);
    // The range is cut at the first pool number past the table. isLast also turns true there, so
    // the last printed pool gets no trailing rule.
    if (row >= d.rowCount()) break;
    const bool isFirst = i == first;
    const bool isLast = i == end - 1 || d.poolStartOfPoolNumber(i + 1) >= d.rowCount();
    if ((flags & printflag::kPageBreaks) && !isFirst)
      out.Memo_Temp.append("<div class=\"page-break-force\"> &nbsp; </div>");
    // Overview pages carry the headline once, at the top; otherwise each pool smaller than
    // noHeaderLimit gets its own.
    const bool headline = overview ? isFirst : d.poolSize(row) < print.noHeaderLimit;
    if (headline) out.Memo_Temp.append(html::headlineTable(s.Edit_StaevneNavn, s.Edit_Location));
    if (overview) out.Memo_Temp.append("<div class=\"page-break-avoid\">");
    out.Memo_Temp.append(poolHeading(row));
    out.Memo_Temp.append(scheduleTable(row));
    if (overview) out.Memo_Temp.append("</div>");
    const std::string winner = pageText(d.cell(row, dcol::kInfo));
    if (overview) {
      out.Memo_Temp.append(isLast ? winner : winner + "&nbsp; \r\n<hr style=\"width:90%\"> \r\n");
    } else {
      std::string block = keyBlock(row);
      ReplaceText(block, "###_WINNER_INFO_###", winner);
      out.Memo_Temp.append(std::move(block));
    }
    printed.push_back(i);
  }
  if (overview) out.Memo_Temp.append(html::noticeDiv());
  out.Memo_Temp.append("</body>");
  out.Memo_Temp.append("</html>");

  // Individual files go to the data folder under the first pool's name; all others go to the
  // temporary folder under the name of the kind bits.
  const fs::path path = (flags & printflag::kIndividualFile)
                            ? out.dataFolder() / pathFromText(singleName + ".html")
                            : out.tempFolder() / fileOfKind(flags & printflag::kKindMask);
  if (!out.WriteAndOpenPage(path, (flags & printflag::kCopyLogo) != 0)) return false;
  // Only a page that reached the disk counts as printed.
  for (const int pool : printed) d.clearFlags(pool, md::kChanged);
  return true;
}

}  // namespace turnova

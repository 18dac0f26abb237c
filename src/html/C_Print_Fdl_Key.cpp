/*
 * Writes one page, "FordelingsKey.html", with each distribution key the tournament uses. sizeTable
 * groups the pools that are not copies and are at least as large as the limit by size, largest
 * first. sizeBlock puts a size's pool names and round count beside its key table. write() recounts
 * the pools for their labels, reads the limit from Edit_FordelingsKey and says why there is no
 * page when no size qualifies.
 */
#include "html/C_Print_Fdl_Key.h"

#include <algorithm>

#include "core/C_Deltager.h"
#include "core/Pools.h"
#include "core/Settings.h"
#include "html/HtmlOutput.h"
#include "html/HtmlText.h"
#include "platform/Desktop.h"
#include "schedule/C_FordelKey.h"
#include "text/Literal.h"
#include "text/TextUtil.h"
#include "text/Utf8Danish.h"

namespace turnova {
using namespace literals;
using html::pageText;

namespace {

constexpr const char* kStyleSheet =
    "<style>\r\n"
    "body { background-color: #ffffff; font-family: arial, verdana, sans-serif; font-size: 100%; }\r\n"
    "table.tbl-headline { border: 4px black; border-style: double; margin-left: 10%; width: 80%; }\r\n"
    "td.td-headline { font-size: 200%; text-align: center; padding-left: 1%; padding-right: 10px; }\r\n"
    "table.main-table { width: 99%; page-break-inside: avoid !important; margin: 4px 0 4px 0; "
    "padding-bottom: 1%; }\r\n"
    "table.pulje-table { width: 99%; border: 3px solid black; }\r\n"
    "tr.tr-pulje { vertical-align: top; }\r\n"
    "td.td-puljesize { vertical-align: top; font-size: 220%; text-align: center; padding-bottom: 4%; }\r\n"
    "td.td-puljename { vertical-align: top; text-align: center; font-size: 170%; }\r\n"
    "table.fdl-table { width: 99%; vertical-align: top; border-collapse: collapse; border: 2px solid black; "
    "}\r\n"
    "tr.fordeling-head { text-align: center; font-weight: bold; }\r\n"
    "tr.fordeling { }\r\n"
    "td.f-b-dlg { width: 0px; }\r\n"
    "td.fordlg { white-space: nowrap; text-align: center; font-size: 140%; border: 1px solid black; }\r\n"
    "td.td-pulje { width: 26%; vertical-align: top; }\r\n"
    "td.td-fdl-tbl { width: 70%; vertical-align: top; }\r\n"
    "/**********************************************************************/\r\n"
    "</style>\r\n"
    "</head>\r\n"
    "<body>\r\n";

// What the key rows name the page shows beside them instead.
std::string keyRowsWithoutLabels(std::string rows) {
  // Court and key labels are removed from the key rows, because the pool column beside them
  // already names these.
  html::ReplaceText(rows, "Bane:", "");
  html::ReplaceText(rows, kCourtPlaceholder, "");
  html::ReplaceText(rows, "Fordelingsnøgle:"_cp, "");
  // The stripped rows go through EncodeUtf8Danish, like the page heading, while pool names and
  // tournament texts go through pageText.
  return text::EncodeUtf8Danish(rows);
}

}  // namespace

std::vector<C_Print_Fdl_Key::SizeRow> C_Print_Fdl_Key::sizeTable(int limit) const {
  const C_Deltager& d = deltager_;
  std::vector<SizeRow> table;
  for (const Pool& pool : d.pools()) {
    const int size = pool.size();
    // Pools below the limit and return-match copies add nothing. A limit of 0 keeps every pool
    // that is not a copy.
    if (size < limit || pool.flags().copied()) continue;
    auto row = std::ranges::find(table, size, &SizeRow::size);
    // A size is added in the order it is first met, and later pools of that size add their label
    // to the same row.
    if (row == table.end()) row = table.insert(table.end(), SizeRow{size, {}});
    row->poolNames.push_back(d.printLabel(pool.firstRow()));
  }
  // The rows are sorted largest size first, while the names within a row keep table order: pools
  // of sizes 4, 6, 4 named a, b, c give 6:[b] and then 4:[a, c].
  std::ranges::stable_sort(table, std::greater<>(), &SizeRow::size);
  return table;
}

int C_Print_Fdl_Key::roundsOf(int size) const {
  const int keyRounds = fordelKey_.rounds(size);
  // A key count of 0 or less falls back to rounds(), which uses the type, the size and
  // CheckBox_Hold_IndlKampe.
  return keyRounds > 0 ? keyRounds : rounds(settings_.type(), size, settings_.CheckBox_Hold_IndlKampe);
}

std::string C_Print_Fdl_Key::sizeBlock(const SizeRow& row) const {
  const StaevneFormat type = settings_.type();
  const bool hold = type == StaevneFormat::Hold;
  const std::string size = text::intToStr(row.size);
  std::string b = "<table class=\"main-table\"><tr>\r\n";
  b += "<td class=\"td-pulje\">&nbsp;<table class=\"pulje-table\">\r\n";
  b += "<tr class=\"tr-pulje\"><td class=\"td-puljesize\"> Pulje";
  // With more than one pool the heading reads "Puljer".
  if (row.poolNames.size() > 1) b += "r";
  b += " med <br><strong>" + size;
  if (isSingleEntry(type)) {
    b += "</strong> spillere";
  } else if (hold) {
    // A team is two pairs, so 3 teams read "(6 par)".
    b += "</strong> hold, (" + text::intToStr(2 * row.size) + " par)";
  } else {
    b += "</strong> par";
  }
  b += "<br><strong>" + text::intToStr(roundsOf(row.size)) + "</strong> kampe:\r\n</td></tr>\r\n";
  for (const std::string& name : row.poolNames) {
    b += "   <tr><td class=\"td-puljename\">" + pageText(name) + "</td></tr>\r\n";
  }
  b += "  </table>\r\n </td>\r\n";
  b += "<td class=\"td-fdl-tbl\">&nbsp;<table class=\"fdl-table\">\r\n";
  // The key of a team pool is looked up by its pair count, 2 * size, while the heading shows the
  // team count.
  b += keyRowsWithoutLabels(fordelKey_.keyTable(hold ? 2 * row.size : row.size));
  b += " </td>\r\n</tr>\r\n</table>\r\n";
  return b;
}

bool C_Print_Fdl_Key::write() {
  C_Deltager& d = deltager_;
  const Settings& s = settings_;
  if (d.rowCount() <= 2) {
    desktop_.showMessage("Der er intet indlæst..."_cp);
    return false;
  }
  d.recountPools();  // the print labels
  // Text that does not parse as a number gives a limit of 0.
  const std::vector<SizeRow> table = sizeTable(text::toIntDef(s.Edit_FordelingsKey, 0));
  // An empty table means every pool is below the limit or is a copy.
  if (table.empty()) {
    std::string message =
        "Der er slet ikke dannet nogen Fordelingsnøgler!\n\r"
        "Måske skyldes det at grænsen for, hvilke skemaer det skal indeholde nøgler, er valgt for højt\r\n"
        "Det kan indstilles på fanen 'indstillinger', i boksen 'Fordelingsnøgler'"_cp;
    if (s.type() == StaevneFormat::Hold)
      message += "\n\r  Bemærk for Holdturnering, at indstillingen dækker antal \"HOLD\"; = 2 par."_cp;
    desktop_.showMessage(message);
    return false;
  }

  std::string page = html::headLines(text::EncodeUtf8Danish("Fordelingsnøgler"_cp), false, true);
  page += kStyleSheet;
  page += "<table class=\"tbl-headline\"><tr><td class=\"td-headline\">" +
          text::EncodeUtf8Danish("Fordelingsnøgler"_cp) + ":<br><strong>" + pageText(s.Edit_StaevneNavn) +
          ". &nbsp;&nbsp;" + pageText(s.Edit_Location) + "</strong>\r\n</td>\r\n</tr>\r\n</table>\r\n";
  for (const SizeRow& row : table) page += sizeBlock(row);
  page += html::noticeDiv() + "</body> \r\n </html> ";
  html::PageBuffer& buffer = htmlOutput_.Memo_Temp;
  buffer.clear();
  // The page is built as one string and handed to the buffer whole.
  buffer.append(std::move(page));
  return htmlOutput_.WriteAndOpenPage(htmlOutput_.tempFolder() / "FordelingsKey.html", false);
}

}  // namespace turnova

/*
 * Assembles the parts of a printed page as UTF-8 text: the document head, the schedule style
 * sheet, the headline table with logo and tournament name, and the program notice. A page is built
 * as a PageBuffer of chunks, each written with its own CR LF. appendScheduleHead fills the buffer
 * in a fixed order: head lines, then the style sheet, then the close of style and head and the
 * opening of the body. This way the body chunks that callers add afterwards follow a complete
 * head. Data texts in Windows-1252 pass through pageText on their way in.
 */
#include "html/HtmlPage.h"

#include "html/HtmlText.h"
#include "text/TextUtil.h"

namespace turnova::html {

std::string PageBuffer::bytes() const {
  // Counts each chunk plus its CR LF first, so the output is allocated once; e.g. chunks of 5 and
  // 10 bytes reserve 19.
  std::size_t size = 0;
  for (const std::string& chunk : chunks_) size += chunk.size() + 2;
  std::string out;
  out.reserve(size);
  // Every chunk gets its own CR LF, the last one included.
  for (const std::string& chunk : chunks_) {
    out += chunk;
    out += "\r\n";
  }
  return out;
}

// Writes the doctype, the html element with lang "da", the head opening, the charset meta and the
// title line. The two flags only choose between two spellings of the doctype line and of the
// charset.
std::string headLines(std::string_view title, bool charsetLower, bool doctypeBlank) {
  std::string head = doctypeBlank ? "<!DOCTYPE html> \r\n" : "<!DOCTYPE html>\r\n";
  head +=
      "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"da\" lang=\"da\">\r\n"
      "<head>\r\n";
  head += charsetLower ? "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
                       : "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n";
  head += "<title> ###_HTML_TITLE_### </title>\r\n";
  // The title is inserted as it stands, so callers pass text already converted to page bytes, as
  // appendScheduleHead does.
  ReplaceText(head, "###_HTML_TITLE_###", title);
  return head;
}

namespace {

// Sizes as the printed schedules have always had them; the markers in the
// comments are notes for tuning and are never filled.
constexpr const char* kScheduleStyleSheet = R"css(<style>
/* Skema-udskrift. ###_TopMarginSize_### */
body { background-color: #ffffff; font-family: arial, verdana, sans-serif; font-size: ###_SkemaPrintFontSize_###%; }
table.headline-table { width: 98%; border-collapse: collapse; margin-left: 0.1cm; margin-top: 30px; }
td.logo-r { text-align: right; }
div.arrangement { text-align: center; font-size: 300%; padding-top: 5px; padding-bottom: 5px; }
div.location { text-align: center; font-size: 200%; padding-top: 5px; padding-bottom: 5px; }
table.pulje-bane { margin-left: 10%; margin-bottom: 10px; margin-top: 10px; }
td.pulje { width: 35%; text-align: center; border: 3px solid black; font-size: 200%; padding: 5px 15px 5px 15px; }
td.bane { width: 35%; text-align: center; font-size: 150%; border: 3px solid black; padding: 5px 15px 5px 15px; }
td.finale { text-align: center; font-size: 300%; font-weight: bold; border: 3px solid black; border-style: double; background-color: #00ff99; padding: 5px 15px 5px 15px; }
td.pulje-bane-spacer { width: 10%; }
table.skema { width: 98%; border: 3px solid black; margin-left: 1.5cm; border-collapse: collapse; page-break-inside: avoid !important; margin: 4px 0 4px 0; }
td.headline { text-align: center; font-size: 130%; border-bottom: 3px solid black; border-left: 2px solid black; border-right: 2px solid black; }
td.headline-w { text-align: center; font-size: 90%; width: 2cm; border-bottom: 3px solid black; border-left: 2px solid black; border-right: 2px solid black; }
td.headline-result { text-align: center; font-size: 90%; width: 1.5cm; font-weight: bold; border-bottom: 3px solid black; border-left: 2px solid black; border-right: 2px solid black; }
td.headline-imp-u { text-align: center; font-size: 90%; font-weight: bold; border-bottom: 1px solid black; border-left: 2px solid black; border-right: 2px solid black; background-color: #FFFF99; }
td.headline-imp-l { text-align: center; font-size: 90%; font-weight: bold; border-bottom: 3px solid black; border-left: 2px solid black; border-right: 2px solid black; background-color: #FFFF99; }
td.hold-nr { font-size: 150%; text-align: center; padding: 8px 2px 8px 2px; border: 2px solid black; }
/* Navne og klubber. ###_NameSize ###_KlubSize */
td.name { white-space: nowrap; text-align: left; padding-left: 4px; border-bottom: 2px solid black; font-size: 130%; }
td.name-a { white-space: nowrap; text-align: left; padding-left: 4px; border-bottom: 1px solid black; font-size: 130%; }
td.name-b { white-space: nowrap; text-align: left; padding-left: 4px; border-bottom: 2px solid black; font-size: 130%; }
td.klub { text-align: left; padding-left: 5px; white-space: nowrap; border: 2px solid black; font-size: 130%; }
td.klub-a { text-align: left; padding-left: 5px; white-space: nowrap; border: 2px solid black; font-size: 130%; border-bottom: 1px solid black; }
td.klub-b { text-align: left; padding-left: 5px; white-space: nowrap; border: 2px solid black; font-size: 130%; border-top: 1px solid black; }
td.fig { text-align: center; padding-right: 4px; font-size: 130%; border: 1px solid black; }
td.fig-u { text-align: center; padding-right: 4px; font-size: 130%; border: 1px solid black; border-top: 2px solid black; }
td.fig-l { text-align: center; padding-right: 4px; font-size: 130%; border: 1px solid black; border-bottom: 2px solid black; }
td.fig-20 { text-align: center; font-size: 130%; padding-right: 4px; border: 1px solid black; border-left: 2px solid black; }
td.fig-20-u { text-align: center; font-size: 170%; padding-right: 4px; border: 1px solid black; border-left: 2px solid black; border-top: 2px solid black; }
td.fig-20-l { text-align: center; font-size: 170%; padding-right: 4px; border: 1px solid black; border-left: 2px solid black; border-bottom: 2px solid black; }
td.fig-20-imp { text-align: center; font-size: 130%; padding-right: 4px; border: 1px solid black; border-left: 2px solid black; background-color: #FFFF99; }
td.fig-20-imp-u { text-align: center; font-size: 130%; padding-right: 4px; border: 1px solid black; border-left: 2px solid black; background-color: #FFFF99; border-top: 2px solid black; }
td.fig-20-imp-l { text-align: center; font-size: 130%; padding-right: 4px; border: 1px solid black; border-left: 2px solid black; background-color: #FFFF99; border-bottom: 2px solid black; }
td.fig-imp { text-align: center; padding-right: 4px; font-size: 130%; border: 1px solid black; border-right: 2px solid black; background-color: #FFFF99; }
td.fig-imp-u { text-align: center; padding-right: 4px; font-size: 130%; border: 1px solid black; border-right: 2px solid black; background-color: #FFFF99; border-top: 2px solid black; }
td.fig-imp-l { text-align: center; padding-right: 4px; font-size: 130%; border: 1px solid black; border-right: 2px solid black; background-color: #FFFF99; border-bottom: 2px solid black; }
td.cross { font-size: 130%; background-color: #999999; text-align: center; }
td.cross-u { font-size: 130%; background-color: #999999; text-align: center; border: 1px solid black; border-top: 2px solid black; }
td.cross-l { font-size: 130%; background-color: #999999; text-align: center; border: 1px solid black; border-bottom: 2px solid black; }
td.ialt-h { text-align: center; font-size: 200%; border: 2px solid black; border-left: 1px solid black; }
td.plac { text-align: center; font-size: 200%; border: 1px solid black; border-left: 2px solid black; }
td.plac-1 { text-align: center; font-size: 200%; border: 1px solid black; border-left: 2px solid black; background-color: #00ff00; }
td.plac-2 { text-align: center; font-size: 200%; border: 1px solid black; border-left: 2px solid black; background-color: #ffff00; }
/* Fordelingsnoegle, meddelelse og vinderinfo. */
table.fordeling-outer { width: 98%; margin-left: 1.5cm; page-break-inside: avoid !important; margin: 4px 0 4px 0; }
td.fordeling { width: 30%; vertical-align: top; }
table.fordeling-inner { width: 98%; vertical-align: top; border-collapse: collapse; border: 2px solid black; }
tr.fordeling-head { text-align: center; font-weight: bold; }
div.fordlgtext { font-size: 105%; padding-top: 15px; padding-left: 5px; padding-right: 15px; vertical-align: top; }
td.f-b-dlg { width: 35%; white-space: nowrap; text-align: center; font-size: 130%; border: 1px solid black; }
td.fordlg { width: 10%; white-space: nowrap; text-align: center; font-size: 130%; border: 1px solid black; }
td.winner-info { text-align: left; font-size: 140%; padding-right: 7%; padding-left: 10px; padding-top: 25px; vertical-align: top; }
td.copyright { width: 30%; vertical-align: top; }
div.copyright { padding-top: 25px; vertical-align: top; font-size: 75%; color: #999999; text-align: center; }
div.page-break-avoid { page-break-inside: avoid !important; }
div.page-break-force { page-break-before: always; }
/* Paa papir: A4 paa hoejkant; et bredt skema foelger sidens bredde, navne ombrydes, farverne kommer med. */
@media print {
@page { size: A4 portrait; margin: 10mm; }
body { print-color-adjust: exact; -webkit-print-color-adjust: exact; }
table.skema, table.fordeling-outer, table.headline-table { width: 100%; margin-left: 0; }
table.headline-table { margin-top: 0; }
div.arrangement { font-size: 220%; }
td.name, td.name-a, td.name-b, td.klub, td.klub-a, td.klub-b { white-space: normal; font-size: 110%; }
td.hold-nr { font-size: 110%; padding: 2px; }
td.headline-result, td.headline-w { width: auto; }
}
)css";

}  // namespace

std::string scheduleStyleSheet(int printSize) {
  std::string css = kScheduleStyleSheet;
  // printSize becomes the body's font percentage; e.g. 90 gives "font-size: 90%".
  ReplaceText(css, "###_SkemaPrintFontSize_###", text::intToStr(printSize));
  css = StripCssComments(std::move(css));
  // The stripped comments leave empty lines behind.
  ReplaceText(css, "\n\n", "\n");
  // ReplaceText resumes after each inserted "\r\n", so the new line ends are not matched again.
  // The merge above is a single pass that joins each pair once, so three line ends in a row would
  // leave two.
  ReplaceText(css, "\n", "\r\n");
  while (!css.empty() && (css.back() == '\n' || css.back() == '\r')) css.pop_back();
  return css;
}

void appendScheduleHead(PageBuffer& page, std::string_view title, int printSize) {
  // The title arrives in Windows-1252 and is converted and escaped here, unlike in headLines,
  // which takes it as it stands.
  std::string head = headLines(pageText(title));
  // The head lines end in CR LF already; the chunk's own CR LF follows the last.
  head.resize(head.size() - 2);
  // Order matters: the style sheet chunk opens with "<style>" and the next chunk closes it, so
  // nothing may be appended between them.
  page.append(std::move(head));
  page.append(scheduleStyleSheet(printSize));
  // Callers append body chunks next and must end with "</body>" and "</html>" themselves, as write
  // does.
  page.append("</style>\r\n</head>\r\n<body>\r\n");
}

// Both images load "logo.gif" from the page's own folder, which is the file HtmlOutput copies
// beside a page when asked to.
std::string headlineTable(std::string_view name, std::string_view location) {
  std::string table =
      "<table class=\"headline-table\"><tr>\r\n"
      "<td><img src=\"logo.gif\" width=\"200\" height=\"100\" alt=\"Norva-logo\"></td>\r\n"
      "<td><div class=\"arrangement\">###_ARRANGEMENT_###</div><br>"
      "<div class=\"location\">###_LOCATION_###</div></td>\r\n"
      "<td class=\"logo-r\"><img src=\"logo.gif\" width=\"200\" height=\"100\" alt=\"Norva-logo\"></td>\r\n"
      "</tr></table>";
  // Name and location are converted from Windows-1252 and escaped before they are inserted.
  ReplaceText(table, "###_ARRANGEMENT_###", pageText(name));
  ReplaceText(table, "###_LOCATION_###", pageText(location));
  return table;
}

// Already page bytes carrying an HTML entity, so keyBlock and noticeDiv insert it without
// pageText.
const char* const kNoticeText = "Udskrevet med Turnova &ndash; stævneplanlægning for krocket.";

// write appends this as the last chunk of an overview page, right before "</body>".
std::string noticeDiv() {
  return std::string("<div style=\"padding-left:20%;padding-top:10px;font-size:75%;text-align: left\">") +
         kNoticeText + "\r\n</div>\r\n";
}

}  // namespace turnova::html

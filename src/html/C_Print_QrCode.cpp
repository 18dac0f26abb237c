/*
 * Writes and opens a one-page A4 HTML sheet with a QR code for a results address. The page shows a
 * heading, the tournament name if one is set, the code as inline SVG, the address in readable form
 * and a note about the network. When the address cannot be encoded, page returns an empty string,
 * and Print then returns false without touching the shared buffer.
 */
#include "html/C_Print_QrCode.h"

#include "core/Settings.h"
#include "html/HtmlOutput.h"
#include "html/HtmlText.h"
#include "livescore/QrCode.h"

namespace turnova {

namespace {

constexpr const char* kStyle =
    "<style>\r\n"
    "@page { size: A4 portrait; margin: 15mm; }\r\n"
    "body { font-family: arial, verdana, sans-serif; text-align: center; color: #000; background: #fff; }\r\n"
    "h1 { font-size: 34pt; margin: 8mm 0 4mm; }\r\n"
    "p.name { font-size: 18pt; margin: 0 0 8mm; }\r\n"
    "div.qr svg { width: 150mm; height: 150mm; }\r\n"
    "p.how { font-size: 16pt; margin: 6mm 0 2mm; }\r\n"
    "p.url { font-family: 'courier new', monospace; font-size: 22pt; font-weight: bold; margin: 0; }\r\n"
    "p.note { font-size: 12pt; margin-top: 8mm; }\r\n"
    "</style>\r\n";

}  // namespace

std::string C_Print_QrCode::page(const std::string& url) const {
  const auto code = encodeQr(url);
  // If the address cannot be encoded, no page is made, and the empty string signals that to Print.
  if (!code) return {};
  std::string page = html::headLines("QR-kode til resultater");
  page += kStyle;
  page += "</head>\r\n<body>\r\n<h1>Følg resultaterne på mobilen</h1>\r\n";
  if (!settings_.Edit_StaevneNavn.empty()) {
    page += "<p class=\"name\">" + html::pageText(settings_.Edit_StaevneNavn) + "</p>\r\n";
  }
  page += "<div class=\"qr\">" + qrSvg(*code, 600) + "</div>\r\n";
  page += "<p class=\"how\">Scan koden med kameraet, eller skriv adressen i browseren:</p>\r\n";
  // The address is escaped so that characters such as & show as written rather than being read as
  // markup.
  page += "<p class=\"url\">" + html::EscapeHtml(url) + "</p>\r\n";
  page += "<p class=\"note\">Kræver forbindelse til klubbens trådløse netværk.</p>\r\n</body>\r\n</html>\r\n";
  return page;
}

bool C_Print_QrCode::Print(const std::string& url) {
  std::string bytes = page(url);
  if (bytes.empty()) return false;
  html::PageBuffer& buffer = htmlOutput_.Memo_Temp;
  buffer.clear();
  buffer.append(std::move(bytes));
  return htmlOutput_.WriteAndOpenPage(htmlOutput_.tempFolder() / "QR-kode.html", false);
}

}  // namespace turnova

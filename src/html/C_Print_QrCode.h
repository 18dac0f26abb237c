#pragma once

#include <string>

namespace turnova {

class HtmlOutput;
struct Settings;

// "QR-kode til resultater": an A4 sheet for the club house door with the
// phone page's QR code, large, and its address written out.
class C_Print_QrCode {
 public:
  C_Print_QrCode(const Settings& settings, HtmlOutput& htmlOutput)
      : settings_(settings), htmlOutput_(htmlOutput) {}

  // The page bytes (UTF-8) for the phone page at `url`; empty when the
  // address makes no QR code.
  std::string page(const std::string& url) const;
  // Writes "QR-kode.html" to the temporary folder and opens it.
  bool Print(const std::string& url);

 private:
  const Settings& settings_;
  HtmlOutput& htmlOutput_;
};

}  // namespace turnova

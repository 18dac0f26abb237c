#pragma once

#include <filesystem>

#include "html/HtmlPage.h"

namespace turnova {

class C_Config;
class C_Logo;
class Desktop;

// Where the printouts go and how they reach the browser.
class HtmlOutput {
 public:
  HtmlOutput(Desktop& desktop, const C_Config& config, const C_Logo& logo)
      : desktop_(desktop), config_(config), logo_(logo) {}

  // The one page being assembled.
  html::PageBuffer Memo_Temp;
  // The command-line tool writes the pages without opening them.
  bool openPages = true;

  std::filesystem::path tempFolder() const;
  std::filesystem::path dataFolder() const;

  // Writes the page whole (a half-written page never replaces the old one),
  // puts the logo beside it when asked and opens it. A failed write is
  // reported and nothing is opened; returns whether the page was written.
  bool WriteAndOpenPage(const std::filesystem::path& path, bool copyLogo);
  // The chosen logo as "logo.gif" in the page's folder.
  void CopyLogoBeside(const std::filesystem::path& pagePath);
  // The data folder for mode 2 ("Alle, som individuelle filer"), otherwise
  // the temporary folder, in the file manager.
  void OpenOutputFolder(int printMode);

 private:
  Desktop& desktop_;
  const C_Config& config_;
  const C_Logo& logo_;
};

}  // namespace turnova

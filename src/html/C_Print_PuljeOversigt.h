#pragma once

#include <string>

namespace turnova {

class C_Deltager;
class Desktop;
class HtmlOutput;
struct Settings;

// "PuljeOversigt.html": every pool with its entries, numbered within the
// pool, under the tournament's name, place and, with "Print alle detaljer",
// its figures and the pools' courts.
class C_Print_PuljeOversigt {
 public:
  C_Print_PuljeOversigt(const Settings& settings, C_Deltager& deltager, HtmlOutput& htmlOutput,
                        Desktop& desktop)
      : settings_(settings), deltager_(deltager), htmlOutput_(htmlOutput), desktop_(desktop) {}

  // Writes and opens the page. Returns whether it was written.
  bool write();

 private:
  std::string poolHeading(int firstRow) const;
  std::string entryLine(int row, int number, bool last) const;

  const Settings& settings_;
  C_Deltager& deltager_;
  HtmlOutput& htmlOutput_;
  Desktop& desktop_;
};

}  // namespace turnova

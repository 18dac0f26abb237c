#pragma once

#include <string>
#include <vector>

namespace turnova {

class C_Deltager;
class Desktop;
class HtmlOutput;
struct Settings;

// One line of the winner list in the making: a pool line (kind 1 fully
// played, kind 2 not) or a placed entry (kind 3).
struct WinnerListItem {
  int kind = 0;
  int row = 0;
  int place = 0;
  bool operator==(const WinnerListItem&) const = default;
};

// The places listed per pool from the text of Edit_WinnerListLevel: 10 when
// it is not a number, 2 when below 1 or above 50.
int winnerListLevels(const std::string& editText);

// The winner list, "WinnerList.html" in the temporary folder.
class WinnerList {
 public:
  WinnerList(const Settings& settings, C_Deltager& deltager, HtmlOutput& htmlOutput, Desktop& desktop)
      : settings_(settings), deltager_(deltager), htmlOutput_(htmlOutput), desktop_(desktop) {}

  // The pool lines and the placed entries in print order.
  std::vector<WinnerListItem> workList(int levels, bool onlyFinals, bool lastPlace) const;
  // Writes and opens the page. Returns whether it was written.
  bool write(int levels);

 private:
  std::string entryLine(const WinnerListItem& item) const;

  const Settings& settings_;
  C_Deltager& deltager_;
  HtmlOutput& htmlOutput_;
  Desktop& desktop_;
};

}  // namespace turnova

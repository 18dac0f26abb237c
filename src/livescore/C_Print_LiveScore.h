#pragma once

#include <string>

namespace turnova {

class C_Deltager;
struct Settings;

// How the standings look on the big screen, as the control panel sets it.
struct ScreenLook {
  int textSize = 100;   // percent
  int columnCount = 3;  // text columns of the page
  bool clubName = true;
  bool fullName = false;
  bool firstNameOnly = false;
};

// The look the saved options ask for: a text size or column count that is
// no number counts as 100 or 3.
ScreenLook screenLook(const Settings& settings);

// The screen pages of the live score: the standings of a run of pools as one
// page that the browser reloads twice a second.
class C_Print_LiveScore {
 public:
  explicit C_Print_LiveScore(const C_Deltager& deltager) : deltager_(deltager) {}

  // The whole page (UTF-8, CR LF) of the pools numbered `firstPool` to
  // `lastPool`, both counted from 0 in table order.
  std::string screenPage(int firstPool, int lastPool, const ScreenLook& look) const;

  // What an entry is called on the screen (Windows-1252).
  std::string displayName(int row, const ScreenLook& look) const;

 private:
  void appendPool(std::string& page, int firstRow, const ScreenLook& look) const;

  const C_Deltager& deltager_;
};

}  // namespace turnova

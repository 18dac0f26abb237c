#pragma once

#include <string>
#include <string_view>

namespace turnova {

class C_Deltager;
class Desktop;

// The winner text file: per pool its label, the winner's club and the
// winner, classes from C2 up to M1 and pools by number.
class C_WinTxtWrite {
 public:
  // The file's bytes (Windows-1252, CR LF); empty when no pool is listed.
  // `onlyFinals` lists only the last pool of each class. A pool without a
  // winner yet gets empty club and winner fields.
  static std::string winnerText(const C_Deltager& deltager, bool onlyFinals);
  // (class index + 1) * 100 + pool number, by the label.
  static int sortKey(std::string_view label);

  // Asks for the file and writes it; true when a file was written.
  static bool write(const C_Deltager& deltager, Desktop& desktop, bool onlyFinals);
};

}  // namespace turnova

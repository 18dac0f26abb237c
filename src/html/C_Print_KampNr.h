#pragma once

#include <string>

namespace turnova {

class C_Deltager;
class C_Kamp_Nr;
class Desktop;
class HtmlOutput;
struct Settings;

// The note at the top of the match pages while some pools wait for their
// numbers: the numbers of a changed pool may name the wrong match, and a
// result registered from paper by them would land in the wrong cell.
std::string matchNumbersNotCurrentNote();

// The match-number list, "KampNummerListe.html" in the temporary folder: every
// numbered match in number order with both sides and room for their points,
// for registering results by hand.
class C_Print_KampNr {
 public:
  C_Print_KampNr(const Settings& settings, C_Deltager& deltager, const C_Kamp_Nr& kampNr,
                 HtmlOutput& htmlOutput, Desktop& desktop)
      : settings_(settings),
        deltager_(deltager),
        kampNr_(kampNr),
        htmlOutput_(htmlOutput),
        desktop_(desktop) {}

  // Writes and opens the page. Returns whether it was written.
  bool write();

 private:
  const Settings& settings_;
  C_Deltager& deltager_;
  const C_Kamp_Nr& kampNr_;
  HtmlOutput& htmlOutput_;
  Desktop& desktop_;
};

}  // namespace turnova

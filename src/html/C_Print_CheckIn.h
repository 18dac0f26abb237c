#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace turnova {

class C_Deltager;
class Desktop;
class HtmlOutput;
struct Settings;

// One person on the check-in list. Texts are Windows-1252 as the table holds
// them; they are made fit for the page only when it is written.
struct CheckInLine {
  std::string number;  // "Skema lbnr:": the entry's schedule number(s), joined by "+"
  std::string name;
  std::string club;
  std::string pool;   // the pool's print label
  std::string court;  // the pool's court text
  int lbnr = 0;       // place on the whole list, from 1
  int nr = 0;         // place within the club, from 1
  bool operator==(const CheckInLine&) const = default;
};

// The clubs of a pair from two clubs, "A-klub+B-klub": the first person's and
// the second person's. A club text without "+" is both persons' club.
std::pair<std::string, std::string> splitPairClub(std::string_view club);

// The club as the list's blocks compare it: trailing characters that are no
// letters go while more than three remain, so "Vejle 1" and "Vejle 2" share a
// block. Works on the Windows-1252 text, whose Danish letters are one byte.
std::string clubBlockKey(std::string_view club);

// "CheckInList.html": every player, one line each, grouped by club, with a
// box to tick on arrival.
class C_Print_CheckIn {
 public:
  C_Print_CheckIn(const Settings& settings, C_Deltager& deltager, HtmlOutput& htmlOutput, Desktop& desktop)
      : settings_(settings), deltager_(deltager), htmlOutput_(htmlOutput), desktop_(desktop) {}

  // The lines in participant-table order, not yet numbered. Return-match
  // copies and pools with courts of their own are left out: their players
  // are listed with their first pool.
  std::vector<CheckInLine> lines() const;
  // Sorts by club, then by name (or by pool with `byPool`), and numbers.
  static void sortAndNumber(std::vector<CheckInLine>& lines, bool byPool);
  // Writes and opens the page. Returns whether it was written.
  bool write();

 private:
  std::string scheduleNumbers(int firstRow, int entry) const;

  const Settings& settings_;
  C_Deltager& deltager_;
  HtmlOutput& htmlOutput_;
  Desktop& desktop_;
};

}  // namespace turnova

#pragma once

namespace turnova {

class C_Deltager;
class C_Kamp_Nr;
class C_Tilmelding;
class Desktop;

// "Deltager Mix": a tournament planned player by player as "Enkeltmand"
// becomes a "2 klubber" tournament in which players 1 and 2 of every pool
// form the first pair, 3 and 4 the next, and so on.
class C_FormatConvert {
 public:
  C_FormatConvert(C_Tilmelding& tilmelding, C_Deltager& deltager, C_Kamp_Nr& kampNr, Desktop& desktop)
      : tilmelding_(tilmelding), deltager_(deltager), kampNr_(kampNr), desktop_(desktop) {}

  // Checks, asks and converts. Results, match numbers and courts are not
  // carried; the pools keep their names and flags and get fresh ids, the
  // registration list takes the pairs, and the tournament is unsaved.
  // True when converted.
  bool convert();

 private:
  bool canConvert();

  C_Tilmelding& tilmelding_;
  C_Deltager& deltager_;
  C_Kamp_Nr& kampNr_;
  Desktop& desktop_;
};

}  // namespace turnova

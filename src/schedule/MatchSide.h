#pragma once

#include <string>

namespace turnova {

class C_Deltager;

// One side of a match as the match-number page and the printed match lists
// name it. In "2 klubber" each player is named with his own club, so the
// name field holds the first player and club A, the club field the partner
// and club B.
struct MatchSide {
  std::string names;      // the entry's name text: "A og B", the single player, or a team's pair
  std::string nameField;  // "Navn:" on the match-number page
  std::string clubField;  // "Klub:", or "Makker:" in "2 klubber"
  std::string line;       // both fields on one line, as the lists print it
};

// Entry `entry` (0-based grid row; a pair in "Hold turnering") of the pool
// that starts on `firstRow`. Texts are Windows-1252.
MatchSide matchSide(const C_Deltager& deltager, int firstRow, int entry);

}  // namespace turnova

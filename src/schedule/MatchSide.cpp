/*
 * Builds the texts that name one side of a match from the participant row holding the entry,
 * picking the player columns by tournament type. Bad positions give "Error" in every field.
 */
#include "schedule/MatchSide.h"

#include "core/C_Deltager.h"
#include "schedule/PoolResults.h"

namespace turnova {

MatchSide matchSide(const C_Deltager& d, int firstRow, int entry) {
  const StaevneFormat type = d.type();
  const int row = participantRow(type, firstRow, entry);
  MatchSide side;
  // A first row below 1, a negative entry or a row past the table's end returns "Error" texts
  // without reading any cell, so line reads "Error, Error".
  if (firstRow < 1 || entry < 0 || row >= d.rowCount()) {
    side.names = side.nameField = side.clubField = "Error";
    side.line = side.names + ", " + side.clubField;
    return side;
  }
  const auto pair = [&](Lc a, Lc b) { return d.cell(row, a) + " og " + d.cell(row, b); };
  switch (type) {
    case StaevneFormat::Enkeltmand:
    case StaevneFormat::FireMandsMix: side.names = d.cell(row, Lc::SpillerA); break;
    case StaevneFormat::Hold:
      // In Hold, even entry rows are the team's first pair (players A and B) and odd rows the
      // second pair (C and D). For example, entry 3 reads row firstRow + 1 as "C og D".
      side.names = entry % 2 == 0 ? pair(Lc::SpillerA, Lc::SpillerB) : pair(Lc::SpillerC, Lc::SpillerD);
      break;
    case StaevneFormat::Par:
    case StaevneFormat::ToKlubber:
    default: side.names = pair(Lc::SpillerA, Lc::SpillerB); break;
  }
  if (type == StaevneFormat::ToKlubber) {
    side.nameField = d.cell(row, Lc::SpillerA) + ", " + d.cell(row, Lc::Klub);
    side.clubField = d.cell(row, Lc::SpillerB) + ", " + d.cell(row, Lc::KlubB);
    side.line = side.nameField + " - " + side.clubField;
  } else {
    side.nameField = side.names;
    side.clubField = d.cell(row, Lc::Klub);
    side.line = side.nameField + ", " + side.clubField;
  }
  return side;
}

}  // namespace turnova

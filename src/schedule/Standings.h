#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/StaevneFormat.h"

namespace turnova {

class Desktop;

// Room for the largest pool (42 entry rows) and one spare.
constexpr int kSheetCapacity = 43;

// The working record of one pool's results. score[c][r] is what entry r
// scored against entry c (in "4 mands mix": what player r's side scored in
// match c); an empty or non-numeric cell counts 0. played[c][r] says whether
// the cell holds a number, which tells such a cell from a typed 0.
struct ResultSheet {
  using Column = std::array<int, kSheetCapacity>;

  int count = 0;
  Column transferredTwenties{};
  Column transferredPoints{};
  std::array<Column, kSheetCapacity> score{};
  std::array<std::array<bool, kSheetCapacity>, kSheetCapacity> played{};
  Column plus{};
  Column minus{};
  Column total{};
  Column twenties{};
  Column placement{};

  // Everything back to zero.
  void clear() { *this = ResultSheet(); }
  void clearComputed();
};

// The ranked items of the last computation, best last: an entry, or a team
// in "Hold turnering".
struct RankingRecord {
  bool mix = false;
  int count = 0;
  std::array<int, kSheetCapacity> value{};  // 20s and total, doubled, plus tie-break points
  std::array<int, kSheetCapacity> index{};
  std::array<int, kSheetCapacity> placement{};
};

// Outcome of checking a result. The numbers are the codes of the result
// check; bit 0 (empty) means not played.
enum class ResultCode : int {
  Ok = 0,
  Empty = 1,
  Incomplete = 2,  // the opponent's cell is not filled yet
  Invalid = 4,     // " Pointsværdi kan ikke forekomme"
  NoTwenties = 8,
  TwoTwenties = 16,
};

// The points one side of a match can end with.
bool isAllowedPoints(int points);

// Ok, Empty or Invalid for one typed cell (blanks at both ends ignored).
ResultCode checkCellText(std::string_view text);

// A result against the same match seen from the opponent's row. The mirror
// only has to be a whole number of at least 0; its value is not checked.
ResultCode checkPair(std::string_view result, std::string_view mirror);

// The message of a code in a box "Indtastningsfejl"; returns whether one was shown.
bool reportResult(ResultCode code, Desktop& desktop);

// The text of a code as the result check names it; empty for the others.
const std::string& resultCodeText(ResultCode code);

// Fills plus, minus, total, twenties and placement of the sheet; nothing is
// ranked while no match cell holds a number. Returns true when entries stay
// level even on their mutual match and `warn` asks for the warning (never in
// "4 mands mix").
bool computeStandings(RankingRecord& ranking, ResultSheet& sheet, StaevneFormat type, bool warn);

// Asks whether to go on showing the warning about entries that stay level;
// "Nej" silences it until the program ends.
class TieWarning {
 public:
  void show(Desktop& desktop);
  bool silenced() const { return silenced_; }

 private:
  bool silenced_ = false;
};

}  // namespace turnova

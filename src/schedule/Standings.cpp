/*
 * Checks typed match results and turns a pool's result sheet into sums, a ranking and placements.
 * The check functions judge one cell, then a cell against its mirror, and reportResult shows a box
 * only for codes that are entry errors. computeStandings sums each entry row, turns 20s and total
 * into a doubled value, sorts ascending (best last), breaks two-way ties by the mutual match, then
 * writes shared placements back into the sheet. TieWarning lets the organiser silence the warning
 * that computeStandings' result calls for.
 */
#include "schedule/Standings.h"

#include <algorithm>

#include "platform/Desktop.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;

// Only the derived columns are cleared; count, scores, played flags and transfers stay.
void ResultSheet::clearComputed() {
  plus.fill(0);
  minus.fill(0);
  total.fill(0);
  twenties.fill(0);
  placement.fill(0);
}

bool isAllowedPoints(int points) {
  static constexpr int kAllowed[] = {0, 1, 2, 3, 4, 6, 7, 9, 12, 16, 20};
  return std::find(std::begin(kAllowed), std::end(kAllowed), points) != std::end(kAllowed);
}

ResultCode checkCellText(std::string_view text) {
  const std::string trimmed = text::trim(text);
  if (trimmed.empty()) return ResultCode::Empty;
  // -1 is not in the allowed list, so non-numeric text ends as Invalid.
  constexpr int kNotANumber = -1;
  return isAllowedPoints(text::toIntDef(trimmed, kNotANumber)) ? ResultCode::Ok : ResultCode::Invalid;
}

ResultCode checkPair(std::string_view result, std::string_view mirror) {
  const ResultCode own = checkCellText(result);
  // An empty or impossible own cell decides before the mirror is read.
  if (own != ResultCode::Ok) return own;
  const int b = text::toIntDef(mirror, -1);
  // An empty, non-numeric or negative mirror gives -1 here. Otherwise exactly one 20 makes a valid
  // match: 20 against 7 is Ok, 12 against 9 is NoTwenties.
  if (b < 0) return ResultCode::Incomplete;
  const int a = text::toIntDef(result, 0);
  if (a == 20 && b == 20) return ResultCode::TwoTwenties;
  if (a == 20 || b == 20) return ResultCode::Ok;
  return ResultCode::NoTwenties;
}

const std::string& resultCodeText(ResultCode code) {
  static const std::string kNone;
  switch (code) {
    case ResultCode::Incomplete: return " Kun eet felt er udfyldt for en kamp"_cp;
    case ResultCode::Invalid: return " Pointsværdi kan ikke forekomme"_cp;
    case ResultCode::NoTwenties: return " Kampen har INGEN 20'ere som resultat"_cp;
    case ResultCode::TwoTwenties: return " Kampen har TO 20'ere som resultat"_cp;
    default: return kNone;
  }
}

bool reportResult(ResultCode code, Desktop& desktop) {
  // Ok, Empty and Incomplete return false without a box, so a half-entered match is not reported
  // as an error.
  if (code != ResultCode::Invalid && code != ResultCode::NoTwenties && code != ResultCode::TwoTwenties) {
    return false;
  }
  desktop.messageBox(resultCodeText(code), "Indtastningsfejl", Buttons::Ok);
  return true;
}

namespace {

// Who of two level items won their mutual meeting: +1 the first, -1 the
// second, 0 when it does not separate them. A meeting that is not fully
// played decides nothing: an empty cell is a match still to come, not one
// the other side lost.
int mutualWinner(const ResultSheet& sheet, bool teams, int a, int b) {
  const int width = teams ? 2 : 1;
  for (int i = width * a; i < width * a + width; ++i) {
    for (int j = width * b; j < width * b + width; ++j) {
      // For teams, all four pair-against-pair cells must hold numbers in both directions.
      if (!sheet.played[i][j] || !sheet.played[j][i]) return 0;
    }
  }
  if (!teams) {
    // score[b][a] is what a scored against b.
    const int aScored = sheet.score[b][a];
    const int bScored = sheet.score[a][b];
    return aScored > bScored ? 1 : aScored < bScored ? -1 : 0;
  }
  // The four cells in which team b's pairs played team a's pairs: every 20
  // there is a match b won.
  int bWon = 0;
  for (int column = 2 * a; column < 2 * a + 2; ++column) {
    for (int row = 2 * b; row < 2 * b + 2; ++row) bWon += sheet.score[column][row] == 20 ? 1 : 0;
  }
  // This takes each of the four matches as having one 20: bWon 2 gives aWon 2, which separates
  // nothing.
  const int aWon = 4 - bWon;
  return aWon > bWon ? 1 : aWon < bWon ? -1 : 0;
}

}  // namespace

bool computeStandings(RankingRecord& ranking, ResultSheet& sheet, StaevneFormat type, bool warn) {
  const bool mix = type == StaevneFormat::FireMandsMix;
  const bool teams = type == StaevneFormat::Hold;
  const int n = std::clamp(sheet.count, 0, kSheetCapacity);
  // In mix the columns are the three matches, not opponents, so the diagonal is a real cell.
  const int columns = mix ? std::min(n, 3) : n;
  ranking.mix = mix;
  ranking.count = 0;
  for (int r = 0; r < n; ++r) {
    sheet.plus[r] = sheet.minus[r] = sheet.total[r] = sheet.twenties[r] = sheet.placement[r] = 0;
  }

  // A typed 0 is a result like any other; only a pool without any is unranked.
  bool anyPlayed = false;
  for (int r = 0; r < n && !anyPlayed; ++r) {
    for (int c = 0; c < columns; ++c) anyPlayed = anyPlayed || ((c != r || mix) && sheet.played[c][r]);
  }
  // Nothing is ranked: ranking.count stays 0 and the rows' sums stay zeroed.
  if (!anyPlayed) return false;

  for (int r = 0; r < n; ++r) {
    for (int c = 0; c < columns; ++c) {
      if (c == r && !mix) continue;
      const int v = sheet.score[c][r];
      if (v == 20) ++sheet.twenties[r];
      sheet.plus[r] += v;
      // What r scored against c counts against c; mix has no minus column.
      if (!mix) sheet.minus[c] += v;
    }
  }

  std::array<int, kSheetCapacity> entryValue{};
  // Transfers fold into twenties and total before the value is formed. For example, 2 twenties and
  // total 15 give 2*(1000+4000+15) = 10030.
  for (int r = 0; r < n; ++r) {
    sheet.total[r] = mix ? sheet.plus[r] : sheet.plus[r] - sheet.minus[r];
    if (sheet.transferredTwenties[r] > 0 || sheet.transferredPoints[r] != 0) {
      sheet.twenties[r] += sheet.transferredTwenties[r];
      sheet.total[r] += sheet.transferredPoints[r];
    }
    // One 20 outweighs any difference in points; the doubling leaves room
    // for the tie-break point.
    entryValue[r] = 2 * (1000 + 2000 * sheet.twenties[r] + sheet.total[r]);
  }

  const int items = teams ? n / 2 : n;
  ranking.count = items;
  for (int i = 0; i < items; ++i) {
    ranking.index[i] = i;
    // A team's value is the sum of its two rows' values.
    ranking.value[i] = teams ? entryValue[2 * i] + entryValue[2 * i + 1] : entryValue[i];
  }
  auto sortItems = [&] {
    // Maps each item to its value, stable-sorts the item ids ascending by it, then rewrites index
    // and value in that order, so equal values keep their previous order.
    std::array<int, kSheetCapacity> order = ranking.index;
    std::array<int, kSheetCapacity> valueOf{};
    for (int i = 0; i < items; ++i) valueOf[ranking.index[i]] = ranking.value[i];
    std::stable_sort(order.begin(), order.begin() + items,
                     [&](int a, int b) { return valueOf[a] < valueOf[b]; });
    for (int i = 0; i < items; ++i) {
      ranking.index[i] = order[i];
      ranking.value[i] = valueOf[order[i]];
    }
  };
  sortItems();

  bool unresolved = false;
  if (!mix) {
    bool tie = false;
    std::array<int, kSheetCapacity> bonus{};
    // Neighbours are compared in ascending order, and a bonus of 1 goes to the position of the
    // mutual winner. As values are even, 10030 and 10030 become 10030 and 10031, still below
    // 10032.
    for (int k = 0; k + 1 < items; ++k) {
      if (ranking.value[k] != ranking.value[k + 1]) continue;
      tie = true;
      // Three level items in a row cannot be split pairwise, so the tie is flagged.
      if (k + 2 < items && ranking.value[k + 2] == ranking.value[k]) unresolved = true;
      const int winner = mutualWinner(sheet, teams, ranking.index[k], ranking.index[k + 1]);
      if (winner > 0) ++bonus[k];
      if (winner < 0) ++bonus[k + 1];
      if (winner == 0) unresolved = true;
    }
    if (tie) {
      for (int k = 0; k < items; ++k) ranking.value[k] += bonus[k];
      sortItems();
    }
  }

  // Equal values share the better place; the next value skips (1, 2, 2, 4).
  for (int k = items - 1; k >= 0; --k) {
    // Walks from the best item down: values 10, 12, 12, 14 over four items give places 4, 2, 2, 1.
    const bool below = k == items - 1 || ranking.value[k] < ranking.value[k + 1];
    ranking.placement[k] = below ? items - k : ranking.placement[k + 1];
    const int item = ranking.index[k];
    if (teams) {
      // A team's placement goes on its first row only.
      sheet.placement[2 * item] = ranking.placement[k];
    } else {
      sheet.placement[item] = ranking.placement[k];
    }
  }

  if (teams) {
    for (int t = 0; t < items; ++t) {
      // This runs after ranking, so the values used each row's own total; the team total then sits
      // on the first row.
      sheet.total[2 * t] += sheet.total[2 * t + 1];
      sheet.total[2 * t + 1] = 0;
    }
  }
  // Mix never asks for the warning.
  return unresolved && warn && !mix;
}

void TieWarning::show(Desktop& desktop) {
  if (silenced_) return;
  const std::string text = "Flere spillere står HELT lige; også på indbyrdes kampe !!!\r\n\r\nKlik på "_cp +
                           "\"Ja\" hvis du fortsat vil se denne advarsel\r\nKlik på "_cp +
                           "\"Nej\" hvis IKKE du vil se denne advarsel (Indtil programmet genstartes).\r\n";
  // Any answer but No keeps the warning showing; the silence lasts as long as this object.
  if (desktop.messageBox(text, "Spillere står HELT lige"_cp, Buttons::YesNo) == Answer::No) silenced_ = true;
}

}  // namespace turnova

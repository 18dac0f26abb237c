#pragma once

#include "core/StaevneFormat.h"
#include "schedule/Standings.h"

namespace turnova {

class C_Deltager;

// How a pool's results sit in the participant table. Entry rows are the rows
// of the schedule grid: one per entry, two per team in "Hold turnering"
// (the team's first and second pair), so a Hold pool of n teams has 2n.

// The most entry rows of one pool: 42 (41 as the organiser is told). A Hold
// team keeps both pairs' results in the 42 result columns "P0:" to "P41:",
// 4 × teams of them, so a Hold pool holds at most 10 teams.
constexpr int kMaxEntryRows = 42;
constexpr int kMaxHoldTeams = 10;

// Entry rows of a pool of `poolSize` ("Siz:"), cut to what the table holds.
int entryRowsOfPool(StaevneFormat type, int poolSize);
// Whether `poolSize` is more than the schedule grid can show.
bool poolTooLarge(StaevneFormat type, int poolSize);

// Participant row and column of entry row `entry` against opponent row `opponent`.
int participantRow(StaevneFormat type, int firstRow, int entry);
int resultColumn(StaevneFormat type, int entryRows, int entry, int opponent);
// Participant columns of the transferred 20s and points of an entry row.
int transferTwentiesColumn(StaevneFormat type, int entry);
int transferPointsColumn(StaevneFormat type, int entry);

// Whether the cell of `entry` against `opponent` is a match: not the entry
// itself (in Hold: not its own team), and in "4 mands mix" one of the three
// match columns.
bool isMatchCell(StaevneFormat type, int opponent, int entry);

// "ImpF:" bits on a pool's first row.
namespace impf {
constexpr int kTransfer = 0x1;      // transfer columns on: standings start from "I20:" and "Ip:"
constexpr int kAutoTransfer = 0x2;  // a return-match copy takes them from the pool it copies
}  // namespace impf

// Reads a pool's results (and transferred values while its transfer columns
// are on) from the participant table.
void fillSheet(const C_Deltager& deltager, int firstRow, ResultSheet& sheet);

// Writes the computed standings of the pool to "Sum:", "R20:" .. "Plac:"
// (and "H20:" .. "H-:" in Hold); `ranked` false empties them.
void writeStandings(C_Deltager& deltager, int firstRow, const ResultSheet& sheet, bool ranked);

// Recomputes the standings of the row's pool from the participant table and
// then of every return-match copy that follows it, each copy first taking
// its automatic transfer. Every recomputed pool is announced as
// ResultsChanged on the table's change signal, for the live score.
void recomputePool(C_Deltager& deltager, int row);

// As recomputePool, from the first pool of the chain of copies the row's
// pool belongs to.
void recomputeChain(C_Deltager& deltager, int row);

}  // namespace turnova

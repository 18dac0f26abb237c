#pragma once

#include <array>
#include <string>

#include "core/StaevneFormat.h"

namespace turnova {

// The columns of the participant table. The TRM file stores them by number,
// so the numbers never change.
namespace dcol {
constexpr int kCount = 114;
constexpr int kIdx = 11;
constexpr int kPuljePrint = 12;
constexpr int kMd = 13;
constexpr int kRk = 14;
constexpr int kPu = 15;
constexpr int kSp = 16;
constexpr int kSiz = 17;
constexpr int kPid = 18;
constexpr int kCo = 19;
constexpr int kSbD = 20;
constexpr int kW0 = 24;  // w0: to w3: are 24 to 27
constexpr int kI20 = 29;
constexpr int kIp = 30;
constexpr int kI20SecondPair = 31;
constexpr int kIpSecondPair = 32;
constexpr int kEx = 33;
constexpr int kImpF = 34;
constexpr int kSum = 36;
constexpr int kR20 = 37;
constexpr int kRPlus = 38;
constexpr int kRMinus = 39;
constexpr int kH20 = 40;
constexpr int kHPlus = 41;
constexpr int kHMinus = 42;
constexpr int kIalt = 43;
constexpr int kPlac = 44;
constexpr int kInfo = 46;
constexpr int kKnt = 47;
constexpr int kSkNr = 48;
constexpr int kK0 = 50;  // K0: to K19: are 50 to 69
constexpr int kKCount = 20;
constexpr int kP0 = 71;  // P0: to P41: are 71 to 112
constexpr int kPCount = 42;
constexpr int kMarker = 113;
}  // namespace dcol

// Bits of "Md:", kept on the first row of a pool.
namespace md {
constexpr int kChanged = 0x1;   // the schedule grid marks the pool; the printout clears it
constexpr int kChanged2 = 0x2;  // set together with kChanged
constexpr int kChangedSinceNumbering = 0x10;
constexpr int kNewWithoutNumbers = 0x20;
constexpr int kCopied = 0x100;        // return-match copy of the pool above
constexpr int kNoAutoCourts = 0x200;  // skipped when courts are handed out
// What "Dan kampe i ændrede pulje(r)" looks for; numbering a pool clears both.
constexpr int kNumberingMarks = kChangedSinceNumbering | kNewWithoutNumbers;
}  // namespace md

// Entry columns addressed the same way for every type; the table column
// behind each depends on the type.
enum class Lc : int {
  TilmNr = 0,  // line number in the registration list
  Nr = 1,      // place in the pool, " 1", " 2", ...
  SpillerA = 2,
  Klub = 3,  // the club, or Klub-A in "2 klubber"
  SpillerB = 4,
  KlubB = 5,
  SpillerC = 6,
  SpillerD = 7,
  Raekke = 8,  // class as registered
  Pulje = 9,   // pool name, first row of a pool only
  Bane = 10,   // court text, first row of a pool only
};

constexpr int kLogicalCount = 11;

// Table column of a logical column for the type. A logical column the type
// does not use gives "Pulje print:", which no entry operation writes. Returns
// -1 for a number that is no logical column.
int logicalColumn(StaevneFormat type, int logical);

// The cells a pool keeps on its first row: pool name, court text, "Md:",
// "Pulje print:", "Pid:", "w0:" to "w3:", "ImpF:", "Knt:", "K0:" to "K19:"
// and "Info:". They travel with the pool when its rows move and stay empty
// on its other rows.
constexpr int kPoolLevelColumnCount = 12 + dcol::kKCount;
std::array<int, kPoolLevelColumnCount> poolLevelColumns(StaevneFormat type);

// Header text (Windows-1252) and display width of a table column for the type.
struct ColumnHeader {
  std::string text;
  int width;
};
ColumnHeader columnHeader(StaevneFormat type, int col);

// Persons in one entry: 4 for a team, 2 for a pair, 1 otherwise.
int personsPerEntry(StaevneFormat type);

// The player-name columns the type fills (L2, and L4, L6, L7 as used).
int nameColumnCount(StaevneFormat type);
Lc nameColumn(int index);

}  // namespace turnova

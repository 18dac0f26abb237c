/*
 * Maps the eleven logical entry columns onto participant-table columns for each tournament type,
 * and gives every table column its header text and width. logicalColumn reads kLogicalMap, using
 * the first row for an invalid type. columnHeader sends columns 10 and above to fixedHeader. For a
 * lower column it searches the map for the logical column that lands there and asks logicalHeader
 * for its header. poolLevelColumns combines the type's pool-name and court columns with the fixed
 * pool cells.
 */
#include "core/ParticipantColumns.h"

#include <array>

#include "text/Literal.h"

namespace turnova {
using namespace literals;

namespace {

// Every logical column a type leaves out lands on column 12. Because columnHeader sends any column
// from 10 up to fixedHeader, such a column never reaches the map search and shows as "Pulje
// print:".
constexpr int kUnused = dcol::kPuljePrint;

// Rows: Par, Enkeltmand, 2 klubber, Hold, 4 mands mix. Columns: L0 to L10.
constexpr std::array<std::array<int, kLogicalCount>, kStaevneFormatCount> kLogicalMap = {{
    {0, 1, 2, 4, 3, kUnused, kUnused, kUnused, 5, 6, 7},
    {0, 1, 2, 3, kUnused, kUnused, kUnused, kUnused, 4, 5, 6},
    {0, 1, 2, 3, 4, 5, kUnused, kUnused, 6, 7, 8},
    {0, 1, 2, 6, 3, kUnused, 4, 5, 7, 8, 9},
    {0, 1, 2, 3, kUnused, kUnused, kUnused, kUnused, 4, 5, 6},
}};

// A single-player entry gets one wide player column (260). Other types split the space into
// 130-wide columns per player.
ColumnHeader logicalHeader(StaevneFormat type, Lc logical) {
  const bool single = isSingleEntry(type);
  switch (logical) {
    case Lc::TilmNr: return {" Tilm. Nr:", 45};
    case Lc::Nr: return {"Nr:", 22};
    case Lc::SpillerA: return single ? ColumnHeader{" Spiller:", 260} : ColumnHeader{" Spiller-A:", 130};
    case Lc::Klub:
      if (single) return {" Klub:", 210};
      if (type == StaevneFormat::ToKlubber) return {" Klub-A:", 105};
      if (type == StaevneFormat::Hold) return {" Klub:", 105};
      return {" Klub:", 80};
    case Lc::SpillerB: return {" Spiller-B:", 130};
    case Lc::KlubB: return {" Klub-B:", 105};
    case Lc::SpillerC: return {" Spiller-C:", 130};
    case Lc::SpillerD: return {" Spiller-D:", 130};
    case Lc::Raekke: return {"Tilm.Række:"_cp, 65};
    case Lc::Pulje: return {" Pulje:", 70};
    case Lc::Bane: return {" Bane:", 70};
  }
  // Reached only for a value cast into Lc outside its named members.
  return {"", 5};
}

// The ranges are tested before the switch: w 24 to 27, K 50 to 69, P 71 to 112. Column 75 gives
// "P4:" and column 52 gives "K2:".
ColumnHeader fixedHeader(StaevneFormat type, int col) {
  using namespace dcol;
  if (col >= kW0 && col < kW0 + 4) return {"w" + std::to_string(col - kW0) + ":", 20};
  if (col >= kK0 && col < kK0 + kKCount) return {"K" + std::to_string(col - kK0) + ":", 24};
  if (col >= kP0 && col < kP0 + kPCount) return {"P" + std::to_string(col - kP0) + ":", 24};
  switch (col) {
    case kIdx: return {"Idx:", 32};
    case kPuljePrint: return {"Pulje print:", 70};
    case kMd: return {"Md:", 20};
    case kRk: return {"Rk:", 20};
    case kPu: return {"Pu:", 20};
    case kSp: return {"Sp:", 20};
    case kSiz: return {"Siz:", 20};
    case kPid: return {"Pid:", 20};
    case kCo: return {"Co:", 20};
    case kSbD: return {"SbD:", 25};
    // A narrow unlabelled gap, width 2, unlike the width-5 spacers below.
    case 22: return {"", 2};
    case kI20:
    case kI20SecondPair: return {"I20:", 25};
    case kIp:
    case kIpSecondPair: return {"Ip:", 25};
    case kEx: return {"Ex:", 25};
    case kImpF: return {"ImpF:", 28};
    case kSum: return {"Sum:", 30};
    case kR20: return {"R20:", 30};
    case kRPlus: return {"R+:", 30};
    case kRMinus: return {"R-:", 30};
    case kIalt: return {"Ialt:", 30};
    case kPlac: return {"Plac:", 30};
    case kInfo: return {"Info:", 40};
    case kKnt: return {"Knt:", 30};
    case kSkNr: return {"SkNr:", 34};
    case kMarker: return {"!", 15};
    default: break;
  }
  // Columns 40 to 42 index kHold by col - kH20, so 41 gives "H+:".
  if (col >= kH20 && col <= kHMinus) {
    // The first pair's results exist only in a team tournament.
    if (type != StaevneFormat::Hold) return {"", 30};
    static const char* const kHold[] = {"H20:", "H+:", "H-:"};
    return {kHold[col - kH20], 30};
  }
  // Columns 10, 21, 23, 28, 35, 45, 49 and 70 fall through to here.
  return {"", 5};  // spacers
}

}  // namespace

// Row t is the type's integer value. Every entry is 0 to 9 or kUnused, never -1.
int logicalColumn(StaevneFormat type, int logical) {
  if (logical < 0 || logical >= kLogicalCount) return -1;
  const int t = isValidStaevneFormat(static_cast<int>(type)) ? static_cast<int>(type) : 0;
  return kLogicalMap[t][logical];
}

// Eleven fixed cells, then 20 K columns, then Info at index 31. That fills exactly 12 + kKCount
// slots.
std::array<int, kPoolLevelColumnCount> poolLevelColumns(StaevneFormat type) {
  using namespace dcol;
  const int name = logicalColumn(type, static_cast<int>(Lc::Pulje));
  const int courts = logicalColumn(type, static_cast<int>(Lc::Bane));
  std::array<int, kPoolLevelColumnCount> columns{};
  std::size_t n = 0;
  for (const int column :
       {name, courts, kMd, kPuljePrint, kPid, kW0, kW0 + 1, kW0 + 2, kW0 + 3, kImpF, kKnt}) {
    columns[n++] = column;
  }
  for (int i = 0; i < kKCount; ++i) columns[n++] = kK0 + i;
  columns[n] = kInfo;
  return columns;
}

ColumnHeader columnHeader(StaevneFormat type, int col) {
  // Width 0 marks a column that does not exist, as against width 5 for an existing spacer.
  if (col < 0 || col >= dcol::kCount) return {"", 0};
  if (col >= 10) return fixedHeader(type, col);
  for (int logical = 0; logical < kLogicalCount; ++logical) {
    if (logicalColumn(type, logical) == col) return logicalHeader(type, static_cast<Lc>(logical));
  }
  return {"", 5};  // an entry column this type leaves unused
}

int personsPerEntry(StaevneFormat type) {
  if (type == StaevneFormat::Hold) return 4;
  return isSingleEntry(type) ? 1 : 2;
}

int nameColumnCount(StaevneFormat type) {
  if (type == StaevneFormat::Hold) return 4;
  return isSingleEntry(type) ? 1 : 2;
}

Lc nameColumn(int index) {
  static constexpr Lc kNames[] = {Lc::SpillerA, Lc::SpillerB, Lc::SpillerC, Lc::SpillerD};
  // An index outside 0 to 3 falls back to SpillerA and never reads past the table.
  return kNames[index < 0 || index > 3 ? 0 : index];
}

}  // namespace turnova

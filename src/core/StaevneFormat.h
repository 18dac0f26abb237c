#pragma once

#include <string>

namespace turnova {

// The tournament type: the item index of RadioGroup_StaevneFormat.
enum class StaevneFormat : int {
  Par = 0,           // "Normalt stævne (Par)"
  Enkeltmand = 1,    // "Enkeltmand"
  ToKlubber = 2,     // "2 klubber"
  Hold = 3,          // "Hold turnering"
  FireMandsMix = 4,  // "4 mands mix"
};

constexpr int kStaevneFormatCount = 5;

// True for an item index of RadioGroup_StaevneFormat.
bool isValidStaevneFormat(int value);

// What the type shapes elsewhere in the program.
struct TypeInfo {
  std::string itemText;    // Windows-1252, as the radio group shows it
  int namesFileFields;     // fields of one line of the names file
  int participantColumns;  // visible columns of the participant table
  int largestPoolSize;
  const char* distributionKeyDefault;  // "5", or "2" for Hold
  bool swappedNameWarning;
  bool resultCheck;
  bool sameClubCheck;
  bool showsIndledendeKampe;
};

const TypeInfo& typeInfo(StaevneFormat type);

// One player per entry: "Enkeltmand" and "4 mands mix".
bool isSingleEntry(StaevneFormat type);
bool isTwoClubs(StaevneFormat type);

// Match arithmetic of a pool of n entries. `indledendeKampe` is the Hold
// choice that lets a pool of 4 teams play 4 rounds instead of 6.
int matchesPerRound(StaevneFormat type, int n);
int matchesInPool(StaevneFormat type, int n);
int matchesPerEntry(StaevneFormat type, int n);
int rounds(StaevneFormat type, int n, bool indledendeKampe);

}  // namespace turnova

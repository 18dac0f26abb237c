#pragma once

#include <string>

namespace turnova {

class C_Deltager;
class C_FordelKey;
class Desktop;
class HtmlOutput;
struct Settings;

// Print flags of a schedule printout: the file kind in bits 0 to 3 and the
// switches above.
namespace printflag {
constexpr int kKindMask = 0x0F;  // 0 all, 1 active, 2 overview
constexpr int kPageBreaks = 0x10;
constexpr int kIndividualFile = 0x40;
constexpr int kOverview = 0x100;
constexpr int kCopyLogo = 0x400;
}  // namespace printflag

// The print flags of each item of RadioGroup_PrintOut.
int printFlagsOfMode(int mode);
// The file of a file kind: "TempFileAll.html", ... , "Udefineret".
std::string fileOfKind(int kind);

// Writes the result tables of pools as a page: heading, table, distribution
// key and winner information per pool.
class C_Print_Skema {
 public:
  C_Print_Skema(Settings& settings, C_Deltager& deltager, const C_FordelKey& fordelKey,
                HtmlOutput& htmlOutput, Desktop& desktop)
      : settings_(settings),
        deltager_(deltager),
        fordelKey_(fordelKey),
        htmlOutput_(htmlOutput),
        desktop_(desktop) {}

  // Pools `first` to `end` (exclusive), counted from 0 in table order.
  // Returns whether a page was written.
  bool write(int first, int end, int flags);

  // The schedule table of the pool that starts on `firstRow`, as page bytes.
  std::string scheduleTable(int firstRow) const;
  // The distribution-key block under a pool, court numbers filled in.
  std::string keyBlock(int firstRow) const;

 private:
  std::string poolHeading(int firstRow) const;

  Settings& settings_;
  C_Deltager& deltager_;
  const C_FordelKey& fordelKey_;
  HtmlOutput& htmlOutput_;
  Desktop& desktop_;
};

}  // namespace turnova

namespace turnova {

class C_Deltager;

// The last pool of its class; the last pool of the table always is.
bool isFinalPool(const C_Deltager& deltager, int firstRow);
// A value above 0 in any result cell of the pool.
bool poolHasPoints(const C_Deltager& deltager, int firstRow);

}  // namespace turnova

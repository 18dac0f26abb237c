#pragma once

#include <string>
#include <vector>

namespace turnova {

class C_Deltager;
class C_FordelKey;
class Desktop;
class HtmlOutput;
struct Settings;

// Every distribution key the tournament uses on one page, "FordelingsKey.html"
// in the temporary folder: one key per pool size, with the pools of that size.
class C_Print_Fdl_Key {
 public:
  // One pool size of the page and the pools that have it, in table order.
  struct SizeRow {
    int size = 0;  // entries, or teams in "Hold turnering"
    std::vector<std::string> poolNames;
    bool operator==(const SizeRow&) const = default;
  };

  C_Print_Fdl_Key(const Settings& settings, C_Deltager& deltager, const C_FordelKey& fordelKey,
                  HtmlOutput& htmlOutput, Desktop& desktop)
      : settings_(settings),
        deltager_(deltager),
        fordelKey_(fordelKey),
        htmlOutput_(htmlOutput),
        desktop_(desktop) {}

  // The sizes of the pools with at least `limit` entries (teams), largest
  // first; a return-match copy plays its original's key and adds nothing.
  std::vector<SizeRow> sizeTable(int limit) const;
  // The rounds a pool of `size` plays: its key's, or by count without a key.
  int roundsOf(int size) const;
  // Writes and opens the page, or says why there is none. Returns whether
  // it was written.
  bool write();

 private:
  std::string sizeBlock(const SizeRow& row) const;

  const Settings& settings_;
  C_Deltager& deltager_;
  const C_FordelKey& fordelKey_;
  HtmlOutput& htmlOutput_;
  Desktop& desktop_;
};

}  // namespace turnova

/*
 * Lets export tests fill the participant grid straight from literal pool specs. ExportTest::table
 * sets the format, cuts the grid back to its header row and writes one row per entry, tagging each
 * with a class number rk and a pool number pu. The pool's name, courts and md go on its first row
 * only, and renumber and recountPools run once every row is in. par, single and twoClubs build the
 * entries of the usual types.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "DesktopTest.h"

namespace turnova::test {

// A participant table written cell by cell, so each export is checked on a
// handful of rows whose bytes the test spells out.
struct EntrySpec {
  std::vector<std::pair<Lc, std::string>> cells;  // UTF-8
  std::string place;
  std::vector<std::pair<int, std::string>> columns = {};  // further table columns
};
struct PoolSpec {
  std::string name;  // UTF-8; the first word is the class
  std::string courts;
  // Zero leaves the md cell empty rather than writing 0.
  int md = 0;
  std::vector<EntrySpec> entries;
};

inline EntrySpec par(const char* a, const char* b, const char* club, const char* place = "") {
  return {{{Lc::SpillerA, a}, {Lc::SpillerB, b}, {Lc::Klub, club}}, place};
}
inline EntrySpec single(const char* a, const char* club, const char* place = "") {
  return {{{Lc::SpillerA, a}, {Lc::Klub, club}}, place};
}
inline EntrySpec twoClubs(const char* a, const char* clubA, const char* b, const char* clubB,
                          const char* place = "") {
  return {{{Lc::SpillerA, a}, {Lc::Klub, clubA}, {Lc::SpillerB, b}, {Lc::KlubB, clubB}}, place};
}

class ExportTest : public DesktopTest {
 protected:
  void table(StaevneFormat type, const std::vector<PoolSpec>& pools) {
    app.settings.RadioGroup_StaevneFormat = static_cast<int>(type);
    C_Deltager& d = app.deltager;
    d.setupHeader(true);
    TextGrid& grid = d.StringGrid_Deltager;
    // Only the header row stays, so each call replaces the whole table and entries start at row 1.
    grid.setRowCount(1);
    // rk starts at -1 so the first pool raises it to 0. Pools "M1 Pulje 1", "M1 Pulje 2", "A2
    // Pulje 1" get rk/pu 0/0, 0/1, 1/0. Only the previous pool's class is compared, so a class met
    // again later counts as new.
    int rk = -1;
    int pu = 0;
    std::string lastClass;
    for (const PoolSpec& pool : pools) {
      // A name with no blank is taken whole as the class.
      const std::string key = pool.name.substr(0, pool.name.find(' '));
      if (rk < 0 || key != lastClass) {
        ++rk;
        pu = 0;
      } else {
        ++pu;
      }
      lastClass = key;
      bool first = true;
      for (const EntrySpec& entry : pool.entries) {
        const int row = grid.rowCount();
        grid.setRowCount(row + 1);
        grid.setCell(row, dcol::kRk, std::to_string(rk));
        grid.setCell(row, dcol::kPu, std::to_string(pu));
        for (const auto& [column, value] : entry.cells) d.setCell(row, column, cp(value));
        for (const auto& [column, value] : entry.columns) d.setCell(row, column, cp(value));
        d.setCell(row, dcol::kPlac, entry.place);
        if (first) {
          d.setCell(row, Lc::Pulje, cp(pool.name));
          d.setCell(row, Lc::Bane, pool.courts);
          d.setCell(row, dcol::kMd, pool.md == 0 ? std::string() : std::to_string(pool.md));
        }
        first = false;
      }
    }
    d.renumber();
    d.recountPools();
  }
};

}  // namespace turnova::test

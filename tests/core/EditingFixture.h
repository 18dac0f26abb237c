#pragma once

#include <string>
#include <vector>

#include "DesktopTest.h"
#include "core/CourtNumbering.h"

namespace turnova::test {

// A participant table built by hand: per class a key and its pool sizes.
// Entries are named by class, pool and place ("M1p2e3"), clubs "Klub n";
// pools are named "<key> Pulje n", numbered, given courts and ids, and the
// "Deltagerliste" tab is shown.
class EditingTest : public DesktopTest {
 protected:
  // How often an edit asked an open pool overview to redraw.
  int overviewRefreshes() const { return overviewRefreshes_; }
  struct Class {
    std::string key;
    std::vector<int> sizes;
  };

  C_Deltager& d() { return app.deltager; }
  std::string cell(int row, Lc column) { return utf8(d().cell(row, column)); }
  std::string cell(int row, int column) { return utf8(d().cell(row, column)); }
  std::string player(int row) { return cell(row, Lc::SpillerA); }

  void build(const std::vector<Class>& classes, StaevneFormat type = StaevneFormat::Par) {
    app.settings.RadioGroup_StaevneFormat = static_cast<int>(type);
    d().setupHeader(true);
    TextGrid& grid = d().StringGrid_Deltager;
    grid.setRowCount(1);
    int club = 0;
    for (std::size_t k = 0; k < classes.size(); ++k) {
      for (std::size_t p = 0; p < classes[k].sizes.size(); ++p) {
        for (int e = 0; e < classes[k].sizes[p]; ++e) {
          const int row = grid.rowCount();
          grid.setRowCount(row + 1);
          grid.setCell(row, dcol::kRk, std::to_string(k));
          grid.setCell(row, dcol::kPu, std::to_string(p));
          const std::string name = classes[k].key + "p" + std::to_string(p + 1) + "e" + std::to_string(e + 1);
          grid.setCell(row, d().col(Lc::SpillerA), name);
          grid.setCell(row, d().col(Lc::SpillerB), name + "b");
          grid.setCell(row, d().col(Lc::Klub), "Klub " + std::to_string(++club % 5));
          if (e == 0)
            grid.setCell(row, d().col(Lc::Pulje), classes[k].key + " Pulje " + std::to_string(p + 1));
        }
      }
    }
    d().renumber();
    d().recountPools();
    numberCourts(d());
    d().assignPoolIds();
    d().unsavedChanges = false;
    app.window.activeTab = Tab::Deltagerliste;
  }

  // Pool sizes and names top to bottom.
  std::vector<int> sizes() {
    std::vector<int> out;
    for (const Pool& pool : d().pools()) out.push_back(pool.size());
    return out;
  }
  std::vector<std::string> poolNames() {
    std::vector<std::string> out;
    for (const Pool& pool : d().pools()) out.push_back(utf8(pool.name()));
    return out;
  }
  int rowOf(const std::string& name) {
    for (int row = 1; row < d().rowCount(); ++row) {
      if (player(row) == name) return row;
    }
    return -1;
  }
  void mark(int row, int col = 2) { app.participants.StringGrid_DeltagerSelectCell(col, row); }
  std::vector<std::string> messageTexts() {
    std::vector<std::string> out;
    for (const auto& m : desktop.messages) out.push_back(m.text);
    return out;
  }
  // Result of entry a against entry b by name: the cell of a's row in b's place column.
  std::string result(const std::string& a, const std::string& b) {
    const int row = rowOf(a);
    return cell(row, dcol::kP0 + d().number(rowOf(b), dcol::kSp));
  }

 private:
  int overviewRefreshes_ = 0;
  Subscription<TournamentChange> listening_{app.changes, [this](const TournamentChange& c) {
                                              if (c == TournamentChange{Change::PoolOverview, 0})
                                                ++overviewRefreshes_;
                                            }};
};

}  // namespace turnova::test

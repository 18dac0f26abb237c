#pragma once

#include <string>
#include <vector>

#include "DesktopTest.h"
#include "core/C_Deltager.h"
#include "schedule/PoolResults.h"

namespace turnova::test {

// A tournament of the type with pools of the given sizes (teams in Hold),
// written straight into the participant table: entry i of pool p is player
// "P<p>-<i>" of "Klub<i>", pools are "M1 Pulje <p+1>".
class SchedulePools : public DesktopTest {
 protected:
  void pools(StaevneFormat type, const std::vector<int>& sizes) {
    app.settingsController.RadioGroup_StaevneFormatClick(static_cast<int>(type));
    TextGrid& grid = table().StringGrid_Deltager;
    grid.setRowCount(1);
    for (std::size_t p = 0; p < sizes.size(); ++p) {
      for (int i = 0; i < sizes[p]; ++i) {
        const int row = grid.rowCount();
        grid.setRowCount(row + 1);
        grid.setCell(row, dcol::kRk, "0");
        grid.setCell(row, dcol::kPu, std::to_string(p));
        const std::string name = "P" + std::to_string(p + 1) + "-" + std::to_string(i + 1);
        grid.setCell(row, table().col(Lc::SpillerA), name + "a");
        if (!isSingleEntry(type)) grid.setCell(row, table().col(Lc::SpillerB), name + "b");
        if (type == StaevneFormat::Hold) {
          grid.setCell(row, table().col(Lc::SpillerC), name + "c");
          grid.setCell(row, table().col(Lc::SpillerD), name + "d");
        }
        grid.setCell(row, table().col(Lc::Klub), "Klub" + std::to_string(i + 1));
        if (i == 0) {
          grid.setCell(row, table().col(Lc::Pulje), "M1 Pulje " + std::to_string(p + 1));
          grid.setCell(row, table().col(Lc::Bane), " Bane " + std::to_string(p + 1));
        }
      }
    }
    table().renumber();
    table().recountPools();
    table().fillWidthDefaults();
    table().unsavedChanges = false;
  }

  C_Deltager& table() { return app.deltager; }
  C_Skema& skema() { return app.skema; }
  StaevneFormat type() { return app.settings.type(); }
  int first(int pool) { return table().poolStartOfPoolNumber(pool); }

  // The stored result of entry row `entry` against `opponent` in a pool.
  std::string stored(int pool, int entry, int opponent) {
    const int n = entryRowsOfPool(type(), table().poolSize(first(pool)));
    return table().cell(participantRow(type(), first(pool), entry), resultColumn(type(), n, entry, opponent));
  }
  void store(int pool, int entry, int opponent, const std::string& points) {
    const int n = entryRowsOfPool(type(), table().poolSize(first(pool)));
    table().setCell(participantRow(type(), first(pool), entry), resultColumn(type(), n, entry, opponent),
                    points);
  }
  // A match stored in the table: `a` scored pa against b, b scored pb.
  void match(int pool, int a, int b, int pa, int pb) {
    store(pool, a, b, std::to_string(pa));
    store(pool, b, a, std::to_string(pb));
  }

  // Grid cell of the shown pool.
  const std::string& grid(int col, int row) { return skema().StringGrid_Skema.cell(row, col); }
  const std::string& result(int entry, int opponent) {
    return grid(skema().firstOpponentColumn() + opponent, entry + 2);
  }
  // Types a whole cell as an editor would commit it.
  void typeResult(int entry, int opponent, const std::string& text) {
    ASSERT_TRUE(app.schedule.StringGrid_SkemaSelectCell(skema().firstOpponentColumn() + opponent, entry + 2));
    app.schedule.StringGrid_SkemaSetEditText(text);
  }
};

}  // namespace turnova::test

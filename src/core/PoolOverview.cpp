/*
 * Builds the "Pulje overblik" text from the participant table. It walks the pools in order and
 * starts a new class line whenever the first row of a pool has a different kRk from the row just
 * above it. The class name is taken from the pool name up to its first blank, and the sizes are
 * listed in pool order. The wording of the heading depends on whether entries are single players,
 * teams or pairs.
 */
#include "core/PoolOverview.h"

#include <vector>

#include "core/C_Deltager.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using text::intToStr;

std::string poolOverviewText(const C_Deltager& deltager) {
  // Fewer than three rows, header included, means at most one entry row.
  if (deltager.rowCount() < 3) return "Ingen puljer fundet";

  struct ClassLine {
    std::string name;
    std::vector<std::string> sizes;
  };
  std::vector<ClassLine> classes;
  int pools = 0;
  for (const Pool& pool : deltager.pools()) {
    ++pools;
    const int row = pool.firstRow();
    // Row 1 always opens a class. Any other first row is compared with the last row of the pool
    // before it.
    if (row == 1 || deltager.cell(row, dcol::kRk) != deltager.cell(row - 1, dcol::kRk)) {
      // "A Pulje 1" gives the class "A".
      classes.push_back({pool.name().substr(0, pool.name().find(' ')), {}});
    }
    classes.back().sizes.push_back(intToStr(pool.size()));
  }

  const StaevneFormat type = deltager.type();
  std::string text = " Der er dannet " + intToStr(pools) + " pulje(r), \r\nmed følgende antal "_cp;
  if (isSingleEntry(type)) {
    text += "spillere:\r\n\r\n";
  } else if (type == StaevneFormat::Hold) {
    text += "Hold (á 2 par):\r\n\r\n"_cp;
  } else {
    text += "spillerpar:\r\n\r\n";
  }
  for (const ClassLine& line : classes) {
    // Gives a line such as "A: 2 pulje(r) á: 4, 3".
    text += line.name + ": " + intToStr(static_cast<long long>(line.sizes.size())) + " pulje(r) á: "_cp +
            text::join(line.sizes, ", ") + "\r\n";
  }
  return text;
}

}  // namespace turnova

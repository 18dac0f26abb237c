/*
 * Turns a grid's CP1252 rows into tab-separated UTF-8 lines, and turns the ';'-separated --sizes
 * text into the CRLF lines of the pool-size memo.
 */
#include "cli/GridOutput.h"

#include <algorithm>
#include <ostream>

#include "core/TextGrid.h"
#include "text/Cp1252.h"

namespace turnova::cli {

void printGrid(const TextGrid& grid, int lastRow, std::ostream& out) {
  for (int row = 0; row <= lastRow; ++row) {
    std::string line;
    for (int col = 0; col < grid.colCount(); ++col) {
      if (col > 0) line += '\t';
      line += grid.cell(row, col);
    }
    out << text::cp1252ToUtf8(line) << '\n';
  }
}

std::string sizesToMemo(const std::string& sizes) {
  std::string memo;
  std::size_t start = 0;
  // Because of "<=", the text after the last ';' is always taken. "M1=4;M2=6" gives
  // "M1=4\r\nM2=6\r\n", "a;" gives "a\r\n\r\n", and "" gives "\r\n".
  while (start <= sizes.size()) {
    const std::size_t end = std::min(sizes.find(';', start), sizes.size());
    memo += text::utf8ToCp1252(sizes.substr(start, end - start)) + "\r\n";
    start = end + 1;
  }
  return memo;
}

}  // namespace turnova::cli

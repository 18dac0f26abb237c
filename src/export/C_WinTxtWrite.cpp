/*
 * Builds the winner list: for each pool, or each final pool only, a line with the normalised
 * label, the club and the winner. The winner is the row placed 1 within the pool. The lines are
 * sorted by a key made from the class code and pool number and written with CR LF through the
 * shared export dialog.
 */
#include "export/C_WinTxtWrite.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/C_Deltager.h"
#include "export/ExportFile.h"
#include "html/C_Print_Skema.h"
#include "text/TextUtil.h"

namespace turnova {

namespace {

// Each class is found joined or spaced; its index is its rank, so C2 sorts first and M1 last.
constexpr std::array<std::array<std::string_view, 2>, 8> kClassCodes{{
    {"C2", "C 2"},
    {"C1", "C 1"},
    {"B2", "B 2"},
    {"B1", "B 1"},
    {"A2", "A 2"},
    {"A1", "A 1"},
    {"M2", "M 2"},
    {"M1", "M 1"},
}};

// Hard spaces become blanks, runs of blanks one, and the ends are trimmed.
std::string normalisedLabel(std::string_view label) {
  // "  M1  Pulje  2 " becomes "M1 Pulje 2": a blank is skipped at the start and after another
  // blank, and one left at the end is dropped.
  std::string out;
  for (char c : label) {
    if (static_cast<unsigned char>(c) == 0xA0) c = ' ';
    if (c == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += c;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::string winnerOf(const C_Deltager& d, int row) {
  const auto c = [&](Lc column) { return d.cell(row, column); };
  switch (d.type()) {
    case StaevneFormat::Enkeltmand:
    // One name per row in these types; the other types join the names the row holds.
    case StaevneFormat::FireMandsMix: return c(Lc::SpillerA);
    case StaevneFormat::Par: return c(Lc::SpillerA) + ", " + c(Lc::SpillerB);
    case StaevneFormat::ToKlubber: return c(Lc::SpillerA) + " og " + c(Lc::KlubB) + ": " + c(Lc::SpillerB);
    case StaevneFormat::Hold:
      return c(Lc::SpillerA) + ", " + c(Lc::SpillerB) + ", " + c(Lc::SpillerC) + ", " + c(Lc::SpillerD);
  }
  // Reached only for a type value outside the cases above.
  return "Ukendt stævnetype ????";
}

struct WinnerLine {
  std::string key;
  std::string text;
};

}  // namespace

int C_WinTxtWrite::sortKey(std::string_view label) {
  int classIndex = -1;
  // The first class in table order found in the label wins, and the search stops there.
  for (std::size_t i = 0; i < kClassCodes.size() && classIndex < 0; ++i) {
    for (const std::string_view code : kClassCodes[i]) {
      if (label.find(code) != std::string_view::npos) classIndex = static_cast<int>(i);
    }
  }
  const std::size_t blank = label.rfind(' ');
  // The number is read from the last blank on, or 0 without a blank. "M1 Pulje 2" has class index
  // 7, so its key is 8 * 100 + 2 = 802; a label with no class code gets 0 * 100 + its number.
  const int poolNumber = blank == std::string_view::npos ? 0 : text::toIntDef(label.substr(blank), 0);
  return (classIndex + 1) * 100 + poolNumber;
}

std::string C_WinTxtWrite::winnerText(const C_Deltager& d, bool onlyFinals) {
  std::vector<WinnerLine> lines;
  // An empty tournament keeps one empty row, which is no pool to list.
  if (d.rowCount() <= 2 && d.cell(1, Lc::Pulje).empty() && d.cell(1, Lc::SpillerA).empty()) return {};
  for (const Pool& pool : d.pools()) {
    const std::string label = normalisedLabel(d.printLabel(pool.firstRow()));
    if (onlyFinals && !isFinalPool(d, pool.firstRow())) continue;
    // The winner is looked for within the pool only: a pool still being
    // played must not credit the next pool's winner.
    int winner = -1;
    // A one-entry pool has its only row as winner, even when no place is set.
    if (pool.size() == 1) winner = pool.firstRow();
    for (int row = pool.firstRow(); row < pool.endRow() && winner < 0; ++row) {
      // The first row placed 1 is taken; the loop stops once a winner is found.
      if (d.number(row, dcol::kPlac) == 1) winner = row;
    }
    const std::string club = winner < 0 ? std::string() : d.cell(winner, Lc::Klub);
    const std::string who = winner < 0 ? std::string() : winnerOf(d, winner);
    // The key is stored as its decimal text.
    lines.push_back({text::intToStr(sortKey(label)), label + ": " + club + ": " + who});
  }
  // The keys compare as text, whole; equal keys keep the table order.
  std::ranges::stable_sort(lines, {}, &WinnerLine::key);
  std::string bytes;
  for (const WinnerLine& line : lines) bytes += line.text + "\r\n";
  return bytes;
}

bool C_WinTxtWrite::write(const C_Deltager& d, Desktop& desktop, bool onlyFinals) {
  const auto file =
      chooseExportFile(desktop, "Producer en txt fil", "txt filer (*.txt)|*.txt|Alle filer (*.*)|*.*");
  // Nothing is written when the dialog is cancelled.
  return file && writeExport(desktop, *file, winnerText(d, onlyFinals));
}

}  // namespace turnova

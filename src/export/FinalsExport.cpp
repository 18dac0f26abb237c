/*
 * Builds the text of a names file for the finals tournament from the entries marked "export", then
 * asks for a file and writes it. finalsExport goes through the table rows and writes the type's
 * fields, with commas blanked, then the class field taken from the pool name and, if asked, an
 * import marker. It also records the file lines it changed and the rows whose pool has no name.
 * exportToFinals reports those rows, refuses when nothing is marked, and otherwise writes the file
 * and tells how many entries went into it.
 */
#include "export/FinalsExport.h"

#include <algorithm>

#include "core/C_Deltager.h"
#include "export/ExportFile.h"
#include "platform/Desktop.h"
#include "storage/AtomicWrite.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {

using namespace turnova::literals;

namespace {

// Column order per type. Unlike personsOfRow, a team lists its four players and then a single
// club, and a pair lists both players before its club.
std::vector<Lc> fieldsOf(StaevneFormat type) {
  switch (type) {
    case StaevneFormat::Enkeltmand:
    case StaevneFormat::FireMandsMix: return {Lc::SpillerA, Lc::Klub};
    case StaevneFormat::ToKlubber: return {Lc::SpillerA, Lc::Klub, Lc::SpillerB, Lc::KlubB};
    case StaevneFormat::Hold: return {Lc::SpillerA, Lc::SpillerB, Lc::SpillerC, Lc::SpillerD, Lc::Klub};
    case StaevneFormat::Par:
    default: return {Lc::SpillerA, Lc::SpillerB, Lc::Klub};
  }
}

// "M1 Pulje 2" gives "M1 ": the class key with its blank, as a names file
// writes the class.
std::string classField(const std::string& poolName) {
  const std::string name = text::trim(poolName);
  const std::size_t blank = name.find(' ');
  // A pool name with no blank, such as "Finale", gives an empty class field.
  return blank == std::string::npos ? std::string() : name.substr(0, blank + 1);
}

}  // namespace

FinalsExportText finalsExport(const C_Deltager& d, bool withPoints) {
  FinalsExportText out;
  const std::vector<Lc> fields = fieldsOf(d.type());
  // Rows are read from 1, so row 0 is never exported.
  for (int row = 1; row < d.rowCount(); ++row) {
    // The cell is trimmed before the comparison, so " export " also counts; the comparison is
    // case-sensitive, so "Export" does not.
    if (text::trim(d.cell(row, dcol::kEx)) != "export") continue;
    ++out.count;
    std::string line;
    bool changed = false;
    for (const Lc field : fields) {
      std::string value = d.cell(row, field);
      if (std::ranges::count(value, ',') > 0) {
        // A names file has no quoting, so the comma becomes a blank: "Vejle, BK" is written as
        // "Vejle  BK".
        std::ranges::replace(value, ',', ' ');
        changed = true;
      }
      // Every field ends in a comma, so the class field follows as the last column, e.g. a pair
      // gives "A,B,Klub,M1 ".
      line += value + ",";
    }
    // The pool name is read from the first row of the pool the row belongs to.
    const std::string& poolName = d.cell(d.poolFirstRow(row), Lc::Pulje);
    if (poolName.empty()) out.rowsWithoutPoolName.push_back(row);
    line += classField(poolName);
    if (withPoints) {
      // "Sum:" is the entry's own 20s: in a team "R20:" holds only the second pair's.
      line += "#import(" + text::intToStr(d.number(row, dcol::kSum)) + ":" +
              text::intToStr(d.number(row, dcol::kIalt)) + ")";
    }
    out.bytes += line + "\r\n";
    // count has already been raised for this line, so the number kept is the 1-based line of the
    // file, not the table row.
    if (changed) out.changedLines.push_back(out.count);
  }
  return out;
}

bool exportToFinals(const C_Deltager& d, Desktop& desktop, bool withPoints) {
  const FinalsExportText text = finalsExport(d, withPoints);
  // One message is shown for each row that has no pool name.
  for (std::size_t i = 0; i < text.rowsWithoutPoolName.size(); ++i)
    desktop.showMessage("Fejl i Pulje-felt....Feltet er TOM ??");
  // This check comes after the pool-name messages, so those still show when nothing is marked.
  if (text.count == 0) {
    desktop.showMessage("Ingen spillere markeret for Export ????");
    return false;
  }
  const auto file = chooseExportFile(desktop, "Skriv (exportér) tekst-fil; nyt \"finale stævne\""_cp,
                                     "Text filer (*.txt)|*.txt|Alle filer (*.*)|*.*");
  // A cancelled dialog and a failed write both return false before the count message.
  if (!file || !writeExport(desktop, *file, text.bytes)) return false;
  std::string message =
      text::intToStr(text.count) + " spillere 'eksporteret' til filen \r\n" + pathText(*file);
  if (!text.changedLines.empty()) {
    std::vector<std::string> lines;
    for (const int line : text.changedLines) lines.push_back(text::intToStr(line));
    message +=
        "\r\n\r\nKomma i navn eller klub er skrevet som mellemrum i linje nr: "_cp + text::join(lines, ", ");
  }
  desktop.showMessage(message);
  return true;
}

}  // namespace turnova

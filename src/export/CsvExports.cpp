/*
 * Produces three CSV exports from the participant table, each built as text and then saved through
 * the shared export dialog and writer. The participant list gathers every player of the listed
 * pools with a name@club key and sorts them stably by that key. The seeding list starts with a
 * tournament line and gives each player's place and pool size, leaving out finals and pools whose
 * copy follows. The weekday list takes the entries placed first under a short pool code.
 */
#include "export/CsvExports.h"

#include <algorithm>
#include <vector>

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "export/ExportFile.h"
#include "export/ExportText.h"
#include "platform/Desktop.h"
#include "schedule/ResultCheck.h"
#include "text/Literal.h"
#include "text/TextUtil.h"
#include "text/Utf8Danish.h"

namespace turnova {

using namespace turnova::literals;

namespace {

// One player's line in the participant list; the key is what it is sorted by.
struct ListedPerson {
  std::string name, club, pool, courts;
  std::string key;  // name + "@" + club
};

// Every line, the last one too, ends with CR LF.
std::string withLineEnds(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

}  // namespace

std::string participantCsv(const C_Deltager& d, bool onlyNames) {
  std::vector<ListedPerson> list;
  for (const Pool& pool : d.pools()) {
    // A copy's players are listed through the pool it copies.
    if (pool.flags().takesNoPartInCourtNumbering()) continue;
    const std::string& name = d.cell(pool.firstRow(), Lc::Pulje);
    const std::string& courts = d.cell(pool.firstRow(), Lc::Bane);
    for (int row = pool.firstRow(); row < pool.endRow(); ++row) {
      // One item per player the row holds, each with the pool's name and courts.
      for (auto& [player, club] : personsOfRow(d, row))
        list.push_back({player, club, name, courts, player + "@" + club});
    }
  }
  // Byte order of the whole key, so clubs and names sharing a long start
  // cannot mix, and equal keys keep their table order.
  std::ranges::stable_sort(list, {}, &ListedPerson::key);
  std::vector<std::string> lines;
  for (const ListedPerson& p : list) {
    lines.push_back(onlyNames ? csvLine({p.name, p.club}) : csvLine({p.name, p.club, p.pool, p.courts}));
  }
  return withLineEnds(lines);
}

std::string seedingCsv(const C_Deltager& d) {
  const Settings& s = d.settings();
  // The first line gives the tournament's name, place and type number; the type is written as its
  // number.
  std::vector<std::string> lines{csvLine(
      {"Steaevne_data: ", s.Edit_StaevneNavn, s.Edit_Location, text::intToStr(s.RadioGroup_StaevneFormat)})};
  for (const Pool& pool : d.pools()) {
    // A label holding "finale" in any case counts as a finals pool.
    const bool final = text::upperCase(d.printLabel(pool.firstRow())).find("FINALE") != std::string::npos;
    // The copy after a pool carries its return matches: the copy gives the places.
    const bool copiedNext = pool.endRow() < d.rowCount() && d.isCopied(pool.endRow());
    // A finals pool, or a pool whose next row starts a copy, gives no lines.
    if (final || copiedNext) continue;
    const std::string& name = d.cell(pool.firstRow(), Lc::Pulje);
    const std::string size = text::intToStr(d.number(pool.firstRow(), dcol::kSiz));
    for (int row = pool.firstRow(); row < pool.endRow(); ++row) {
      std::vector<Person> persons = personsOfRow(d, row);
      // In Par the club cell can hold two clubs, such as "Klub1+Klub2"; the first player gets the
      // text before the '+' and the second the text after it.
      if (d.type() == StaevneFormat::Par) {
        const std::string& club = d.cell(row, Lc::Klub);
        const std::size_t plus = club.find('+');
        if (plus != std::string::npos) {
          persons[0].second = club.substr(0, plus);
          persons[1].second = club.substr(plus + 1);
        }
      }
      // One place per row, shared by every player of the entry.
      const std::string place = text::intToStr(d.number(row, dcol::kPlac));
      for (const auto& [player, club] : persons)
        lines.push_back(csvLine({text::trim(club), player, name, place, size}));
    }
  }
  std::string bytes;
  // Each line is encoded as UTF-8 on its own before its CR LF.
  for (const std::string& line : lines) bytes += text::EncodeUtf8Danish(line) + "\r\n";
  return bytes;
}

std::string weekdayPoolCode(const std::string& poolName) {
  // The search is done on an uppercased copy, but the substrings come from the name itself, so the
  // case of the other text stays. 7 is the length of " PULJE ".
  const std::size_t at = text::upperCase(poolName).find(" PULJE ");
  std::string code =
      at == std::string::npos ? poolName : poolName.substr(0, at) + "p" + poolName.substr(at + 7);
  std::erase(code, ' ');
  return code;
}

std::string weekdayCsv(const C_Deltager& d) {
  std::vector<std::string> lines;
  for (const Pool& pool : d.pools()) {
    const std::string code = weekdayPoolCode(d.cell(pool.firstRow(), Lc::Pulje));
    for (int row = pool.firstRow(); row < pool.endRow(); ++row) {
      // Only rows placed 1 give lines, one per player of the entry.
      if (d.number(row, dcol::kPlac) != 1) continue;
      for (const auto& [player, club] : personsOfRow(d, row))
        lines.push_back(csvLine({code, player, club}, " , "));
    }
  }
  return withLineEnds(lines);
}

bool writeParticipantCsv(const C_Deltager& d, Desktop& desktop, bool onlyNames) {
  const auto file = chooseExportFile(desktop, "Producer en CSV fil (Komma separeret)", kCsvFilter);
  return file && writeExport(desktop, *file, participantCsv(d, onlyNames));
}

bool writeSeedingCsv(const C_Deltager& d, Desktop& desktop) {
  // The results are checked before the dialog opens.
  checkResults(d, desktop, true);
  const auto file = chooseExportFile(desktop, "Producer en 'CSV-Seeding' fil (Komma separeret)", kCsvFilter);
  return file && writeExport(desktop, *file, seedingCsv(d));
}

bool writeWeekdayCsv(const C_Deltager& d, Desktop& desktop) {
  // Other types are refused with a message, before any dialog.
  if (d.type() != StaevneFormat::Par && d.type() != StaevneFormat::ToKlubber) {
    desktop.showMessage(" Denne stævnetype er IKKE implementeret !! "_cp);
    return false;
  }
  const auto file = chooseExportFile(desktop, "Producer en CSV fil (Komma separeret)", kCsvFilter);
  return file && writeExport(desktop, *file, weekdayCsv(d));
}

}  // namespace turnova

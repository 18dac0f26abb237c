/*
 * Deals the registration list into pools and fills the participant table with them. buildPools
 * first removes identical lines and collects warnings about swapped names. It then runs one
 * Builder between beginUpdate and endUpdate on the grid. Builder::build reads the pool-size lines
 * and collects each class's entries into collected_, with class boundaries in
 * deltager_.classLastRow. It has deal spread each class over slots by club, then finish writes the
 * rows and runs numbering, pool counting, courts and the same-club check. Afterwards the
 * unplaced-entries report decides between Unplaced and Built.
 */
#include "core/PoolBuilding.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <random>
#include <unordered_map>
#include <vector>

#include "core/C_Deltager.h"
#include "core/C_Tilmelding.h"
#include "core/CourtNumbering.h"
#include "core/FinalsImport.h"
#include "core/PoolSizeLines.h"
#include "core/RegistrationChecks.h"
#include "core/SameClubCheck.h"
#include "core/Settings.h"
#include "core/WindowState.h"
#include "platform/Desktop.h"
#include "text/TextUtil.h"

namespace turnova {
using text::intToStr;

namespace {

// Reaching 300 registration lines stops the building with internal error 1000.
constexpr int kMostLines = 300;
// Reaching 300 slots in one class stops the building with internal error 1005.
constexpr int kMostSlots = 300;

using Row = std::vector<std::string>;

// Only ASCII letters and the six listed high bytes count. Digits, blanks and punctuation are
// non-letters, so clubKey strips them.
bool isLetter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == 0xE6 || c == 0xF8 || c == 0xE5 ||
         c == 0xC6 || c == 0xD8 || c == 0xC5;
}

// The class an entry is registered in: the text before the first blank.
std::string classKeyOfEntry(const std::string& classText) {
  // When there is no blank, find gives npos and the whole text becomes the key.
  return text::upperCase(classText.substr(0, classText.find(' ')));
}

// A uniform draw below n from the 32-bit generator, by rejection, so the
// same seed deals the same pools on every platform.
std::uint32_t drawBelow(std::mt19937& generator, std::uint32_t n) {
  // limit is the largest multiple of n not above 2^32. Values at or above it are drawn again, so
  // every remainder is equally likely. For n = 3, 2^32 mod 3 is 1, so only 4294967295 is redrawn.
  // n must not be 0; shuffle only passes 2 or more.
  const std::uint64_t range = std::uint64_t{1} << 32;
  const std::uint64_t limit = range - range % n;
  std::uint64_t value = 0;
  do {
    value = generator();
  } while (value >= limit);
  return static_cast<std::uint32_t>(value % n);
}

// Fisher–Yates from the back. The loop is written out so that the same seed gives the same order
// on every platform.
template <typename T>
void shuffle(std::vector<T>& items, std::mt19937& generator) {
  for (std::size_t i = items.size(); i > 1; --i) {
    std::swap(items[i - 1], items[drawBelow(generator, static_cast<std::uint32_t>(i))]);
  }
}

// Made for one building only. It holds the collected rows and a generator that is created lazily.
class Builder {
 public:
  Builder(const Settings& settings, WindowState& window, C_Tilmelding& tilmelding, C_Deltager& deltager,
          Desktop& desktop)
      : settings_(settings),
        window_(window),
        tilmelding_(tilmelding),
        deltager_(deltager),
        desktop_(desktop),
        type_(settings.type()) {}

  // Returns false when an internal error stopped it.
  bool build();

 private:
  struct Club {
    std::vector<int> members;  // indexes into collected_
  };

  void collect(const std::vector<PoolSizeLine>& lines);
  Row entryRow(int listRow) const;
  // Deals the class's entries into slots; -1 marks an empty slot.
  std::vector<int> deal(int firstEntry, int endEntry, int size);
  void finish(std::vector<Row> rows);
  void stop(const char* error);
  std::mt19937& generator();

  const Settings& settings_;
  WindowState& window_;
  C_Tilmelding& tilmelding_;
  C_Deltager& deltager_;
  Desktop& desktop_;
  const StaevneFormat type_;
  // All classes in size-line order. Class k occupies indexes classLastRow[k-1] (or 0) up to
  // classLastRow[k]. build moves rows out of it.
  std::vector<Row> collected_;
  std::optional<std::mt19937> generator_;
};

std::mt19937& Builder::generator() {
  // Seeded once per building: shuffles seeded one after another from the
  // clock would share a seed and deal alike.
  if (!generator_) generator_.emplace(desktop_.randomSeed());
  return *generator_;
}

// Builds a row kCount cells wide with only the type's entry cells filled. The list column of
// Spiller-B differs: 2 for Par and Hold, 3 in "2 klubber", where 4 is Klub-B.
Row Builder::entryRow(int listRow) const {
  const TextGrid& list = tilmelding_.StringGrid_Tilmelding;
  Row row(dcol::kCount);
  const auto put = [&](Lc logical, int listCol) {
    row[logicalColumn(type_, static_cast<int>(logical))] = list.cell(listRow, listCol);
  };
  put(Lc::TilmNr, C_Tilmelding::kColNr);
  put(Lc::SpillerA, 1);
  put(Lc::Klub, C_Tilmelding::clubColumn(type_));
  put(Lc::Raekke, C_Tilmelding::kColClassAsRead);
  switch (type_) {
    case StaevneFormat::Par: put(Lc::SpillerB, 2); break;
    case StaevneFormat::ToKlubber:
      put(Lc::SpillerB, 3);
      put(Lc::KlubB, 4);
      break;
    case StaevneFormat::Hold:
      put(Lc::SpillerB, 2);
      put(Lc::SpillerC, 3);
      put(Lc::SpillerD, 4);
      break;
    default: break;
  }
  return row;
}

// A line with an empty key adds no entries. It still pushes a boundary, so its class is an empty
// range and the indexes in classLastRow stay aligned with the lines.
void Builder::collect(const std::vector<PoolSizeLine>& lines) {
  TextGrid& list = tilmelding_.StringGrid_Tilmelding;
  const int classCol = C_Tilmelding::classColumn(type_);
  // A rebuild starts from scratch, so an entry moved out of every class is
  // reported as unplaced.
  for (int row = 1; row <= tilmelding_.numberOfLines(); ++row) list.setCell(row, C_Tilmelding::kColUsed, "1");

  deltager_.classLastRow.clear();
  deltager_.linePoolSize.clear();
  for (const PoolSizeLine& line : lines) {
    reportPoolSizeProblem(desktop_, line);
    // The size is stored as written; build only reads it as at least 1.
    deltager_.linePoolSize.push_back(line.size);
    if (!line.key.empty()) {
      for (int row = 1; row <= tilmelding_.numberOfLines(); ++row) {
        if (classKeyOfEntry(list.cell(row, classCol)) != line.key) continue;
        list.setCell(row, C_Tilmelding::kColUsed, "0");
        collected_.push_back(entryRow(row));
      }
    }
    deltager_.classLastRow.push_back(static_cast<int>(collected_.size()));
  }
}

// Entries are grouped by clubKey of the Klub column in first-seen order. In "2 klubber" only
// Klub-A counts. With CheckBox_Random both the club order and the order inside each club are
// shuffled.
std::vector<int> Builder::deal(int firstEntry, int endEntry, int size) {
  std::vector<Club> clubs;
  std::unordered_map<std::string, std::size_t> clubIndex;
  const int clubCol = logicalColumn(type_, static_cast<int>(Lc::Klub));
  for (int entry = firstEntry; entry < endEntry; ++entry) {
    const auto [it, added] = clubIndex.try_emplace(clubKey(collected_[entry][clubCol]), clubs.size());
    if (added) clubs.emplace_back();
    clubs[it->second].members.push_back(entry);
  }
  if (settings_.CheckBox_Random) {
    shuffle(clubs, generator());
    for (Club& club : clubs) shuffle(club.members, generator());
  }

  const int count = endEntry - firstEntry;
  // Rounded up to whole pools: 7 entries in pools of 3 give 9 slots.
  const int slotCount = count % size == 0 ? count : (count / size + 1) * size;
  std::vector<int> slots(slotCount, -1);
  // Across the pools at one place before the next place, so club-mates land
  // in different pools and the empty slots on the last places of the last pools.
  int position = 0;
  for (const Club& club : clubs) {
    for (const int member : club.members) {
      slots[position] = member;
      position += size;
      // Stepping by size visits one place of every pool, then wraps to the next place. With 9
      // slots and size 3 the order is 0, 3, 6, 1, 4, 7, 2, 5, 8. Seven entries leave slots 5 and 8
      // empty, which gives pools of 3, 2 and 2.
      if (position >= slotCount) position += 1 - slotCount;
    }
  }
  return slots;
}

// The error is shown, the participant table is emptied, and both tables go back to their normal
// column visibility.
void Builder::stop(const char* error) {
  desktop_.showMessage(error);
  deltager_.clear();
  deltager_.showColumns();
  tilmelding_.showColumns(type_, settings_.CheckBox_Debug);
}

bool Builder::build() {
  deltager_.setupHeader(true);
  deltager_.showAllColumns();
  tilmelding_.showColumns(type_, true);
  if (tilmelding_.numberOfLines() >= kMostLines) {
    stop("Internal error 1000");
    return false;
  }

  const std::vector<PoolSizeLine> lines = readPoolSizeLines(settings_.Memo_PuljeDef, type_);
  collect(lines);

  std::vector<Row> rows;
  int firstEntry = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int endEntry = deltager_.classLastRow[k];
    // A size of 0 or less is read as pools of one entry, which avoids a division by zero in deal.
    const int size = std::max(lines[k].size, 1);
    const std::vector<int> slots = deal(firstEntry, endEntry, size);
    if (slots.size() >= kMostSlots) {
      stop("Internal error 1005");
      return false;
    }
    for (std::size_t j = 0; j < slots.size(); ++j) {
      // Empty slots are dropped here, which leaves the pool sizes of a
      // class differing by at most one, the larger pools first.
      if (slots[j] < 0) continue;
      Row row = std::move(collected_[slots[j]]);
      // kRk holds the class index and kPu the pool index within the class. Slot 4 with size 3
      // gives kPu 1 and the name "<key> Pulje 2".
      row[dcol::kRk] = intToStr(static_cast<long long>(k));
      row[dcol::kPu] = intToStr(static_cast<long long>(j) / size);
      row[deltager_.col(Lc::Pulje)] = lines[k].keyAsWritten + " Pulje " + intToStr(j / size + 1);
      rows.push_back(std::move(row));
    }
    firstEntry = endEntry;
  }
  // Once pools exist, the size definition and its preload choice are locked.
  window_.enabled.Memo_PuljeDef = false;
  window_.enabled.RadioGroup_PuljePreload = false;
  finish(std::move(rows));
  return true;
}

// Row 0 is the header, so the row count is one more than the number of entries.
void Builder::finish(std::vector<Row> rows) {
  TextGrid& grid = deltager_.StringGrid_Deltager;
  grid.setRowCount(1 + static_cast<int>(rows.size()));
  for (std::size_t r = 0; r < rows.size(); ++r) {
    for (int col = 0; col < dcol::kCount; ++col) {
      grid.setCell(static_cast<int>(r) + 1, col, std::move(rows[r][col]));
    }
  }

  // The pool counters and print names are set up from the new kRk and kPu values before pools() is
  // walked below.
  deltager_.renumber();
  deltager_.recountPools();
  // The pool's own cells live on its first row only.
  const auto ownCells = poolLevelColumns(type_);
  // build wrote the pool name on every row. This loop leaves it, and the other pool-level cells,
  // only on the first row.
  for (const Pool& pool : deltager_.pools()) {
    for (int row = pool.firstRow() + 1; row < pool.endRow(); ++row) {
      for (const int col : ownCells) grid.setCell(row, col, std::string());
    }
  }
  applyFinalsImportMarkers(deltager_, desktop_);
  deltager_.counters.missing = deltager_.countMissingNameFields();
  numberCourts(deltager_);
  deltager_.markAllPoolsChanged();
  deltager_.showColumns();
  deltager_.resetPoolIds();
  tilmelding_.showColumns(type_, settings_.CheckBox_Debug);
  checkSameClub(deltager_, desktop_, true);
  // Only the header row remains when no entry was placed.
  if (deltager_.rowCount() < 2) deltager_.clear();
}

}  // namespace

// "AB 12" loses "2" and then "1", and stops at "AB " once only 3 characters are left.
std::string clubKey(std::string_view club) {
  while (club.size() >= 4 && !isLetter(static_cast<unsigned char>(club.back()))) club.remove_suffix(1);
  return std::string(club);
}

PoolBuildResult buildPools(const Settings& settings, WindowState& window, C_Tilmelding& tilmelding,
                           C_Deltager& deltager, Desktop& desktop, bool readReported, ChangeSignal* changes) {
  const StaevneFormat type = settings.type();
  std::vector<std::string> warnings;
  // Both checks run before building, so a removed duplicate never reaches a pool.
  if (auto report = removeIdenticalLines(tilmelding, type)) warnings.push_back(std::move(*report));
  if (auto report = swappedNamesReport(tilmelding, type)) warnings.push_back(std::move(*report));
  // The building's reports share one text, the error first; after a read
  // that reported, they join the read's report in the information window.
  const auto show = [&](const char* caption, std::optional<std::string> head) {
    std::vector<std::string> parts;
    if (head) parts.push_back(std::move(*head));
    parts.insert(parts.end(), warnings.begin(), warnings.end());
    const std::string text = text::join(parts, "\r\n\r\n");
    if (readReported) {
      desktop.addInformation(caption, text);
    } else {
      desktop.showInformation(caption, text);
    }
  };

  TextGrid& grid = deltager.StringGrid_Deltager;
  grid.beginUpdate();
  const bool built = Builder(settings, window, tilmelding, deltager, desktop).build();
  grid.endUpdate();
  // stop has already shown the internal error, so only the warnings remain to be shown.
  if (!built) {
    if (!warnings.empty()) show("Advarsel", std::nullopt);
    return PoolBuildResult::Stopped;
  }

  // When an entry is left unplaced, the pools are thrown away, the counters are zeroed and the
  // registration list is brought to the front.
  if (auto report = unplacedEntriesReport(tilmelding)) {
    show("Der er fundet FEJL", std::move(report));
    deltager.clear();
    deltager.counters = {};
    deltager.refreshCounters();
    window.activeTab = Tab::Tilmeldingsliste;
    return PoolBuildResult::Unplaced;
  }
  window.activeTab = Tab::Deltagerliste;
  if (!warnings.empty()) {
    show("Advarsel", std::nullopt);
  } else if (!readReported) {
    // The overview is requested only when nothing else was reported. changes may be null.
    if (changes != nullptr) changes->notify({Change::PoolOverview, 1});
  }
  return PoolBuildResult::Built;
}

}  // namespace turnova

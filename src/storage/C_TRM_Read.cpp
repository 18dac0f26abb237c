#include "storage/C_TRM_Read.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>

#include "core/C_Deltager.h"
#include "core/C_Tilmelding.h"
#include "core/Settings.h"
#include "core/WindowState.h"
#include "html/C_Logo.h"
#include "platform/Desktop.h"
#include "platform/FileRead.h"
#include "schedule/C_Kamp_Nr.h"
#include "storage/AtomicWrite.h"
#include "storage/C_Config.h"
#include "storage/TrmSchema.h"
#include "storage/TrmText.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using text::intToStr;

namespace {

using Values = std::vector<std::string_view>;

std::string_view trimmed(const Values& v, std::size_t i) {
  return i < v.size() ? trimTrmView(v[i]) : std::string_view();
}

// Free texts were guarded on writing and are taken exactly as they stand:
// trimming would cost the leading blank of every court text (" Bane 1-2").
std::string freeText(const Values& v, std::size_t i, TextGuard guard) {
  return i < v.size() ? unguardText(v[i], guard) : std::string();
}

// A free text for a table cell: most hold no guarded character and are
// handed on as they stand in the file, without a copy of their own. Names
// keep no blanks at their ends; the blanks go after the guard, so that an
// escaped line break at an end goes too.
class CellText {
 public:
  enum Ends { AsWritten, Trimmed };
  CellText(const Values& v, std::size_t i, TextGuard guard, Ends ends = AsWritten) {
    if (i >= v.size()) return;
    view_ = v[i];
    if (isGuarded(view_, guard)) {
      owned_ = unguardText(view_, guard);
      view_ = owned_;
    }
    if (ends == Trimmed) view_ = trimTrmView(view_);
  }
  CellText(const CellText&) = delete;
  CellText& operator=(const CellText&) = delete;
  operator std::string_view() const { return view_; }

 private:
  std::string owned_;
  std::string_view view_;
};

// Calls `take` with every line of the bytes, trimmed, blank lines left out,
// up to the summary of the played matches. A CR ends a line as an LF does.
template <typename Take>
void forEachLine(std::string_view bytes, Take&& take) {
  const char* const data = bytes.data();
  std::size_t start = 0;
  while (start < bytes.size()) {
    const void* lf = std::memchr(data + start, '\n', bytes.size() - start);
    std::size_t end =
        lf == nullptr ? bytes.size() : static_cast<std::size_t>(static_cast<const char*>(lf) - data);
    if (const void* cr = std::memchr(data + start, '\r', end - start)) {
      end = static_cast<std::size_t>(static_cast<const char*>(cr) - data);
    }
    const std::string_view line = trimTrmView(bytes.substr(start, end - start));
    if (line == trm::kSummaryHeading) return;
    if (!line.empty()) take(line);
    start = end + 1;
  }
}

// Values that older files wrote as they stand, and files of today guard too.
TextGuard plainGuard(TextGuard fileGuard) {
  return fileGuard == TextGuard::Escaped ? TextGuard::Escaped : TextGuard::None;
}

std::string numberText(std::string_view value) {
  return intToStr(trmNumber(value));
}

// Where the segments of a row line begin: the first occurrence of each tag
// anywhere in the line, found in one walk over its "<".
struct RowSegments {
  std::string_view tilmeld, import, point, result;  // empty when missing
};

RowSegments rowSegments(std::string_view line) {
  RowSegments found;
  const auto take = [&line](std::string_view& slot, std::size_t at, std::string_view tag) {
    if (slot.empty() && line.substr(at).starts_with(tag)) slot = line.substr(at);
  };
  for (std::size_t at = line.find('<'); at != std::string_view::npos; at = line.find('<', at + 1)) {
    take(found.tilmeld, at, trm::kTilmeld);
    take(found.import, at, trm::kImport);
    take(found.point, at, trm::kPoint);
    take(found.result, at, trm::kResult);
  }
  return found;
}

void segmentValuesOf(std::string_view segment, Values& values) {
  if (segment.empty()) {
    values.clear();
  } else {
    splitValues(segment, values);
  }
}

void readFailure(Desktop& desktop, const std::filesystem::path& file, const std::string& why) {
  desktop.messageBox("Filen \"" + pathText(file) + "\" kunne ikke læses:\r\n"_cp + why + ".",
                     "Fejl ved læsning af fil"_cp, Buttons::Ok);
}

}  // namespace

C_TRM_Read::C_TRM_Read(Settings& settings, WindowState& window, C_Tilmelding& tilmelding,
                       C_Deltager& deltager, C_Kamp_Nr& kampNr, C_Logo& logo, C_Config& config,
                       Desktop& desktop, std::function<void()> clearTournament)
    : settings_(settings),
      window_(window),
      tilmelding_(tilmelding),
      deltager_(deltager),
      kampNr_(kampNr),
      logo_(logo),
      config_(config),
      desktop_(desktop),
      clearTournament_(std::move(clearTournament)) {}

bool C_TRM_Read::isTournamentFile(std::string_view bytes) {
  bool version = false;
  bool record = false;
  forEachLine(bytes, [&](std::string_view line) {
    if (line.starts_with(trm::kVersion)) {
      version = true;
    } else if (!record) {
      for (const std::string_view tag : trm::kTournamentTags) record = record || line.starts_with(tag);
    }
  });
  return version && record;
}

bool C_TRM_Read::read(const std::filesystem::path& file) {
  // The whole file is in memory, and known to be a tournament, before
  // anything of the open tournament goes.
  const FileBytes content = readWholeFile(file, kLargestFile);
  switch (content.error) {
    case FileReadError::None: break;
    case FileReadError::Missing: return false;
    case FileReadError::NotAFile: readFailure(desktop_, file, "navnet er ikke en fil"); return false;
    case FileReadError::TooLarge:
      readFailure(desktop_, file, "filen er for stor til at være en TRM-fil"_cp);
      return false;
    case FileReadError::CannotOpen:
    case FileReadError::ReadFailed: readFailure(desktop_, file, "der er ikke adgang til filen"); return false;
  }
  if (!isTournamentFile(content.bytes)) {
    readFailure(desktop_, file, "filen er ikke en TRM-fil fra Turnova");
    return false;
  }
  config_.TrmReadFileName = file;
  readBytes(content.bytes);
  return true;
}

void C_TRM_Read::readBytes(std::string_view bytes) {
  if (clearTournament_) clearTournament_();
  cursor_ = 1;
  classIndex_ = poolIndex_ = 0;
  deltager_.showAllColumns();
  tilmelding_.showColumns(settings_.type(), true);
  TextGrid& table = deltager_.StringGrid_Deltager;
  TextGrid& list = tilmelding_.StringGrid_Tilmelding;
  table.beginUpdate();
  list.beginUpdate();
  // The lines are counted first, so both grids can get their rows at once
  // rather than one by one: a row line or a registration line fills a row
  // each. Two walks over the bytes keep no list of the lines.
  std::size_t rowLines = 0;
  std::size_t registrationLines = 0;
  forEachLine(bytes, [&](std::string_view line) {
    if (line.starts_with(trm::kHold)) ++rowLines;
    if (line.starts_with(trm::kTilmelding)) ++registrationLines;
  });
  const auto atMost = [](std::size_t n) { return static_cast<int>(std::min<std::size_t>(n, kMostRows)); };
  rowsWanted_ = atMost(rowLines + 2);
  spareRows_ = false;
  list.setRowCount(std::max(list.rowCount(), atMost(registrationLines + 1)));

  guard_ = TextGuard::Old;  // until the version record says otherwise
  forEachLine(bytes, [this](std::string_view line) { readLine(line); });
  // The table keeps the rows the file filled, no spare ones.
  if (spareRows_) table.setRowCount(lastRow_ + 1);
  list.endUpdate();
  table.endUpdate();
  finish();
}

void C_TRM_Read::readLine(std::string_view line) {
  Settings& s = settings_;
  const auto starts = [&line](std::string_view tag) { return line.starts_with(tag); };
  if (starts(trm::kHold)) {
    readRow(line);
    return;
  }
  splitValues(line, values_);
  const Values& v = values_;
  if (starts(trm::kPulje)) {
    readPulje();
  } else if (starts(trm::kBane)) {
    readBane();
  } else if (starts(trm::kInfoText)) {
    if (!v.empty() && ensureCursorRow()) deltager_.setCell(cursor_, dcol::kInfo, CellText(v, 0, guard_));
  } else if (starts(trm::kSkemaColWdt)) {
    readNumberRun(dcol::kW0, trm::kMostSkemaWidths);
  } else if (starts(trm::kKampNrBase)) {
    readNumberRun(dcol::kK0, dcol::kKCount);
  } else if (starts(trm::kKampNrInfo)) {
    if (v.size() >= trm::kampNrInfo::kCount && ensureCursorRow()) {
      deltager_.setCell(cursor_, dcol::kPid, trimmed(v, trm::kampNrInfo::kPid));
      deltager_.setCell(cursor_, dcol::kKnt, trimmed(v, trm::kampNrInfo::kKnt));
    }
  } else if (starts(trm::kTilmelding)) {
    readTilmelding();
  } else if (starts(trm::kFormat)) {
    const int type = v.empty() ? -1 : trmNumber(v[0]);
    if (isValidStaevneFormat(type)) {
      s.RadioGroup_StaevneFormat = type;
      deltager_.setupHeader(true);
      spareRows_ = false;  // the header set the rows anew
      deltager_.showAllColumns();
      tilmelding_.setupHeader(s.type());
    } else {
      desktop_.messageBox(
          "'Stævnetypen' er ikke Defineret!\r\nMåske er programmet dannet med en nyere version af Turnova ?"_cp,
          "Ugyldig 'Stævnetype'"_cp, Buttons::Ok);
    }
  } else if (starts(trm::kVersion)) {
    const std::size_t at = trm::version::kGuard;
    guard_ = v.size() > at && trmNumber(v[at]) >= trm::version::kEscapingGuard ? TextGuard::Escaped
                                                                               : TextGuard::Old;
  } else if (starts(trm::kStaevne)) {
    readStaevne();
  } else if (starts(trm::kLogoFile)) {
    if (v.size() == 1) logo_.setAndSelect(trimTrm(freeText(v, 0, guard_)));
  } else if (starts(trm::kKampNrGenerateTime) || starts(trm::kKampNrGenerateTimeOld)) {
    if (!v.empty()) s.KampNrGenerateTime = trimTrm(freeText(v, 0, guard_));
  } else if (starts(trm::kPrintingParams)) {
    if (v.size() < trm::printingParams::kOptions) return;
    s.Edit_PrintSize = trimmed(v, trm::printingParams::kPrintSize);
    s.Edit_NoHeaderLimit = trimmed(v, trm::printingParams::kNoHeaderLimit);
    if (v.size() == trm::printingParams::kCount) {
      trm::setPrintOptionBits(s, trmNumber(v[trm::printingParams::kOptions]));
    }
  } else if (starts(trm::kLiveScoreParams)) {
    if (v.size() < trm::liveScoreParams::kLeast) return;
    s.Edit_TextSize = freeText(v, trm::liveScoreParams::kTextSize, guard_);
    s.Edit_Column_Count = freeText(v, trm::liveScoreParams::kColumnCount, guard_);
    s.Edit_PauseDelay = freeText(v, trm::liveScoreParams::kPauseDelay, guard_);
    const std::size_t bits = trm::liveScoreParams::kNameOptions;
    trm::setNameOptionBits(s, v.size() > bits ? trmNumber(v[bits]) : 0);
  } else if (starts(trm::kLiveScoreScreenPicts)) {
    for (std::size_t i = 0; i < v.size() && i < s.liveScoreScreenPicts.size(); ++i) {
      s.liveScoreScreenPicts[i] = trmNumber(v[i]);
    }
  } else if (starts(trm::kFordelingsKeyLimit)) {
    if (!v.empty()) s.Edit_FordelingsKey = numberText(v[0]);
  } else if (starts(trm::kDeltagerColWdt)) {
    for (std::size_t i = 0; i < v.size(); ++i) {
      const int width = trmNumber(v[i]);
      if (width <= 0) break;
      const int col = static_cast<int>(i) + trm::kFirstWidthColumn;
      if (width >= trm::kSmallestWidth && width < trm::kWidthLimit && col < trm::kWidthColumnEnd) {
        deltager_.StringGrid_Deltager.setColWidth(col, width);
      }
    }
  } else if (starts(trm::kKampNrLogTime)) {
    readLog();
  }
  // "<FileTimeStamp/=", "</pulje>", "</stævne>" in any case, the
  // progress summary and every unknown line: nothing to do.
}

void C_TRM_Read::readStaevne() {
  const Values& v = values_;
  if (v.size() < trm::staevne::kCount) return;
  TournamentCounters& counters = deltager_.counters;
  counters.entries = trmNumber(v[trm::staevne::kEntries]);
  counters.pools = trmNumber(v[trm::staevne::kPools]);
  counters.courts = trmNumber(v[trm::staevne::kCourts]);
  counters.missing = trmNumber(v[trm::staevne::kMissing]);
  trm::setStaevneOptionBits(settings_, trmNumber(v[trm::staevne::kOptions]));
  settings_.Edit_StaevneNavn = trimTrm(freeText(v, trm::staevne::kTitle, guard_));
  settings_.Edit_Location = trimTrm(freeText(v, trm::staevne::kPlace, guard_));
}

void C_TRM_Read::readTilmelding() {
  const Values& v = values_;
  if (v.size() < trm::kLeastRegistrationValues || tilmelding_.numberOfLines() >= kMostRows) return;
  const StaevneFormat type = settings_.type();
  // Registration columns 1 to 7 by the position of their value in the line.
  fields_.resize(7);
  for (std::string& field : fields_) field.clear();
  const trm::RegistrationLayout& layout = trm::registrationLayout(type);
  const auto plainText = [&](std::size_t i) { return CellText(v, i, plainGuard(guard_), CellText::Trimmed); };
  for (std::size_t i = 1; i < layout.valueCount; ++i) {
    const int col = layout.columnOfValue[i];
    if (col > 0) fields_[col - 1] = std::string_view(plainText(i));
  }
  // Rows follow one another in file order; the entry's line number in the
  // names file stays its " Nr:".
  tilmelding_.addLine(type, fields_, typeInfo(type).namesFileFields, trmNumber(v[0]));
}

bool C_TRM_Read::ensureCursorRow() {
  if (cursor_ >= kMostRows) return false;
  TextGrid& grid = deltager_.StringGrid_Deltager;
  if (grid.rowCount() <= cursor_) {
    grid.setRowCount(std::max(cursor_ + 1, rowsWanted_));
    spareRows_ = true;
  }
  lastRow_ = cursor_;
  return true;
}

void C_TRM_Read::readPulje() {
  const Values& v = values_;
  if (v.size() < trm::pulje::kLeast || !ensureCursorRow()) return;
  C_Deltager& d = deltager_;
  classIndex_ = trmNumber(v[trm::pulje::kRk]);
  poolIndex_ = trmNumber(v[trm::pulje::kPu]);
  d.setCell(cursor_, dcol::kRk, intToStr(classIndex_));
  d.setCell(cursor_, dcol::kPu, intToStr(poolIndex_));
  d.setCell(cursor_, Lc::Pulje, CellText(v, trm::pulje::kName, guard_));
  if (v.size() > trm::pulje::kMd) d.setCell(cursor_, dcol::kMd, numberText(v[trm::pulje::kMd]));
  if (v.size() > trm::pulje::kImpF) d.setCell(cursor_, dcol::kImpF, numberText(v[trm::pulje::kImpF]));
}

void C_TRM_Read::readBane() {
  const Values& v = values_;
  if (v.empty() || !ensureCursorRow()) return;
  C_Deltager& d = deltager_;
  std::string_view court = v[trm::bane::kText];
  // Files of older versions kept the no-automatic-courts bit inside the
  // court text as a guarded ",0" or ",1"; a file with the bit as a value of
  // its own guarded every comma of the text itself.
  const std::size_t n = court.size();
  if (v.size() == 1 && n >= 2 && court[n - 2] == kGuardedComma &&
      std::isdigit(static_cast<unsigned char>(court[n - 1]))) {
    court.remove_suffix(2);
  }
  d.setCell(cursor_, Lc::Bane, unguardText(court, guard_));
  if (v.size() > trm::bane::kNoAutoCourts) {
    const int flags = d.number(cursor_, dcol::kMd);
    const bool noAuto = trmNumber(v[trm::bane::kNoAutoCourts]) % 2 != 0;
    d.setCell(cursor_, dcol::kMd, intToStr(noAuto ? flags | md::kNoAutoCourts : flags & ~md::kNoAutoCourts));
  }
}

void C_TRM_Read::readNumberRun(int firstColumn, std::size_t most) {
  // Numbers from the first on; a value of 0 or less is stored and ends the list.
  const Values& v = values_;
  if (v.empty() || !ensureCursorRow()) return;
  for (std::size_t i = 0; i < v.size() && i < most; ++i) {
    const int value = trmNumber(v[i]);
    deltager_.setCell(cursor_, firstColumn + static_cast<int>(i), intToStr(value));
    if (value <= 0) break;
  }
}

void C_TRM_Read::readRow(std::string_view line) {
  if (!ensureCursorRow()) return;
  C_Deltager& d = deltager_;
  const StaevneFormat type = d.type();
  const int row = cursor_;
  Values& v = values_;

  splitValues(line, v);
  if (v.size() >= trm::hold::kLeast) {
    d.setCell(row, dcol::kRk, intToStr(classIndex_));
    d.setCell(row, dcol::kPu, intToStr(poolIndex_));
    d.setCell(row, dcol::kSp, numberText(v[trm::hold::kSp]));
    const auto name = [&](Lc cell, std::size_t value) {
      d.setCell(row, cell, CellText(v, value, guard_, CellText::Trimmed));
    };
    name(Lc::SpillerA, trm::hold::kSpillerA);
    name(Lc::Klub, trm::hold::kKlub);
    if (!isSingleEntry(type)) name(Lc::SpillerB, trm::hold::kSpillerB);
    if (type == StaevneFormat::ToKlubber) name(Lc::KlubB, trm::hold::kKlubB);
    if (type == StaevneFormat::Hold) {
      name(Lc::SpillerC, trm::hold::kSpillerC);
      name(Lc::SpillerD, trm::hold::kSpillerD);
    }
  }

  const auto plainText = [&](std::size_t i) { return CellText(v, i, plainGuard(guard_), CellText::Trimmed); };
  const RowSegments segments = rowSegments(line);
  segmentValuesOf(segments.tilmeld, v);
  if (v.size() >= trm::tilmeld::kCount) {
    d.setCell(row, Lc::TilmNr, plainText(trm::tilmeld::kTilmNr));
    d.setCell(row, Lc::Raekke, plainText(trm::tilmeld::kRaekke));
  }

  segmentValuesOf(segments.import, v);
  const auto putAll = [&](const auto& columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) d.setCell(row, columns[i], plainText(i));
  };
  if (v.size() == trm::kImportColumns.size()) putAll(trm::kImportColumns);
  if (v.size() == trm::kImportColumnsHold.size()) putAll(trm::kImportColumnsHold);

  segmentValuesOf(segments.point, v);
  if (!v.empty() && v.size() <= trm::kMostPointValues) {
    for (std::size_t j = 0; j < v.size(); ++j) d.setCell(row, dcol::kP0 + static_cast<int>(j), plainText(j));
  }

  segmentValuesOf(segments.result, v);
  if (v.size() == trm::kResultValues || v.size() == trm::kResultValuesHold) {
    for (std::size_t i = 0; i < v.size(); ++i) d.setCell(row, trm::kResultColumns[i], plainText(i));
    int sum = trmNumber(v[0]);
    if (v.size() == trm::kResultValuesHold) sum += trmNumber(v[trm::kResultHold20]);
    d.setCell(row, dcol::kSum, intToStr(sum));
  }
  ++cursor_;
}

void C_TRM_Read::readLog() {
  const Values& v = values_;
  if (v.empty()) return;
  const long long first = trmNumber(v[0]);
  for (std::size_t i = 1; i < v.size(); ++i) {
    const long long slot = first + static_cast<long long>(i) - 1;
    if (slot >= C_Kamp_Nr::kSlotCount) break;
    const std::string_view text = trimTrmView(v[i]);
    if (text.empty() || slot < 1) continue;
    kampNr_.setRegistration(static_cast<int>(slot),
                            std::string(text == trm::kUnregisteredMark ? trm::kUnregisteredText : text));
  }
}

void C_TRM_Read::finish() {
  C_Deltager& d = deltager_;
  C_Tilmelding& list = tilmelding_;
  Settings& s = settings_;
  d.validatePoolIds();
  // A file of an empty table holds one row of empty values; it stays empty.
  const bool empty = d.rowCount() <= 2 && d.cell(1, Lc::Pulje).empty() && d.cell(1, Lc::SpillerA).empty();
  if (empty) {
    d.clear();
    d.counters.entries = d.counters.pools = 0;
  } else {
    d.renumber();
    d.recountPools();
    // Results past the pool's size belong to no match and are never
    // written; the tournament keeps what its file can carry.
    const int perEntry = d.type() == StaevneFormat::Hold ? 4 : 1;
    int size = 0;
    for (int row = 1; row < d.rowCount(); ++row) {
      // The writer's pools: each starts at a place of 0 and has the size of its first row.
      if (trmNumber(d.cell(row, dcol::kSp)) == 0) size = trmNumber(d.cell(row, dcol::kSiz));
      const int first = std::max(size, 0) * perEntry;
      for (int j = first; j < static_cast<int>(trm::kMostPointValues); ++j) {
        if (!d.cell(row, dcol::kP0 + j).empty()) d.setCell(row, dcol::kP0 + j, "");
      }
    }
  }
  d.refreshCounters();
  // The entries of a loaded tournament are all in their pools.
  list.setRowCountFromLines();
  for (int row = 1; row <= list.numberOfLines(); ++row) {
    list.StringGrid_Tilmelding.setCell(row, C_Tilmelding::kColUsed, "0");
  }
  d.showColumns();
  list.showColumns(s.type(), s.CheckBox_Debug);
  window_.enabled.RadioGroup_StaevneFormat = false;
  d.unsavedChanges = false;
}

}  // namespace turnova

/*
 * Builds the text of a TRM file from the settings, the registration list, the participant table
 * and the match-number log, and writes it as one file. `write` calls `prepareForSave` first, so
 * pool ids are validated and the print fields bounded before `build` reads them. `build` only
 * reads and emits records in a fixed order: the header records, the registration lines, then each
 * pool's records followed by one line per participant row, then the column widths and the log.
 * Every record is its tag, its values and ">" followed by CR LF.
 */
#include "storage/C_TRM_Write.h"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "Version.h"
#include "core/C_Deltager.h"
#include "core/C_Tilmelding.h"
#include "core/Settings.h"
#include "core/TournamentProgress.h"
#include "html/PrintSettings.h"
#include "platform/Desktop.h"
#include "schedule/C_Kamp_Nr.h"
#include "storage/TimeStamp.h"
#include "storage/TrmSchema.h"
#include "storage/TrmText.h"
#include "text/TextUtil.h"

namespace turnova {
using text::intToStr;

namespace {

// Values the reader keeps as whole numbers are written as whole numbers, so a
// file read and written again comes out the same.
std::string num(const std::string& cell) {
  // The cell goes through `trmNumber` and back to text, so what is written is the whole number
  // `trmNumber` makes of the cell, not the cell's own text.
  return intToStr(trmNumber(cell));
}

// A run of number cells as the reader takes it back: numbers up to and
// including the first one that is 0 or less, empty values after it.
void appendStoppingNumbers(std::string& out, const C_Deltager& deltager, int row, int firstCol, int count) {
  // The commas are written even after the stop, so the count of values stays fixed: with count 4
  // and cells 30, 20, 0, 15 the output is "30,20,0,".
  bool stopped = false;
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += ',';
    if (stopped) continue;
    const int value = trmNumber(deltager.cell(row, firstCol + i));
    out += intToStr(value);
    stopped = value <= 0;
  }
}

// A record's values, placed by their field index, joined in that order.
template <std::size_t N>
std::string joined(const std::array<std::string, N>& values) {
  // The array is filled by field-index constants, so the output order is the field order whatever
  // order the caller fills it in; unfilled fields give empty values between commas.
  std::string out = values[0];
  for (std::size_t i = 1; i < N; ++i) out += "," + values[i];
  return out;
}

}  // namespace

void boundPrintSettings(Settings& settings) {
  html::normalisePrintSettings(settings.Edit_PrintSize, settings.Edit_NoHeaderLimit,
                               settings.type() == StaevneFormat::Hold);
}

C_TRM_Write::C_TRM_Write(Settings& settings, C_Tilmelding& tilmelding, C_Deltager& deltager,
                         C_Kamp_Nr& kampNr, Desktop& desktop)
    : settings_(settings), tilmelding_(tilmelding), deltager_(deltager), kampNr_(kampNr), desktop_(desktop) {}

void C_TRM_Write::prepareForSave() {
  deltager_.validatePoolIds();
  boundPrintSettings(settings_);
}

std::string C_TRM_Write::build() const {
  const Settings& s = settings_;
  const StaevneFormat type = s.type();
  const TournamentCounters& counters = deltager_.counters;

  std::string out;
  // This is only a capacity hint of about 400 bytes per participant row plus 4096 for the rest;
  // the text may grow past it.
  out.reserve(static_cast<std::size_t>(deltager_.rowCount()) * 400 + 4096);
  const auto line = [&out](std::string_view tag, const std::string& values) {
    out.append(tag);
    out += values;
    out += ">\r\n";
  };
  const auto closing = [&out](std::string_view text) {
    out.append(text);
    out += "\r\n";
  };

  // The second value is `kEscapingGuard`, which the reader uses to choose how it undoes
  // `guardText`.
  line(trm::kVersion, std::string("Ver. ") + kProgramVersion + "," + intToStr(trm::version::kEscapingGuard));
  line(trm::kFileTimeStamp, timeStampText(desktop_.now()));
  line(trm::kLogoFile, guardText(s.ComboBox_Logo));
  line(trm::kFormat, intToStr(static_cast<int>(type)));
  {
    std::array<std::string, trm::staevne::kCount> v;
    v[trm::staevne::kEntries] = intToStr(counters.entries);
    v[trm::staevne::kPools] = intToStr(counters.pools);
    v[trm::staevne::kCourts] = intToStr(counters.courts);
    v[trm::staevne::kMissing] = intToStr(counters.missing);
    v[trm::staevne::kOptions] = intToStr(trm::staevneOptionBits(s));
    v[trm::staevne::kTitle] = guardText(s.Edit_StaevneNavn);
    v[trm::staevne::kPlace] = guardText(s.Edit_Location);
    line(trm::kStaevne, joined(v));
  }
  line(trm::kKampNrGenerateTime, guardText(s.KampNrGenerateTime));
  line(trm::kPrintingParams,
       s.Edit_PrintSize + "," + s.Edit_NoHeaderLimit + "," + intToStr(trm::printOptionBits(s)));
  line(trm::kLiveScoreParams, guardText(s.Edit_TextSize) + "," + guardText(s.Edit_Column_Count) + "," +
                                  guardText(s.Edit_PauseDelay) + "," + intToStr(trm::nameOptionBits(s)));
  // The first picture is always written; each later one is added only while it is 1 or more and
  // below `kMostScreenPictsWritten`. For example, {3, 5, 0, 7} gives "3,5".
  std::string screens = intToStr(s.liveScoreScreenPicts[0]);
  for (std::size_t i = 1; i < s.liveScoreScreenPicts.size() && i < trm::kMostScreenPictsWritten &&
                          s.liveScoreScreenPicts[i] >= 1;
       ++i) {
    screens += "," + intToStr(s.liveScoreScreenPicts[i]);
  }
  line(trm::kLiveScoreScreenPicts, screens);
  line(trm::kFordelingsKeyLimit, num(s.Edit_FordelingsKey));

  // The registration list, in the file order of the names file's fields.
  const TextGrid& list = tilmelding_.StringGrid_Tilmelding;
  const trm::RegistrationLayout& layout = trm::registrationLayout(type);
  // Value 0 is the row's number. A value whose layout column is 0 or less stays empty, so each
  // value keeps its position for the reader.
  for (int row = 1; row <= tilmelding_.numberOfLines(); ++row) {
    std::string values = num(list.cell(row, C_Tilmelding::kColNr));
    for (std::size_t i = 1; i < layout.valueCount; ++i) {
      values += ',';
      if (layout.columnOfValue[i] > 0) values += guardText(list.cell(row, layout.columnOfValue[i]));
    }
    line(trm::kTilmelding, values);
  }

  // The participant table, pool by pool.
  int firstRow = 1;
  // A row whose place cell is 0 starts a pool. The previous pool is closed, except before row 1,
  // and the pool records are written from that row. Every row, including the first row of a pool,
  // is then written with the size taken from the pool's first row.
  for (int row = 1; row < deltager_.rowCount(); ++row) {
    if (trmNumber(deltager_.cell(row, dcol::kSp)) == 0) {
      if (row != 1) closing(trm::kPuljeEnd);
      firstRow = row;
      appendPool(out, firstRow);
    }
    appendRow(out, row, trmNumber(deltager_.cell(firstRow, dcol::kSiz)));
  }
  // The last pool's end marker is written even when the table has no rows.
  closing(trm::kPuljeEnd);

  const TextGrid& grid = deltager_.StringGrid_Deltager;
  std::string widths;
  // Widths run from `kFirstWidthColumn` up to the type's participant column count and stop at the
  // first zero width. For example, 40, 60, 0, 30 gives "40,60".
  for (int col = trm::kFirstWidthColumn; col < typeInfo(type).participantColumns; ++col) {
    if (grid.colWidth(col) == 0) break;
    widths += (col > trm::kFirstWidthColumn ? "," : "") + intToStr(grid.colWidth(col));
  }
  line(trm::kDeltagerColWdt, widths);

  // The first value is the lowest used slot. Then, for each used slot, its trimmed registration is
  // written when it contains ':', and `kUnregisteredMark` otherwise. Every value is followed by a
  // comma, so without match numbers the record holds only the lowest slot and a comma.
  std::string log = intToStr(kampNr_.lowestUsedSlot()) + ",";
  if (kampNr_.exist()) {
    for (int i = kampNr_.lowestUsedSlot(); i <= kampNr_.highestUsedSlot(); ++i) {
      const std::string& registration = kampNr_.slot(i).registration;
      log += (registration.find(':') == std::string::npos ? std::string(trm::kUnregisteredMark)
                                                          : text::trim(registration)) +
             ",";
    }
  }
  line(trm::kKampNrLogTime, log);
  closing(trm::kStaevneEnd);

  // What has been played, for a reader of the file; the program ignores it.
  for (const std::string& text : progressTextLines(tournamentProgress(deltager_))) closing(text);
  return out;
}

// `first` is the pool's first row; all pool-wide values are read from that row only.
void C_TRM_Write::appendPool(std::string& out, int first) const {
  const C_Deltager& d = deltager_;
  const auto c = [&](int col) -> const std::string& { return d.cell(first, col); };
  const auto record = [&out](std::string_view tag, const std::string& values) {
    out.append(tag);
    out += values;
    out += ">\r\n";
  };
  {
    std::array<std::string, trm::pulje::kCount> v;
    v[trm::pulje::kRk] = num(c(dcol::kRk));
    v[trm::pulje::kPu] = num(c(dcol::kPu));
    v[trm::pulje::kName] = guardText(d.cell(first, Lc::Pulje));
    v[trm::pulje::kMd] = num(c(dcol::kMd));
    v[trm::pulje::kImpF] = num(c(dcol::kImpF));
    record(trm::kPulje, joined(v));
  }
  // The second value is "1" when the pool's `kMd` cell has the `kNoAutoCourts` bit set.
  record(trm::kBane, guardText(d.cell(first, Lc::Bane)) + "," +
                         ((trmNumber(c(dcol::kMd)) & md::kNoAutoCourts) != 0 ? "1" : "0"));
  record(trm::kInfoText, guardText(c(dcol::kInfo)));
  out.append(trm::kSkemaColWdt);
  // How many column widths are written depends on the tournament type.
  appendStoppingNumbers(out, d, first, dcol::kW0, trm::skemaWidthCount(d.type()));
  out += ">\r\n";
  record(trm::kKampNrInfo, c(dcol::kPid) + "," + c(dcol::kKnt));
  out.append(trm::kKampNrBase);
  appendStoppingNumbers(out, d, first, dcol::kK0, dcol::kKCount);
  out += ">\r\n";
}

// Each row becomes one line of five segments: entries, import, registration, points and result.
// The line ends with ">>" and CR LF.
void C_TRM_Write::appendRow(std::string& out, int row, int poolSize) const {
  const C_Deltager& d = deltager_;
  const StaevneFormat type = d.type();
  const bool hold = type == StaevneFormat::Hold;
  const auto c = [&](int col) -> const std::string& { return d.cell(row, col); };
  const auto g = [&](Lc logical) { return guardText(d.cell(row, logical)); };
  // The other values are numbers and classes; they are guarded all the same,
  // so nothing a cell holds can end a segment or begin a tag.
  const auto values = [&out, &c](std::span<const int> columns) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (i > 0) out += ',';
      out += guardText(c(columns[i]));
    }
  };

  // Every type has the place and four entry cells, the fifth empty but for
  // "2 klubber"; a team has its second pair after them.
  out.append(trm::kHold);
  out += num(c(dcol::kSp)) + "," + g(Lc::SpillerA) + "," + g(Lc::Klub) + "," + g(Lc::SpillerB) + ",";
  // The fifth entry value stays empty except for `ToKlubber`. Its comma is still written, so every
  // type has five entry values.
  if (type == StaevneFormat::ToKlubber) out += g(Lc::KlubB);
  if (hold) out += "," + g(Lc::SpillerC) + "," + g(Lc::SpillerD);
  out += ">";

  out.append(trm::kImport);
  out += '=';
  values(hold ? std::span<const int>(trm::kImportColumnsHold) : std::span<const int>(trm::kImportColumns));
  out += ">";

  out.append(trm::kTilmeld);
  out += "=" + g(Lc::TilmNr) + "," + g(Lc::Raekke) + ">";

  out.append(trm::kPoint);
  out += '=';
  // A negative pool size counts as 0; a team pool has four point values per member. For example, a
  // `Hold` pool of 5 gives 20 values, capped at `kMostPointValues`.
  const std::size_t points =
      std::min(static_cast<std::size_t>(std::max(poolSize, 0) * (hold ? 4 : 1)), trm::kMostPointValues);
  for (std::size_t j = 0; j < points; ++j) {
    if (j > 0) out += ',';
    out += guardText(c(dcol::kP0 + static_cast<int>(j)));
  }
  out += ">";

  out.append(trm::kResult);
  out += '=';
  // Only the first `kResultValuesHold` or `kResultValues` result columns are written, depending on
  // whether the type is `Hold`.
  values(std::span<const int>(trm::kResultColumns).first(hold ? trm::kResultValuesHold : trm::kResultValues));
  out += ">>\r\n";
}

WriteResult C_TRM_Write::write(const std::filesystem::path& file) {
  prepareForSave();
  // A failure of the atomic write is handed back in the result; this method shows nothing.
  return writeFileAtomic(file, build());
}

}  // namespace turnova

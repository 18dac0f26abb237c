#include "storage/C_TRM_Read.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "core/Application.h"
#include "platform/Desktop.h"
#include "storage/AtomicWrite.h"
#include "storage/TrmText.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using text::intToStr;
using text::startsWith;

namespace {

using Values = std::vector<std::string>;

std::string trimmed(const Values& v, std::size_t i) {
  return i < v.size() ? trimTrm(v[i]) : std::string();
}

// Free texts were guarded on writing and are taken exactly as they stand:
// trimming would cost the leading blank of every court text (" Bane 1-2").
std::string freeText(const Values& v, std::size_t i) {
  return i < v.size() ? unguardText(v[i]) : std::string();
}

void readFailure(Desktop& desktop, const std::filesystem::path& file, const std::string& why) {
  desktop.messageBox("Filen \"" + pathText(file) + "\" kunne ikke læses:\r\n"_cp + why + ".",
                     "Fejl ved læsning af fil"_cp, Buttons::Ok);
}

}  // namespace

C_TRM_Read::C_TRM_Read(Application& app) : app_(app) {}

bool C_TRM_Read::read(const std::filesystem::path& file) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (file.empty() || !fs::exists(file, error)) return false;
  if (!fs::is_regular_file(file, error)) {
    readFailure(app_.desktop, file, "navnet er ikke en fil");
    return false;
  }
  if (fs::file_size(file, error) > kLargestFile) {
    readFailure(app_.desktop, file, "filen er for stor til at være en TRM-fil"_cp);
    return false;
  }
  // The whole file is in memory before anything of the open tournament goes.
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) {
    readFailure(app_.desktop, file, "der er ikke adgang til filen");
    return false;
  }
  app_.config.TrmReadFileName = file;
  readBytes(bytes);
  return true;
}

void C_TRM_Read::readBytes(std::string_view bytes) {
  app_.clearTournament();
  cursor_ = 1;
  classIndex_ = poolIndex_ = 0;
  app_.deltager.showAllColumns();
  app_.tilmelding.showColumns(app_.settings.type(), true);
  app_.deltager.StringGrid_Deltager.beginUpdate();
  app_.tilmelding.StringGrid_Tilmelding.beginUpdate();
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = bytes.size();
    const std::string line = trimTrm(bytes.substr(start, end - start));
    if (!line.empty()) readLine(line);
    start = end + 1;
  }
  app_.tilmelding.StringGrid_Tilmelding.endUpdate();
  app_.deltager.StringGrid_Deltager.endUpdate();
  finish();
}

void C_TRM_Read::readLine(const std::string& line) {
  Settings& s = app_.settings;
  const auto values = [&line] { return valueList(line); };
  if (startsWith(line, "<hold/=")) {
    readRow(line);
  } else if (startsWith(line, "<pulje=")) {
    readPulje(values());
  } else if (startsWith(line, "<bane/=")) {
    readBane(values());
  } else if (startsWith(line, "<infotext/=")) {
    const Values v = values();
    if (!v.empty() && ensureCursorRow()) app_.deltager.setCell(cursor_, dcol::kInfo, freeText(v, 0));
  } else if (startsWith(line, "<SkemaColWdt/=") || startsWith(line, "<KampNrBase/=")) {
    // Numbers from the first on; a value of 0 or less is stored and ends the list.
    const bool widths = startsWith(line, "<SkemaColWdt/=");
    const int first = widths ? dcol::kW0 : dcol::kK0;
    const std::size_t most = widths ? 4 : dcol::kKCount;
    const Values v = values();
    if (v.empty() || !ensureCursorRow()) return;
    for (std::size_t i = 0; i < v.size() && i < most; ++i) {
      const int value = trmNumber(v[i]);
      app_.deltager.setCell(cursor_, first + static_cast<int>(i), intToStr(value));
      if (value <= 0) break;
    }
  } else if (startsWith(line, "<KampNrInfo/=")) {
    const Values v = values();
    if (v.size() >= 2 && ensureCursorRow()) {
      app_.deltager.setCell(cursor_, dcol::kPid, trimmed(v, 0));
      app_.deltager.setCell(cursor_, dcol::kKnt, trimmed(v, 1));
    }
  } else if (startsWith(line, "<tilmelding/=")) {
    readTilmelding(values());
  } else if (startsWith(line, "<format/=")) {
    const Values v = values();
    const int type = v.empty() ? -1 : trmNumber(v[0]);
    if (isValidStaevneFormat(type)) {
      s.RadioGroup_StaevneFormat = type;
      s.GroupBox_Hold_IndlKampe_Visible = typeInfo(s.type()).showsIndledendeKampe;
      app_.deltager.setupHeader(true);
      app_.deltager.showAllColumns();
      app_.tilmelding.setupHeader(s.type());
    } else {
      app_.desktop.messageBox(
          "'Stævnetypen' er ikke Defineret!\r\nMåske er programmet dannet med en nyere version af Turnova ?"_cp,
          "Ugyldig 'Stævnetype'"_cp, Buttons::Ok);
    }
  } else if (startsWith(line, "<stævne="_cp)) {
    readStaevne(values());
  } else if (startsWith(line, "<LogoFile/=")) {
    const Values v = values();
    if (v.size() == 1) app_.logo.setAndSelect(freeText(v, 0));
  } else if (startsWith(line, "<KampNrGenerateTime/=") || startsWith(line, "<KampNrGenerateTime=")) {
    const Values v = values();
    if (!v.empty()) s.KampNrGenerateTime = trimTrm(freeText(v, 0));
  } else if (startsWith(line, "<PrintingParams/=")) {
    const Values v = values();
    if (v.size() < 2) return;
    s.Edit_PrintSize = trimmed(v, 0);
    s.Edit_NoHeaderLimit = trimmed(v, 1);
    if (v.size() == 3) setPrintOptionBits(s, trmNumber(v[2]));
  } else if (startsWith(line, "<LiveScoreParams/=")) {
    const Values v = values();
    if (v.size() < 3) return;
    s.Edit_TextSize = freeText(v, 0);
    s.Edit_Column_Count = freeText(v, 1);
    s.Edit_PauseDelay = freeText(v, 2);
    int bits = v.size() >= 4 ? trmNumber(v[3]) : 0;
    if (bits == 0) bits = 4;
    s.CheckBox_KlubName = (bits & 4) != 0;
    s.CheckBox_Full_player_name = (bits & 2) != 0;
    s.CheckBox_Only_First_name = (bits & 1) != 0;
  } else if (startsWith(line, "<LiveScoreScreenPicts/=")) {
    const Values v = values();
    for (std::size_t i = 0; i < v.size() && i < s.liveScoreScreenPicts.size(); ++i) {
      s.liveScoreScreenPicts[i] = trmNumber(v[i]);
    }
  } else if (startsWith(line, "<fordelingskeylimit/=")) {
    const Values v = values();
    if (!v.empty()) s.Edit_FordelingsKey = intToStr(trmNumber(v[0]));
  } else if (startsWith(line, "<DeltagerColWdt/=")) {
    const Values v = values();
    for (std::size_t i = 0; i < v.size(); ++i) {
      const int width = trmNumber(v[i]);
      if (width <= 0) break;
      const int col = static_cast<int>(i) + 2;
      if (width >= 6 && width < 500 && col < 10) app_.deltager.StringGrid_Deltager.setColWidth(col, width);
    }
  } else if (startsWith(line, "<KampNrLogTime/=")) {
    readLog(values());
  }
  // "<version/=", "<FileTimeStamp/=", "</pulje>", "</stævne>" in any case, the
  // progress summary and every unknown line: nothing to do.
}

void C_TRM_Read::readStaevne(const Values& v) {
  if (v.size() < 7) return;
  Settings& s = app_.settings;
  TournamentCounters& counters = app_.deltager.counters;
  counters.entries = trmNumber(v[0]);
  counters.pools = trmNumber(v[1]);
  counters.courts = trmNumber(v[2]);
  counters.missing = trmNumber(v[3]);
  const int bits = trmNumber(v[4]);
  s.CheckBox_BaneInfoLocked = (bits & 1) != 0;
  s.CheckBox_Hold_IndlKampe = (bits & 2) != 0;
  s.CheckBox_FinalePuljeMarking = (bits & 8) != 0;
  s.CheckBox_SingleHold_Finaler = (bits & 16) != 0;
  s.CheckBox_NewRaekkeNames = (bits & 32) != 0;
  s.Edit_StaevneNavn = freeText(v, 5);
  s.Edit_Location = freeText(v, 6);
}

void C_TRM_Read::readTilmelding(const Values& v) {
  C_Tilmelding& list = app_.tilmelding;
  if (v.size() < 6 || list.numberOfLines() >= kMostRows) return;
  const StaevneFormat type = app_.settings.type();
  // Registration columns 1 to 7 by the position of their value in the line.
  std::vector<std::string> fields(7);
  const auto put = [&](std::size_t value, int col) { fields[col - 1] = trimmed(v, value); };
  switch (type) {
    case StaevneFormat::Enkeltmand:
    case StaevneFormat::FireMandsMix: put(1, 1), put(2, 2), put(5, 3); break;
    case StaevneFormat::ToKlubber:
      for (int k = 1; k <= 5; ++k) put(k, k);
      break;
    case StaevneFormat::Hold: put(1, 1), put(2, 5), put(3, 2), put(5, 3), put(6, 4), put(7, 6); break;
    case StaevneFormat::Par:
    default: put(1, 1), put(2, 3), put(3, 2), put(5, 4); break;
  }
  // Rows follow one another in file order; the entry's line number in the
  // names file stays its " Nr:".
  list.addLine(type, fields, typeInfo(type).namesFileFields, trmNumber(v[0]));
}

bool C_TRM_Read::ensureCursorRow() {
  if (cursor_ >= kMostRows) return false;
  TextGrid& grid = app_.deltager.StringGrid_Deltager;
  if (grid.rowCount() <= cursor_) grid.setRowCount(cursor_ + 1);
  return true;
}

void C_TRM_Read::readPulje(const Values& v) {
  if (v.size() < 3 || !ensureCursorRow()) return;
  C_Deltager& d = app_.deltager;
  classIndex_ = trmNumber(v[0]);
  poolIndex_ = trmNumber(v[1]);
  d.setCell(cursor_, dcol::kRk, intToStr(classIndex_));
  d.setCell(cursor_, dcol::kPu, intToStr(poolIndex_));
  d.setCell(cursor_, Lc::Pulje, freeText(v, 2));
  if (v.size() >= 4) d.setCell(cursor_, dcol::kMd, intToStr(trmNumber(v[3])));
  if (v.size() >= 5) d.setCell(cursor_, dcol::kImpF, intToStr(trmNumber(v[4])));
}

void C_TRM_Read::readBane(const Values& v) {
  if (v.empty() || !ensureCursorRow()) return;
  C_Deltager& d = app_.deltager;
  std::string court = v[0];
  // Files of older versions kept the no-automatic-courts bit inside the
  // court text as a guarded ",0" or ",1"; a file with the bit as a value of
  // its own guarded every comma of the text itself.
  const std::size_t n = court.size();
  if (v.size() == 1 && n >= 2 && court[n - 2] == kGuardedComma &&
      std::isdigit(static_cast<unsigned char>(court[n - 1]))) {
    court.erase(n - 2);
  }
  d.setCell(cursor_, Lc::Bane, unguardText(court));
  if (v.size() >= 2) {
    const int flags = d.number(cursor_, dcol::kMd);
    const bool noAuto = trmNumber(v[1]) % 2 != 0;
    d.setCell(cursor_, dcol::kMd, intToStr(noAuto ? flags | md::kNoAutoCourts : flags & ~md::kNoAutoCourts));
  }
}

void C_TRM_Read::readRow(const std::string& line) {
  if (!ensureCursorRow()) return;
  C_Deltager& d = app_.deltager;
  const StaevneFormat type = d.type();
  const int row = cursor_;

  const Values hold = valueList(line);
  if (hold.size() >= 4) {
    d.setCell(row, dcol::kRk, intToStr(classIndex_));
    d.setCell(row, dcol::kPu, intToStr(poolIndex_));
    d.setCell(row, dcol::kSp, intToStr(trmNumber(hold[0])));
    d.setCell(row, Lc::SpillerA, freeText(hold, 1));
    d.setCell(row, Lc::Klub, freeText(hold, 2));
    if (!isSingleEntry(type)) d.setCell(row, Lc::SpillerB, freeText(hold, 3));
    if (type == StaevneFormat::ToKlubber) d.setCell(row, Lc::KlubB, freeText(hold, 4));
    if (type == StaevneFormat::Hold) {
      d.setCell(row, Lc::SpillerC, freeText(hold, 5));
      d.setCell(row, Lc::SpillerD, freeText(hold, 6));
    }
  }

  const Values tilmeld = segmentValues(line, "<tilmeld/");
  if (tilmeld.size() >= 2) {
    d.setCell(row, Lc::TilmNr, trimmed(tilmeld, 0));
    d.setCell(row, Lc::Raekke, trimmed(tilmeld, 1));
  }

  const Values import = segmentValues(line, "<import/");
  if (import.size() == 3 || import.size() == 5) {
    const bool five = import.size() == 5;
    d.setCell(row, dcol::kI20, trimmed(import, 0));
    d.setCell(row, dcol::kIp, trimmed(import, 1));
    if (five) {
      d.setCell(row, dcol::kI20SecondPair, trimmed(import, 2));
      d.setCell(row, dcol::kIpSecondPair, trimmed(import, 3));
    }
    d.setCell(row, dcol::kEx, trimmed(import, five ? 4 : 2));
  }

  const Values points = segmentValues(line, "<point/");
  if (!points.empty() && points.size() <= 84) {
    for (std::size_t j = 0; j < points.size(); ++j)
      d.setCell(row, dcol::kP0 + static_cast<int>(j), trimmed(points, j));
  }

  const Values result = segmentValues(line, "<result/");
  if (result.size() == 5 || result.size() == 8) {
    const int resultCols[8] = {dcol::kR20,  dcol::kRPlus, dcol::kRMinus, dcol::kIalt,
                               dcol::kPlac, dcol::kH20,   dcol::kHPlus,  dcol::kHMinus};
    for (std::size_t i = 0; i < result.size(); ++i) d.setCell(row, resultCols[i], trimmed(result, i));
    const int sum = trmNumber(result[0]) + (result.size() == 8 ? trmNumber(result[5]) : 0);
    d.setCell(row, dcol::kSum, intToStr(sum));
  }
  ++cursor_;
}

void C_TRM_Read::readLog(const Values& v) {
  if (v.empty()) return;
  const long long first = trmNumber(v[0]);
  for (std::size_t i = 1; i < v.size(); ++i) {
    const long long slot = first + static_cast<long long>(i) - 1;
    if (slot >= C_Kamp_Nr::kSlotCount) break;
    const std::string text = trimTrm(v[i]);
    if (text.empty() || slot < 1) continue;
    app_.kampNr.setRegistration(static_cast<int>(slot), text == "?" ? std::string("Ikke registreret") : text);
  }
}

void C_TRM_Read::finish() {
  C_Deltager& d = app_.deltager;
  C_Tilmelding& list = app_.tilmelding;
  Settings& s = app_.settings;
  d.validatePoolIds();
  // A file of an empty table holds one row of empty values; it stays empty.
  const bool empty = d.rowCount() <= 2 && d.cell(1, Lc::Pulje).empty() && d.cell(1, Lc::SpillerA).empty();
  if (empty) {
    d.clear();
    d.counters.entries = d.counters.pools = 0;
  } else {
    d.renumber();
    d.recountPools();
  }
  d.refreshCounters();
  // The entries of a loaded tournament are all in their pools.
  list.setRowCountFromLines();
  for (int row = 1; row <= list.numberOfLines(); ++row) {
    list.StringGrid_Tilmelding.setCell(row, C_Tilmelding::kColUsed, "0");
  }
  d.showColumns();
  list.showColumns(s.type(), s.CheckBox_Debug);
  s.enabled.RadioGroup_StaevneFormat = false;
  d.unsavedChanges = false;
}

}  // namespace turnova

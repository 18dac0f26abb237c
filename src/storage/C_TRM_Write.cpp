#include "storage/C_TRM_Write.h"

#include <algorithm>

#include "core/C_Deltager.h"
#include "core/C_Tilmelding.h"
#include "core/Settings.h"
#include "platform/Desktop.h"
#include "schedule/C_Kamp_Nr.h"
#include "storage/TimeStamp.h"
#include "storage/TrmText.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using text::intToStr;

namespace {

// Values the reader keeps as whole numbers are written as whole numbers, so a
// file read and written again comes out the same.
std::string num(const std::string& cell) {
  return intToStr(trmNumber(cell));
}

// The reader takes at most this many result points per row.
constexpr int kMostPoints = 84;

// How many schedule widths "w0:" to "w3:" the type has.
int widthCount(StaevneFormat type) {
  if (isSingleEntry(type)) return 2;
  return type == StaevneFormat::ToKlubber ? 4 : 3;
}

// A run of number cells as the reader takes it back: numbers up to and
// including the first one that is 0 or less, empty values after it.
void appendStoppingNumbers(std::string& out, const C_Deltager& deltager, int row, int firstCol, int count) {
  bool stopped = false;
  for (int i = 0; i < count; ++i) {
    if (i > 0) out += ',';
    if (stopped) continue;
    const int value = trmNumber(deltager.cell(row, firstCol + i));
    out += intToStr(value);
    stopped = value <= 0;
  }
}

}  // namespace

void boundPrintSettings(Settings& settings) {
  const int size = std::clamp(text::toIntDef(settings.Edit_PrintSize, 0), 40, 120);
  const int largest = settings.type() == StaevneFormat::Hold ? 21 : 42;
  const int limit = std::min(text::toIntDef(settings.Edit_NoHeaderLimit, 0), largest);
  settings.Edit_PrintSize = intToStr(size);
  settings.Edit_NoHeaderLimit = intToStr(limit);
}

int printOptionBits(const Settings& s) {
  return (s.CheckBox_KampSkemaNo ? 0x1 : 0) | (s.CheckBox_AllPlayers ? 0x2 : 0) |
         (s.CheckBox_SortingBase_Raekke ? 0x4 : 0) | (s.CheckBox_OnlyRaekkeFinale ? 0x100 : 0) |
         (s.CheckBox_SidstePlads ? 0x200 : 0) | (s.CheckBox_DetailedInfos ? 0x1000 : 0);
}

void setPrintOptionBits(Settings& s, int bits) {
  s.CheckBox_KampSkemaNo = (bits & 0x1) != 0;
  s.CheckBox_AllPlayers = (bits & 0x2) != 0;
  s.CheckBox_SortingBase_Raekke = (bits & 0x4) != 0;
  s.CheckBox_OnlyRaekkeFinale = (bits & 0x100) != 0;
  s.CheckBox_SidstePlads = (bits & 0x200) != 0;
  s.CheckBox_DetailedInfos = (bits & 0x1000) != 0;
}

C_TRM_Write::C_TRM_Write(Settings& settings, C_Tilmelding& tilmelding, C_Deltager& deltager,
                         C_Kamp_Nr& kampNr, Desktop& desktop)
    : settings_(settings), tilmelding_(tilmelding), deltager_(deltager), kampNr_(kampNr), desktop_(desktop) {}

std::string C_TRM_Write::build() {
  deltager_.validatePoolIds();
  boundPrintSettings(settings_);
  const Settings& s = settings_;
  const StaevneFormat type = s.type();
  const TournamentCounters& counters = deltager_.counters;

  std::string out;
  out.reserve(static_cast<std::size_t>(deltager_.rowCount()) * 400 + 4096);
  const auto line = [&out](const std::string& text) {
    out += text;
    out += "\r\n";
  };

  line(std::string("<version/=") + kProgramVersion + ">");
  line("<FileTimeStamp/=" + timeStampText(desktop_.now()) + ">");
  line("<LogoFile/=" + guardText(s.ComboBox_Logo) + ">");
  line("<format/=" + intToStr(static_cast<int>(type)) + ">");
  const int options = (s.CheckBox_BaneInfoLocked ? 1 : 0) | (s.CheckBox_Hold_IndlKampe ? 2 : 0) |
                      (s.CheckBox_FinalePuljeMarking ? 8 : 0) | (s.CheckBox_SingleHold_Finaler ? 16 : 0) |
                      (s.CheckBox_NewRaekkeNames ? 32 : 0);
  line("<stævne="_cp + intToStr(counters.entries) + "," + intToStr(counters.pools) + "," +
       intToStr(counters.courts) + "," + intToStr(counters.missing) + "," + intToStr(options) + "," +
       guardText(s.Edit_StaevneNavn) + "," + guardText(s.Edit_Location) + ">");
  line("<KampNrGenerateTime/=" + guardText(s.KampNrGenerateTime) + ">");
  line("<PrintingParams/=" + s.Edit_PrintSize + "," + s.Edit_NoHeaderLimit + "," +
       intToStr(printOptionBits(s)) + ">");
  const int nameBits = (s.CheckBox_KlubName ? 4 : 0) | (s.CheckBox_Full_player_name ? 2 : 0) |
                       (s.CheckBox_Only_First_name ? 1 : 0);
  line("<LiveScoreParams/=" + guardText(s.Edit_TextSize) + "," + guardText(s.Edit_Column_Count) + "," +
       guardText(s.Edit_PauseDelay) + "," + intToStr(nameBits) + ">");
  std::string screens = intToStr(s.liveScoreScreenPicts[0]);
  for (std::size_t i = 1; i < s.liveScoreScreenPicts.size() && i < 9 && s.liveScoreScreenPicts[i] >= 1; ++i) {
    screens += "," + intToStr(s.liveScoreScreenPicts[i]);
  }
  line("<LiveScoreScreenPicts/=" + screens + ">");
  line("<fordelingskeylimit/=" + num(s.Edit_FordelingsKey) + ">");

  // The registration list, in the file order of the names file's fields.
  const TextGrid& list = tilmelding_.StringGrid_Tilmelding;
  for (int row = 1; row <= tilmelding_.numberOfLines(); ++row) {
    const auto c = [&](int col) { return list.cell(row, col); };
    std::string values = num(c(C_Tilmelding::kColNr)) + ",";
    switch (type) {
      case StaevneFormat::Enkeltmand:
      case StaevneFormat::FireMandsMix: values += c(1) + "," + c(2) + ",,," + c(3); break;
      case StaevneFormat::ToKlubber:
        values += c(1) + "," + c(2) + "," + c(3) + "," + c(4) + "," + c(5);
        break;
      case StaevneFormat::Hold:
        values += c(1) + "," + c(5) + "," + c(2) + ",," + c(3) + "," + c(4) + "," + c(6);
        break;
      case StaevneFormat::Par:
      default: values += c(1) + "," + c(3) + "," + c(2) + ",," + c(4); break;
    }
    line("<tilmelding/=" + values + ">");
  }

  // The participant table, pool by pool.
  int firstRow = 1;
  for (int row = 1; row < deltager_.rowCount(); ++row) {
    if (trmNumber(deltager_.cell(row, dcol::kSp)) == 0) {
      if (row != 1) line("</pulje>");
      firstRow = row;
      appendPool(out, firstRow);
    }
    appendRow(out, row, trmNumber(deltager_.cell(firstRow, dcol::kSiz)));
  }
  line("</pulje>");

  const TextGrid& grid = deltager_.StringGrid_Deltager;
  std::string widths;
  for (int col = 2; col < typeInfo(type).participantColumns; ++col) {
    if (grid.colWidth(col) == 0) break;
    widths += (col > 2 ? "," : "") + intToStr(grid.colWidth(col));
  }
  line("<DeltagerColWdt/=" + widths + ">");

  std::string log = intToStr(kampNr_.lowestUsedSlot()) + ",";
  if (kampNr_.exist()) {
    for (int i = kampNr_.lowestUsedSlot(); i <= kampNr_.highestUsedSlot(); ++i) {
      const std::string& registration = kampNr_.slot(i).registration;
      log +=
          (registration.find(':') == std::string::npos ? std::string("?") : text::trim(registration)) + ",";
    }
  }
  line("<KampNrLogTime/=" + log + ">");
  line("</stævne>"_cp);

  // What has been played, for a reader of the file; the program ignores it.
  int played = 0;
  int total = 0;
  std::vector<std::string> pools;
  for (int row = 1; row < deltager_.rowCount(); ++row) {
    if (!deltager_.isPoolStart(row)) continue;
    const int size = deltager_.poolSize(row);
    const int matches = size > 0 ? matchesInPool(type, size) : 0;
    const int poolPlayed = deltager_.playedMatches(row);
    played += poolPlayed;
    total += matches;
    pools.push_back(deltager_.printLabel(row) + " = " + intToStr(poolPlayed) + "/" + intToStr(matches));
  }
  line("******** Afviklede kampe *********");
  line(" Spillede/Total antal = " + intToStr(played) + "/" + intToStr(total));
  line(text::join(pools, ", "));
  return out;
}

void C_TRM_Write::appendPool(std::string& out, int first) {
  const C_Deltager& d = deltager_;
  const auto c = [&](int col) -> const std::string& { return d.cell(first, col); };
  out += "<pulje=" + num(c(dcol::kRk)) + "," + num(c(dcol::kPu)) + "," + guardText(d.cell(first, Lc::Pulje)) +
         "," + num(c(dcol::kMd)) + "," + num(c(dcol::kImpF)) + ">\r\n";
  out += "<bane/=" + guardText(d.cell(first, Lc::Bane)) + "," +
         ((trmNumber(c(dcol::kMd)) & md::kNoAutoCourts) != 0 ? "1" : "0") + ">\r\n";
  out += "<infotext/=" + guardText(c(dcol::kInfo)) + ">\r\n";
  out += "<SkemaColWdt/=";
  appendStoppingNumbers(out, d, first, dcol::kW0, widthCount(d.type()));
  out += ">\r\n";
  out += "<KampNrInfo/=" + c(dcol::kPid) + "," + c(dcol::kKnt) + ">\r\n";
  out += "<KampNrBase/=";
  appendStoppingNumbers(out, d, first, dcol::kK0, dcol::kKCount);
  out += ">\r\n";
}

void C_TRM_Write::appendRow(std::string& out, int row, int poolSize) {
  const C_Deltager& d = deltager_;
  const StaevneFormat type = d.type();
  const bool hold = type == StaevneFormat::Hold;
  const auto c = [&](int col) -> const std::string& { return d.cell(row, col); };
  const auto g = [&](Lc logical) { return guardText(d.cell(row, logical)); };

  out +=
      "<hold/=" + num(c(dcol::kSp)) + "," + g(Lc::SpillerA) + "," + g(Lc::Klub) + "," + g(Lc::SpillerB) + ",";
  if (type == StaevneFormat::ToKlubber) out += g(Lc::KlubB);
  if (hold) out += "," + g(Lc::SpillerC) + "," + g(Lc::SpillerD);
  out += ">";

  out += "<import/=" + c(dcol::kI20) + "," + c(dcol::kIp) + ",";
  if (hold) out += c(dcol::kI20SecondPair) + "," + c(dcol::kIpSecondPair) + ",";
  out += c(dcol::kEx) + ">";

  out += "<tilmeld/=" + d.cell(row, Lc::TilmNr) + "," + d.cell(row, Lc::Raekke) + ">";

  out += "<point/=";
  const int points = std::min(std::max(poolSize, 0) * (hold ? 4 : 1), kMostPoints);
  for (int j = 0; j < points; ++j) {
    if (j > 0) out += ',';
    out += c(dcol::kP0 + j);
  }
  out += ">";

  out += "<result/=" + c(dcol::kR20) + "," + c(dcol::kRPlus) + "," + c(dcol::kRMinus) + "," + c(dcol::kIalt) +
         "," + c(dcol::kPlac);
  if (hold) out += "," + c(dcol::kH20) + "," + c(dcol::kHPlus) + "," + c(dcol::kHMinus);
  out += ">>\r\n";
}

WriteResult C_TRM_Write::write(const std::filesystem::path& file) {
  return writeFileAtomic(file, build());
}

}  // namespace turnova

#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/ParticipantColumns.h"
#include "core/StaevneFormat.h"
#include "text/Literal.h"

namespace turnova {
struct Settings;
}

// The records of the TRM file as both the writer and the reader know them:
// each record's tag, the position of each value in its list, the flags packed
// into numbers and the limits. A change here changes the file for both sides.
namespace turnova::trm {

template <text::Utf8Literal L>
inline constexpr std::string_view kCp1252 = {text::kCp1252Literal<L>.bytes, text::kCp1252Literal<L>.size};

// Tags, as they open a line.
inline constexpr std::string_view kVersion = "<version/=";
inline constexpr std::string_view kFileTimeStamp = "<FileTimeStamp/=";
inline constexpr std::string_view kLogoFile = "<LogoFile/=";
inline constexpr std::string_view kFormat = "<format/=";
inline constexpr std::string_view kStaevne = kCp1252<"<stævne=">;
inline constexpr std::string_view kKampNrGenerateTime = "<KampNrGenerateTime/=";
inline constexpr std::string_view kKampNrGenerateTimeOld = "<KampNrGenerateTime=";  // older files
inline constexpr std::string_view kPrintingParams = "<PrintingParams/=";
inline constexpr std::string_view kLiveScoreParams = "<LiveScoreParams/=";
inline constexpr std::string_view kLiveScoreScreenPicts = "<LiveScoreScreenPicts/=";
inline constexpr std::string_view kFordelingsKeyLimit = "<fordelingskeylimit/=";
inline constexpr std::string_view kTilmelding = "<tilmelding/=";
inline constexpr std::string_view kPulje = "<pulje=";
inline constexpr std::string_view kBane = "<bane/=";
inline constexpr std::string_view kInfoText = "<infotext/=";
inline constexpr std::string_view kSkemaColWdt = "<SkemaColWdt/=";
inline constexpr std::string_view kKampNrInfo = "<KampNrInfo/=";
inline constexpr std::string_view kKampNrBase = "<KampNrBase/=";
inline constexpr std::string_view kHold = "<hold/=";
inline constexpr std::string_view kDeltagerColWdt = "<DeltagerColWdt/=";
inline constexpr std::string_view kKampNrLogTime = "<KampNrLogTime/=";
inline constexpr std::string_view kPuljeEnd = "</pulje>";
inline constexpr std::string_view kStaevneEnd = kCp1252<"</stævne>">;
// What has been played, for a person reading the file. Nothing after this
// heading is a record, whatever the pool names in it look like.
inline constexpr std::string_view kSummaryHeading = "******** Afviklede kampe *********";

// The records that make a file a tournament, besides the version record.
inline constexpr std::array<std::string_view, 8> kTournamentTags = {
    kFormat, kStaevne, kTilmelding, kPulje, kHold, kPrintingParams, kLiveScoreParams, kKampNrLogTime};

// "<version/=": the program's version text, then the guard of the file's
// free texts. Files without the second value are of the old guard.
namespace version {
enum : std::size_t { kText, kGuard, kCount };
constexpr int kEscapingGuard = 2;
}  // namespace version

// The segments that follow "<hold/=" on a row line. The reader finds each by
// its name alone; the writer adds the "=".
inline constexpr std::string_view kImport = "<import/";
inline constexpr std::string_view kTilmeld = "<tilmeld/";
inline constexpr std::string_view kPoint = "<point/";
inline constexpr std::string_view kResult = "<result/";

// "<stævne=": the counters, the option bits, then the two guarded texts.
namespace staevne {
enum : std::size_t { kEntries, kPools, kCourts, kMissing, kOptions, kTitle, kPlace, kCount };
}
int staevneOptionBits(const Settings& settings);
void setStaevneOptionBits(Settings& settings, int bits);

// "<PrintingParams/=": the two print-setting texts and the Print tab's check boxes.
namespace printingParams {
enum : std::size_t { kPrintSize, kNoHeaderLimit, kOptions, kCount };
}
int printOptionBits(const Settings& settings);
void setPrintOptionBits(Settings& settings, int bits);

// "<LiveScoreParams/=": three texts of the control panel, then the name options.
namespace liveScoreParams {
enum : std::size_t { kTextSize, kColumnCount, kPauseDelay, kNameOptions, kCount };
constexpr std::size_t kLeast = 3;
}  // namespace liveScoreParams
int nameOptionBits(const Settings& settings);
// No bits at all, as files without the value have, mean the club name.
void setNameOptionBits(Settings& settings, int bits);

// "<LiveScoreScreenPicts/=": the writer stops after this many screens.
constexpr std::size_t kMostScreenPictsWritten = 9;

// "<tilmelding/=": value 0 is " Nr:"; the others go to the registration
// columns below (0: no column, written empty).
struct RegistrationLayout {
  std::size_t valueCount;
  std::array<int, 8> columnOfValue;
};
const RegistrationLayout& registrationLayout(StaevneFormat type);
constexpr std::size_t kLeastRegistrationValues = 6;

// "<pulje=": class, pool index, guarded pool name, then "Md:" and "ImpF:".
namespace pulje {
enum : std::size_t { kRk, kPu, kName, kMd, kImpF, kCount };
constexpr std::size_t kLeast = 3;
}  // namespace pulje

// "<bane/=": the guarded court text and the no-automatic-courts bit of "Md:".
namespace bane {
enum : std::size_t { kText, kNoAutoCourts, kCount };
}

// "<SkemaColWdt/=": as many widths as the type has; the reader takes no more than four.
int skemaWidthCount(StaevneFormat type);
constexpr std::size_t kMostSkemaWidths = 4;

// "<KampNrInfo/=": "Pid:" and "Knt:".
namespace kampNrInfo {
enum : std::size_t { kPid, kKnt, kCount };
}

// "<hold/=": the place in the pool and the guarded entry cells.
namespace hold {
enum : std::size_t { kSp, kSpillerA, kKlub, kSpillerB, kKlubB, kSpillerC, kSpillerD, kCount };
constexpr std::size_t kLeast = 4;
}  // namespace hold

// "<import/=": the columns by value, for a pair and for a team.
inline constexpr std::array<int, 3> kImportColumns = {dcol::kI20, dcol::kIp, dcol::kEx};
inline constexpr std::array<int, 5> kImportColumnsHold = {dcol::kI20, dcol::kIp, dcol::kI20SecondPair,
                                                          dcol::kIpSecondPair, dcol::kEx};

// "<tilmeld/=": " Tilm. Nr:" and "Tilm.Række:".
namespace tilmeld {
enum : std::size_t { kTilmNr, kRaekke, kCount };
}

// "<point/=": a team pool of 21 teams has 84 results per row, and no row more.
constexpr std::size_t kMostPointValues = 84;

// "<result/=": five columns, three more for a team; "Sum:" is rebuilt from
// the 20'ere of both.
inline constexpr std::array<int, 8> kResultColumns = {dcol::kR20,   dcol::kRPlus, dcol::kRMinus,
                                                      dcol::kIalt,  dcol::kPlac,  dcol::kH20,
                                                      dcol::kHPlus, dcol::kHMinus};
constexpr std::size_t kResultValues = 5;
constexpr std::size_t kResultValuesHold = 8;
constexpr std::size_t kResultHold20 = 5;  // "H20:" in the list of a team

// "<DeltagerColWdt/=": widths from the first scrolling column on; the reader
// keeps those that fit a column.
constexpr int kFirstWidthColumn = 2;
constexpr int kWidthColumnEnd = 10;
constexpr int kSmallestWidth = 6;
constexpr int kWidthLimit = 500;  // exclusive

// "<KampNrLogTime/=": a registration without a time is written as this mark.
inline constexpr std::string_view kUnregisteredMark = "?";
inline constexpr std::string_view kUnregisteredText = "Ikke registreret";

}  // namespace turnova::trm

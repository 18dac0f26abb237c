/*
 * Packs the settings' check boxes into the option numbers of three TRM records and unpacks them.
 * It also chooses, per tournament format, the registration layout and the count of match-schedule
 * widths. Each pack function ORs one constant per box. Each unpack sets every box from its bit, so
 * bits that belong to no box are dropped.
 */
#include "storage/TrmSchema.h"

#include "core/Settings.h"

namespace turnova::trm {

namespace {

// The bit of value 4 in the tournament options is not used.
constexpr int kBaneInfoLocked = 1;
constexpr int kHoldIndlKampe = 2;
constexpr int kFinalePuljeMarking = 8;
constexpr int kSingleHoldFinaler = 16;
constexpr int kNewRaekkeNames = 32;

constexpr int kKampSkemaNo = 0x1;
constexpr int kAllPlayers = 0x2;
constexpr int kSortingBaseRaekke = 0x4;
constexpr int kOnlyRaekkeFinale = 0x100;
constexpr int kSidstePlads = 0x200;
constexpr int kDetailedInfos = 0x1000;

constexpr int kOnlyFirstName = 1;
constexpr int kFullPlayerName = 2;
constexpr int kKlubName = 4;

// The contribution of one check box: its value when set, 0 otherwise.
constexpr int bit(bool on, int value) {
  return on ? value : 0;
}

}  // namespace

int staevneOptionBits(const Settings& s) {
  // E.g. with BaneInfoLocked and NewRaekkeNames set and the rest clear: 1 | 32 = 33.
  return bit(s.CheckBox_BaneInfoLocked, kBaneInfoLocked) | bit(s.CheckBox_Hold_IndlKampe, kHoldIndlKampe) |
         bit(s.CheckBox_FinalePuljeMarking, kFinalePuljeMarking) |
         bit(s.CheckBox_SingleHold_Finaler, kSingleHoldFinaler) |
         bit(s.CheckBox_NewRaekkeNames, kNewRaekkeNames);
}

void setStaevneOptionBits(Settings& s, int bits) {
  s.CheckBox_BaneInfoLocked = (bits & kBaneInfoLocked) != 0;
  s.CheckBox_Hold_IndlKampe = (bits & kHoldIndlKampe) != 0;
  s.CheckBox_FinalePuljeMarking = (bits & kFinalePuljeMarking) != 0;
  s.CheckBox_SingleHold_Finaler = (bits & kSingleHoldFinaler) != 0;
  s.CheckBox_NewRaekkeNames = (bits & kNewRaekkeNames) != 0;
}

int printOptionBits(const Settings& s) {
  // E.g. with KampSkemaNo and DetailedInfos set: 0x1 | 0x1000 = 0x1001 (4097).
  return bit(s.CheckBox_KampSkemaNo, kKampSkemaNo) | bit(s.CheckBox_AllPlayers, kAllPlayers) |
         bit(s.CheckBox_SortingBase_Raekke, kSortingBaseRaekke) |
         bit(s.CheckBox_OnlyRaekkeFinale, kOnlyRaekkeFinale) | bit(s.CheckBox_SidstePlads, kSidstePlads) |
         bit(s.CheckBox_DetailedInfos, kDetailedInfos);
}

void setPrintOptionBits(Settings& s, int bits) {
  s.CheckBox_KampSkemaNo = (bits & kKampSkemaNo) != 0;
  s.CheckBox_AllPlayers = (bits & kAllPlayers) != 0;
  s.CheckBox_SortingBase_Raekke = (bits & kSortingBaseRaekke) != 0;
  s.CheckBox_OnlyRaekkeFinale = (bits & kOnlyRaekkeFinale) != 0;
  s.CheckBox_SidstePlads = (bits & kSidstePlads) != 0;
  s.CheckBox_DetailedInfos = (bits & kDetailedInfos) != 0;
}

int nameOptionBits(const Settings& s) {
  return bit(s.CheckBox_KlubName, kKlubName) | bit(s.CheckBox_Full_player_name, kFullPlayerName) |
         bit(s.CheckBox_Only_First_name, kOnlyFirstName);
}

void setNameOptionBits(Settings& s, int bits) {
  // Bits the program never writes mean nothing; with none of its own left
  // the club is shown, as in a file without the value.
  bits &= kKlubName | kFullPlayerName | kOnlyFirstName;
  // E.g. bits 8 mask to 0 and become 4, so only the club box is set; bits 6 set both the club and
  // the full-name box.
  if (bits == 0) bits = kKlubName;
  s.CheckBox_KlubName = (bits & kKlubName) != 0;
  s.CheckBox_Full_player_name = (bits & kFullPlayerName) != 0;
  s.CheckBox_Only_First_name = (bits & kOnlyFirstName) != 0;
}

const RegistrationLayout& registrationLayout(StaevneFormat type) {
  // Value i goes to registration column columnOfValue[i]: the line keeps the
  // order of the names file's fields, the list the order of its columns.
  static constexpr RegistrationLayout kPar{6, {0, 1, 3, 2, 0, 4, 0, 0}};
  static constexpr RegistrationLayout kSingle{6, {0, 1, 2, 0, 0, 3, 0, 0}};
  static constexpr RegistrationLayout kToKlubber{6, {0, 1, 2, 3, 4, 5, 0, 0}};
  static constexpr RegistrationLayout kHoldLayout{8, {0, 1, 5, 2, 0, 3, 4, 6}};
  // Enkeltmand and FireMandsMix share a layout, and Par and any unlisted format take the pair
  // layout; only the team layout has eight values. In the pair layout, values 2 and 3 go to
  // columns 3 and 2.
  switch (type) {
    case StaevneFormat::Enkeltmand:
    case StaevneFormat::FireMandsMix: return kSingle;
    case StaevneFormat::ToKlubber: return kToKlubber;
    case StaevneFormat::Hold: return kHoldLayout;
    case StaevneFormat::Par:
    default: return kPar;
  }
}

int skemaWidthCount(StaevneFormat type) {
  // Two widths for single-entry formats, four for ToKlubber, three otherwise; none exceeds
  // kMostSkemaWidths.
  if (isSingleEntry(type)) return 2;
  return type == StaevneFormat::ToKlubber ? 4 : 3;
}

}  // namespace turnova::trm

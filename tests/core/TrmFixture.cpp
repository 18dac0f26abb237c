/*
 * Helpers that put an Application into known tournament states for the TRM tests and compare
 * written files. buildExample selects the type and the preload option, then reads that type's
 * example names file and expects pools. buildRichTournament builds on it and sets settings, cells,
 * court texts, transferred points, one played match and, for most types, match numbers with
 * registration times. The last two helpers split a file into lines and drop its time-stamp line,
 * so two writes made at different moments can be compared.
 */
#include "TrmFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "DesktopTest.h"
#include "schedule/C_FordelKey.h"
#include "storage/TimeStamp.h"
#include "text/TextUtil.h"

namespace turnova::test {

const char* exampleOf(StaevneFormat type) {
  switch (type) {
    case StaevneFormat::Enkeltmand: return "enkeltmand.txt";
    case StaevneFormat::ToKlubber: return "2klubber-utf8.txt";
    case StaevneFormat::Hold: return "hold.txt";
    case StaevneFormat::FireMandsMix: return "4mandsmix.txt";
    case StaevneFormat::Par:
    // Par and any value not listed share the pair example.
    default: return "par-utf8-bom.txt";
  }
}

void buildExample(Application& app, StaevneFormat type) {
  app.settingsController.RadioGroup_StaevneFormatClick(static_cast<int>(type));
  // Both radio groups are set before the read, so the pools are built for this type with preload
  // option 0.
  app.settingsController.RadioGroup_PuljePreloadClick(0);
  ASSERT_TRUE(app.process.readNamesFileFrom(example(exampleOf(type))));
  ASSERT_TRUE(app.process.poolsBuilt());
}

void numberAllMatches(Application& app) {
  app.matchNumbers.Button_DanAlleKampNumreClick();
}

void buildRichTournament(Application& app, StaevneFormat type) {
  buildExample(app, type);
  Settings& s = app.settings;
  C_Deltager& d = app.deltager;
  s.Edit_StaevneNavn = cp("Vejle, 12. maj – Ærø Cup");
  s.Edit_Location = cp("Åbenrå Krocketbane, søndag");
  s.ComboBox_Logo = cp("Klub, logo.gif");
  s.CheckBox_BaneInfoLocked = true;
  s.CheckBox_FinalePuljeMarking = true;
  s.CheckBox_NewRaekkeNames = true;
  s.Edit_FordelingsKey = "3";
  s.Edit_PrintSize = "95";
  s.Edit_NoHeaderLimit = "12";
  s.CheckBox_SidstePlads = true;
  s.CheckBox_SortingBase_Raekke = true;
  s.Edit_TextSize = "120";
  s.Edit_Column_Count = "4";
  s.Edit_PauseDelay = "5";
  s.CheckBox_Only_First_name = true;
  s.liveScoreScreenPicts = {2, 5, 0, 0, 0, 0, 0, 0, 0, 0};
  d.StringGrid_Deltager.setColWidth(3, 150);

  const bool hold = type == StaevneFormat::Hold;
  // Rows of the second pool start here. They receive the court text and the no-auto-courts mark.
  const int second = d.poolStartOfPoolNumber(1);
  d.setCell(1, dcol::kInfo, cp("Vinder: Jens, Bo & Åse"));
  d.setCell(second, Lc::Bane, " Bane 1,3");
  d.setNoAutoCourts(second, true);
  // Points carried over from a qualifying tournament.
  d.setCell(1, dcol::kImpF, "1");
  d.setCell(1, dcol::kI20, "2");
  d.setCell(1, dcol::kIp, "45");
  d.setCell(1, dcol::kEx, "1");
  if (hold) {
    d.setCell(1, dcol::kI20SecondPair, "1");
    d.setCell(1, dcol::kIpSecondPair, "33");
  }
  // One match played in the first pool.
  d.setCell(1, dcol::kP0 + 1, "20");
  d.setCell(2, dcol::kP0, "12");
  // Rows 1 and 2 get standings that agree with the one match played: 20 to 12, a difference of 8
  // and -8, places 1 and 2.
  const char* const standings[][5] = {{"1", "20", "12", "8", "1"}, {"0", "12", "20", "-8", "2"}};
  const int cols[5] = {dcol::kR20, dcol::kRPlus, dcol::kRMinus, dcol::kIalt, dcol::kPlac};
  for (int r = 0; r < 2; ++r) {
    for (int i = 0; i < 5; ++i) d.setCell(1 + r, cols[i], standings[r][i]);
    if (hold) {
      d.setCell(1 + r, dcol::kH20, "1");
      d.setCell(1 + r, dcol::kHPlus, "20");
      d.setCell(1 + r, dcol::kHMinus, "9");
    }
  }

  // Four-man mix gets no match numbers, so its rich tournament has no registration times either.
  if (type != StaevneFormat::FireMandsMix) {
    numberAllMatches(app);
    app.kampNr.setRegistration(1, " 10:02");
    app.kampNr.setRegistration(3, " 10:40");
  }
  // The workflow ticks it whenever match numbers exist.
  s.CheckBox_KampSkemaNo = app.kampNr.exist();
  // Recounting last makes the pool data and the counters agree with the cells set above.
  d.recountPools();
  d.refreshCounters();
}

std::vector<std::string> trmLines(const std::string& bytes) {
  return text::splitLines(bytes);
}

std::string withoutTimeStamp(const std::string& bytes) {
  std::string out;
  for (const std::string& line : trmLines(bytes)) {
    if (!text::startsWith(line, "<FileTimeStamp/=")) out += line + "\r\n";
  }
  return out;
}

}  // namespace turnova::test

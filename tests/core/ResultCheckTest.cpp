/*
 * Tests the pool result check. For each pool it compares a match's points as stored in both
 * entries' rows, shows each finding in an OK/Cancel box and, when run from the button, ends with a
 * summary if nothing was found. The SchedulePools fixture writes the tournament straight into the
 * participant table; store and match fill result cells, and desktop.answer queues the scripted
 * replies in order. checkResults is called directly with a quiet flag; in these tests it returns
 * true after a finding and false on a clean run.
 */
#include <gtest/gtest.h>

#include "SchedulePools.h"
#include "schedule/ResultCheck.h"

using namespace turnova;
using namespace turnova::test;

namespace {

class ResultCheck : public SchedulePools {
 protected:
  // Row and column are one-based, with the row from the opponent's place and the column from the
  // entry's. For example, entry 0 against opponent 2 reads "række 3; kolonne 1".
  std::string finding(const std::string& pool, const std::string& error, int row, int column) {
    return "Fejl fundet i pulje: " + pool + "\r\n Fejl: " + error + "\r\n  Fejl fundet i række " +
           std::to_string(row) + "; kolonne " + std::to_string(column) +
           "\r\n\r\n  Fortsæt test af puljer: Klik \"OK\"\r\n  Stop test: Klik \"Annuller\"";
  }
};

}  // namespace

// The double-20 match is reported once from each side, (3,1) then (1,3). The one-sided result in
// pool 2 is reported once. Three OK answers keep the run going to the end.
TEST_F(ResultCheck, FindsEveryBadMatchFromBothSides) {
  pools(StaevneFormat::Par, {3, 3});
  match(0, 0, 1, 20, 12);  // fine
  match(0, 0, 2, 20, 20);  // two 20s, found from both sides
  store(1, 1, 2, "12");    // only one side filled
  for (int i = 0; i < 3; ++i) desktop.answer(Answer::Ok);
  app.schedule.Button_CheckPuljeResultClick();
  ASSERT_EQ(desktop.messages.size(), 3u);
  EXPECT_EQ(desktop.messages[0].caption, " Fejl i pulje");
  EXPECT_EQ(desktop.messages[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(desktop.messages[0].text, finding("M1 Pulje 1", " Kampen har TO 20'ere som resultat", 3, 1));
  EXPECT_EQ(desktop.messages[1].text, finding("M1 Pulje 1", " Kampen har TO 20'ere som resultat", 1, 3));
  EXPECT_EQ(desktop.messages[2].text, finding("M1 Pulje 2", " Kun eet felt er udfyldt for en kamp", 3, 2));
  // The quiet form still shows its findings; Cancel ends it at once.
  desktop.answer(Answer::Cancel);
  // The quiet call still shows its first finding; the queued Cancel stops it there, adding exactly
  // one message.
  EXPECT_TRUE(checkResults(table(), desktop, true));
  EXPECT_EQ(desktop.messages.size(), 4u);
}

// The Hold pool's 16 against 12 has no 20. Cancel ends the run after that first finding, so only
// one box appears.
TEST_F(ResultCheck, CancelStopsAndACleanRunSaysSo) {
  pools(StaevneFormat::Hold, {2});
  store(0, 1, 2, "5");  // a team's second pair against pair 3
  store(0, 2, 1, "20");
  store(0, 3, 0, "16");
  store(0, 0, 3, "12");
  desktop.answer(Answer::Cancel);
  EXPECT_TRUE(checkResults(table(), desktop, false));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, finding("M1 Pulje 1", " Kampen har INGEN 20'ere som resultat", 4, 1));

  // With only a valid 12-20 match left, the button reports a clean run under its own caption. The
  // quiet form shows nothing and returns false.
  store(0, 1, 2, "");
  store(0, 2, 1, "");
  match(0, 0, 3, 12, 20);
  desktop.messages.clear();
  app.schedule.Button_CheckPuljeResultClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Ingen fejl fundet");
  EXPECT_EQ(desktop.messages[0].caption, "Puljecheck");
  desktop.messages.clear();
  EXPECT_FALSE(checkResults(table(), desktop, true));
  EXPECT_TRUE(desktop.messages.empty());
}

// The mix type is refused before any result is read, even with a result stored.
TEST_F(ResultCheck, RefusedForMix) {
  pools(StaevneFormat::FireMandsMix, {4});
  store(0, 0, 0, "5");
  app.schedule.Button_CheckPuljeResultClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Denne funktion kan ikke udføres på stævnetypen \"4 mands mix\"");
  EXPECT_EQ(desktop.messages[0].caption, "");
}

// Blanks or a tab around a number are ignored, so 20 against 12 and 4 against 20 both pass.
TEST_F(ResultCheck, BlanksAroundANumberAreNoFinding) {
  pools(StaevneFormat::Par, {3});
  store(0, 0, 1, "20 ");
  store(0, 1, 0, "12");
  store(0, 0, 2, " 4");
  store(0, 2, 0, "20\t");
  app.schedule.Button_CheckPuljeResultClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Ingen fejl fundet");
}

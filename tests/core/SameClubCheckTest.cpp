/*
 * Tests the same-club check. It asks whether to continue whenever two players of one club meet in
 * a pool other than in their first match, and it is refused for the Hold and 2-club types. The
 * fixture builds pools straight in the participant table, with a club for each place and a pool
 * name on each pool's first row, then renumbers and recounts the pools. The scripted desktop
 * answers each Yes/No box from a queue. The quiet form, checkSameClub(..., true), shows nothing
 * when the run is refused or finds nothing, and returns false then.
 */
#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "core/C_Deltager.h"
#include "core/SameClubCheck.h"

using namespace turnova;
using namespace turnova::test;

namespace {

using Clubs = std::vector<std::string>;

// The question names the pool by its printed label.
std::string question(const std::string& printLabel) {
  return "2 spillere fra samme klub skal møde hinanden i pulje\r\n " + printLabel +
         ".\r\n  Og det er IKKE i deres første kamp.\r\n\r\n Ønsker du at fortsætte denne test ?"
         "\r\n  Klik på \"Ja\" hvis du vil fortsætte denne test.\r\n  Klik på \"Nej\" hvis du ikke vil "
         "fortsætte.";
}

class SameClub : public DesktopTest {
 protected:
  C_Deltager& table() { return app.deltager; }
  // One pool per list of clubs, named "M1 Pulje n".
  void pools(int type, const std::vector<Clubs>& clubsPerPool) {
    // The type is written straight into the settings field, not through the click handler.
    app.settings.RadioGroup_StaevneFormat = type;
    TextGrid& grid = table().StringGrid_Deltager;
    // Cutting back to the header row lets a test call pools() again with a fresh layout.
    grid.setRowCount(1);
    for (std::size_t pool = 0; pool < clubsPerPool.size(); ++pool) {
      for (std::size_t place = 0; place < clubsPerPool[pool].size(); ++place) {
        const int row = grid.rowCount();
        grid.setRowCount(row + 1);
        grid.setCell(row, dcol::kRk, "0");
        // The pool index is zero-based here, while the printed name counts from 1.
        grid.setCell(row, dcol::kPu, std::to_string(pool));
        grid.setCell(row, table().col(Lc::Klub), clubsPerPool[pool][place]);
        if (place == 0) grid.setCell(row, table().col(Lc::Pulje), "M1 Pulje " + std::to_string(pool + 1));
      }
    }
    table().renumber();
    table().recountPools();
  }
};

}  // namespace

// For a refused type, the quiet form returns false without a message. The button shows the refusal
// with an empty caption.
TEST_F(SameClub, RefusedForHoldAndTwoClubs) {
  const std::pair<int, std::string> cases[] = {
      {3, "Denne test kan IKKE udføres på stævnetype \"Hold\""},
      {2, "Denne test kan IKKE udføres på stævnetype \"2 Klubber\""}};
  for (const auto& [type, text] : cases) {
    pools(type, {{"Vejle", "Give", "Vejle"}});
    desktop.messages.clear();
    EXPECT_FALSE(checkSameClub(table(), desktop, true));
    EXPECT_TRUE(desktop.messages.empty());
    app.participants.Button_Check_DoubleKlub_MatchClick();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, text);
    EXPECT_EQ(desktop.messages[0].caption, "");
  }
}

TEST_F(SameClub, OnlyClubMatesMeetingAfterTheirFirstMatchAreQuestioned) {
  // Places 1 and 2 (and 3 and 4) meet first; pools below 3 and blank places are passed over.
  pools(1, {{"Vejle", "Vejle", "Give", "Give"}, {"Kolding", "Kolding"}, {"", "Horsens", ""}});
  // A clean run from the button ends with a summary box.
  app.participants.Button_Check_DoubleKlub_MatchClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Ingen fejl fundet");
  EXPECT_EQ(desktop.messages[0].caption, "");
  desktop.messages.clear();
  EXPECT_FALSE(checkSameClub(table(), desktop, true));
  EXPECT_TRUE(desktop.messages.empty());

  // Pool 1 has Vejle at places 1 and 3, and pool 2 has Give at places 1 and 4. Neither pair is a
  // first-match pairing, so each pool raises one Yes/No question. Two Yes answers let the run
  // reach pool 2.
  pools(0, {{"Vejle", "Give", "Vejle", "Horsens"}, {"Give", "Horsens", "Kolding", "Give"}});
  desktop.answer(Answer::Yes);
  desktop.answer(Answer::Yes);
  desktop.messages.clear();
  app.participants.Button_Check_DoubleKlub_MatchClick();
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages[0].text, question("M1 Pulje 1"));
  EXPECT_EQ(desktop.messages[0].caption, "");
  EXPECT_EQ(desktop.messages[0].buttons, Buttons::YesNo);
  EXPECT_EQ(desktop.messages[1].text, question("M1 Pulje 2"));
}

// Answering No to the first question ends the run at once, so the Give pair in pool 2 is never
// asked about, and the call returns true.
TEST_F(SameClub, NejStopsTheRun) {
  pools(4, {{"Vejle", "Give", "Vejle"}, {"Give", "Horsens", "Give"}});
  desktop.answer(Answer::No);
  EXPECT_TRUE(checkSameClub(table(), desktop, true));
  EXPECT_EQ(desktop.messages.size(), 1u);
}

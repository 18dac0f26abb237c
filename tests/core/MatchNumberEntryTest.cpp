/*
 * Tests the match-number page, where a number typed in brings up that match and its points can be
 * entered. Each test first numbers the pools with the generate-all button. It then drives the page
 * through the same key-up, key-down and click handlers the window uses, and reads the fields back
 * through s(). Entered points are checked in the participant table through stored(pool, a, b),
 * along with the slot's registration text, the pool's recomputed counts and the unsaved flag.
 * Refusals show up as the last message on the desktop double.
 */
#include <gtest/gtest.h>

#include "SchedulePools.h"
#include "schedule/C_Kamp_Nr.h"

using namespace turnova;
using namespace turnova::test;

namespace {

// The "Kamp nummer" page on two numbered pools of 4: match 100 is entry 1
// against entry 2 of pool 1, 101 entry 3 against 4, 102 and 103 pool 2.
class MatchNumberEntryTest : public SchedulePools {
 protected:
  // Clearing unsavedChanges after numbering lets a test tell whether an entry stored anything.
  void numbered(StaevneFormat type = StaevneFormat::Par) {
    pools(type, {4, 4});
    app.matchNumbers.Button_DanAlleKampNumreClick();
    table().unsavedChanges = false;
  }
  MatchNumberPage& s() { return app.matchNumberEntry.page; }
  // Each call passes the whole field text as it reads after a key is released.
  void show(int number) { app.matchNumbers.Edit_ActiveMatchNumberKeyUp(std::to_string(number)); }
  // Both return an empty string when no message was shown, so a test can compare without checking
  // the count first.
  std::string lastMessage() { return desktop.messages.empty() ? "" : desktop.messages.back().text; }
  std::string lastCaption() { return desktop.messages.empty() ? "" : desktop.messages.back().caption; }
};

TEST_F(MatchNumberEntryTest, ShowFillsThePage) {
  numbered();
  show(103);
  EXPECT_EQ(s().Edit_KampNr_Res_Pulje, "M1 Pulje 2");
  EXPECT_EQ(s().Edit_KampNr_Res_Runde, "1");
  EXPECT_EQ(s().Edit_KampNr_Res_Bane, " Bane 2");
  EXPECT_EQ(s().Edit_KampNr_Res_Time, "Ikke registreret");
  EXPECT_EQ(s().GroupBox_KampNr_A_Caption, " Spillerpar nr 3: ");
  EXPECT_EQ(s().GroupBox_KampNr_B_Caption, " Spillerpar nr 4: ");
  EXPECT_EQ(s().Edit_SpillerName_A, "P2-3a og P2-3b");
  EXPECT_EQ(s().Edit_Klub_B, "Klub4");
  EXPECT_EQ(s().Label_Klub_A_Caption, "Klub:");
  EXPECT_EQ(s().Edit_Points_A, "");
}

TEST_F(MatchNumberEntryTest, ShowInTwoClubsNamesThePartnerAndSingleCaptions) {
  numbered(StaevneFormat::ToKlubber);
  // Row 1 is entry 1 of pool 1. Giving its second player's club as Ry shows that each partner is
  // listed with their own club.
  table().setCell(1, Lc::KlubB, "Ry");
  show(100);
  EXPECT_EQ(s().Label_Klub_A_Caption, "Makker:");
  EXPECT_EQ(s().Edit_SpillerName_A, "P1-1a, Klub1");
  EXPECT_EQ(s().Edit_Klub_A, "P1-1b, Ry");

  // Numbering again asks for confirmation, so the answer is queued before the call.
  desktop.answer(Answer::Ok);  // numbered again
  numbered(StaevneFormat::Enkeltmand);
  show(100);
  EXPECT_EQ(s().GroupBox_KampNr_A_Caption, " Spiller nr 1: ");
  EXPECT_EQ(s().Edit_SpillerName_B, "P1-2a");
  EXPECT_EQ(s().Label_Klub_A_Caption, "Klub:");
}

TEST_F(MatchNumberEntryTest, ShowOfNumbersWithoutAMatch) {
  numbered();
  show(100);
  show(99);  // below the first number: the page empties, no message
  EXPECT_EQ(s().Edit_KampNr_Res_Pulje, "");
  // 4000 lies above every number in use and 1x is no number. Like 99, both are ignored without a
  // message.
  show(4000);
  app.matchNumbers.Edit_ActiveMatchNumberKeyUp("1x");
  EXPECT_TRUE(desktop.messages.empty());

  // Now 100 is a freed number rather than one outside the range, and that is reported.
  app.matchNumbers.Button_ClearAktivePuljeKampNumreClick();  // pool 1, shown on the Skema page first
  show(100);
  EXPECT_EQ(lastMessage(), "Kampnummeret findes ikke");
  EXPECT_EQ(lastCaption(), "Kampnummeret eksisterer ikke");
}

TEST_F(MatchNumberEntryTest, RegisterLosingScoreGivesTheOpponentTwentyAndRecomputes) {
  numbered();
  // The fixed clock gives the registration time, which the page shows with a leading space.
  desktop.setNow({2024, 5, 6, 9, 7, 0});
  show(100);
  // 12 is a losing score, so side B gets the 20 in the table and on the page alike.
  app.matchNumbers.Edit_Points_AKeyUp("12");
  EXPECT_EQ(stored(0, 0, 1), "12");
  EXPECT_EQ(stored(0, 1, 0), "20");
  EXPECT_EQ(s().Edit_Points_B, "20");
  EXPECT_EQ(s().Edit_KampNr_Res_Time, " 09:07");
  EXPECT_EQ(app.kampNr.slot(1).registration, " 09:07");
  // Row 2 is entry 2 of pool 1, the winner, whose count of twenties the recomputation raised to 1.
  EXPECT_EQ(table().cell(2, dcol::kR20), "1");  // the pool is recomputed
  EXPECT_TRUE(table().unsavedChanges);

  // Leaving the page with nothing new keeps the registration time.
  desktop.setNow({2024, 5, 6, 11, 0, 0});
  app.matchNumbers.TabSheet_KampNummerHide();
  EXPECT_EQ(app.kampNr.slot(1).registration, " 09:07");

  // Side B typed over: stored as it stands, A kept.
  app.matchNumbers.Edit_Points_BKeyUp("16");
  EXPECT_EQ(stored(0, 1, 0), "16");
  EXPECT_EQ(stored(0, 0, 1), "12");
}

// Each key registers the field as it stands; the winner's 20 typed first
// must not leave a 20-20 behind.
TEST_F(MatchNumberEntryTest, TheWinnersTwentyTypedKeyByKey) {
  numbered();
  show(100);
  // A lone 2 counts as a losing score and fills B with 20. Typing the 0 makes A the winner's 20,
  // so B is emptied again instead of being left at 20.
  app.matchNumbers.Edit_Points_AKeyUp("2");
  EXPECT_EQ(s().Edit_Points_B, "20");
  app.matchNumbers.Edit_Points_AKeyUp("20");
  EXPECT_EQ(s().Edit_Points_B, "");  // left for the loser's points
  EXPECT_EQ(stored(0, 0, 1), "20");
  EXPECT_EQ(stored(0, 1, 0), "");
  // B is typed key by key, first 1 and then 16, and each value is stored as it stands.
  app.matchNumbers.Edit_Points_BKeyUp("1");
  app.matchNumbers.Edit_Points_BKeyUp("16");
  EXPECT_EQ(stored(0, 0, 1), "20");
  EXPECT_EQ(stored(0, 1, 0), "16");
  EXPECT_TRUE(desktop.messages.empty());

  // A 20 the organiser typed on both sides is refused as the grid refuses it.
  app.matchNumbers.Edit_Points_BKeyUp("20");
  EXPECT_EQ(lastCaption(), "Indtastningsfejl");
  EXPECT_EQ(lastMessage(), " Kampen har TO 20'ere som resultat");
  EXPECT_EQ(stored(0, 1, 0), "16");
}

TEST_F(MatchNumberEntryTest, InvalidValuesAreRefusedAndNothingIsStored) {
  numbered();
  show(100);
  // 5 is refused with a message. Neither side is stored and the match stays unregistered.
  app.matchNumbers.Edit_Points_AKeyUp("5");
  EXPECT_EQ(lastMessage(), "Fejl i indtastet værdi");
  EXPECT_EQ(stored(0, 0, 1), "");
  EXPECT_EQ(stored(0, 1, 0), "");
  EXPECT_EQ(app.kampNr.slot(1).registration, "Ikke registreret");

  // The refused value left in A is not stored with a valid B either.
  app.matchNumbers.Edit_Points_BKeyUp("20");
  EXPECT_EQ(stored(0, 1, 0), "");
  // numbered() cleared unsavedChanges, so it staying false shows nothing was written.
  EXPECT_FALSE(table().unsavedChanges);
}

TEST_F(MatchNumberEntryTest, ChangedPoolIsRefusedUntilRenumbered) {
  numbered();
  // Marking pool 1 as changed makes its numbers refused until the pool is renumbered: the page
  // stays empty and typed points go nowhere.
  app.kampNr.markPoolChanged(table(), first(0));
  show(100);
  EXPECT_EQ(lastMessage(), "Kampnummeret findes i en pulje, hvor kampnumre ikke er opdaterede");
  EXPECT_EQ(lastCaption(), "Pulje ej opdateret");
  EXPECT_EQ(s().Edit_KampNr_Res_Pulje, "");
  // The field is set as if typed before the key-up, yet nothing reaches the table.
  s().Edit_Points_A = "12";
  app.matchNumbers.Edit_Points_AKeyUp("12");
  EXPECT_EQ(stored(0, 0, 1), "");

  // Renumbering changed pools clears the mark, after which 100 shows again.
  app.matchNumbers.Dan_ChangedPulje_KampNumreClick();
  show(100);
  EXPECT_EQ(s().Edit_KampNr_Res_Pulje, "M1 Pulje 1");
}

TEST_F(MatchNumberEntryTest, ClearResultBringsBackIkkeRegistreret) {
  numbered();
  show(101);
  // 101 is entry 3 against entry 4 of pool 1, zero-based 2 and 3, so B's 20 lands in stored(0, 3,
  // 2).
  app.matchNumbers.Edit_Points_BKeyUp("20");
  EXPECT_EQ(stored(0, 3, 2), "20");
  EXPECT_EQ(stored(0, 2, 3), "");  // the winner's 20 leaves A for the loser's points
  // Clearing empties both stored cells and both fields and resets the registration text.
  app.matchNumbers.Button_ClearKampNrClick();
  EXPECT_EQ(app.kampNr.slot(2).registration, "Ikke registreret");
  EXPECT_EQ(s().Edit_KampNr_Res_Time, "Ikke registreret");
  EXPECT_EQ(stored(0, 2, 3), "");
  EXPECT_EQ(stored(0, 3, 2), "");
  EXPECT_EQ(s().Edit_Points_A, "");
  EXPECT_EQ(s().Edit_Points_B, "");
}

TEST_F(MatchNumberEntryTest, Navigation) {
  numbered();
  app.matchNumbers.Button_PrevKampNrClick();  // nothing typed yet: the first number
  EXPECT_EQ(s().Edit_ActiveKampNr, "100");
  // Previous at 100 stays at 100, the first number.
  app.matchNumbers.Button_PrevKampNrClick();
  EXPECT_EQ(s().Edit_ActiveKampNr, "100");
  app.matchNumbers.Button_NextKampNrClick();
  EXPECT_EQ(s().Edit_ActiveKampNr, "101");
  show(111);
  // With two pools of four, the numbers run from 100 to 111, so Next at 111 stays put.
  app.matchNumbers.Button_NextKampNrClick();
  EXPECT_EQ(s().Edit_ActiveKampNr, "111");

  match(0, 0, 1, 20, 3);  // 100
  match(1, 0, 1, 20, 3);  // 102
  // First-result jumps to the first number without a result. 100 has one, so it lands on 101.
  app.matchNumbers.Button_FirstResultKampNrClick();
  EXPECT_EQ(s().Edit_ActiveKampNr, "101");
  // PageUp in a points field moves to the next match without a result, skipping 102. PageDown in
  // the number field moves back to 101.
  app.matchNumbers.Edit_Points_AKeyDown(MatchNumberKey::PageUp);
  EXPECT_EQ(s().Edit_ActiveKampNr, "103");
  app.matchNumbers.Edit_ActiveMatchNumberKeyDown(MatchNumberKey::PageDown);
  EXPECT_EQ(s().Edit_ActiveKampNr, "101");
  // No earlier match lacks a result, because 100 has one, so the page says so and stays on 101.
  app.matchNumbers.Button_PrevResultKampNrClick();
  EXPECT_EQ(lastMessage(), "Der er ikke fundet flere");
  EXPECT_EQ(s().Edit_ActiveKampNr, "101");
}

TEST_F(MatchNumberEntryTest, FirstMissingWhenEveryResultIsIn) {
  numbered();
  // Every pair a < b of each pool of four gets a result, six per pool, so no match is left without
  // one.
  for (int pool = 0; pool < 2; ++pool) {
    for (int a = 0; a < 4; ++a) {
      for (int b = a + 1; b < 4; ++b) match(pool, a, b, 20, 9);
    }
  }
  show(105);
  app.matchNumbers.Button_FirstResultKampNrClick();
  EXPECT_EQ(lastMessage(), "Der er ikke fundet flere");
  EXPECT_EQ(s().Edit_ActiveKampNr, "105");
}

TEST_F(MatchNumberEntryTest, ShowKampNrFromTheSkemaPage) {
  numbered();
  // With no cell selected on Skema there is no match to show.
  app.schedule.TabSheet_SkemaShow();
  app.matchNumbers.Button_ShowKampNrClick();
  EXPECT_EQ(lastMessage(), "Der er ikke markeret en kamp i skemaet");
  EXPECT_EQ(lastCaption(), "Kamp ikke markeret");

  // Tab 1 shows pool 2. The cell's column is opponent 3 and its row is entry 4, because grid rows
  // are the entry number plus one.
  app.schedule.TabControl_SkemaChange(1);
  ASSERT_TRUE(app.schedule.StringGrid_SkemaSelectCell(skema().firstOpponentColumn() + 2,
                                                      3 + 2));  // entry 4 against 3
  app.matchNumbers.Button_ShowKampNrClick();
  EXPECT_EQ(s().Edit_ActiveKampNr, "103");
  EXPECT_EQ(app.window.activeTab, Tab::KampNummer);
  EXPECT_EQ(s().Edit_KampNr_Res_Pulje, "M1 Pulje 2");

  // And back: the pool's grid with the match selected.
  app.matchNumbers.Button_ShowSkemaClick();
  EXPECT_EQ(app.window.activeTab, Tab::Skema);
  EXPECT_EQ(skema().poolIndex(), 1);
  // Back on Skema the mirror cell is selected: entry 3's row against opponent 4's column.
  EXPECT_EQ(skema().currentCell(), std::make_pair(skema().firstOpponentColumn() + 3, 2 + 2));
}

TEST_F(MatchNumberEntryTest, ShowKampNrOfAMatchWithoutNumber) {
  // The pool of 11 gets no numbers, so its matches have none, and pool 2 takes 100.
  pools(StaevneFormat::Par, {11, 4});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  show(100);
  app.schedule.TabSheet_SkemaShow();
  ASSERT_TRUE(app.schedule.StringGrid_SkemaSelectCell(skema().firstOpponentColumn() + 1, 2));
  app.matchNumbers.Button_ShowKampNrClick();
  EXPECT_EQ(lastMessage(),
            "Kamp nummeret er ikke fundet!\r\nNummeret findes ikke i fordelingsnøglen;\r\n er der tale om en "
            "indledende kamp ?");
  EXPECT_EQ(lastCaption(), "");
  // The page stays shown and keeps the number it had.
  EXPECT_EQ(app.window.activeTab, Tab::KampNummer);
  EXPECT_EQ(s().Edit_ActiveKampNr, "100");
}

TEST_F(MatchNumberEntryTest, HoldResultsGoToTheTeamRows) {
  pools(StaevneFormat::Hold, {2});
  app.matchNumbers.Button_DanAlleKampNumreClick();
  const C_Kamp_Nr::Slot& first = app.kampNr.slot(1);
  show(100);
  app.matchNumbers.Edit_Points_AKeyUp("9");
  // The slot's own entries are used, so the check holds whichever rows the teams take.
  EXPECT_EQ(stored(0, first.entryA, first.entryB), "9");
  EXPECT_EQ(stored(0, first.entryB, first.entryA), "20");
}

}  // namespace

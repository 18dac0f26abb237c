/*
 * These tests drive the court dialogs through the participant editor: CourtCalcModel, which opens
 * for an existing pool, a new pool or a new class, and FixedCourtTextModel, which sets one court
 * text on every pool. The tables come from EditingTest::build, which already numbers the courts,
 * and courtTexts reads the court cell of each pool's first row so a test can see what a dialog
 * kept or renumbered. Messages and scripted answers pass through the fixture's ScriptedDesktop, so
 * warnings, help texts and Ok or Cancel choices are checked there.
 */
#include <gtest/gtest.h>

#include "EditingFixture.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::test;

namespace {

using Texts = std::vector<std::string>;

class CourtDialogs : public EditingTest {
 protected:
  Texts courtTexts() {
    Texts out;
    // Row 0 is the header, so the scan starts at row 1.
    for (int row = 1; row < d().rowCount(); ++row) {
      if (d().isPoolStart(row)) out.push_back(cell(row, Lc::Bane));
    }
    return out;
  }
};

}  // namespace

TEST_F(CourtDialogs, TheThreeModesShowTheirCaptionsAndFields) {
  // Rows 1-4 and 5-8 are the two M1 pools and rows 9-12 the A1 pool.
  build({{"M1", {4, 4}}, {"A1", {4}}});
  struct Case {
    int row;
    int mode;
    std::string caption;
    bool checked;
    std::string label;
    std::string pool;
    std::string newName;
  };
  // Mode 0 opens on an existing pool at row 5 and shows its name; modes 1 and 2 open at row 9 and
  // name the pool above, M1 Pulje 2, after "Efter pulje". Only a new pool starts unchecked, only
  // the new modes show a name field, and only mode 0 offers the recalculate button.
  const Case cases[] = {
      {5, 0, "Automatisk beregning af puljens banenumre", true, "   Pulje", "M1 Pulje 2", ""},
      {9, 1, "Ny Pulje: Skal banenumre beregnes automatisk", false, "Efter pulje", "M1 Pulje 2", "Ny Pulje"},
      {9, 2, "Ny Række: Skal banenumre beregnes automatisk", true, "Efter pulje", "M1 Pulje 2", "Ny Række"},
  };
  CourtCalcModel& w = app.participants.Form_Bane_Calc;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    w.open(c.row, c.mode);
    EXPECT_EQ(utf8(w.Caption), c.caption);
    EXPECT_EQ(w.CheckBox_BaneAutoCalc, c.checked);
    EXPECT_EQ(w.Label_Pulje, c.label);
    EXPECT_EQ(w.Edit_Pulje, c.pool);
    EXPECT_EQ(w.Edit_NewPulje_Visible, c.mode != 0);
    EXPECT_EQ(utf8(w.Edit_NewPulje), c.newName);
    EXPECT_EQ(w.Button_ReCalculate_BaneNrNow_Visible, c.mode == 0);
    w.Button_HelpClick();
    EXPECT_EQ(desktop.messages.back().caption, "Automatisk beregning af banenumre");
    const std::string& help = desktop.messages.back().text;
    EXPECT_TRUE(text::startsWith(help, c.mode == 0
                                           ? "Her kan der bestemmes, om den aktuelle pulje"
                                           : "Skal der automatisk tildeles banenumre til den nye pulje"));
    // For a new pool or class the help adds one line saying the choice can be changed later,
    // placed between the Check-in passage and the "Bemærk desuden" passage; mode 0 joins those two
    // passages directly.
    const std::string later =
        c.mode == 0
            ? ""
            : "Markering af feltet kan ændres senere: (Højre musetast, knap \"Bane numre beregn\").\r\n";
    EXPECT_NE(help.find("figurerer i Check-in-listen.\r\n" + later + "\r\nBemærk desuden"),
              std::string::npos);
    EXPECT_TRUE(help.ends_with("(Fanen Indstillinger, \"Banenumre\")\r\n."));
    w.Button_CloseClick();
    EXPECT_FALSE(w.visible);
  }
  EXPECT_EQ(courtTexts(), (Texts{" Bane 1-2", " Bane 3-4", " Bane 5-6"}));  // "Luk vindue" inserts nothing
}

TEST_F(CourtDialogs, TheCheckBoxStoresTheBitAtOnceAndSkippedPoolsKeepTheirText) {
  build({{"M1", {4, 4, 4}}});
  // Row 5 is the first row of the second pool, so the button opens the dialog on that pool.
  mark(5);
  app.participants.Form_Rediger.Button_BaneNr_CalculateClick();
  CourtCalcModel& w = app.participants.Form_Bane_Calc;
  ASSERT_TRUE(w.visible);
  // Unchecking stores the no-auto bit and marks the table unsaved before Ok is pressed.
  w.CheckBox_BaneAutoCalcClick(false);
  EXPECT_TRUE(d().hasNoAutoCourts(5));
  EXPECT_TRUE(d().unsavedChanges);
  w.Button_OkClick();
  // The skipped second pool keeps "3-4" and the third pool now takes 3-4, since the second no
  // longer uses courts; the two counted pools of four pairs give 16 players.
  EXPECT_EQ(courtTexts(), (Texts{" Bane 1-2", " Bane 3-4", " Bane 3-4"}));
  EXPECT_EQ(app.deltager.shownCounters.Edit_Baner, "4");
  EXPECT_EQ(app.deltager.shownCounters.Edit_AntalDeltagere,
            "16");  // the skipped pool's players are not counted

  // Hand text in a skipped pool survives a renumbering that reverses the other pools.
  d().setCell(5, Lc::Bane, " Bane 9");
  app.settingsController.RadioButton_CountDownMouseUp();
  EXPECT_EQ(courtTexts(), (Texts{" Bane 3-4", " Bane 9", " Bane 1-2"}));

  // A copied pool has no courts of its own.
  d().setCell(9, dcol::kMd, std::to_string(md::kCopied));
  mark(10);
  app.participants.Form_Rediger.Button_BaneNr_CalculateClick();
  EXPECT_EQ(desktop.messages.back().text, "En 'kopieret pulje'; banenumre beregnes IKKE.");
  mark(-1);
  app.participants.Form_Rediger.Button_BaneNr_CalculateClick();
  EXPECT_EQ(desktop.messages.back().text, "Markér først en linje i puljen.");
}

TEST_F(CourtDialogs, RecalculatingTheTournamentHonoursTheLockAndTheGuard) {
  build({{"M1", {4, 4}}});
  CourtCalcModel& w = app.participants.Form_Bane_Calc;
  w.open(1, CourtCalcModel::ExistingPool);
  // With the lock on, recalculating only warns and the hand-made text stays.
  app.settings.CheckBox_BaneInfoLocked = true;
  d().setCell(1, Lc::Bane, "hand");
  w.Button_ReCalculate_BaneNrNowClick();
  EXPECT_EQ(desktop.messages.back().text,
            "Al Banenummer-beregning er LÅST. \r\n Se fanen Deltager, Banenumre");
  EXPECT_EQ(desktop.messages.back().caption, "Bane er numre låst");
  EXPECT_EQ(cell(1, Lc::Bane), "hand");

  app.settings.CheckBox_BaneInfoLocked = false;
  // A result in the place columns of row 2 makes recalculation warn first; Cancel changes neither
  // the text nor the no-auto bit, although the box was unchecked.
  d().setCell(2, dcol::kP0, "20");
  w.CheckBox_BaneAutoCalc = false;
  desktop.answer(Answer::Cancel);
  w.Button_ReCalculate_BaneNrNowClick();
  EXPECT_EQ(desktop.messages.back().caption, "Advarsel mod funktion! ");
  EXPECT_EQ(cell(1, Lc::Bane), "hand");
  EXPECT_FALSE(d().hasNoAutoCourts(1));

  // Ok stores the unchecked box as the no-auto bit, so the first pool keeps "hand" and the second
  // pool is renumbered to 1-2.
  desktop.answer(Answer::Ok);
  w.Button_ReCalculate_BaneNrNowClick();
  EXPECT_TRUE(d().hasNoAutoCourts(1));
  EXPECT_EQ(courtTexts(), (Texts{"hand", " Bane 1-2"}));
}

TEST_F(CourtDialogs, AnUncheckedNewPoolIsLeftOutEvenWhileItIsInserted) {
  build({{"M1", {4}}});
  // Row 4 is the last row of the only pool, so the new pool is inserted after it and starts at row
  // 5.
  mark(4);
  app.participants.Form_Rediger.ButtonInsertNewPuljeClick();
  CourtCalcModel& w = app.participants.Form_Bane_Calc;
  w.CheckBox_BaneAutoCalcClick(false);
  // For a new pool the box does not write the bit at once, unlike mode 0; the bit goes to the new
  // pool only on Ok, and that pool keeps its placeholder text.
  EXPECT_FALSE(d().hasNoAutoCourts(1));  // the pool it follows is left alone
  w.Button_OkClick();
  EXPECT_TRUE(d().hasNoAutoCourts(5));
  EXPECT_EQ(courtTexts(), (Texts{" Bane 1-2", "Bane.."}));
}

TEST_F(CourtDialogs, FixedTextSetsEveryPoolAndLocksClearingRenumbers) {
  build({{"M1", {4, 4}}, {"A1", {3}}});
  app.participants.Form_Rediger.Button_Fixed_BaneNrClick();
  FixedCourtTextModel& w = app.participants.Form_Bane_FixedNr;
  ASSERT_TRUE(w.visible);
  EXPECT_EQ(w.Caption, "Fast 'BaneNr' tekst");
  w.Edit_Fixed_BaneNr_Text = "Bane 1-10";
  // The fixed text goes into every pool start, turns the lock on and flags changed pools such as
  // the A1 pool at row 9, so the count-down click afterwards moves nothing.
  w.Button_Set_Fixed_TextClick();
  EXPECT_EQ(courtTexts(), (Texts{"Bane 1-10", "Bane 1-10", "Bane 1-10"}));
  EXPECT_TRUE(app.settings.CheckBox_BaneInfoLocked);
  EXPECT_TRUE(d().testFlags(9, md::kChanged));
  app.settingsController.RadioButton_CountDownMouseUp();
  EXPECT_EQ(courtTexts(), (Texts{"Bane 1-10", "Bane 1-10", "Bane 1-10"}));

  // Clearing empties the field, unlocks and renumbers in the current direction, which is down:
  // 2+2+1 courts give the first M1 pool 4-5, the second 2-3 and the A1 pool of three 1.
  w.Button_Clear_TextClick();
  EXPECT_EQ(w.Edit_Fixed_BaneNr_Text, "");
  EXPECT_FALSE(app.settings.CheckBox_BaneInfoLocked);
  EXPECT_EQ(courtTexts(), (Texts{" Bane 4-5", " Bane 2-3", " Bane 1"}));

  w.Button_HelpClick();
  EXPECT_TRUE(
      text::startsWith(desktop.informations.back().text, "Indsæt fast tekst i alle 'Bane-nummer' felter."));
  w.Button_CloseClick();
  EXPECT_FALSE(w.visible);
}

// A new pool or class renumbers what follows: with match numbers formed the
// organiser is asked before the court dialog opens, and Cancel opens nothing.
TEST_F(CourtDialogs, NewPoolAndNewClassAskAboutMatchNumbersFirst) {
  build({{"M1", {4, 4}}, {"A1", {4}}});
  // Forming all match numbers first makes each insertion below ask the warning question.
  app.matchNumbers.Button_DanAlleKampNumreClick();
  ASSERT_TRUE(app.kampNr.exist());
  struct Case {
    const char* button;
    void (EditParticipantsModel::*click)();
    bool typeQuestion;
  };
  const Case cases[] = {
      {"Ny PULJE", &EditParticipantsModel::ButtonInsertNewPuljeClick, false},
      {"Ny RÆKKE", &EditParticipantsModel::Button_InsertNewRaekkeClick, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    mark(8);
    // A new class asks one more question first, scripted as Yes, so the Cancel or Ok that follows
    // answers the warning.
    if (c.typeQuestion) desktop.answer(Answer::Yes);
    desktop.answer(Answer::Cancel);
    (app.participants.Form_Rediger.*c.click)();
    EXPECT_EQ(desktop.messages.back().caption, "Advarsel mod funktion! ");
    EXPECT_FALSE(app.participants.Form_Bane_Calc.visible);

    mark(8);
    if (c.typeQuestion) desktop.answer(Answer::Yes);
    desktop.answer(Answer::Ok);
    (app.participants.Form_Rediger.*c.click)();
    EXPECT_TRUE(app.participants.Form_Bane_Calc.visible);
    app.participants.Form_Bane_Calc.Button_CloseClick();
  }
}

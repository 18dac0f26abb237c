/*
 * Checks the main window's clear-all button on a tournament read from an example text file. With
 * unsaved changes it asks an OK/Cancel question: Cancel keeps everything, while OK resets the
 * tournament, its counters, the sign-up list and the locked controls and keeps the tournament
 * name. Without unsaved changes it clears at once. Clearing also hides the editing windows, and
 * the next Skema starts at its first pool.
 */
#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "core/PoolSizeLines.h"

using namespace turnova;
using namespace turnova::test;

namespace {

// Compared character for character, including leading and trailing spaces and CR LF pairs.
const char* const kUnsavedText =
    " Der udført ændringer; som ikke er gemt! \r\n\r\n"
    " Klik på OK hvis du IKKE vil gemme ændringerne. \r\n"
    " Klik på Annuller, hvis du vil vende tilbage og gemme i en TRM-fil.";

class ClearAll : public DesktopTest {
 protected:
  void SetUp() override {
    // A tournament name is set before reading, so the tests can see that clearing keeps it.
    app.settings.Edit_StaevneNavn = "Vejle Open";
    desktop.chooseFile(example("par-utf8-bom.txt"));
    ASSERT_TRUE(app.process.Button_ReadTextFileClick());
    ASSERT_GT(app.deltager.rowCount(), 2);
  }
};

}  // namespace

TEST_F(ClearAll, CancelInTheUnsavedQuestionKeepsEverything) {
  ASSERT_TRUE(app.deltager.unsavedChanges);
  desktop.answer(Answer::Cancel);
  app.mainWindow.Button_ClearAllClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, kUnsavedText);
  EXPECT_EQ(desktop.messages[0].caption, "Der er udført ændringer! ");
  EXPECT_EQ(desktop.messages[0].buttons, Buttons::OkCancel);
  EXPECT_GT(app.deltager.rowCount(), 2);
  // The example file gives 25 sign-up lines, and Cancel leaves them all.
  EXPECT_EQ(app.tilmelding.numberOfLines(), 25);
}

TEST_F(ClearAll, OkResetsTheTournamentButNotTheSettings) {
  desktop.answer(Answer::Ok);
  app.mainWindow.Button_ClearAllClick();
  // After clearing, the participant grid and the sign-up grid each keep two rows, and the counters
  // show empty texts.
  EXPECT_EQ(app.deltager.rowCount(), 2);
  EXPECT_EQ(app.tilmelding.numberOfLines(), 0);
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.rowCount(), 2);
  EXPECT_FALSE(app.deltager.unsavedChanges);
  EXPECT_EQ(app.deltager.shownCounters.Edit_Puljer, "");
  EXPECT_EQ(app.deltager.shownCounters.Edit_AntalDeltagere, "");
  EXPECT_TRUE(app.window.enabled.RadioGroup_StaevneFormat);
  EXPECT_TRUE(app.window.enabled.Memo_PuljeDef);
  EXPECT_TRUE(app.window.enabled.RadioGroup_PuljePreload);
  EXPECT_TRUE(app.window.enabled.CheckBox_Random);
  EXPECT_TRUE(app.window.enabled.Button_ReadTextFile);
  EXPECT_EQ(utf8(app.tilmelding.Button_ReadTextFile_Caption()), "Læs navne-text fil");
  EXPECT_EQ(app.settings.Edit_StaevneNavn, "Vejle Open");
  // After clearing, the pool definition text equals the first preset.
  EXPECT_EQ(app.settings.Memo_PuljeDef, presetText(0));

  // The same file reads again at once.
  desktop.chooseFile(example("par-utf8-bom.txt"));
  EXPECT_TRUE(app.process.Button_ReadTextFileClick());
}

TEST_F(ClearAll, NothingUnsavedMeansNoQuestion) {
  app.deltager.unsavedChanges = false;
  app.mainWindow.Button_ClearAllClick();
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(app.deltager.rowCount(), 2);
}

// Windows of the old tournament would act on rows that no longer exist.
TEST_F(ClearAll, ClosesTheEditingWindowsAndStartsSkemaAtTheFirstPool) {
  ParticipantsController& p = app.participants;
  p.Form_Rediger.visible = true;
  p.Form_Move.visible = true;
  p.Form_EditField.visible = true;
  p.Form_Bane_Calc.open(1, 0);
  p.Form_Bane_FixedNr.show();
  // Skema is shown, moved on to the second pool and hidden again, so clearing has a pool index of
  // 1 to undo.
  app.schedule.TabSheet_SkemaShow();
  app.schedule.Button_NextPuljeClick();
  ASSERT_EQ(app.schedule.activePool(), 1);
  app.schedule.TabSheet_SkemaHide();
  app.deltager.unsavedChanges = false;
  app.mainWindow.Button_ClearAllClick();
  EXPECT_FALSE(p.Form_Rediger.visible);
  EXPECT_FALSE(p.Form_Move.visible);
  EXPECT_FALSE(p.Form_EditField.visible);
  EXPECT_FALSE(p.Form_Bane_Calc.visible);
  EXPECT_FALSE(p.Form_Bane_FixedNr.visible);

  // The next tournament's Skema opens on its first pool.
  desktop.chooseFile(example("par-utf8-bom.txt"));
  ASSERT_TRUE(app.process.Button_ReadTextFileClick());
  app.schedule.TabSheet_SkemaShow();
  EXPECT_EQ(app.skema.poolIndex(), 0);
}

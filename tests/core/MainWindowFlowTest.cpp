/*
 * Drives the main window through the desktop test double: opening the installation folder,
 * switching between the participant list, schedule and print tabs, and closing after a cleared
 * tournament. Tab changes are the trigger that moves data. Leaving Skema writes the edited pool
 * back into the participant table, and the participant page's counters stay empty until something
 * has been read.
 */
#include <gtest/gtest.h>

#include "DesktopTest.h"

using namespace turnova;
using namespace turnova::test;

namespace {

class MainWindowFlow : public DesktopTest {
 protected:
  // Reads the example file through the same button the user clicks, so later steps find its pools
  // in the table.
  void read() {
    desktop.chooseFile(example("par-utf8-bom.txt"));
    ASSERT_TRUE(app.process.Button_ReadTextFileClick());
  }
};

}  // namespace

TEST_F(MainWindowFlow, InstallationFolderOpensOrSaysItCouldNot) {
  app.configLocation.programFolder = "/opt/turnova";
  app.mainWindow.Button_Show_Installation_FolderClick();
  ASSERT_EQ(desktop.opened.size(), 1u);
  EXPECT_EQ(desktop.opened[0], std::filesystem::path("/opt/turnova"));
  EXPECT_TRUE(desktop.messages.empty());

  // With opening made to fail, the click must show a message with an empty caption instead of
  // recording a path.
  desktop.setOpenPathResult(false);
  app.mainWindow.Button_Show_Installation_FolderClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "  Mappen kunne ikke åbnes! ");
  EXPECT_EQ(desktop.messages[0].caption, "");
}

TEST_F(MainWindowFlow, LeavingSkemaStoresThePoolAndEnteringLoadsIt) {
  read();
  app.mainWindow.PageControl1Change(Tab::Deltagerliste, Tab::Skema);
  ASSERT_TRUE(app.skema.poolLoaded());
  EXPECT_EQ(app.window.activeTab, Tab::Skema);
  // Enter, the text 20 and Enter again type a 20 into the grid's current cell. The value reaches
  // the participant table only when the tab is left.
  app.schedule.StringGrid_SkemaKeyPress(GridKey::Enter);
  app.schedule.StringGrid_SkemaKeyPress(GridKey::Text, "20");
  app.schedule.StringGrid_SkemaKeyPress(GridKey::Enter);
  app.mainWindow.PageControl1Change(Tab::Skema, Tab::Print);
  int twenties = 0;
  // Rows 1 to 4 of columns 71 to 74 must together hold exactly that one 20.
  for (int row = 1; row <= 4; ++row) {
    for (int j = 0; j < 4; ++j) twenties += app.deltager.cell(row, 71 + j) == "20" ? 1 : 0;
  }
  EXPECT_EQ(twenties, 1);
  EXPECT_EQ(app.deltager.shownCounters.Edit_Puljer, "7");
}

TEST_F(MainWindowFlow, CountersStayEmptyBeforeAnythingIsRead) {
  app.mainWindow.PageControl1Change(Tab::Deltagerliste, Tab::Print);
  EXPECT_EQ(app.deltager.shownCounters.Edit_Puljer, "");
  EXPECT_EQ(app.deltager.shownCounters.Edit_AntalDeltagere, "");
}

TEST_F(MainWindowFlow, LookingAtTheScheduleOfAClearedTournamentLeavesNothingUnsaved) {
  // Moving through the schedule of an empty tournament must not mark anything unsaved, so closing
  // asks no question.
  app.clearTournament();
  app.mainWindow.PageControl1Change(Tab::Deltagerliste, Tab::Skema);
  app.schedule.Button_NextPuljeClick();
  app.mainWindow.PageControl1Change(Tab::Skema, Tab::Print);
  EXPECT_FALSE(app.deltager.unsavedChanges);
  EXPECT_TRUE(app.mainWindow.FormCloseQuery());
  EXPECT_TRUE(desktop.messages.empty());
}

/*
 * Tests the registration list grid: the header texts, widths and visible columns for each
 * tournament type, how addLine stores a line, and the edit-then-move steps that shift an entry's
 * class one step up or down. The fixture's add() converts the fields with cp, appends one line
 * under the caller's line number and resizes the grid, so each call fills the next grid row. The
 * move buttons act only after a mouse-down on the grid and Button_EditRaekkeClick have unlocked
 * them. Each move locks them again until the next edit click.
 */
#include <gtest/gtest.h>

#include "DesktopTest.h"

using namespace turnova;
using namespace turnova::test;

namespace {

class RegistrationList : public DesktopTest {
 protected:
  TextGrid& grid() { return app.tilmelding.StringGrid_Tilmelding; }
  // The field count passed on is the number of fields the caller gave, with no padding to the
  // type's field count.
  void add(const std::vector<std::string>& fields, int lineNumber) {
    std::vector<std::string> cpFields;
    for (const auto& f : fields) cpFields.push_back(cp(f));
    app.tilmelding.addLine(app.settings.type(), cpFields, static_cast<int>(fields.size()), lineNumber);
    app.tilmelding.setRowCountFromLines();
  }
  std::string cell(int row, int col) { return utf8(grid().cell(row, col)); }
};

}  // namespace

// For each type, the visible column count is one number column plus the type's name-file fields,
// for example type 0 has 4 fields and shows 5 columns.
TEST_F(RegistrationList, HeaderAndShownColumnsFollowTheType) {
  struct Case {
    int type;
    std::vector<std::string> headers;  // columns 0..6
    std::vector<int> widths;
    int shown;
  };
  const Case cases[] = {
      {0, {" Nr:", " Spiller-A:", " Spiller-B:", " Klub:", " Række:", "", ""}, {30, 160, 160, 100, 60}, 5},
      {1, {" Nr:", " Spiller:", " Klub:", " Række:", "", "", ""}, {30, 180, 170, 60}, 4},
      {2,
       {" Nr:", " Spiller-A:", " Klub-A:", " Spiller-B:", " Klub-B:", " Række:", ""},
       {30, 160, 100, 160, 100, 60},
       6},
      {3,
       {" Nr:", " Spiller-A:", " Spiller-B:", " Spiller-C:", " Spiller-D:", " Klub:", " Række:"},
       {30, 160, 160, 160, 160, 100, 60},
       7},
      {4, {" Nr:", " Spiller:", " Klub:", " Række:", "", "", ""}, {30, 180, 170, 60}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    app.settingsController.RadioGroup_StaevneFormatClick(c.type);
    // Columns the type does not use have empty headers.
    for (int col = 0; col < 7; ++col) EXPECT_EQ(cell(0, col), c.headers[col]) << col;
    // Only the leading columns listed in widths are checked.
    for (std::size_t col = 0; col < c.widths.size(); ++col) EXPECT_EQ(grid().colWidth(col), c.widths[col]);
    // Columns 8 and 9 keep the same headers for every type.
    EXPECT_EQ(cell(0, 8), "Række, fra file; ikke 'Editable'");
    EXPECT_EQ(cell(0, 9), "Used");
    EXPECT_EQ(grid().shownColumns(), c.shown);
  }
  // Debug mode shows all 10 columns. Turning it off returns to the current type's count, 4,
  // because the loop ended on type 4.
  app.settingsController.CheckBox_DebugClick(true);
  EXPECT_EQ(grid().shownColumns(), 10);
  app.settingsController.CheckBox_DebugClick(false);
  EXPECT_EQ(grid().shownColumns(), 4);
}

// Nine fields land in columns 1 to 9, with the line number 7 in column 0. Column 7 keeps x7, but
// column 8 gets a copy of the class M1 instead of x8, and column 9 gets the unused mark "1"
// instead of x9. largestFieldCount records the widest line read, 9.
TEST_F(RegistrationList, AddLineKeepsTheClassAsReadAndMarksTheEntryUnused) {
  add({"Jens", "Bo", "Vejle", "M1", "x5", "x6", "x7", "x8", "x9"}, 7);
  EXPECT_EQ(cell(1, 0), "7");
  EXPECT_EQ(cell(1, 7), "x7");
  EXPECT_EQ(cell(1, 8), "M1");  // the copy of the class wins over field 8
  EXPECT_EQ(cell(1, 9), "1");
  EXPECT_EQ(app.tilmelding.largestFieldCount(), 9);
}

// Without a selected row, the edit click only shows a message with an empty caption and leaves the
// move buttons locked. After a mouse-down, the edit click puts the entry's club into the edit text
// and unlocks the buttons. Another mouse-down clears the edit text.
TEST_F(RegistrationList, EditMarkedLineNeedsASelectedRow) {
  add({"Jens", "Bo", "Vejle", "M2"}, 1);
  app.registration.Button_EditRaekkeClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Marker først den linje, som der ønskes ændret i");
  EXPECT_EQ(desktop.messages[0].caption, "");
  EXPECT_FALSE(app.tilmelding.Button_RykRaekke_Enabled());

  app.registration.StringGrid_TilmeldingMouseDown(1, 2);
  app.registration.Button_EditRaekkeClick();
  EXPECT_EQ(utf8(app.tilmelding.Edit_Edit_Raekke), "Klub: Vejle; ændres til ?");
  EXPECT_TRUE(app.tilmelding.Button_RykRaekke_Enabled());
  EXPECT_TRUE(app.tilmelding.Button_RykRaekke_Enabled());

  app.registration.StringGrid_TilmeldingMouseDown(1, 1);
  EXPECT_EQ(app.tilmelding.Edit_Edit_Raekke, "");
}

// Each case starts from an empty list. The preset decides the class order. M2 up gives M1 and M2
// down gives A1. The top class M1 and the bottom class C2 stay put but still get the " +" or " -"
// mark. Lowercase "m2" with trailing text becomes M1 and keeps the trailing text. Under preset 2,
// M1K5 down gives M2. An unknown class X9 becomes "Udefineret!!!".
TEST_F(RegistrationList, MovesAnEntryToTheNeighbouringClass) {
  struct Case {
    int preset;
    std::string classText;
    bool up;
    std::string newClass;
    std::string edit;
  };
  const Case cases[] = {
      {0, "M2", true, "M1 +", "Klub: Vejle; oprykket til M1"},
      {0, "M2", false, "A1 -", "Klub: Vejle; nedrykket til A1"},
      {0, "M1", true, "M1 +", "Klub: Vejle; oprykket til M1"},
      {0, "C2", false, "C2 -", "Klub: Vejle; nedrykket til C2"},
      {0, "m2   Pil op", true, "M1   Pil op +", "Klub: Vejle; oprykket til M1   Pil op"},
      {2, "M1K5", false, "M2 -", "Klub: Vejle; nedrykket til M2"},
      {0, "X9", true, "Udefineret!!! +", "Klub: Vejle; oprykket til Udefineret!!!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classText);
    app.tilmelding.reset();
    // The preset group is enabled first because clicks on a disabled control are ignored.
    app.window.enabled.RadioGroup_PuljePreload = true;
    app.settingsController.RadioGroup_PuljePreloadClick(c.preset);
    add({"Jens", "Bo", "Vejle", c.classText}, 1);
    app.registration.StringGrid_TilmeldingMouseDown(1, 1);
    app.registration.Button_EditRaekkeClick();
    c.up ? app.registration.Button_RykRaekkeOpClick() : app.registration.Button_RykRaekkeNedClick();
    EXPECT_EQ(cell(1, 4), c.newClass);
    EXPECT_EQ(cell(1, 8), c.classText);  // as read, never edited
    // The edit text names the new class without the appended mark.
    EXPECT_EQ(utf8(app.tilmelding.Edit_Edit_Raekke), c.edit);
  }
}

// A move marks the list changed, turns the read button into the restore button and enables it, and
// locks both move buttons. A further edit click unlocks them. Moving "M1 +" down then gives "M2 +
// -": the class is read ahead of the marks, and the marks build up.
TEST_F(RegistrationList, ASecondMoveNeedsEditMarkedLineAndAddsASecondMark) {
  add({"Jens", "Bo", "Vejle", "M2"}, 1);
  app.registration.StringGrid_TilmeldingMouseDown(1, 1);
  app.registration.Button_EditRaekkeClick();
  app.registration.Button_RykRaekkeOpClick();
  EXPECT_TRUE(app.tilmelding.changed());
  EXPECT_EQ(app.tilmelding.Button_ReadTextFile_Caption(), "Gendan puljer");
  EXPECT_TRUE(app.window.enabled.Button_ReadTextFile);
  EXPECT_FALSE(app.tilmelding.Button_RykRaekke_Enabled());
  EXPECT_FALSE(app.tilmelding.Button_RykRaekke_Enabled());

  app.registration.Button_RykRaekkeNedClick();  // buttons are locked: nothing happens
  EXPECT_EQ(cell(1, 4), "M1 +");

  app.registration.Button_EditRaekkeClick();
  app.registration.Button_RykRaekkeNedClick();
  EXPECT_EQ(cell(1, 4), "M2 + -");
}

// reset() empties the lines but leaves the header and one blank row (2 rows), clears the selection
// to -1 and the changed flag. setReadButtonFace puts back the read caption.
TEST_F(RegistrationList, ResetEmptiesTheListAndRestoresTheReadButton) {
  add({"Jens", "Bo", "Vejle", "M2"}, 1);
  add({"Ole", "Per", "Give", "M2"}, 2);
  app.registration.StringGrid_TilmeldingMouseDown(2, 1);
  app.registration.Button_EditRaekkeClick();
  app.registration.Button_RykRaekkeOpClick();
  app.tilmelding.reset();
  app.tilmelding.setReadButtonFace(app.window);
  EXPECT_EQ(app.tilmelding.numberOfLines(), 0);
  EXPECT_EQ(grid().rowCount(), 2);
  EXPECT_EQ(cell(1, 1), "");
  EXPECT_EQ(cell(0, 1), " Spiller-A:");  // the header stays
  EXPECT_EQ(app.tilmelding.selectedRow(), -1);
  EXPECT_FALSE(app.tilmelding.changed());
  EXPECT_EQ(utf8(app.tilmelding.Button_ReadTextFile_Caption()), "Læs navne-text fil");
}

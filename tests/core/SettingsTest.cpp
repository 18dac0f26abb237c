/*
 * Tests the tournament type table and its pool arithmetic, the pool-size presets with the parser
 * for "key=size" lines, and the settings tab handlers. The free tests call typeInfo, the match and
 * round counters, presetText and readPoolSizeLine directly. The fixture tests drive
 * app.settingsController as a user would and read back app.settings, the participant table and the
 * published change notifications. The tests also show that clicks on controls marked disabled in
 * app.window.enabled do nothing, and that a key limit typed by the user survives later type
 * switches.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DesktopTest.h"
#include "core/PoolSizeLines.h"
#include "core/StaevneFormat.h"

using namespace turnova;
using namespace turnova::test;

// In every row, the participant columns equal the name-file fields plus 4, for example Par has 4
// fields and 8 columns. Only Hold has the smaller largest pool (10) and key default "2".
TEST(StaevneFormat, TypeTableShapesTheTables) {
  struct Case {
    StaevneFormat type;
    const char* itemText;
    int fields, columns, largest;
    std::string keyDefault;
    bool single, swapped;
  };
  const Case cases[] = {
      {StaevneFormat::Par, "Normalt stævne (Par)", 4, 8, 42, "5", false, true},
      {StaevneFormat::Enkeltmand, "Enkeltmand", 3, 7, 42, "5", true, false},
      {StaevneFormat::ToKlubber, "2 klubber", 5, 9, 42, "5", false, true},
      {StaevneFormat::Hold, "Hold turnering", 6, 10, 10, "2", false, false},
      {StaevneFormat::FireMandsMix, "4 mands mix", 3, 7, 42, "5", true, false},
  };
  for (const Case& c : cases) {
    const TypeInfo& info = typeInfo(c.type);
    SCOPED_TRACE(c.itemText);
    EXPECT_EQ(utf8(info.itemText), c.itemText);
    EXPECT_EQ(info.namesFileFields, c.fields);
    EXPECT_EQ(info.participantColumns, c.columns);
    EXPECT_EQ(info.largestPoolSize, c.largest);
    EXPECT_EQ(info.distributionKeyDefault, c.keyDefault);
    EXPECT_EQ(isSingleEntry(c.type), c.single);
    EXPECT_EQ(info.swappedNameWarning, c.swapped);
  }
  EXPECT_TRUE(isTwoClubs(StaevneFormat::ToKlubber));
  EXPECT_FALSE(typeInfo(StaevneFormat::FireMandsMix).resultCheck);
  EXPECT_FALSE(typeInfo(StaevneFormat::Hold).sameClubCheck);
  EXPECT_FALSE(typeInfo(StaevneFormat::ToKlubber).sameClubCheck);
}

// Worked rows: Par with 4 entries gives 2 matches per round, 6 in the pool (4·3/2), 3 per entry
// and 3 rounds. Par with 5 entries still plays 2 per round but needs 5 rounds for its 10 matches.
// Hold with 4 teams gives 6 rounds, or 4 with the indl flag set. A Hold pool of 1 gives all zeros.
TEST(StaevneFormat, PoolArithmeticPerType) {
  struct Case {
    StaevneFormat type;
    int n;
    bool indl;
    int perRound, inPool, perEntry, rounds;
  };
  const Case cases[] = {
      {StaevneFormat::Par, 4, false, 2, 6, 3, 3},          {StaevneFormat::Par, 5, false, 2, 10, 4, 5},
      {StaevneFormat::Enkeltmand, 6, false, 3, 15, 5, 5},  {StaevneFormat::ToKlubber, 3, false, 1, 3, 2, 3},
      {StaevneFormat::Hold, 4, false, 4, 24, 12, 6},       {StaevneFormat::Hold, 4, true, 4, 24, 12, 4},
      {StaevneFormat::Hold, 5, true, 5, 40, 16, 8},        {StaevneFormat::Hold, 1, false, 0, 0, 0, 0},
      {StaevneFormat::FireMandsMix, 4, false, 1, 3, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " n=" << c.n);
    EXPECT_EQ(matchesPerRound(c.type, c.n), c.perRound);
    EXPECT_EQ(matchesInPool(c.type, c.n), c.inPool);
    EXPECT_EQ(matchesPerEntry(c.type, c.n), c.perEntry);
    EXPECT_EQ(rounds(c.type, c.n, c.indl), c.rounds);
  }
}

TEST(PuljeDef, PresetsHoldTheirLinesInOrder) {
  // Each preset lists the same eight classes in the same order; preset 2 follows every class with
  // its K5 class of size 6.
  EXPECT_EQ(presetText(0), "M1=4\r\nM2=4\r\nA1=4\r\nA2=4\r\nB1=4\r\nB2=4\r\nC1=4\r\nC2=4\r\n");
  EXPECT_EQ(presetText(1), "M1=6\r\nM2=6\r\nA1=6\r\nA2=6\r\nB1=6\r\nB2=6\r\nC1=6\r\nC2=6\r\n");
  EXPECT_EQ(presetText(2),
            "M1=4\r\nM1K5=6\r\nM2=4\r\nM2K5=6\r\nA1=4\r\nA1K5=6\r\nA2=4\r\nA2K5=6\r\n"
            "B1=4\r\nB1K5=6\r\nB2=4\r\nB2K5=6\r\nC1=4\r\nC1K5=6\r\nC2=4\r\nC2K5=6\r\n");
  EXPECT_EQ(presetText(3), "M1=8\r\nM2=8\r\nA1=8\r\nA2=8\r\nB1=8\r\nB2=8\r\nC1=8\r\nC2=8\r\n");
  const char* items[] = {"4 (3 Kampe)", "6 (5 kampe)", "4 og 6", "8 (Deltager Mix)"};
  for (int i = 0; i < kPresetCount; ++i) EXPECT_EQ(presetItemText(i), items[i]);
}

// Blanks around the key and the size are dropped, and the key is uppercased while the line keeps
// its case. A size of 1, a non-number or nothing is TooSmall. A size above the type's largest is
// clamped to 42 or 10 and flagged TooLarge. "M1=100" reads only two digits, 10, and passes. A line
// without '=' gives MissingEquals with an empty key. An empty line is no problem.
TEST(PuljeDef, ReadsALineTheWayPoolBuildingDoes) {
  using P = PoolSizeLine::Problem;
  struct Case {
    const char* raw;
    StaevneFormat type;
    const char* line;
    const char* key;
    int size;
    P problem;
  };
  const Case cases[] = {
      {"M1=4", StaevneFormat::Par, "M1=4", "M1", 4, P::None},
      {"  M1 = 4 ", StaevneFormat::Par, "M1=4", "M1", 4, P::None},
      {"m1=4", StaevneFormat::Par, "m1=4", "M1", 4, P::None},
      {"M1K5=6", StaevneFormat::Par, "M1K5=6", "M1K5", 6, P::None},
      {"M1=1", StaevneFormat::Par, "M1=1", "M1", 1, P::TooSmall},
      {"M1=x", StaevneFormat::Par, "M1=x", "M1", 0, P::TooSmall},
      {"M1=", StaevneFormat::Par, "M1=", "M1", 0, P::TooSmall},
      {"M1=50", StaevneFormat::Par, "M1=50", "M1", 42, P::TooLarge},
      {"M1=30", StaevneFormat::Hold, "M1=30", "M1", 10, P::TooLarge},
      {"M1=11", StaevneFormat::Hold, "M1=11", "M1", 10, P::TooLarge},
      {"M1=10", StaevneFormat::Hold, "M1=10", "M1", 10, P::None},
      {"M1=42", StaevneFormat::Par, "M1=42", "M1", 42, P::None},
      {"M1=100", StaevneFormat::Par, "M1=100", "M1", 10, P::None},  // two characters of size
      {"M1 4", StaevneFormat::Par, "M14", "", 0, P::MissingEquals},
      {"", StaevneFormat::Par, "", "", 0, P::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw);
    const PoolSizeLine line = readPoolSizeLine(c.raw, c.type);
    EXPECT_EQ(line.line, c.line);
    EXPECT_EQ(line.key, c.key);
    EXPECT_EQ(line.size, c.size);
    EXPECT_EQ(line.problem, c.problem);
  }
  // keyAsWritten keeps the blank that key drops.
  EXPECT_EQ(readPoolSizeLine("M1 =4", StaevneFormat::Par).keyAsWritten, "M1 ");
}

// The valid line produces no box; each of the three problems produces one OK box with an empty
// caption.
TEST(PuljeDef, ReportsEachProblemInAPlainBox) {
  ScriptedDesktop desktop;
  for (const char* raw : {"M1=4", "M1", "M1=1", "M1=99"}) {
    reportPoolSizeProblem(desktop, readPoolSizeLine(raw, StaevneFormat::Par));
  }
  ASSERT_EQ(desktop.messages.size(), 3u);
  EXPECT_EQ(desktop.messages[0].text, " Fejl i definition af \"Pulje størrelse\": '=' mangler...");
  EXPECT_EQ(desktop.messages[1].text, " Fejl i definition af \"Pulje størrelse\": Puljen er for LILLE...");
  EXPECT_EQ(desktop.messages[2].text, " Fejl i definition af \"Pulje størrelse\": Puljen er for STOR...");
  for (const auto& m : desktop.messages) {
    EXPECT_EQ(m.caption, "");
    EXPECT_EQ(m.buttons, Buttons::Ok);
  }
}

using SettingsTab = DesktopTest;

TEST_F(SettingsTab, FirstActivationSetsTheDefaults) {
  EXPECT_EQ(app.settings.type(), StaevneFormat::Par);
  EXPECT_EQ(app.settings.RadioGroup_PuljePreload, 0);
  EXPECT_EQ(app.settings.Memo_PuljeDef, presetText(0));
  EXPECT_EQ(app.settings.Edit_FordelingsKey, "5");
  EXPECT_EQ(utf8(app.settings.Edit_StaevneNavn), "Stævne titel");
  EXPECT_EQ(utf8(app.settings.Edit_Location), "Stævnested og -dato");
  EXPECT_TRUE(app.settings.RadioButton_CountUp);
  EXPECT_FALSE(app.settings.CheckBox_BaneInfoLocked);
  EXPECT_FALSE(app.settings.CheckBox_Random);
  EXPECT_EQ(utf8(app.tilmelding.Button_ReadTextFile_Caption()), "Læs navne-text fil");
}

// Switching to Hold sets the key to "2" and shows its group box; any other type puts back "5".
// Once the user has clicked the field and typed "7", a later switch to Hold leaves "7".
TEST_F(SettingsTab, HoldSwitchesTheKeyLimitUntilTheUserTypesInIt) {
  app.settingsController.RadioGroup_StaevneFormatClick(3);
  EXPECT_EQ(app.settings.Edit_FordelingsKey, "2");
  EXPECT_TRUE(app.settingsController.GroupBox_Hold_IndlKampe_Visible());
  app.settingsController.RadioGroup_StaevneFormatClick(1);
  EXPECT_EQ(app.settings.Edit_FordelingsKey, "5");
  EXPECT_FALSE(app.settingsController.GroupBox_Hold_IndlKampe_Visible());

  app.settingsController.Edit_FordelingsKeyClick();
  app.settingsController.Edit_FordelingsKeyChange("7");
  app.settingsController.RadioGroup_StaevneFormatClick(3);
  EXPECT_EQ(app.settings.Edit_FordelingsKey, "7");
}

// Every pool start's flag cell is first set to "0" and the table marked saved. Typing a key then
// sets the changed flag on each pool start, marks the table unsaved and publishes SettingsChanged.
// The pool count guards against a file that yields only one pool.
TEST_F(SettingsTab, KeyLimitEditMarksEveryPoolChangedAndTheTournamentUnsaved) {
  TempDir dir;
  app.settingsController.RadioGroup_PuljePreloadClick(0);
  ASSERT_TRUE(app.process.readNamesFileFrom(example("par-utf8-bom.txt")));
  for (int row = 1; row < app.deltager.rowCount(); ++row) {
    if (app.deltager.isPoolStart(row)) app.deltager.setCell(row, dcol::kMd, "0");
  }
  app.deltager.unsavedChanges = false;
  std::vector<TournamentChange> heard;
  // The subscription lasts until the end of the test and records every published change.
  Subscription<TournamentChange> listening(app.changes,
                                           [&](const TournamentChange& c) { heard.push_back(c); });

  app.settingsController.Edit_FordelingsKeyClick();
  app.settingsController.Edit_FordelingsKeyChange("0");

  EXPECT_EQ(app.settings.Edit_FordelingsKey, "0");
  EXPECT_TRUE(app.deltager.unsavedChanges);
  int pools = 0;
  for (int row = 1; row < app.deltager.rowCount(); ++row) {
    if (!app.deltager.isPoolStart(row)) continue;
    ++pools;
    EXPECT_TRUE(app.deltager.testFlags(row, md::kChanged)) << "pool at row " << row;
  }
  EXPECT_GT(pools, 1);
  EXPECT_NE(std::find(heard.begin(), heard.end(), TournamentChange{Change::SettingsChanged}), heard.end());
}

// With no names read yet, editing the key leaves the table saved.
TEST_F(SettingsTab, KeyLimitEditBeforeAnyNamesAreReadLeavesTheTournamentSaved) {
  app.settingsController.Edit_FordelingsKeyChange("3");
  EXPECT_FALSE(app.deltager.unsavedChanges);
}

TEST_F(SettingsTab, PresetReplacesTheWholePoolSizeText) {
  // A custom line that the preset must wipe out entirely.
  app.settings.Memo_PuljeDef = "X1=5\r\n";
  app.settingsController.RadioGroup_PuljePreloadClick(2);
  EXPECT_EQ(app.settings.Memo_PuljeDef, presetText(2));
  EXPECT_EQ(app.settings.RadioGroup_PuljePreload, 2);
}

// With both groups disabled, the clicks change neither the type nor the pool-size text from their
// defaults.
TEST_F(SettingsTab, LockedControlsIgnoreClicks) {
  app.window.enabled.RadioGroup_StaevneFormat = false;
  app.window.enabled.RadioGroup_PuljePreload = false;
  app.settingsController.RadioGroup_StaevneFormatClick(3);
  app.settingsController.RadioGroup_PuljePreloadClick(1);
  EXPECT_EQ(app.settings.type(), StaevneFormat::Par);
  EXPECT_EQ(app.settings.Memo_PuljeDef, presetText(0));
}

// League names in the print labels: the renaming itself and the four
// moments that refresh the labels.

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "export/C_Raekke_Names.h"
#include "storage/AtomicWrite.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

// Each name gets the league of the first code found in the table's order, not the text's. In "M1
// mod C2", C2 is earlier in the table, so it is renamed and M1 stays. League and slash go in front
// of the code only once, even in "M1 og M1"; lower-case codes and names without a code are left as
// they are.
TEST(ClassNames, FirstCodeInTableOrderReplacedOnce) {
  const std::pair<const char*, const char*> cases[] = {
      {"C2 Pulje 1", "Serie 4/C2 Pulje 1"},
      {"C1 Pulje 1", "Serie 3/C1 Pulje 1"},
      {"B2 Pulje 1", "Serie 2/B2 Pulje 1"},
      {"B1 Pulje 1", "Serie 1/B1 Pulje 1"},
      {"A2 Pulje 1", "4. division/A2 Pulje 1"},
      {"A1 Pulje 1", "3. division/A1 Pulje 1"},
      {"M2 Pulje 1", "2. division/M2 Pulje 1"},
      {"M1 Pulje 2", "1. division/M1 Pulje 2"},
      {"Række C1", "Række Serie 3/C1"},
      {"M1K5 Pulje 1", "1. division/M1K5 Pulje 1"},
      {"m1 pulje 1", "m1 pulje 1"},
      {"M1 mod C2", "M1 mod Serie 4/C2"},
      {"M1 og M1", "1. division/M1 og M1"},
      {"Finale", "Finale"},
  };
  for (const auto& [name, label] : cases) EXPECT_EQ(C_Raekke_Names::rename(name), label) << name;
}

TEST_F(ExportTest, LabelsFollowTheBoxThroughClickEditAndLoad) {
  table(StaevneFormat::Enkeltmand, {{"M1 Pulje 1", "", 0, {single("Al", "Aa"), single("Bo", "Bb")}},
                                    {"C2 Pulje 1", "", 0, {single("Cy", "Cc"), single("Di", "Dd")}}});
  C_Deltager& d = app.deltager;
  EXPECT_EQ(d.printLabel(1), "M1 Pulje 1");
  // Cleared so that the click setting it again can be seen.
  d.unsavedChanges = false;

  std::vector<TournamentChange> seen;
  const auto id = app.changes.subscribe([&](const TournamentChange& c) { seen.push_back(c); });
  // The click relabels every pool and sends a TableReset notice, while the pool cell keeps its raw
  // name.
  app.exports.CheckBox_NewRaekkeNamesClick(true);
  app.changes.unsubscribe(id);
  EXPECT_EQ(d.printLabel(1), "1. division/M1 Pulje 1");
  EXPECT_EQ(d.printLabel(3), "Serie 4/C2 Pulje 1");
  EXPECT_EQ(d.cell(1, Lc::Pulje), "M1 Pulje 1");
  EXPECT_TRUE(d.unsavedChanges);
  // The live-score pages and the window redraw with the new labels.
  EXPECT_NE(std::ranges::find(seen, TournamentChange{Change::TableReset}), seen.end());

  // A pool renamed in the editing window.
  d.setCell(3, Lc::Pulje, "B2 Pulje 1");
  // fieldEdited refreshes the label of the edited row.
  app.editing.fieldEdited(3, d.col(Lc::Pulje));
  EXPECT_EQ(d.printLabel(3), "Serie 2/B2 Pulje 1");

  // A loaded file keeps the box and labels its pools.
  TempDir dir;
  const fs::path file = dir.path() / "t.trm";
  desktop.chooseFile(file);
  // The box is saved with the file; a second application on its own desktop loads it, which turns
  // the box on and relabels the pools.
  ASSERT_TRUE(app.files.save(SaveMode::SaveAs));
  ScriptedDesktop otherDesktop;
  Application other(otherDesktop);
  other.mainWindow.FormActivate();
  ASSERT_TRUE(other.files.load(file));
  EXPECT_TRUE(other.settings.CheckBox_NewRaekkeNames);
  EXPECT_EQ(other.deltager.printLabel(1), "1. division/M1 Pulje 1");

  d.unsavedChanges = false;
  // Turning the box off restores the raw labels and still marks the tournament as changed.
  app.exports.CheckBox_NewRaekkeNamesClick(false);
  EXPECT_EQ(d.printLabel(1), "M1 Pulje 1");
  EXPECT_TRUE(d.unsavedChanges);
}

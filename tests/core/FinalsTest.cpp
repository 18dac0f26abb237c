// The finals names file and the import of its carried results, alone and
// the way a real day uses them: export, build the finals from the file,
// play on.

#include <gtest/gtest.h>

#include <map>

#include "ExportFixture.h"
#include "TrmFixture.h"
#include "core/FinalsImport.h"
#include "export/FinalsExport.h"
#include "schedule/PoolResults.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

using L = Lc;

// Every match of the pool: the upper entry wins 20-9, so places follow the rows.
void playPool(C_Deltager& d, int first) {
  const StaevneFormat type = d.type();
  // The pool's size goes through entryRowsOfPool for the type; n is the number of entry rows that
  // play each other.
  const int n = entryRowsOfPool(type, d.poolSize(first));
  for (int j = 0; j < n; ++j) {
    for (int k = j + 1; k < n; ++k) {
      // Cells that isMatchCell rejects get no result.
      if (!isMatchCell(type, k, j)) continue;
      // j < k, so the row nearer the top always gets the 20 and wins.
      d.setCell(participantRow(type, first, j), resultColumn(type, n, j, k), "20");
      d.setCell(participantRow(type, first, k), resultColumn(type, n, k, j), "9");
    }
  }
  // Standings are computed once, after every result is in.
  recomputePool(d, first);
}

// An entry marked for export; rows without this stay unmarked and are left out.
const std::vector<std::pair<int, std::string>> kMarked = {{dcol::kEx, "export"}};

}  // namespace

TEST_F(ExportTest, FinalsFileHasTheNamesFileFieldsOfEachType) {
  struct Case {
    StaevneFormat type;
    EntrySpec entry;
    std::string withPoints;
  };
  // The twenties in the marker come from kSum, not kR20: with Sum 3, Ialt 37 and R20 2, every type
  // writes #import(3:37). The export mark is padded with blanks and still counts.
  const std::vector<std::pair<int, std::string>> results = {
      {dcol::kEx, " export "}, {dcol::kR20, "2"}, {dcol::kSum, "3"}, {dcol::kIalt, "37"}};
  const Case cases[] = {
      {StaevneFormat::Par,
       {{{L::SpillerA, "Ann"}, {L::SpillerB, "Bo"}, {L::Klub, "Vejle"}}, "1", results},
       "Ann,Bo,Vejle,M1 #import(3:37)\r\n"},
      {StaevneFormat::Enkeltmand,
       {{{L::SpillerA, "Hans Pedersen"}, {L::Klub, "ByBy"}}, "1", results},
       "Hans Pedersen,ByBy,M1 #import(3:37)\r\n"},
      {StaevneFormat::ToKlubber,
       {{{L::SpillerA, "Al"}, {L::Klub, "Aa"}, {L::SpillerB, "Bo"}, {L::KlubB, "Bb"}}, "1", results},
       "Al,Aa,Bo,Bb,M1 #import(3:37)\r\n"},
      // A team's own 20s are "Sum:"; "R20:" holds only its second pair's.
      {StaevneFormat::Hold,
       {{{L::SpillerA, "A"}, {L::SpillerB, "B"}, {L::SpillerC, "C"}, {L::SpillerD, "D"}, {L::Klub, "K"}},
        "1",
        results},
       "A,B,C,D,K,M1 #import(3:37)\r\n"},
  };
  for (const Case& c : cases) {
    // The unmarked single is left out, so count is 1; the class M1 is the pool name's first word.
    table(c.type, {{"M1 Pulje 2", "", 0, {c.entry, single("Not", "Marked")}}});
    const FinalsExportText with = finalsExport(app.deltager, true);
    EXPECT_EQ(with.bytes, c.withPoints) << static_cast<int>(c.type);
    EXPECT_EQ(with.count, 1);
    // Without points the file reads as an ordinary names file.
    const std::string plain = c.withPoints.substr(0, c.withPoints.find('#')) + "\r\n";
    EXPECT_EQ(finalsExport(app.deltager, false).bytes, plain);
  }
}

TEST_F(ExportTest, FinalsFileWritesACommaAsABlankAndSaysWhere) {
  TempDir dir;
  table(StaevneFormat::Enkeltmand,
        {{"A2 Pulje 1", "", 0, {{{{L::SpillerA, "Bo"}, {L::Klub, "K"}}, "", kMarked}}},
         {"Finale",
          "",
          0,
          {{{{L::SpillerA, "Hansen, Jens"}, {L::Klub, "Vejle"}}, "", kMarked},
           {{{L::SpillerA, "Ib"}, {L::Klub, "Odense, Syd"}}, "", kMarked}}}});
  // A comma becomes a blank beside the one already there: "Hansen, Jens" is written "Hansen
  // Jens".
  const FinalsExportText text = finalsExport(app.deltager, false);
  // A pool name without a blank gives no class.
  EXPECT_EQ(text.bytes, "Bo,K,A2 \r\nHansen  Jens,Vejle,\r\nIb,Odense  Syd,\r\n");
  // Lines are counted from 1 over the exported lines, so the two Finale entries are 2 and 3.
  EXPECT_EQ(text.changedLines, (std::vector<int>{2, 3}));

  const fs::path file = dir.path() / "finale.txt";
  desktop.chooseFile(file);
  // The last argument false writes the file without points, the same bytes that finalsExport gives
  // with false.
  EXPECT_TRUE(exportToFinals(app.deltager, desktop, false));
  EXPECT_EQ(readFile(file), text.bytes);
  EXPECT_EQ(desktop.fileDialogs.back().title, cp("Skriv (exportér) tekst-fil; nyt \"finale stævne\""));
  EXPECT_EQ(desktop.fileDialogs.back().filter, "Text filer (*.txt)|*.txt|Alle filer (*.*)|*.*");
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text,
            "3 spillere 'eksporteret' til filen \r\n" + utf8(pathText(file)) +
                "\r\n\r\nKomma i navn eller klub er skrevet som mellemrum i linje nr: 2, 3");
}

TEST_F(ExportTest, FinalsExportWithoutMarksOrPoolNameOrDiskSaysSo) {
  TempDir dir;
  table(StaevneFormat::Enkeltmand, {{"A2 Pulje 1", "", 0, {single("Bo", "K")}}});
  // With nothing marked, the export stops before any file dialog, with one message.
  EXPECT_FALSE(exportToFinals(app.deltager, desktop, true));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Ingen spillere markeret for Export ????");
  EXPECT_TRUE(desktop.fileDialogs.empty());

  desktop.messages.clear();
  // Row 1 is now marked but has an empty pool field, and the chosen file lies in a folder this
  // test never creates.
  app.deltager.setCell(1, dcol::kEx, "export");
  app.deltager.setCell(1, Lc::Pulje, "");
  desktop.chooseFile(dir.path() / "mangler" / "f.txt");
  EXPECT_FALSE(exportToFinals(app.deltager, desktop, true));
  // Both faults are reported: the pool field first, the failed write second.
  ASSERT_EQ(desktop.messages.size(), 2u);
  EXPECT_EQ(desktop.messages[0].text, "Fejl i Pulje-felt....Feltet er TOM ??");
  EXPECT_EQ(desktop.messages[1].caption, "Fejl ved skrivning af fil");
}

TEST(ImportMarker, ReadsBothNumbersOrCallsTheMarkerFaulty) {
  struct Case {
    const char* text;
    bool found;
    bool valid;
    int twenties, points;
  };
  // Blanks around the numbers, a negative total and text after the ')' are accepted. A string
  // without "#import" gives no marker at all; one with wrong contents is found but invalid.
  const Case cases[] = {
      {"A2 #import(3:37)", true, true, 3, 37},
      {"A2 #import( 0 :-4)x", true, true, 0, -4},
      {"A2", false, false, 0, 0},
      {"A2 #import(x:37)", true, false, 0, 0},
      {"A2 #import(3:)", true, false, 0, 0},
      {"A2 #import(3:37", true, false, 0, 0},
      {"A2 #import)3:37(", true, false, 0, 0},
      {"A2 #import(3-37)", true, false, 0, 0},
  };
  for (const Case& c : cases) {
    const auto marker = parseImportMarker(c.text);
    ASSERT_EQ(marker.has_value(), c.found) << c.text;
    if (!marker) continue;
    EXPECT_EQ(marker->valid, c.valid) << c.text;
    // Twenties and points are compared only for valid markers.
    if (!c.valid) continue;
    EXPECT_EQ(std::pair(marker->twenties, marker->points), std::pair(c.twenties, c.points)) << c.text;
  }
}

TEST_F(ExportTest, ImportStoresTheValuesAndReportsAFaultyMarkerByRow) {
  // Row 1 has a faulty marker, row 2 a good one, and row 3, the only row of pool 2, none.
  table(StaevneFormat::Par, {{"M1 Pulje 1",
                              "",
                              0,
                              {{{{L::SpillerA, "A"}, {L::Raekke, "M1 #import(x:5)"}}, ""},
                               {{{L::SpillerA, "B"}, {L::Raekke, "M1 #import(3:37)"}}, ""}}},
                             {"M1 Pulje 2", "", 0, {{{{L::SpillerA, "C"}, {L::Raekke, "M1"}}, ""}}}});
  C_Deltager& d = app.deltager;
  applyFinalsImportMarkers(d, desktop);
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, "Import fejl fundet i Deltager-linje nr 1");
  EXPECT_EQ(d.cell(1, dcol::kI20), "");
  EXPECT_EQ(d.cell(2, dcol::kI20), "3");
  EXPECT_EQ(d.cell(2, dcol::kIp), "37");
  // The faulty marker stores nothing, yet kImpF is set on row 1, the first row of the pool whose
  // rows carry markers; pool 2 has none, so row 3 stays empty.
  EXPECT_EQ(d.cell(1, dcol::kImpF), "1");
  EXPECT_EQ(d.cell(3, dcol::kImpF), "");

  // A team on an odd row carries its values in the second pair's columns;
  // the team's standings add both pairs.
  desktop.messages.clear();
  // table resets the grid to its header, so this Hold table replaces the Par one in the same app.
  table(StaevneFormat::Hold, {{"M1 Pulje 1",
                               "",
                               0,
                               {{{{L::SpillerA, "A"}, {L::Raekke, "M1 #import(3:37)"}}, ""},
                                {{{L::SpillerA, "B"}, {L::Raekke, "M1 #import(1:5)"}}, ""}}}});
  applyFinalsImportMarkers(d, desktop);
  EXPECT_EQ(d.cell(1, dcol::kI20SecondPair), "3");
  EXPECT_EQ(d.cell(1, dcol::kIpSecondPair), "37");
  EXPECT_EQ(d.cell(2, dcol::kI20), "1");
  EXPECT_EQ(d.cell(2, dcol::kIp), "5");
  EXPECT_TRUE(desktop.messages.empty());
}

// The round a real day makes: the qualifying pools are played, the first
// two of every pool are marked and exported with their points, and the
// finals are built from that file.
TEST_F(ExportTest, FinalsRoundTripCarriesTwentiesAndPointsIntoTheNewStandings) {
  TempDir dir;
  for (const StaevneFormat type : {StaevneFormat::Enkeltmand, StaevneFormat::Par}) {
    // Each format starts from an empty tournament built from the example.
    app.clearTournament();
    buildExample(app, type);
    C_Deltager& d = app.deltager;
    std::map<std::string, std::pair<int, int>> carried;  // name -> 20s, total
    for (const Pool& pool : d.pools()) {
      playPool(d, pool.firstRow());
      // The first two rows of each pool, fewer when the pool is smaller.
      for (int row = pool.firstRow(); row < pool.firstRow() + 2 && row < pool.endRow(); ++row) {
        d.setCell(row, dcol::kEx, "export");
        // carried is keyed by the first player's name, which later finds the same entry among the
        // finals rows.
        carried[d.cell(row, Lc::SpillerA)] = {d.number(row, dcol::kR20), d.number(row, dcol::kIalt)};
      }
    }
    const fs::path file = dir.path() / "finale.txt";
    desktop.chooseFile(file);
    // On the second pass the file is left over from the first, so an Ok answer is queued for the
    // question that brings.
    if (fs::exists(file)) desktop.answer(Answer::Ok);
    ASSERT_TRUE(exportToFinals(d, desktop, true));

    ScriptedDesktop finalsDesktop;
    // Finalists of one club may meet early: the organiser goes on.
    for (int i = 0; i < 8; ++i) finalsDesktop.answer(Answer::Yes);
    Application finals(finalsDesktop);
    finals.mainWindow.FormActivate();
    finals.settingsController.RadioGroup_StaevneFormatClick(static_cast<int>(type));
    // The finals use the same pool definition as the qualifying day.
    finals.settings.Memo_PuljeDef = app.settings.Memo_PuljeDef;
    ASSERT_TRUE(finals.process.readNamesFileFrom(file));
    ASSERT_TRUE(finals.process.poolsBuilt());
    C_Deltager& f = finals.deltager;
    int found = 0;
    for (const Pool& pool : f.pools()) {
      // Every finals pool is built from imported rows, so each first row carries kImpF 1.
      EXPECT_EQ(f.number(pool.firstRow(), dcol::kImpF), 1);
      for (int row = pool.firstRow(); row < pool.endRow(); ++row) {
        // at throws for a name that was not exported, so every finals row must come from the file.
        const auto [twenties, points] = carried.at(f.cell(row, Lc::SpillerA));
        EXPECT_EQ(f.number(row, dcol::kI20), twenties);
        EXPECT_EQ(f.number(row, dcol::kIp), points);
        ++found;
      }
      // One match played: the winner's 20s and total start from what he brought.
      const int n = entryRowsOfPool(type, pool.size());
      ASSERT_GE(n, 2);
      const int a = pool.firstRow();
      f.setCell(a, resultColumn(type, n, 0, 1), "20");
      f.setCell(a + 1, resultColumn(type, n, 1, 0), "9");
      recomputePool(f, a);
      // A 20-9 win adds one twenty and 11 to the total: an entry that brought 2 and 30 shows 3 and
      // 41. The loser's twenties stay as brought.
      EXPECT_EQ(f.number(a, dcol::kR20), carried.at(f.cell(a, Lc::SpillerA)).first + 1);
      EXPECT_EQ(f.number(a, dcol::kIalt), carried.at(f.cell(a, Lc::SpillerA)).second + 11);
      EXPECT_EQ(f.number(a + 1, dcol::kR20), carried.at(f.cell(a + 1, Lc::SpillerA)).first);
    }
    // Each exported entry appears exactly once across the finals pools.
    EXPECT_EQ(found, static_cast<int>(carried.size()));
    desktop.messages.clear();
  }
}

// The window's way: "Exporter Navne" gives the shown pool its export column,
// a 1 typed there marks the entry, and "Eksporter til finale" writes it.
TEST_F(ExportTest, ExportColumnOfTheGridMarksWhatTheButtonExports) {
  TempDir dir;
  table(StaevneFormat::Enkeltmand, {{"A2 Pulje 1", "", 0, {single("Bo", "K"), single("Ib", "L")}}});
  // Bo, the upper row, wins the pool's only match 20-9.
  playPool(app.deltager, 1);
  app.schedule.TabSheet_SkemaShow();
  // No export column exists until the names checkbox is on.
  ASSERT_LT(app.skema.exportColumn(), 0);
  app.exports.CheckBox_ExportNamesClick(true);
  // Points can be chosen only while names are being exported.
  EXPECT_TRUE(app.exports.CheckBox_ExportPoints_Enabled());
  app.exports.CheckBox_ExportPointsClick(true);
  const int column = app.skema.exportColumn();
  ASSERT_GE(column, 0);
  desktop.answer(Answer::Ok);  // to the export group
  ASSERT_TRUE(app.schedule.StringGrid_SkemaSelectCell(column, 2));
  app.schedule.StringGrid_SkemaSetEditText("1");
  // Typing 1 stores the word export in the participant's kEx cell.
  EXPECT_EQ(app.deltager.cell(1, dcol::kEx), "export");

  const fs::path file = dir.path() / "finale.txt";
  desktop.chooseFile(file);
  app.exports.Button_ExportTextClick();
  // One 20-9 win gives Bo 1 twenty and a total of 11, so with points the marker reads
  // #import(1:11).
  EXPECT_EQ(readFile(file), "Bo,K,A2 #import(1:11)\r\n");

  app.exports.CheckBox_ExportNamesClick(false);
  // Switching names off removes the column and disables points again.
  EXPECT_LT(app.skema.exportColumn(), 0);
  EXPECT_FALSE(app.exports.CheckBox_ExportPoints_Enabled());
}

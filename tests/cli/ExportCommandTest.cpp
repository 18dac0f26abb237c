// The exports from the command line, and the finals round trip a script
// runs: qualifying file, finals names file, finals tournament.

#include <gtest/gtest.h>

#include "CliRun.h"
#include "DesktopTest.h"

using namespace turnova::test;

// The qualifying tournament of single players gets one result entered from each side, 20 to 7; the
// finals export of the two selected entries must carry 1 and 13 for the winner and 0 and -13 for
// the loser, 13 being 20 minus 7.
TEST(ExportCommand, FinalsRoundTripCarriesPointsIntoTheNewTournament) {
  TempDir dir;
  const auto trm = dir.path() / "kval.trm";
  const CliRun built = cli("build " + quote(example("enkeltmand.txt").string()) + " --type 1 --preset 0 -o " +
                           quote(trm.string()));
  ASSERT_EQ(built.status, 0) << built.err;
  // Entry 1 of pool 1 beats entry 2, 20-7.
  ASSERT_EQ(cli("result " + quote(trm.string()) + " --pool 1 --entry 1 --against 2 --points 20").status, 0);
  ASSERT_EQ(cli("result " + quote(trm.string()) + " --pool 1 --entry 2 --against 1 --points 7").status, 0);

  const auto finals = dir.path() / "finale.txt";
  const CliRun exported = cli("export " + quote(trm.string()) +
                              " --what finals-points --select '1:1;1:2' -o " + quote(finals.string()));
  ASSERT_EQ(exported.status, 0) << exported.err;
  const auto written = lines(readFile(finals));
  ASSERT_EQ(written.size(), 2u);
  EXPECT_NE(written[0].find(" #import(1:13)"), std::string::npos) << written[0];
  EXPECT_NE(written[1].find(" #import(0:-13)"), std::string::npos) << written[1];

  // Building the finals names file reads those marks back: of the two entries, one must show 1 and
  // 13 in fields 29 and 30, and the other 0 and -13.
  const CliRun final = cli("build " + quote(finals.string()) + " --type 1 --preset 0");
  ASSERT_EQ(final.status, 0) << final.err;
  const auto rows = lines(final.out);
  // The header and the two exported entries.
  ASSERT_EQ(rows.size(), 3u);
  int carried = 0;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    const auto cells = tabFields(rows[r]);
    ASSERT_EQ(cells.size(), 114u);
    carried += cells[29] == "1" && cells[30] == "13" ? 1 : 0;
    carried += cells[29] == "0" && cells[30] == "-13" ? 1 : 0;
  }
  EXPECT_EQ(carried, 2);
  EXPECT_EQ(tabFields(rows[1])[34], "1");
}

// The pairs tournament is built with a title and a place; every export kind in the list must then
// succeed into the same file.
TEST(ExportCommand, ListsAndRefusals) {
  TempDir dir;
  const auto trm = dir.path() / "par.trm";
  ASSERT_EQ(cli("build " + quote(example("par-utf8-bom.txt").string()) + " --type 0 --preset 0 -o " +
                quote(trm.string()) + " --title 'Ærø Cup' --location 'Vejle, 12. maj'")
                .status,
            0);
  const auto out = dir.path() / "out.csv";
  for (const char* what :
       {"participants", "participants-names", "seeding", "weekday", "winners", "winners-finals"}) {
    const CliRun run =
        cli("export " + quote(trm.string()) + " --what " + what + " -o " + quote(out.string()));
    EXPECT_EQ(run.status, 0) << what << run.err;
  }
  ASSERT_EQ(cli("export " + quote(trm.string()) + " --what seeding -o " + quote(out.string())).status, 0);
  // UTF-8, and the place with its comma quoted.
  const std::string seeding = readFile(out);
  // The first line of the seeding file shows the title as UTF-8, the place in double quotes
  // because of its comma, and a CRLF ending.
  EXPECT_EQ(seeding.substr(0, seeding.find('\n') + 1), "Steaevne_data: ,Ærø Cup,\"Vejle, 12. maj\",0\r\n");

  // No entry is marked for the finals, so that export exits with 1; an unknown kind and the
  // selection 99:1 are argument errors with status 2.
  const CliRun none = cli("export " + quote(trm.string()) + " --what finals -o " + quote(out.string()));
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.err.find("Ingen spillere markeret for Export ????"), std::string::npos);
  EXPECT_EQ(cli("export " + quote(trm.string()) + " --what nothing -o x").status, 2);
  EXPECT_EQ(cli("export " + quote(trm.string()) + " --what finals --select 99:1 -o x").status, 2);
  // Pairs are no single players to pair up.
  const CliRun mix =
      cli("convert-mix " + quote(trm.string()) + " -o " + quote((dir.path() / "m.trm").string()));
  // convert-mix refuses the pairs tournament with status 1.
  EXPECT_EQ(mix.status, 1);
}

// Eight players, each from a club of their own, in M1 pools of 4; convert-mix saves them as pairs
// in a new file.
TEST(ExportCommand, ConvertMixSavesATwoClubTournament) {
  TempDir dir;
  const auto trm = dir.path() / "mix.trm";
  std::string names;
  for (int i = 1; i <= 8; ++i)
    names += "Spiller " + std::to_string(i) + ", Klub " + std::to_string(i) + ", M1\r\n";
  const auto namesFile = dir.write("mix.txt", names);
  ASSERT_EQ(
      cli("build " + quote(namesFile.string()) + " --type 1 --sizes 'M1=4' -o " + quote(trm.string())).status,
      0);
  const auto converted = dir.path() / "to.trm";
  const CliRun run = cli("convert-mix " + quote(trm.string()) + " -o " + quote(converted.string()));
  ASSERT_EQ(run.status, 0) << run.err;
  const CliRun shown = cli("show " + quote(converted.string()));
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_NE(shown.out.find(" Spiller-B:"), std::string::npos);
  // show lists the B player column, and the saved file holds the "<format/=2>" mark.
  EXPECT_NE(readFile(converted).find("<format/=2>"), std::string::npos);
  // Two pools of two pairs, the first pair joined from the first two players.
  const auto rows = lines(shown.out);
  // The header and the four joined pairs; the first pair's row contains a "+".
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_NE(rows[1].find("+"), std::string::npos);
}

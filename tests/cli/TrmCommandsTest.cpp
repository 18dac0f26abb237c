/*
 * Drives the build, show and resave commands of the command-line program on temporary files and
 * compares what they print and write. Build and show must print the same table, and resave must
 * write the file it read apart from its time stamp line. Files that are missing, unwritable or no
 * tournament end with status 1 and leave targets untouched. Wrong arguments end with 2.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "CliRun.h"
#include "DesktopTest.h"

using namespace turnova::test;

namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Read in binary, so line endings stay as they are in the file.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string withoutTimeStamp(const std::string& bytes) {
  std::string out;
  for (const std::string& line : lines(bytes)) {
    // rfind from position 0 is a starts-with test: only lines opening with the time stamp field
    // are dropped, as that value can differ between two saves.
    if (line.rfind("<FileTimeStamp/=", 0) != 0) out += line + "\n";
  }
  return out;
}

}  // namespace

TEST(TrmCommands, BuildWritesTheFileAndShowPrintsItsTable) {
  TempDir dir;
  const auto file = dir.path() / "pokal.trm";
  const CliRun built = cli("build " + quote(example("hold.txt").string()) + " --type 3 --preset 0 -o " +
                           quote(file.string()) + " --title 'Vejle, 12. maj' --location 'Ålholm'");
  ASSERT_EQ(built.status, 0) << built.err;
  const std::string bytes = contents(file);
  EXPECT_NE(bytes.find("<format/=3>"), std::string::npos);
  // The title's comma does not appear as a comma in the expected text, as commas separate the
  // title from the location in this field.
  EXPECT_NE(bytes.find(cp(",Vejleÿ 12. maj,Ålholm>")), std::string::npos);

  const CliRun shown = cli("show " + quote(file.string()));
  ASSERT_EQ(shown.status, 0) << shown.err;
  EXPECT_EQ(shown.err, "");
  const auto a = lines(built.out);
  const auto b = lines(shown.out);
  ASSERT_EQ(a.size(), b.size());
  EXPECT_EQ(a[0], b[0]);  // the header
  for (std::size_t row = 1; row < a.size(); ++row) {
    const auto x = tabFields(a[row]);
    const auto y = tabFields(b[row]);
    // Every row of the shown table has 114 tab-separated fields; only the first 11 and field 17
    // are compared with the build's output.
    ASSERT_EQ(y.size(), 114u);
    // Every entry, pool and court cell as built.
    for (int col = 0; col < 11; ++col) EXPECT_EQ(x[col], y[col]) << "row " << row << " col " << col;
    EXPECT_EQ(x[17], y[17]);  // pool size
  }
}

TEST(TrmCommands, ResaveWritesTheSameTournament) {
  TempDir dir;
  const auto first = dir.path() / "a.trm";
  const auto second = dir.path() / "b.trm";
  ASSERT_EQ(cli("build " + quote(example("par-utf8-bom.txt").string()) + " --type 0 --preset 0 -o " +
                quote(first.string()))
                .status,
            0);
  const CliRun run = cli("resave " + quote(first.string()) + " " + quote(second.string()));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(withoutTimeStamp(contents(second)), withoutTimeStamp(contents(first)));
}

TEST(TrmCommands, Failures) {
  TempDir dir;
  const CliRun missing = cli("show " + quote((dir.path() / "findes-ikke.trm").string()));
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("Filen findes ikke!"), std::string::npos);
  EXPECT_EQ(cli("show").status, 2);
  // resave needs a source and a target, so one path alone is a usage error.
  EXPECT_EQ(cli("resave " + quote((dir.path() / "x.trm").string())).status, 2);
  const CliRun unwritable =
      cli("build " + quote(example("par-utf8-bom.txt").string()) + " --type 0 --preset 0 -o " +
          quote((dir.path() / "mangler" / "x.trm").string()));
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_NE(unwritable.err.find("kunne ikke gemmes: mappen findes ikke"), std::string::npos);
  // Without -o the build has nowhere to write and exits with 2.
  EXPECT_EQ(
      cli("build " + quote(example("par-utf8-bom.txt").string()) + " --type 0 --preset 0 --title T").status,
      2);
}

// What is no tournament is refused: show prints nothing, resave writes nothing.
TEST(TrmCommands, WhatIsNoTournamentIsRefused) {
  TempDir dir;
  const auto target = dir.write("gammel.trm", "den gamle fil");
  // An empty file, a binary image header and a line of a names file: none is a tournament, and
  // each must be refused by both commands.
  const std::pair<const char*, std::string> cases[] = {
      {"tom.trm", ""},
      {"billede.trm", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)},
      {"navne.trm", "Jens Hansen,Vejle,Bo Nielsen,,M1\r\n"},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const auto file = dir.write(name, bytes);
    const CliRun shown = cli("show " + quote(file.string()));
    EXPECT_EQ(shown.status, 1);
    EXPECT_EQ(shown.out, "");
    EXPECT_NE(shown.err.find("kunne ikke læses:\nfilen er ikke en TRM-fil fra Turnova."), std::string::npos)
        << shown.err;
    const CliRun resaved = cli("resave " + quote(file.string()) + " " + quote(target.string()));
    EXPECT_EQ(resaved.status, 1);
    // The target keeps its old text, so a refused source leaves it untouched.
    EXPECT_EQ(contents(target), "den gamle fil");
  }
}

TEST(TrmCommands, ResaveOverAReadOnlyFileFails) {
  TempDir dir;
  const auto source = dir.path() / "a.trm";
  ASSERT_EQ(cli("build " + quote(example("par-utf8-bom.txt").string()) + " --type 0 --preset 0 -o " +
                quote(source.string()))
                .status,
            0);
  const auto target = dir.write("b.trm", "den gamle fil");
  // Only the owner may read the target, so writing over it must fail and leave its old text.
  std::filesystem::permissions(target, std::filesystem::perms::owner_read);
  const CliRun run = cli("resave " + quote(source.string()) + " " + quote(target.string()));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("kunne ikke gemmes: filen er skrivebeskyttet"), std::string::npos) << run.err;
  EXPECT_EQ(contents(target), "den gamle fil");
}

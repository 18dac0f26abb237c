/*
 * Checks the tool's general commands as a separate process: the help text, the version line, and
 * read-names, which prints a names file as the window reads it, one tab-separated UTF-8 line per
 * entry after a header. The tests cover the exit statuses (0 read, 1 file failed or missing, 2
 * wrong arguments), the exact messages on standard error, and that the reports of the read and of
 * the building each appear once. The last test carries file and folder names with Danish letters
 * through build, print and export.
 */
#include <gtest/gtest.h>

#include "CliRun.h"
#include "DesktopTest.h"
#include "Version.h"
#include "platform/Utf8Path.h"

using namespace turnova::test;
using turnova::utf8Text;
namespace fs = std::filesystem;

TEST(Cli, HelpListsTheCommands) {
  // The help goes to standard output and lists the read-names usage and the version call.
  const CliRun run = cli("--help");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("read-names FILE --type N"), std::string::npos);
  EXPECT_NE(run.out.find("turnova-cli --version"), std::string::npos);
}

// The one version number of the build, as the window caption and the TRM file carry it.
TEST(Cli, VersionIsTheProgramVersion) {
  const CliRun run = cli("--version");
  EXPECT_EQ(run.status, 0);
  // Standard output holds exactly one line: the program name and kProgramVersion.
  EXPECT_EQ(run.out, std::string("Turnova Ver. ") + turnova::kProgramVersion + "\n");
}

TEST(Cli, ReadNamesPrintsTheRegistrationListAsTabSeparatedUtf8) {
  // The header has empty columns between "Række:" and the class read from the file; the last
  // column, "Used", is checked per entry below.
  const CliRun run = cli("read-names " + quote(example("par-utf8-bom.txt").string()) + " --type 0");
  EXPECT_EQ(run.status, 0) << run.err;
  const auto out = lines(run.out);
  ASSERT_GE(out.size(), 3u);
  EXPECT_EQ(out[0],
            " Nr:\t Spiller-A:\t Spiller-B:\t Klub:\t Række:\t\t\t\tRække, fra file; ikke 'Editable'\tUsed");
  // "Used" 0: the pools built after the read placed the entries.
  EXPECT_EQ(out[1], "1\tJens Hansen\tBo Nielsen\tVejle\tM1\t\t\t\tM1\t0");
  // Danish letters in the names come out on standard output as UTF-8.
  EXPECT_EQ(out[2], "2\tSøren Østergaard\tPer Ærø\tFredericia\tM1\t\t\t\tM1\t0");
  EXPECT_EQ(out.size(), 26u);  // header and 25 entries; the empty line is skipped
  EXPECT_EQ(run.err, "");
}

// Each example is read with the type it is written for, and each has an entry from Vejle to find.
TEST(Cli, EveryExampleReadsWithItsType) {
  const std::pair<const char*, int> examples[] = {{"par-utf8-bom.txt", 0},
                                                  {"enkeltmand.txt", 1},
                                                  {"2klubber-utf8.txt", 2},
                                                  {"hold.txt", 3},
                                                  {"4mandsmix.txt", 4}};
  for (const auto& [file, type] : examples) {
    const CliRun run = cli("read-names " + quote(example(file).string()) + " --type " + std::to_string(type));
    EXPECT_EQ(run.status, 0) << file << ": " << run.err;
    EXPECT_EQ(run.err, "") << file;
    EXPECT_NE(run.out.find("Vejle"), std::string::npos) << file;
  }
}

TEST(Cli, AFailedReadExitsWithOneAndTheMessageOnStderr) {
  TempDir dir;
  // The second line has eleven comma-parted fields, too many for the type, so the read fails with
  // status 1, prints nothing and gives the three-line message exactly.
  const auto file = dir.write("forkert.txt", "A,B,Vejle,M1\r\n1,2,3,4,5,6,7,8,9,10,11\r\n");
  const CliRun run = cli("read-names " + quote(file.string()) + " --type 0");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(
      run.err,
      "  Alvorlig fejl fundet i Text fil! \n Intet pålideligt indlæst!  \n Måske for mange komma'er ?? \n");

  const CliRun missing = cli("read-names " + quote((dir.path() / "mangler.txt").string()) + " --type 0");
  EXPECT_EQ(missing.status, 1);
  // A missing file is also status 1; rfind(text, 0) == 0 checks the message's start, since the
  // path follows it.
  EXPECT_EQ(missing.err.rfind("Indlæsning ikke mulig: Filen findes ikke:", 0), 0u) << missing.err;
}

// An empty field in a line is reported on standard error, but the status stays 0 and the header
// and the one entry are printed.
TEST(Cli, EmptyFieldIsReportedButTheListIsPrinted) {
  TempDir dir;
  const auto file = dir.write("tom.txt", "A,,Vejle,M1\r\n");
  const CliRun run = cli("read-names " + quote(file.string()) + " --type 0 --sizes \"M1=4;M2=4\"");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err.rfind("Der er fundet FEJL:", 0), 0u);
  EXPECT_EQ(lines(run.out).size(), 2u);
}

TEST(Cli, ReadNamesReadsAsTheWindowDoesWithTheGivenSizes) {
  TempDir dir;
  const auto file =
      dir.write("navne.txt", "A,B,Vejle,M1\r\nC,D,Give,X1\r\nA,B,Vejle,M1\r\nE,,Kolding,X1\r\n");
  const CliRun run = cli("read-names " + quote(file.string()) + " --type 0 --sizes \"M1=4;X1=4\"");
  EXPECT_EQ(run.status, 0) << run.err;
  const auto out = lines(run.out);
  ASSERT_EQ(out.size(), 4u);  // the identical third line is gone
  // Entries keep the line number they had in the file: the fourth line stays number 4 after the
  // repeated third line is dropped.
  EXPECT_EQ(tabFields(out[2])[0], "2");
  EXPECT_EQ(tabFields(out[2])[9], "0");  // X1 has a pool with these sizes
  EXPECT_EQ(tabFields(out[3])[0], "4");
  // Each report once: the empty field of the read, then the building's warning.
  EXPECT_EQ(run.err.rfind("Der er fundet FEJL:", 0), 0u) << run.err;
  // "tomme felter" must occur once on standard error, although both the read and the following
  // building run on the same file.
  std::size_t reports = 0;
  for (std::size_t at = run.err.find("tomme felter"); at != std::string::npos;
       at = run.err.find("tomme felter", at + 1))
    ++reports;
  EXPECT_EQ(reports, 1u) << run.err;
  EXPECT_NE(run.err.find("Advarsel:"), std::string::npos) << run.err;

  // Without X1 among the sizes those entries find no pool: the list says so.
  const CliRun unplaced = cli("read-names " + quote(file.string()) + " --type 0 --sizes M1=4");
  EXPECT_EQ(unplaced.status, 0) << unplaced.err;
  // Field 9, "Used", turns from 0 to 1 for the unplaced X1 entry, and standard error says entries
  // were not placed.
  EXPECT_EQ(tabFields(lines(unplaced.out)[2])[9], "1");
  EXPECT_NE(unplaced.err.find("IKKE er blevet placeret"), std::string::npos);
}

TEST(Cli, BadArgumentsExitWithTwoAndAUsageLine) {
  // The empty argument list, an unknown command, a missing file or type, a type of 7, an unknown
  // option and an option without its value each give status 2 and the usage line.
  for (const char* arguments : {"", "bogus", "read-names", "read-names x.txt", "read-names x.txt --type 7",
                                "read-names x.txt --type 0 --colour red", "read-names x.txt --type"}) {
    const CliRun run = cli(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.err.find("read-names FILE --type N"), std::string::npos) << arguments;
  }
}

// File and folder names with Danish letters reach the files as they were
// typed, read and written, and come back on standard output as UTF-8; on
// Windows the words come from the wide command line.
TEST(Cli, DanishLettersInFileAndFolderNames) {
  TempDir dir;
  // The names are u8 literals, so the path holds the same Danish letters on every system; utf8Text
  // turns each path back into UTF-8 text for the command line.
  const fs::path folder = dir.path() / u8"Stævner på Ærø";
  fs::create_directories(folder);
  const fs::path names = folder / u8"Tilmeldte Søby.txt";
  fs::copy_file(example("par-utf8-bom.txt"), names);
  const fs::path trm = folder / u8"Påske Øst.trm";
  const fs::path out = folder / u8"Udskrifter å";
  const fs::path csv = folder / u8"Deltagere æ.csv";

  const CliRun built =
      cli("build " + quote(utf8Text(names)) + " --type 0 --preset 0 -o " + quote(utf8Text(trm)));
  EXPECT_EQ(built.status, 0) << built.err;
  EXPECT_TRUE(fs::is_regular_file(trm));
  const CliRun printed = cli("print " + quote(utf8Text(trm)) + " --out " + quote(utf8Text(out)));
  EXPECT_EQ(printed.status, 0) << printed.err;
  // print makes the folder's TempFileAll.html and prints its path as the only line.
  EXPECT_EQ(lines(printed.out), std::vector<std::string>{utf8Text(out / "TempFileAll.html")});
  EXPECT_TRUE(fs::is_regular_file(out / "TempFileAll.html"));
  const CliRun exported =
      cli("export " + quote(utf8Text(trm)) + " --what participants -o " + quote(utf8Text(csv)));
  EXPECT_EQ(exported.status, 0) << exported.err;
  EXPECT_TRUE(fs::is_regular_file(csv));
}

/*
 * Runs the tool's build command on names files and checks what comes back: the tab-separated
 * participant table on standard output, questions and error reports on standard error, and the
 * exit status (0 when built, 1 when a file can't be read or an entry finds no pool, 2 with a usage
 * line when the arguments are wrong). Each test puts the command together with build(), which
 * quotes the file for the shell and leaves the options for the shell to split.
 */
#include <gtest/gtest.h>

#include "CliRun.h"
#include "DesktopTest.h"

using namespace turnova::test;

namespace {

// The file is single-quoted so a path with blanks or Danish letters stays one word; the options
// are appended as they stand, so their own quotes (as in --sizes '...') are read by the shell.
std::string build(const std::string& file, const std::string& arguments) {
  return "build " + quote(file) + " " + arguments;
}

// Counts occurrences, overlapping ones too, because the search resumes one character after each
// start: "aa" occurs twice in "aaa".
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(BuildCommand, PrintsTheWholeParticipantTable) {
  const CliRun run = cli(build(example("par-utf8-bom.txt").string(), "--type 0 --preset 0"));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto out = lines(run.out);
  ASSERT_EQ(out.size(), 26u);  // the header and 25 entries
  // Every line, header included, splits into the same 114 tab fields, so an index means the same
  // column in the header and in each entry.
  for (const std::string& line : out) EXPECT_EQ(tabFields(line).size(), 114u);
  const auto header = tabFields(out[0]);
  EXPECT_EQ(header[0], " Tilm. Nr:");
  EXPECT_EQ(header[5], "Tilm.Række:");
  EXPECT_EQ(header[71], "P0:");
  EXPECT_EQ(header[113], "!");
  const auto first = tabFields(out[1]);
  // The first eight fields of entry 1 are compared as a whole, so a shifted column shows up as one
  // clear difference.
  EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + 8),
            (std::vector<std::string>{"1", " 1", "Jens Hansen", "Bo Nielsen", "Vejle", "M1", "M1 Pulje 1",
                                      " Bane 1-2"}));
  EXPECT_EQ(first[13], "3");    // Md: changed
  EXPECT_EQ(first[17], "4");    // Siz:
  EXPECT_EQ(first[24], "160");  // w0:
}

// Each of the five examples is built with its own type number, 0 to 4, and in each some entry
// lands in "M1 Pulje 1".
TEST(BuildCommand, EveryExampleBuildsWithItsType) {
  const std::pair<const char*, int> examples[] = {{"par-utf8-bom.txt", 0},
                                                  {"enkeltmand.txt", 1},
                                                  {"2klubber-utf8.txt", 2},
                                                  {"hold.txt", 3},
                                                  {"4mandsmix.txt", 4}};
  for (const auto& [file, type] : examples) {
    const CliRun run = cli(build(example(file).string(), "--type " + std::to_string(type) + " --preset 0"));
    EXPECT_EQ(run.status, 0) << file << ": " << run.err;
    EXPECT_EQ(run.err, "") << file;
    EXPECT_NE(run.out.find("M1 Pulje 1"), std::string::npos) << file;
  }
}

// With --sizes in place of --preset, the definition text is used as typed: "M1 =4" keeps its
// blank, so field 6 of the first entry reads "M1  Pulje 1" with two blanks.
TEST(BuildCommand, SizesAreTheDefinitionLinesAsTyped) {
  const CliRun run =
      cli(build(example("par-utf8-bom.txt").string(), "--type 0 --sizes 'M1 =4;M2=6;A1=4;B1=4'"));
  EXPECT_EQ(run.status, 0) << run.err;
  const auto out = lines(run.out);
  ASSERT_GE(out.size(), 2u);
  EXPECT_EQ(tabFields(out[1])[6], "M1  Pulje 1");
  // The tabs around the name make this match a whole field, not part of a longer one.
  EXPECT_NE(run.out.find("\tM2 Pulje 2\t"), std::string::npos);
  EXPECT_EQ(run.out.find("M2 Pulje 3"), std::string::npos);  // 7 pairs in pools of 6: 4 and 3
}

TEST(BuildCommand, CountsCourtsDownAndRepeatsASeededShuffle) {
  const std::string file = example("par-utf8-bom.txt").string();
  const CliRun down = cli(build(file, "--type 0 --preset 0 --count-down"));
  ASSERT_EQ(down.status, 0) << down.err;
  // --count-down turns the first entry's court from " Bane 1-2" into " Bane 10-11".
  EXPECT_EQ(tabFields(lines(down.out)[1])[7], " Bane 10-11");

  const CliRun first = cli(build(file, "--type 0 --preset 0 --random --seed 7"));
  // Same seed with the options in another order: the output must match the first run, so the order
  // of options doesn't change the shuffle.
  const CliRun again = cli(build(file, "--random --type 0 --seed 7 --preset 0"));
  const CliRun other = cli(build(file, "--type 0 --preset 0 --random --seed 8"));
  const CliRun plain = cli(build(file, "--type 0 --preset 0"));
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, again.out);
  EXPECT_NE(first.out, other.out);
  EXPECT_NE(first.out, plain.out);
}

// Three of the four players come from Vejle and share one pool of 4, so the build asks about club
// mates meeting; the counts compare how often the question text reaches standard error with and
// without --answer no.
TEST(BuildCommand, QuestionsFollowTheAnswerPolicy) {
  TempDir dir;
  const auto file = dir.write("klub.txt", "A,Vejle,M1\r\nB,Vejle,M1\r\nC,Vejle,M1\r\nD,Give,M1\r\n");
  const std::string question = "2 spillere fra samme klub skal møde hinanden i pulje";
  const CliRun yes = cli(build(file.string(), "--type 1 --sizes M1=4"));
  EXPECT_EQ(yes.status, 0);
  EXPECT_EQ(count(yes.err, question), 2);
  const CliRun no = cli(build(file.string(), "--type 1 --sizes M1=4 --answer no"));
  EXPECT_EQ(no.status, 0);
  EXPECT_EQ(count(no.err, question), 1);
  // The answer changes only what is written to standard error, not the table.
  EXPECT_EQ(no.out, yes.out);
}

// The D1 entry has no pool under preset 0, so the build stops with status 1 and prints no table;
// rfind(text, 0) == 0 checks that the report starts with the text.
TEST(BuildCommand, EntriesWithoutAPoolExitWithOne) {
  TempDir dir;
  const auto file = dir.write("d1.txt", "A,B,Vejle,M1\r\nC,D,Give,D1\r\n");
  const CliRun run = cli(build(file.string(), "--type 0 --preset 0"));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("Der er fundet FEJL:", 0), 0u) << run.err;

  const CliRun missing = cli(build((dir.path() / "mangler.txt").string(), "--type 0 --preset 0"));
  EXPECT_EQ(missing.status, 1);
}

// Each line breaks one rule: no file, no --type, --preset and --sizes together, preset 4, type 5,
// a seed that is no number, an unknown answer, an unknown option, an option without its value, two
// files. None of these files exist, yet the status is 2, not 1, so the arguments are judged before
// any file is read.
TEST(BuildCommand, BadArgumentsExitWithTwoAndAUsageLine) {
  for (const char* arguments :
       {"build", "build x.txt", "build x.txt --type 0", "build x.txt --type 0 --preset 1 --sizes M1=4",
        "build x.txt --type 0 --preset 4", "build x.txt --type 5 --preset 0",
        "build x.txt --type 0 --preset 0 --seed x", "build x.txt --type 0 --preset 0 --answer maybe",
        "build x.txt --type 0 --preset 0 --colour red", "build x.txt --type 0 --preset",
        "build a.txt b.txt --type 0 --preset 0"}) {
    const CliRun run = cli(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_NE(run.err.find("build NAMES --type N"), std::string::npos) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
  }
  // The same usage text appears on standard output for --help.
  EXPECT_NE(cli("--help").out.find("build NAMES --type N (--sizes"), std::string::npos);
}

/*
 * Tests the match number commands on a tournament file built for each test: numbers gives every
 * match of the pools a number, matches lists the numbered matches one per line, and enter stores a
 * result by number. The fixture builds the file in a temporary folder, runs each command with that
 * file quoted as its first argument, and splits the matches output into rows of tab fields read by
 * the Field positions. A test has to build first, since the commands need the file; every check
 * compares the listing before and after a command.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CliRun.h"
#include "DesktopTest.h"

using namespace turnova::test;

namespace {

// Field positions of a `matches` line.
enum Field { Number, Pool, Round, EntryA, EntryB, Registration, PointsA, PointsB, FieldCount };

// Holds the temporary folder and the tournament file path that all of a test's commands share.
class MatchNumberCommands : public ::testing::Test {
 protected:
  // Builds the tournament of a names file into `file` with the given build options.
  void build(const std::filesystem::path& names, const std::string& options) {
    // ASSERT_EQ inside a helper ends only the helper, so a test that calls it goes on after a
    // failed build.
    const CliRun run = cli("build " + quote(names.string()) + " " + options + " -o " + quote(file.string()));
    ASSERT_EQ(run.status, 0) << run.err;
  }
  void buildExample() { build(example("par-utf8-bom.txt"), "--type 0 --preset 0"); }
  // Eight pairs of one class in two pools of 4.
  void buildTwoPoolsOfFour() {
    const auto names = dir.path() / "navne.txt";
    // Binary mode keeps the CRLF endings exactly as written.
    std::ofstream out(names, std::ios::binary);
    for (int i = 1; i <= 8; ++i) out << "Spiller " << i << ", Makker " << i << ", Klub " << i << ", M1\r\n";
    out.close();
    build(names, "--type 0 --sizes 'M1=4'");
  }

  CliRun run(const std::string& command, const std::string& arguments = "") {
    // The optional arguments follow the file; with none, no trailing blank is added.
    return cli(command + " " + quote(file.string()) + (arguments.empty() ? "" : " " + arguments));
  }
  std::vector<std::vector<std::string>> matches() {
    const CliRun listed = run("matches");
    // A failed listing is recorded but the test goes on; whatever output there is still becomes
    // rows.
    EXPECT_EQ(listed.status, 0) << listed.err;
    std::vector<std::vector<std::string>> rows;
    // Each output line is one match, without a header, so a file with no numbers gives an empty
    // list.
    for (const std::string& line : lines(listed.out)) rows.push_back(tabFields(line));
    return rows;
  }
  // The `matches` line of a number.
  std::vector<std::string> match(int number) {
    for (auto& row : matches()) {
      if (row[Number] == std::to_string(number)) return row;
    }
    // The failure is recorded without ending the test, and the returned row has FieldCount empty
    // fields so indexing by Field stays in range.
    ADD_FAILURE() << "no match " << number;
    return std::vector<std::string>(FieldCount);
  }

  TempDir dir;
  // Members are built in order, so dir exists before file is set from its path; the file name
  // carries a Danish letter.
  std::filesystem::path file = dir.path() / "stævne.trm";
};

}  // namespace

TEST_F(MatchNumberCommands, NumbersEveryMatchOfEveryPoolOnceInRoundOrder) {
  buildExample();
  EXPECT_TRUE(matches().empty());
  // Before numbering the list is empty; afterwards each number is 100 plus its place in the
  // listing.
  const CliRun numbered = run("numbers");
  ASSERT_EQ(numbered.status, 0) << numbered.err;
  EXPECT_EQ(numbered.err, "");

  const auto rows = matches();
  // The preset deals M1 into 4+4, M2 into 4+3, A1 into 3+3 and B1 into one pool of 4.
  const std::map<std::string, int> sizes = {{"M1 Pulje 1", 4}, {"M1 Pulje 2", 4}, {"M2 Pulje 1", 4},
                                            {"M2 Pulje 2", 3}, {"A1 Pulje 1", 3}, {"A1 Pulje 2", 3},
                                            {"B1 Pulje 1", 4}};
  std::map<std::string, std::set<std::pair<int, int>>> pairs;
  int previousRound = 1;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    ASSERT_EQ(row.size(), static_cast<std::size_t>(FieldCount)) << i;
    EXPECT_EQ(row[Number], std::to_string(100 + i));
    const int round = std::stoi(row[Round]);
    // Rounds never go back down along the listing.
    EXPECT_GE(round, previousRound) << row[Number];
    previousRound = round;
    const int a = std::stoi(row[EntryA]);
    const int b = std::stoi(row[EntryB]);
    ASSERT_TRUE(sizes.count(row[Pool])) << row[Pool];
    EXPECT_TRUE(1 <= a && a < b && b <= sizes.at(row[Pool])) << row[Number];
    // emplace fails on a pair already seen, so a match numbered twice in a pool is caught.
    EXPECT_TRUE(pairs[row[Pool]].emplace(a, b).second) << "twice: " << row[Number];
    EXPECT_EQ(row[Registration], "Ikke registreret");
    EXPECT_EQ(row[PointsA] + row[PointsB], "");
  }
  // A pool of n gets n(n-1)/2 matches: 6 for a pool of 4, 3 for a pool of 3.
  for (const auto& [pool, size] : sizes) EXPECT_EQ(pairs[pool].size(), size * (size - 1) / 2u) << pool;
}

TEST_F(MatchNumberCommands, RoundOneOfEveryPoolComesFirst) {
  buildTwoPoolsOfFour();
  ASSERT_EQ(run("numbers").status, 0);
  const auto rows = matches();
  // Two pools of 4 give 2 × 6 = 12 matches, numbered 100 to 111.
  ASSERT_EQ(rows.size(), 12u);
  // Round 1 of pool 1 comes first, then round 1 of pool 2, and only then round 2 of pool 1: two
  // matches per round in a pool of 4.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"M1 Pulje 1", "1"}, {"M1 Pulje 1", "1"}, {"M1 Pulje 2", "1"},
      {"M1 Pulje 2", "1"}, {"M1 Pulje 1", "2"}, {"M1 Pulje 1", "2"}};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(rows[i][Number], std::to_string(100 + i));
    EXPECT_EQ(std::make_pair(rows[i][Pool], rows[i][Round]), expected[i]) << rows[i][Number];
  }
  EXPECT_EQ(rows.back()[Number], "111");
  // The last number, 111, falls in round 3, the last round of a pool of 4.
  EXPECT_EQ(rows.back()[Round], "3");
}

TEST_F(MatchNumberCommands, EntersResultsByNumberAsThePageDoes) {
  buildTwoPoolsOfFour();
  ASSERT_EQ(run("numbers").status, 0);
  const auto before = match(104);

  // A losing score with B empty gives B the 20, with the time of registration.
  CliRun entered = run("enter", "--match 104 --a 12");
  ASSERT_EQ(entered.status, 0) << entered.err;
  EXPECT_EQ(entered.err, "");
  auto row = match(104);
  EXPECT_EQ(row[PointsA], "12");
  EXPECT_EQ(row[PointsB], "20");
  EXPECT_TRUE(std::regex_match(row[Registration], std::regex(" ?[0-9]{1,2}:[0-9]{2}"))) << row[Registration];
  // Every field before Registration, number and pool and round and entries, is as before the
  // entry.
  EXPECT_EQ(std::vector<std::string>(row.begin(), row.begin() + Registration),
            std::vector<std::string>(before.begin(), before.begin() + Registration));

  // Both sides typed: A first, then B.
  entered = run("enter", "--match 105 --a 20 --b 7");
  ASSERT_EQ(entered.status, 0) << entered.err;
  row = match(105);
  EXPECT_EQ(row[PointsA] + "/" + row[PointsB], "20/7");

  // Values outside the allowed points, and a 20 beside the stored winner's
  // 20, are refused and nothing is stored.
  const struct {
    const char* arguments;
    const char* message;
  } refused[] = {
      {"--match 104 --a 5", "Fejl i indtastet værdi"},
      {"--match 104 --a 20 --b 26", "Kampen har TO 20'ere som resultat"},
      {"--match 106 --a x", "Fejl i indtastet værdi"},
  };
  for (const auto& c : refused) {
    // Each refused call is checked against the listing taken just before it, so nothing may have
    // been stored.
    const auto saved = matches();
    entered = run("enter", c.arguments);
    EXPECT_EQ(entered.status, 1) << c.arguments;
    EXPECT_NE(entered.err.find(c.message), std::string::npos) << c.arguments << ": " << entered.err;
    EXPECT_EQ(matches(), saved) << c.arguments;
  }

  // Numbers that belong to no match.
  for (const char* number : {"99", "112", "4000"}) {
    entered = run("enter", std::string("--match ") + number + " --a 12");
    EXPECT_EQ(entered.status, 1) << number;
    EXPECT_NE(entered.err.find("Kampnummeret findes ikke"), std::string::npos) << entered.err;
  }
}

TEST_F(MatchNumberCommands, RegeneratesChangedOnlyAndClears) {
  buildTwoPoolsOfFour();
  ASSERT_EQ(run("numbers").status, 0);
  // A result is stored for match 100 before the numbering is tried again.
  ASSERT_EQ(run("enter", "--match 100 --a 9").status, 0);
  const auto numbered = matches();

  // Declining "Dan alle kampnumre igen ?" changes nothing.
  CliRun again = run("numbers", "--answer no");
  // Declining the question exits with 1 and leaves every number and result unchanged.
  EXPECT_EQ(again.status, 1);
  EXPECT_NE(again.err.find("Kampnumre er tidligere dannet!"), std::string::npos) << again.err;
  EXPECT_EQ(matches(), numbered);

  // Nothing has changed since numbering: the changed-pool run keeps every number.
  again = run("numbers", "--changed");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(matches(), numbered);

  again = run("numbers", "--clear");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_TRUE(matches().empty());
  // After --clear the number 100 is unknown, so enter fails with 1.
  EXPECT_EQ(run("enter", "--match 100 --a 12").status, 1);

  // Numbered anew, the matches come back with the result cells that stayed in the table.
  ASSERT_EQ(run("numbers").status, 0);
  const auto renumbered = matches();
  ASSERT_EQ(renumbered.size(), numbered.size());
  // The result entered earlier is still in the table, 9 for A and 20 for B, but its registration
  // time is gone.
  EXPECT_EQ(renumbered[0][PointsA] + "/" + renumbered[0][PointsB], "9/20");
  EXPECT_EQ(renumbered[0][Registration], "Ikke registreret");
}

TEST_F(MatchNumberCommands, RefusesFourManMixAndEmptyTables) {
  // Four-man mix is refused with status 1 and leaves no numbers; a missing file gives status 1 for
  // numbers and for matches.
  build(example("4mandsmix.txt"), "--type 4 --preset 0");
  CliRun numbered = run("numbers");
  EXPECT_EQ(numbered.status, 1);
  EXPECT_NE(numbered.err.find("\"Kamp numre\" kan IKKE anvendes ved \"4 mands mix\""), std::string::npos)
      << numbered.err;
  EXPECT_TRUE(matches().empty());

  EXPECT_EQ(cli("numbers " + quote((dir.path() / "findes-ikke.trm").string())).status, 1);
  EXPECT_EQ(cli("matches " + quote((dir.path() / "findes-ikke.trm").string())).status, 1);
}

TEST_F(MatchNumberCommands, BadArguments) {
  buildExample();
  const std::string trm = quote(file.string());
  // Each line misses a file, a --match or --a, adds a clashing, unknown or extra argument, or
  // gives an option without a value or with a bad one; each gets status 2 and a usage line.
  for (const std::string& arguments : std::vector<std::string>{
           "numbers", "numbers " + trm + " --changed --clear", "numbers " + trm + " --answer maybe",
           "numbers " + trm + " --match 100", "numbers " + trm + " " + trm, "numbers " + trm + " --answer",
           "enter " + trm + " --a 12", "enter " + trm + " --match x --a 12", "enter " + trm + " --match 100",
           "enter " + trm + " --match 100 --a 12 --c 3", "enter " + trm + " --match 100 --a", "matches",
           "matches " + trm + " --changed x", "matches " + trm + " " + trm}) {
    const CliRun bad = cli(arguments);
    EXPECT_EQ(bad.status, 2) << arguments;
    EXPECT_NE(bad.err.find("Brug: turnova-cli "), std::string::npos) << arguments << ": " << bad.err;
  }
  const CliRun help = cli("--help");
  // The help text lists the usage of all three commands.
  for (const char* usage : {"turnova-cli numbers FILE.trm", "turnova-cli enter FILE.trm --match N",
                            "turnova-cli matches FILE.trm"}) {
    EXPECT_NE(help.out.find(usage), std::string::npos) << usage;
  }
}

/*
 * Tests the result command, which types one score into a saved tournament file, and the check
 * command that inspects the pools afterwards. A fixture builds the tournament through the
 * Application object and saves it to a temporary file. Each test then runs the command-line
 * program on that file. It reads the file back through a fresh Application to see the stored cell.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "CliRun.h"
#include "DesktopTest.h"
#include "core/Application.h"
#include "platform/ConsoleDesktop.h"
#include "schedule/PoolResults.h"

using namespace turnova;
using namespace turnova::test;

namespace {

class ResultCommand : public ::testing::Test {
 protected:
  // Builds and saves the tournament once per test, so every test starts from the same file.
  ResultCommand() {
    std::ostringstream messages;
    ConsoleDesktop desktop(messages, ConsoleDesktop::Policy::Accept);
    Application app(desktop);
    app.mainWindow.FormActivate();
    app.settingsController.RadioGroup_PuljePreloadClick(0);
    EXPECT_TRUE(app.process.readNamesFileFrom(example("par-utf8-bom.txt")));
    EXPECT_TRUE(app.trmWrite.write(file));
  }
  // The cell of row `entry` against `opponent` of the first pool, as saved.
  std::string saved(int entry, int opponent) {
    std::ostringstream messages;
    ConsoleDesktop desktop(messages);
    Application app(desktop);
    app.mainWindow.FormActivate();
    EXPECT_TRUE(app.trmRead.read(file));
    // Row and column count from 0 here but from 1 on the command line: --entry 1 --against 2 is
    // read back as saved(0, 1), row 1 and column kP0 + 1.
    return app.deltager.cell(1 + entry, dcol::kP0 + opponent);
  }
  CliRun result(const std::string& arguments) {
    return cli("result " + quote(file.string()) + " " + arguments);
  }

  TempDir dir;
  // Declared after dir, so dir is made before this path is taken from it.
  std::filesystem::path file = dir.path() / "stævne.trm";
};

}  // namespace

TEST_F(ResultCommand, TypesOneResultRecomputesAndSaves) {
  CliRun run = result("--pool 1 --entry 1 --against 2 --points 20");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(saved(0, 1), "20");
  run = result("--pool 1 --entry 2 --against 1 --points 12");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(saved(1, 0), "12");

  run = cli("check " + quote(file.string()));
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "Puljecheck: Ingen fejl fundet\n");

  // A second 20 is typed, reported and stored as the grid would; the check finds it.
  run = result("--pool 1 --entry 2 --against 1 --points 20");
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.err.find("Indtastningsfejl:  Kampen har TO 20'ere som resultat"), std::string::npos)
      << run.err;
  run = cli("check " + quote(file.string()));
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.out.find("Fejl fundet i pulje: M1 Pulje 1"), std::string::npos) << run.out;

  // An empty value clears the cell.
  run = result("--pool 1 --entry 2 --against 1 --points ''");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(saved(1, 0), "");
}

TEST_F(ResultCommand, RefusesCellsThatAreNoMatch) {
  // The cell is read before and after, so each refused command is shown to have left the file as
  // it was.
  const std::string before = saved(0, 0);
  for (const char* arguments :
       {"--pool 1 --entry 1 --against 1 --points 20", "--pool 1 --entry 1 --against 9 --points 20",
        "--pool 99 --entry 1 --against 2 --points 20"}) {
    const CliRun run = result(arguments);
    EXPECT_EQ(run.status, 1) << arguments;
    EXPECT_FALSE(run.err.empty());
  }
  // A missing --points or an unknown option is a usage error with status 2, unlike the refused
  // cells' status 1.
  EXPECT_EQ(result("--pool 1 --entry 1 --against 2").status, 2);
  EXPECT_EQ(result("--pool 1 --entry 1 --against 2 --points 20 --color red").status, 2);
  EXPECT_EQ(saved(0, 0), before);
}

TEST(CheckCommand, ARefusedCheckExitsWithOne) {
  TempDir dir;
  const auto file = dir.path() / "mix.trm";
  {
    std::ostringstream messages;
    ConsoleDesktop desktop(messages, ConsoleDesktop::Policy::Accept);
    Application app(desktop);
    app.mainWindow.FormActivate();
    app.settingsController.RadioGroup_StaevneFormatClick(4);
    ASSERT_TRUE(app.process.readNamesFileFrom(example("4mandsmix.txt")));
    ASSERT_TRUE(app.trmWrite.write(file));
  }
  const CliRun run = cli("check " + quote(file.string()));
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "Denne funktion kan ikke udføres på stævnetypen \"4 mands mix\"\n");
}

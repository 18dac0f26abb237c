/*
 * Runs the command-line program's print command on tournament files made with its build command.
 * It checks which HTML pages and logo land in the --out folder and that each written page is
 * listed on standard output. It also checks the exit status: bad --what or --pool values end with
 * 2, and a refusal about the tournament's own state ends with 1.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "CliRun.h"
#include "DesktopTest.h"

using namespace turnova::test;
namespace fs = std::filesystem;

TEST(PrintCommand, WritesThePagesAndTheLogoWithoutOpeningThem) {
  TempDir dir;
  const auto trm = dir.path() / "cup.trm";
  // The title's non-ASCII letters are looked for again in the printed page below, so the build
  // must carry them through to the file.
  ASSERT_EQ(cli("build " + quote(example("par-utf8-bom.txt").string()) + " --type 0 --preset 0 -o " +
                quote(trm.string()) + " --title 'Ærø Cup'")
                .status,
            0);
  const auto logo = dir.write("klub.gif", "GIF89a");
  const auto out = dir.path() / "ud";

  const CliRun all = cli("print " + quote(trm.string()) + " --out " + quote(out.string()) + " --logo " +
                         quote(logo.string()));
  ASSERT_EQ(all.status, 0) << all.err;
  // Standard output holds one line per written page and nothing more, so the whole list is
  // compared.
  EXPECT_EQ(lines(all.out), std::vector<std::string>{(out / "TempFileAll.html").string()});
  EXPECT_NE(readFile(out / "TempFileAll.html").find("<div class=\"arrangement\">Ærø Cup</div>"),
            std::string::npos);
  // The logo is copied byte for byte and stored as logo.gif, though the source is called klub.gif.
  EXPECT_EQ(readFile(out / "logo.gif"), "GIF89a");
  EXPECT_EQ(all.err, "");

  const CliRun winners = cli("print " + quote(trm.string()) + " --what winners --out " + quote(out.string()));
  ASSERT_EQ(winners.status, 0) << winners.err;
  EXPECT_TRUE(fs::exists(out / "WinnerList.html"));

  const CliRun individual = cli("print " + quote(trm.string()) + " --what individual --out " +
                                quote(out.string()) + " --logo " + quote(logo.string()));
  ASSERT_EQ(individual.status, 0) << individual.err;
  // Each printed line is taken as a path that must exist, and more than one page is expected.
  for (const std::string& line : lines(individual.out)) EXPECT_TRUE(fs::exists(line)) << line;
  EXPECT_GT(lines(individual.out).size(), 1u);

  // An unknown pool number or an unknown --what value is a usage error with status 2.
  EXPECT_EQ(cli("print " + quote(trm.string()) + " --what active --pool 99").status, 2);
  EXPECT_EQ(cli("print " + quote(trm.string()) + " --what nogle").status, 2);
}

// A tournament without a logo of its own, or with the default one printed from
// a folder without it, gets the default logo that came with the program.
TEST(PrintCommand, TheDefaultLogoComesWithTheProgram) {
  TempDir dir;
  const auto trm = dir.path() / "cup.trm";
  ASSERT_EQ(cli("build " + quote(example("par-utf8-bom.txt").string()) + " --type 0 --preset 0 -o " +
                quote(trm.string()))
                .status,
            0);
  // The shipped logo lies next to the built program, found through the TURNOVA_CLI path.
  const std::string shipped = readFile(fs::path(TURNOVA_CLI).parent_path() / "Logo2013NorvaSydvest.gif");
  ASSERT_EQ(shipped.substr(0, 6), "GIF89a");
  std::string named = readFile(trm);
  const auto logoLine = named.find("<LogoFile/=>");
  ASSERT_NE(logoLine, std::string::npos);
  // 12 is the length of the empty field "<LogoFile/=>", so the whole field is replaced by one that
  // names the shipped logo.
  named.replace(logoLine, 12, "<LogoFile/=Logo2013NorvaSydvest.gif>");
  const auto namedTrm = dir.write("standard.trm", named);

  // One file leaves the logo field empty and the other names the shipped file; each prints to its
  // own folder named after its stem and must give the shipped logo without a message.
  for (const fs::path& file : {trm, namedTrm}) {
    const fs::path out = dir.path() / ("ud-" + file.stem().string());
    const CliRun run = cli("print " + quote(file.string()) + " --out " + quote(out.string()));
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << file;
    EXPECT_EQ(readFile(out / "logo.gif"), shipped) << file;
  }
}

TEST(PrintCommand, WritesTheKeysAndTheMatchPapers) {
  TempDir dir;
  // Two pools of six pairs: above the smallest pool size that gets a key.
  std::string names;
  for (int i = 1; i <= 12; ++i) {
    const std::string number = std::to_string(i);
    names.append("Spiller ").append(number).append(", Makker, Klub ").append(number).append(", M1\r\n");
  }
  const auto trm = dir.path() / "cup.trm";
  // The sizes option asks for pools of six in class M1, so the twelve names make the two pools of
  // the comment above.
  ASSERT_EQ(cli("build " + quote(dir.write("navne.txt", names).string()) + " --type 0 --sizes 'M1=6' -o " +
                quote(trm.string()))
                .status,
            0);
  const auto out = dir.path() / "ud";
  const auto print = [&](const std::string& what) {
    return cli("print " + quote(trm.string()) + " --what " + what + " --out " + quote(out.string()));
  };
  const CliRun keys = print("keys");
  ASSERT_EQ(keys.status, 0) << keys.err;
  EXPECT_EQ(lines(keys.out), std::vector<std::string>{(out / "FordelingsKey.html").string()});

  // Without match numbers the match papers say so and write nothing.
  const CliRun refused = print("match-list");
  EXPECT_EQ(refused.status, 1);
  EXPECT_NE(refused.err.find("Der er ikke dannet kampe..."), std::string::npos);

  // The numbers command gives the tournament its match numbers, after which the match papers can
  // be printed.
  ASSERT_EQ(cli("numbers " + quote(trm.string())).status, 0);
  const std::pair<const char*, const char*> pages[] = {
      {"match-list", "KampNummerListe.html"},
      {"match-schedules", "KampAlleSkema.html"},
      {"match-schedules-active --pool 2", "KampAktivSkema.html"}};
  for (const auto& [what, file] : pages) {
    const CliRun run = print(what);
    ASSERT_EQ(run.status, 0) << what << run.err;
    EXPECT_EQ(lines(run.out), std::vector<std::string>{(out / file).string()});
    EXPECT_NE(readFile(out / file).find("</html>"), std::string::npos) << file;
  }
  EXPECT_NE(readFile(out / "KampAktivSkema.html").find("Kamp skema (pulje) - "), std::string::npos);
  EXPECT_EQ(print("match-schedules-active --pool 99").status, 2);
}

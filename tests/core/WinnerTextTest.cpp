// The winner text file: one line per pool, classes from C2 up, a pool
// without a winner kept to itself.

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "export/C_WinTxtWrite.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

TEST(WinnerTextKey, ClassWithCaseThenPoolNumber) {
  const std::pair<const char*, int> cases[] = {
      {"M1 Pulje 3", 803},  {"C2 Pulje 12", 112}, {"Pulje 4", 4},      {"m1 pulje 2", 2},
      {"B 1 Pulje 2", 402}, {"M1", 800},          {"A2 Pulje x", 500}, {"C2 M1 Pulje 1", 101},
  };
  for (const auto& [label, key] : cases) EXPECT_EQ(C_WinTxtWrite::sortKey(label), key) << label;
}

TEST_F(ExportTest, WinnerTextOrdersClassesAndKeepsAPoolWithoutWinnerEmpty) {
  table(StaevneFormat::Par,
        {{"M1 Pulje 1", "", 0, {par("Ann", "Bo", "Vejle", "2"), par("Cy", "Di", "Give", "1")}},
         // Not played yet: its line must not take the winner of the pool after it.
         {"M1 Pulje 2", "", 0, {par("Ed", "Fi", "Odder", ""), par("Gu", "Ha", "Ikast", "")}},
         {"C2 Pulje 1", "", 0, {par("Ib", "Jo", "Brande", "1"), par("Ka", "Li", "Kolding", "2")}},
         {"m1 pulje 9", "", 0, {par("Ma", "No", "Aabybro", "")}}});
  app.deltager.setCell(1, dcol::kPuljePrint, cp("M1\xC2\xA0 Pulje   1 "));
  EXPECT_EQ(C_WinTxtWrite::winnerText(app.deltager, false),
            "C2 Pulje 1: Brande: Ib, Jo\r\nM1 Pulje 1: Give: Cy, Di\r\nM1 Pulje 2: : \r\n"
            "m1 pulje 9: Aabybro: Ma, No\r\n");
  // Keys compare as text: 9 comes after 803. The last pool of each class
  // only ("m1" is a class of its own); a pool of one entry has its winner without a match.
  EXPECT_EQ(C_WinTxtWrite::winnerText(app.deltager, true),
            "C2 Pulje 1: Brande: Ib, Jo\r\nM1 Pulje 2: : \r\nm1 pulje 9: Aabybro: Ma, No\r\n");
}

TEST_F(ExportTest, WinnerTextNamesTheWinnerAsTheTypeHasIt) {
  struct Case {
    StaevneFormat type;
    EntrySpec winner;
    std::string line;
  };
  const Case cases[] = {
      {StaevneFormat::Enkeltmand, single("Al", "Aa", "1"), "A1 Pulje 1: Aa: Al\r\n"},
      {StaevneFormat::FireMandsMix, single("Al", "Aa", "1"), "A1 Pulje 1: Aa: Al\r\n"},
      {StaevneFormat::ToKlubber, twoClubs("Al", "Aa", "Bo", "Bb", "1"), "A1 Pulje 1: Aa: Al og Bb: Bo\r\n"},
      {StaevneFormat::Hold,
       {{{Lc::SpillerA, "A"}, {Lc::SpillerB, "B"}, {Lc::SpillerC, "C"}, {Lc::SpillerD, "D"}, {Lc::Klub, "K"}},
        "1"},
       "A1 Pulje 1: K: A, B, C, D\r\n"},
  };
  for (const Case& c : cases) {
    table(c.type, {{"A1 Pulje 1", "", 0, {c.winner}}});
    EXPECT_EQ(C_WinTxtWrite::winnerText(app.deltager, false), c.line) << static_cast<int>(c.type);
  }
}

TEST_F(ExportTest, WinnerTextOfAnEmptyTournamentIsAnEmptyFile) {
  TempDir dir;
  const fs::path file = dir.path() / "vindere.txt";
  desktop.chooseFile(file);
  EXPECT_TRUE(C_WinTxtWrite::write(app.deltager, desktop, false));
  EXPECT_TRUE(fs::exists(file));
  EXPECT_EQ(readFile(file), "");
  EXPECT_EQ(desktop.fileDialogs.back().title, "Producer en txt fil");
  EXPECT_EQ(desktop.fileDialogs.back().filter, "txt filer (*.txt)|*.txt|Alle filer (*.*)|*.*");
  desktop.chooseFile(std::nullopt);
  EXPECT_FALSE(C_WinTxtWrite::write(app.deltager, desktop, false));
}

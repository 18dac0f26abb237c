// The participant, seeding and weekday lists: their exact bytes per type,
// the quoting of fields that hold a separator, and the file handling.

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "export/CsvExports.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;
using L = Lc;

// One line per player with name, club, pool and court text, sorted by name and then club,
// bytewise: "jens" sorts after "Peter" and Peter's Vejle line before his Ærø line. A pair or a
// team gives a line for each of its players, each with the entry's club.
TEST_F(ExportTest, ParticipantCsvOneLinePerPlayerSortedByNameThenClub) {
  struct Case {
    StaevneFormat type;
    std::vector<PoolSpec> pools;
    std::string expected;
  };
  const Case cases[] = {
      {StaevneFormat::Par,
       {{"M1 Pulje 1", " Bane 1-2", 0, {par("Peter", "jens", "Vejle"), par("Anna", "Peter", "Ærø")}}},
       cp("Anna,Ærø,M1 Pulje 1, Bane 1-2\r\nPeter,Vejle,M1 Pulje 1, Bane 1-2\r\n"
          "Peter,Ærø,M1 Pulje 1, Bane 1-2\r\njens,Vejle,M1 Pulje 1, Bane 1-2\r\n")},
      {StaevneFormat::Enkeltmand,
       {{"A1 Pulje 1", " Bane 3", 0, {single("Ole", "Odense"), single("Bo", "Brande")}},
        {"A1 Pulje 2", " Bane 4", 0, {single("Al", "Aabybro")}}},
       "Al,Aabybro,A1 Pulje 2, Bane 4\r\nBo,Brande,A1 Pulje 1, Bane 3\r\nOle,Odense,A1 Pulje 1, Bane 3\r\n"},
      {StaevneFormat::ToKlubber,
       {{"B2 Pulje 1", " Bane 2", 0, {twoClubs("Kaj", "Kolding", "Ib", "Ikast")}}},
       "Ib,Ikast,B2 Pulje 1, Bane 2\r\nKaj,Kolding,B2 Pulje 1, Bane 2\r\n"},
      {StaevneFormat::Hold,
       {{"M1 Pulje 1",
         " Bane 5",
         0,
         {{{{L::SpillerA, "D"}, {L::SpillerB, "C"}, {L::SpillerC, "B"}, {L::SpillerD, "A"}, {L::Klub, "K"}},
           ""}}}},
       "A,K,M1 Pulje 1, Bane 5\r\nB,K,M1 Pulje 1, Bane 5\r\nC,K,M1 Pulje 1, Bane 5\r\nD,K,M1 Pulje 1, Bane "
       "5\r\n"},
      {StaevneFormat::FireMandsMix,
       {{"C1 Pulje 1", " Bane 9", 0, {single("Zoe", "Z"), single("Yan", "Y")}}},
       "Yan,Y,C1 Pulje 1, Bane 9\r\nZoe,Z,C1 Pulje 1, Bane 9\r\n"},
  };
  for (const Case& c : cases) {
    table(c.type, c.pools);
    EXPECT_EQ(participantCsv(app.deltager, false), c.expected) << static_cast<int>(c.type);
  }
}

// The copied pool and the finalist in the third pool are absent; only fields holding a comma or
// quote are quoted, with inner quotes doubled, and the short form keeps just name and club.
TEST_F(ExportTest, ParticipantCsvLeavesOutCopiesAndQuotesOnlyFieldsWithSeparators) {
  table(StaevneFormat::Enkeltmand,
        {{"M1 Pulje 1", " Bane 1", 0, {single("Hansen, Jens", "Vejle \"Syd\""), single("Bo", "Brande")}},
         {"M1 Pulje 2",
          " Bane 1",
          md::kCopied,
          {single("Hansen, Jens", "Vejle \"Syd\""), single("Bo", "Brande")}},
         {"M1 Pulje 3", "", md::kNoAutoCourts, {single("Finalist", "X")}}});
  EXPECT_EQ(participantCsv(app.deltager, false),
            "Bo,Brande,M1 Pulje 1, Bane 1\r\n\"Hansen, Jens\",\"Vejle \"\"Syd\"\"\",M1 Pulje 1, Bane 1\r\n");
  EXPECT_EQ(participantCsv(app.deltager, true), "Bo,Brande\r\n\"Hansen, Jens\",\"Vejle \"\"Syd\"\"\"\r\n");
}

// The two long names tie, so the club decides, Za before Zb; the two identical Ib lines both stay.
TEST_F(ExportTest, ParticipantCsvComparesWholeKeysAndKeepsEqualKeysInOrder) {
  // Equal in their first 19 characters, so only the whole key tells them apart.
  table(StaevneFormat::Enkeltmand,
        {{"A1 Pulje 1",
          "",
          0,
          {single("Christensen-Lauridsen", "Zb"), single("Christensen-Lauridsen", "Za"), single("Ib", "K"),
           single("Ib", "K")}}});
  EXPECT_EQ(participantCsv(app.deltager, true),
            "Christensen-Lauridsen,Za\r\nChristensen-Lauridsen,Zb\r\nIb,K\r\nIb,K\r\n");
}

// The header holds the tournament name and the location, quoted for its comma. The pair club "
// Vejle+Odense " splits at '+', trimmed, one club per player; an empty seed becomes 0 and the last
// field is the number of pairs in the pool. The finale is absent and Ed and Fi appear once, under
// M1 Pulje 3.
TEST_F(ExportTest, SeedingCsvSplitsPairClubsAndLeavesOutFinalsAndCopiedPools) {
  app.settings.Edit_StaevneNavn = cp("Ærø Cup");
  app.settings.Edit_Location = "Vejle, 12. maj";
  table(StaevneFormat::Par,
        {{"M1 Pulje 1", "", 0, {par("Ann", "Bo", " Vejle+Odense ", "2"), par("Cy", "Di", "Ærø", "1")}},
         {"M1 Pulje 2", "", 0, {par("Ed", "Fi", "X", "1")}},
         {"M1 Pulje 3", "", md::kCopied, {par("Ed", "Fi", "X", "1")}},
         {"M1 Finale", "", 0, {par("Gu", "Ha", "Y", "1")}},
         {"A1 Pulje 1", "", 0, {par("Ib", "Jo", "Z", "")}}});
  EXPECT_EQ(seedingCsv(app.deltager),
            "Steaevne_data: ,\xC3\x86r\xC3\xB8 Cup,\"Vejle, 12. maj\",0\r\n"
            "Vejle,Ann,M1 Pulje 1,2,2\r\nOdense,Bo,M1 Pulje 1,2,2\r\n"
            "\xC3\x86r\xC3\xB8,Cy,M1 Pulje 1,1,2\r\n\xC3\x86r\xC3\xB8,Di,M1 Pulje 1,1,2\r\n"
            "X,Ed,M1 Pulje 3,1,1\r\nX,Fi,M1 Pulje 3,1,1\r\n"
            "Z,Ib,A1 Pulje 1,0,1\r\nZ,Jo,A1 Pulje 1,0,1\r\n");
}

// Only entries placed "1" are listed, each player with their own club, separated by " , ". The
// pool code drops spaces and turns "Pulje" in any case into "p": "M1 Pulje 2" gives "M1p2" and "B
// 2 PULJE 10" gives "B2p10".
TEST_F(ExportTest, WeekdayCsvListsBothPlayersOfEveryWinner) {
  table(StaevneFormat::ToKlubber,
        {{"M1 Pulje 2",
          "",
          0,
          {twoClubs("Al", "Aa", "Bo", "Bb", "1"), twoClubs("Cy", "Cc", "Di", "Dd", "1"),
           twoClubs("Ed", "Ee", "Fi", "Ff", "3")}},
         {"B 2 PULJE 10", "", 0, {twoClubs("Gu", "Gg", "Ha", "Hh", "1")}}});
  EXPECT_EQ(weekdayCsv(app.deltager),
            "M1p2 , Al , Aa\r\nM1p2 , Bo , Bb\r\nM1p2 , Cy , Cc\r\nM1p2 , Di , Dd\r\n"
            "B2p10 , Gu , Gg\r\nB2p10 , Ha , Hh\r\n");
  EXPECT_EQ(weekdayPoolCode("Række C1"), "RækkeC1");
}

// Each refused type shows the same message once and opens no file dialog.
TEST_F(ExportTest, WeekdayCsvRefusesTheOtherTypes) {
  for (const StaevneFormat type :
       {StaevneFormat::Enkeltmand, StaevneFormat::Hold, StaevneFormat::FireMandsMix}) {
    table(type, {{"M1 Pulje 1", "", 0, {single("Al", "Aa", "1")}}});
    EXPECT_FALSE(writeWeekdayCsv(app.deltager, desktop));
  }
  ASSERT_EQ(desktop.messages.size(), 3u);
  EXPECT_EQ(desktop.messages[0].text, " Denne stævnetype er IKKE implementeret !! ");
  EXPECT_TRUE(desktop.fileDialogs.empty());
}

// The file holds exactly the participantCsv text, and the dialog shows the CSV title and filter.
TEST_F(ExportTest, ExportsWriteTheChosenFileAndReportAFailedWrite) {
  TempDir dir;
  table(StaevneFormat::Par, {{"M1 Pulje 1", " Bane 1", 0, {par("Ann", "Bo", "Vejle", "1")}}});
  const fs::path file = dir.path() / "liste.csv";

  desktop.chooseFile(file);
  EXPECT_TRUE(writeParticipantCsv(app.deltager, desktop, false));
  EXPECT_EQ(readFile(file), participantCsv(app.deltager, false));
  EXPECT_EQ(desktop.fileDialogs.back().title, "Producer en CSV fil (Komma separeret)");
  EXPECT_EQ(desktop.fileDialogs.back().filter, "CSV filer (*.csv)|*.csv|Alle filer (*.*)|*.*");

  // Cancelled: nothing written, nothing said.
  desktop.chooseFile(std::nullopt);
  // A cancelled dialog returns false with no message.
  EXPECT_FALSE(writeSeedingCsv(app.deltager, desktop));
  EXPECT_EQ(desktop.fileDialogs.back().title, "Producer en 'CSV-Seeding' fil (Komma separeret)");
  EXPECT_TRUE(desktop.messages.empty());

  // A folder that is not there: the failure is reported and no success claimed.
  desktop.chooseFile(dir.path() / "mangler" / "vinder.csv");
  // A missing folder gives a write error and is not created.
  EXPECT_FALSE(writeWeekdayCsv(app.deltager, desktop));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].caption, "Fejl ved skrivning af fil");
  EXPECT_FALSE(fs::exists(dir.path() / "mangler"));

  // An existing file asks before it is replaced; Cancel keeps it.
  desktop.chooseFile(file);
  // Replacing an existing file asks first; Cancel returns false and leaves the previous contents.
  desktop.answer(Answer::Cancel);
  EXPECT_FALSE(writeParticipantCsv(app.deltager, desktop, true));
  EXPECT_EQ(readFile(file), participantCsv(app.deltager, false));
}

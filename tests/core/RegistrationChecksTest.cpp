/*
 * Tests the three registration-list checks: removal of identical lines, the swapped-name warning
 * and the report of entries not placed in a pool. The Checks fixture picks the tournament type,
 * loads rows through addLine with each field converted by cp, and reads grid cells back as UTF-8.
 * identical() and swapped() turn an empty optional report into "(ingen)", so a missing report can
 * be compared like any other text. The identical-line check removes lines from app.tilmelding, so
 * later counts and cells show the list after removal.
 */
#include <gtest/gtest.h>

#include "DesktopTest.h"
#include "core/RegistrationChecks.h"

using namespace turnova;
using namespace turnova::test;

namespace {

// Common start of every warning; the check-specific count or phrase follows it.
const std::string kHead = "    ********** ADVARSEL ************\r\n\r\n   Der er fundet ";
// Appended only to the identical-line report, because that check removes a line; the swapped-name
// report ends with its own advice instead.
const std::string kRemovedNote =
    "Bemærk: Den ene af linjerne er FJERNET af \"Turnova\" programmet. Kontrollér, at det også er tilsigtet!";

class Checks : public DesktopTest {
 protected:
  // The type is selected before any line is added because addLine is handed app.settings.type().
  // Line numbers run 1, 2, 3, ... in row order, like file line numbers, and the reports cite them.
  // setRowCountFromLines then sizes the grid to the lines held.
  void fill(int type, const std::vector<std::vector<std::string>>& rows) {
    app.settingsController.RadioGroup_StaevneFormatClick(type);
    int line = 1;
    for (const auto& fields : rows) {
      std::vector<std::string> cpFields;
      for (const auto& f : fields) cpFields.push_back(cp(f));
      app.tilmelding.addLine(app.settings.type(), cpFields, static_cast<int>(cpFields.size()), line++);
    }
    app.tilmelding.setRowCountFromLines();
  }
  // Row 0 is the header, so row 1 is the first entry.
  std::string cell(int row, int col) { return utf8(app.tilmelding.StringGrid_Tilmelding.cell(row, col)); }
  std::string identical() {
    auto report = removeIdenticalLines(app.tilmelding, app.settings.type());
    return report ? utf8(*report) : std::string("(ingen)");
  }
  std::string swapped() {
    auto report = swappedNamesReport(app.tilmelding, app.settings.type());
    return report ? utf8(*report) : std::string("(ingen)");
  }
};

}  // namespace

TEST_F(Checks, OnePairOfIdenticalLinesIsReportedAndOneRemoved) {
  fill(0, {{"A", "B", "Vejle", "M1"}, {"C", "D", "Give", "M1"}, {"A", "B", "Vejle", "M1"}});
  EXPECT_EQ(identical(), kHead + "2 HELT ENS linjer i den indlæste tekstfil.\r\n" +
                             "Fundet i linje nr: 1 og 3.\r\n\r\n" + kRemovedNote);
  EXPECT_EQ(app.tilmelding.numberOfLines(), 2);
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.rowCount(), 3);
  EXPECT_EQ(cell(2, 1), "C");
}

// Type 1 with three copies of the Ole line: two are removed, leaving 2 lines. The text counts 2
// places and names only the first pair, 1 and 3. The kept Ole line stays ahead of Per.
TEST_F(Checks, ThreeIdenticalLinesLoseTwoAndCountTwo) {
  fill(1, {{"Ole", "Give", "M1"}, {"Per", "Give", "M1"}, {"Ole", "Give", "M1"}, {"Ole", "Give", "M1"}});
  EXPECT_EQ(identical(), kHead + "HELT ENS linjer 2 forskellige steder i den indlæste tekstfil.\r\n\r\n" +
                             "De første 2 HELT ENS linjer er nr: 1 og 3.\r\n\r\n" + kRemovedNote);
  EXPECT_EQ(app.tilmelding.numberOfLines(), 2);
  EXPECT_EQ(cell(1, 1), "Ole");
  EXPECT_EQ(cell(2, 1), "Per");
}

TEST_F(Checks, LinesDifferingOnlyOutsideTheTypeFieldsAreIdentical) {
  // Column 8 and the line number are not compared; a different class is.
  fill(0, {{"A", "B", "Vejle", "M1"}, {"A", "B", "Vejle", "M2"}, {"A", "B", "Vejle", "M1", "ekstra"}});
  EXPECT_NE(identical().find("linje nr: 1 og 3."), std::string::npos);
  EXPECT_EQ(app.tilmelding.numberOfLines(), 2);
}

TEST_F(Checks, SwappedNamesInPairs) {
  fill(0, {{"X", "Y", "Give", "M1"}, {"Jens", "Bo", "Vejle", "M1"}, {"Bo", "Jens", "Vejle", "M1"}});
  EXPECT_EQ(swapped(),
            "    ********** ADVARSEL ************\r\n\r\n"
            "   Der er fundet sammenfald af navne:\r\n"
            "   De samme navne er fundet i 2 forskellige linjer; blot med ombyttet position:\r\n"
            "Fundet i linje nr: 2 og 3.\r\n\r\n"
            "Kontroller disse 2 linjer på tilmeldingsfanen samt i tekst-filen !!");
  EXPECT_EQ(app.tilmelding.numberOfLines(), 3);  // nothing is removed
}

TEST_F(Checks, SwappedNamesNeedSameClassAndClub) {
  fill(0, {{"Jens", "Bo", "Vejle", "M1"}, {"Bo", "Jens", "Give", "M1"}, {"Bo", "Jens", "Vejle", "M2"}});
  EXPECT_EQ(swapped(), "(ingen)");
}

// Type 2 has a club field after each player. With the names swapped and the club fields left as
// Vejle and Give, there is no warning. Once every club field reads Vejle, the pair is reported.
// reset() empties the list between the two loads, so numbering restarts at 1.
TEST_F(Checks, SwappedNamesInTwoClubsAlsoCompareTheSecondClub) {
  fill(2, {{"Jens", "Vejle", "Bo", "Give", "M1"}, {"Bo", "Vejle", "Jens", "Give", "M1"}});
  EXPECT_EQ(swapped(), "(ingen)");
  app.tilmelding.reset();
  fill(2, {{"Jens", "Vejle", "Bo", "Vejle", "M1"}, {"Bo", "Vejle", "Jens", "Vejle", "M1"}});
  EXPECT_NE(swapped().find("linje nr: 1 og 2."), std::string::npos);
}

// Neither single entries (type 1) nor four-player teams (type 3) trigger the warning, even when
// two fields are exchanged.
TEST_F(Checks, NoSwappedNameWarningForSingleEntriesOrTeams) {
  fill(1, {{"Jens", "Vejle", "M1"}, {"Vejle", "Jens", "M1"}});
  EXPECT_EQ(swapped(), "(ingen)");
  app.tilmelding.reset();
  fill(3, {{"A", "B", "C", "D", "Vejle", "M1"}, {"B", "A", "C", "D", "Vejle", "M1"}});
  EXPECT_EQ(swapped(), "(ingen)");
}

// Column 9 starts as "1" for an unplaced entry; "0" marks it placed. Row 1 is marked placed, and
// rows 2 and 3 get file line numbers 4 and 9 in column 0. The report therefore lists "4, 9", taken
// from column 0 rather than from the grid row. Once every row is marked "0", no report is
// returned.
TEST_F(Checks, UnplacedEntriesAreListedByFileLineNumber) {
  fill(0, {{"A", "B", "Vejle", "M1"}, {"C", "D", "Give", "X9"}, {"E", "F", "Give", "X9"}});
  EXPECT_TRUE(unplacedEntriesReport(app.tilmelding).has_value());
  app.tilmelding.StringGrid_Tilmelding.setCell(1, 9, "0");
  app.tilmelding.StringGrid_Tilmelding.setCell(2, 0, "4");
  app.tilmelding.StringGrid_Tilmelding.setCell(3, 0, "9");
  const auto report = unplacedEntriesReport(app.tilmelding);
  ASSERT_TRUE(report);
  const std::string head =
      "    ********** FEJL ************\r\n\r\n"
      "   Der er tilmeldte, som IKKE er blevet placeret i en Pulje!\r\n\r\n"
      " Fejlen er fundet i linje nr:    4, 9;       se den/disse linjer på fanen \"Tilmeldingsliste\".\r\n"
      "Fejlbeskrivelse:";
  EXPECT_EQ(utf8(*report).substr(0, head.size()), head);

  app.tilmelding.StringGrid_Tilmelding.setCell(2, 9, "0");
  app.tilmelding.StringGrid_Tilmelding.setCell(3, 9, "0");
  EXPECT_FALSE(unplacedEntriesReport(app.tilmelding));
}

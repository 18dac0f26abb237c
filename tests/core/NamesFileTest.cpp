/*
 * Tests reading a comma-separated names file into the registration list and the text conversion
 * behind it. The NamesFileRead fixture picks a tournament type, writes the bytes to a temporary
 * file, lets the open-file dialog return it and presses the read button. Assertions then inspect
 * the registration grid, the window's enabled flags and the messages and informations that
 * `desktop` records. Most tests go through that whole path; the last two call `namesFileFromBytes`
 * and `splitNamesLine` directly, so the encoding choice and field splitting can be checked without
 * a dialog.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "DesktopTest.h"
#include "core/NamesFile.h"
#include "core/RegistrationChecks.h"

using namespace turnova;
using namespace turnova::test;

namespace {

// The exact text shown when a line holds more than ten fields; the message has no caption.
const char* const kTooManyFields =
    "  Alvorlig fejl fundet i Text fil! \r\n Intet pålideligt indlæst!  \r\n Måske for mange komma'er ?? ";

class NamesFileRead : public DesktopTest {
 protected:
  // Reads `bytes` as a names file through the open-file dialog.
  bool read(const std::string& bytes, int type = 0) {
    // The type is set before reading because it decides which grid column each field lands in.
    app.settingsController.RadioGroup_StaevneFormatClick(type);
    desktop.chooseFile(dir.write("navne.txt", bytes));
    return app.process.Button_ReadTextFileClick();
  }
  std::string cell(int row, int col) const {
    return utf8(app.tilmelding.StringGrid_Tilmelding.cell(row, col));
  }
  std::vector<std::string> row(int r) const {
    std::vector<std::string> out;
    // Ten columns: column 0 holds the file line number, column 8 repeats the class and column 9 is
    // the "Used" count.
    for (int c = 0; c < 10; ++c) out.push_back(cell(r, c));
    return out;
  }
  using Row = std::vector<std::string>;

  TempDir dir;
};

}  // namespace

TEST_F(NamesFileRead, ReadsEveryTypeIntoTheRegistrationList) {
  struct Case {
    int type;
    std::string line;
    Row expected;
  };
  // "Used" ends at 0: the pools built after the read placed the entry.
  const Case cases[] = {
      {0,
       "Jens Hansen, Bo Nielsen, Vejle, M1",
       {"1", "Jens Hansen", "Bo Nielsen", "Vejle", "M1", "", "", "", "M1", "0"}},
      {1, "Jens Hansen, Vejle, A2", {"1", "Jens Hansen", "Vejle", "A2", "", "", "", "", "A2", "0"}},
      {2, "A, Vejle, B, Give, M1", {"1", "A", "Vejle", "B", "Give", "M1", "", "", "M1", "0"}},
      {3, "A, B, C, D, Kolding, C2", {"1", "A", "B", "C", "D", "Kolding", "C2", "", "C2", "0"}},
      {4, "Åse Brønd, Give, B1", {"1", "Åse Brønd", "Give", "B1", "", "", "", "", "B1", "0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    // A successful read locks the format radio group, so it is enabled again before each case.
    app.tilmelding.reset();
    app.window.enabled.RadioGroup_StaevneFormat = true;
    ASSERT_TRUE(read(cp(c.line) + "\r\n", c.type));
    EXPECT_EQ(row(1), c.expected);
    EXPECT_EQ(app.tilmelding.numberOfLines(), 1);
  }
}

TEST_F(NamesFileRead, KeepsFileLineNumbersAndTheClassComment) {
  ASSERT_TRUE(read("A,B,Vejle,M1\r\n\r\nC,D,Give,M2   Pil op\r\n,,,\r\nE,F,Horsens,A1\r\n"));
  EXPECT_EQ(app.tilmelding.numberOfLines(), 3);
  EXPECT_EQ(cell(1, 0), "1");
  EXPECT_EQ(cell(2, 0), "3");
  EXPECT_EQ(cell(3, 0), "5");
  EXPECT_EQ(cell(2, 4), "M2   Pil op");
  EXPECT_EQ(cell(2, 8), "M2   Pil op");
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.rowCount(), 4);
}

TEST_F(NamesFileRead, CleansEveryField) {
  // Tabs, non-breaking spaces and surrounding spaces are trimmed, and angle brackets are removed
  // while the text between them stays: "<b>Jens</b>" becomes "bJens/b".
  ASSERT_TRUE(read("  <b>Jens</b> ,\tBo\t,\xA0Vejle\xA0, M1 \r\n"));
  EXPECT_EQ(row(1), (Row{"1", "bJens/b", "Bo", "Vejle", "M1", "", "", "", "M1", "0"}));
}

TEST_F(NamesFileRead, Utf8FileWithByteOrderMarkArrivesInWindows1252) {
  // The byte order mark is dropped, and each two-byte UTF-8 letter becomes one Windows-1252 byte.
  ASSERT_TRUE(read("\xEF\xBB\xBFS\xC3\xB8ren, Bj\xC3\xB6rn, \xC3\x86r\xC3\xB8, M1\r\n"));
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.cell(1, 1), "S\xF8ren");
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.cell(1, 2), "Bj\xF6rn");
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.cell(1, 3), "\xC6r\xF8");
}

TEST_F(NamesFileRead, ByteOrderMarkGoesAlsoWhenAFieldIsEmpty) {
  // The empty second field still gives exactly one information, and column 1 starts with the name,
  // not the mark.
  ASSERT_TRUE(read("\xEF\xBB\xBFJens,,Vejle,M1\r\n"));
  EXPECT_EQ(cell(1, 1), "Jens");
  ASSERT_EQ(desktop.informations.size(), 1u);
}

TEST_F(NamesFileRead, Utf16FileFromNotepadIsRead) {
  // Builds UTF-16 little-endian text after its FF FE mark, low byte first; every character here
  // fits in 16 bits.
  std::string utf16 = "\xFF\xFE";
  for (char32_t ch : std::u32string{U"Søren,Bo,Vejle,M1\r\n"}) {
    utf16 += static_cast<char>(ch & 0xFF);
    utf16 += static_cast<char>(ch >> 8);
  }
  ASSERT_TRUE(read(utf16));
  EXPECT_EQ(cell(1, 1), "Søren");
  EXPECT_EQ(cell(1, 4), "M1");
}

TEST_F(NamesFileRead, LineEndsOfEveryKind) {
  // A lone CR, a lone LF and a last line with no ending each end a line, so there are three
  // entries and the third is numbered 3.
  ASSERT_TRUE(read("A,B,Vejle,M1\rC,D,Give,M1\nE,F,Horsens,M1"));
  EXPECT_EQ(app.tilmelding.numberOfLines(), 3);
  EXPECT_EQ(cell(3, 0), "3");
}

TEST_F(NamesFileRead, NineCommasAreSkippedTenCommasStopTheRead) {
  // Nine commas make ten empty fields, which count as a blank line and are skipped. Ten commas
  // make eleven fields, which stops the whole read.
  ASSERT_TRUE(read("A,B,Vejle,M1\r\n,,,,,,,,,\r\n"));
  EXPECT_EQ(app.tilmelding.numberOfLines(), 1);

  app.tilmelding.reset();
  // The earlier successful read disabled the controls, so they are enabled again before the second
  // read.
  app.window.enabled = {};
  desktop.messages.clear();
  EXPECT_FALSE(read("A,B,Vejle,M1\r\n,,,,,,,,,,\r\n"));
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text, kTooManyFields);
  EXPECT_EQ(desktop.messages[0].caption, "");
}

TEST_F(NamesFileRead, AFaultyFileChangesNothing) {
  // The third line has eleven fields. Nothing from the two good lines is kept, the grid is back to
  // a header and one empty row, and the controls stay enabled.
  EXPECT_FALSE(read("A,B,Vejle,M1\r\nC,D,Give,M1\r\n1,2,3,4,5,6,7,8,9,10,11\r\n"));
  EXPECT_EQ(app.tilmelding.numberOfLines(), 0);
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.rowCount(), 2);
  EXPECT_EQ(cell(1, 1), "");
  EXPECT_TRUE(app.window.enabled.RadioGroup_StaevneFormat);
  EXPECT_TRUE(app.window.enabled.Button_ReadTextFile);
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.shownColumns(), 5);

  // The organiser mends the file and reads again at once.
  desktop.chooseFile(dir.write("rettet.txt", "A,B,Vejle,M1\r\n"));
  // A failed read does not count as names already read, so the next read is accepted at once.
  EXPECT_TRUE(app.process.Button_ReadTextFileClick());
}

TEST_F(NamesFileRead, SuccessLocksTypeRandomAndTheReadButton) {
  ASSERT_TRUE(read("A,B,Vejle,M1\r\nC,D,Give,M1\r\n"));
  EXPECT_FALSE(app.window.enabled.RadioGroup_StaevneFormat);
  EXPECT_FALSE(app.window.enabled.CheckBox_Random);
  EXPECT_FALSE(app.window.enabled.Button_ReadTextFile);
  EXPECT_EQ(app.window.activeTab, Tab::Deltagerliste);  // the pools follow the read
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.shownColumns(), 5);
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_TRUE(desktop.informations.empty());
}

TEST_F(NamesFileRead, AsksForTheFileWithTheDialogOfTheNamesFile) {
  ASSERT_TRUE(read("A,B,Vejle,M1\r\n"));
  ASSERT_EQ(desktop.fileDialogs.size(), 1u);
  EXPECT_EQ(utf8(desktop.fileDialogs[0].title), "Indlæs tekst fil (Tilmeldingsliste)");
  EXPECT_EQ(desktop.fileDialogs[0].filter, "Text filer (*.txt)|*.txt|Alle filer (*.*)|*.*");
  EXPECT_EQ(desktop.fileDialogs[0].defaultExt, "Txt");
}

TEST_F(NamesFileRead, RefusedWhenNamesAreAlreadyRead) {
  ASSERT_TRUE(read("A,B,Vejle,M1\r\nC,D,Give,M1\r\n"));
  // With two entries already in the list, a new read is refused and the list is kept.
  EXPECT_FALSE(app.process.readNamesFile());
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].text,
            "Der kan ikke indlæses en tekstfil på et tidspunkt, hvor der allerede er navne indlæst!\r\n"
            "Hvis du virkelig vil indlæse tekstfilen igen, skal du først klikke på knappen \"Slet "
            "navne-indlæsning.");
  EXPECT_EQ(desktop.messages[0].caption, "Indlæsning ikke mulig");
  EXPECT_EQ(app.tilmelding.numberOfLines(), 2);
}

TEST_F(NamesFileRead, ASingleEntryDoesNotBlockASecondRead) {
  ASSERT_TRUE(read("A,B,Vejle,M1\r\n"));
  // One entry leaves the grid with two rows, the same count as an empty list, so a second read is
  // allowed and replaces that entry.
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.rowCount(), 2);
  desktop.chooseFile(dir.write("igen.txt", "C,D,Give,M2\r\n"));
  EXPECT_TRUE(app.process.readNamesFile());
  EXPECT_EQ(app.tilmelding.numberOfLines(), 1);
  EXPECT_EQ(cell(1, 1), "C");
}

TEST_F(NamesFileRead, CancelledDialogAndMissingFileEndQuietly) {
  // `std::nullopt` is a cancelled dialog. A missing file picked through the dialog also ends
  // without a message, unlike `readNamesFileFrom` below, which reports it.
  desktop.chooseFile(std::nullopt);
  EXPECT_FALSE(app.process.readNamesFile());
  desktop.chooseFile(dir.path() / "findes-ikke.txt");
  EXPECT_FALSE(app.process.readNamesFile());
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.shownColumns(), 5);
}

TEST_F(NamesFileRead, UnusableFilesGetAClearMessage) {
  struct Case {
    std::filesystem::path path;
    std::string start;
  };
  // Covers a directory that cannot be read, an empty file, a file with only blank or comma-only
  // lines, binary bytes that include NULs, and a path that does not exist. Only the start of each
  // message is compared.
  const Case cases[] = {
      {dir.path(), "Filen kunne ikke læses:\r\n"},
      {dir.write("tom.txt", ""), "Tekstfilen indeholder ingen tilmeldinger:\r\n"},
      {dir.write("blank.txt", "\r\n , , \r\n"), "Tekstfilen indeholder ingen tilmeldinger:\r\n"},
      {dir.write("billede.gif", std::string("GIF89a\0\0\x01,\x02", 11)), "Filen er ikke en tekstfil:\r\n"},
      {dir.path() / "findes-ikke.txt", "Filen findes ikke:\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    desktop.messages.clear();
    EXPECT_FALSE(app.process.readNamesFileFrom(c.path));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text.substr(0, c.start.size()), c.start);
    EXPECT_EQ(desktop.messages[0].caption, "Indlæsning ikke mulig");
    EXPECT_EQ(app.tilmelding.numberOfLines(), 0);
    EXPECT_TRUE(app.window.enabled.RadioGroup_StaevneFormat);
  }
}

TEST_F(NamesFileRead, InvalidUtf8BytesStayAsTheyAre) {
  // The lone lead byte at the end and the F8 byte are not valid UTF-8, so the file is read as
  // Windows-1252 and the bytes stay unchanged.
  ASSERT_TRUE(read("J\xF8rgen \xC3, Bo, Vejle, M1\r\n"));
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.cell(1, 1), "J\xF8rgen \xC3");
}

TEST_F(NamesFileRead, ManyAndLongLinesAreAllRead) {
  std::string many;
  // 400 lines and a 10 MiB name are both read in full; nothing is cut to a fixed length.
  for (int i = 1; i <= 400; ++i) many += "Spiller " + std::to_string(i) + ",Makker,Vejle,M1\r\n";
  ASSERT_TRUE(read(many));
  EXPECT_EQ(app.tilmelding.numberOfLines(), 400);
  EXPECT_EQ(cell(400, 1), "Spiller 400");

  app.tilmelding.reset();
  app.window.enabled = {};
  const std::string longName(10 * 1024 * 1024, 'x');
  ASSERT_TRUE(read(longName + ",Bo,Vejle,M1\r\n"));
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.cell(1, 1).size(), longName.size());
}

TEST_F(NamesFileRead, EmptyFieldIsReportedOnceAndThePoolsAreShown) {
  ASSERT_TRUE(read("A,B,Vejle,M1\r\n\r\nC,,Give,M1\r\nE,F,,M1\r\n"));
  ASSERT_EQ(desktop.informations.size(), 1u);
  EXPECT_EQ(desktop.informations[0].caption, "Der er fundet FEJL");
  const std::string head =
      "    ********** FEJL ************\r\n"
      "   Der er fundet tomme felter i den indlæste tekstfil!\r\n\r\n"
      " Fejlen er fundet i linje nr:    3;       se denne linje på fanen \"Tilmeldingsliste\".\r\n"
      "Fejlbeskrivelse:";
  EXPECT_EQ(desktop.informations[0].text.substr(0, head.size()), head);
  EXPECT_EQ(app.window.activeTab, Tab::Deltagerliste);  // the read counts as done: pools follow
  EXPECT_EQ(app.tilmelding.numberOfLines(), 3);
}

TEST_F(NamesFileRead, EmptyFieldAndWarningsAreEachGivenOnceUnderTheirOwnCaption) {
  // Every published tournament change is recorded so the test can check afterwards that no pool
  // overview was requested.
  std::vector<TournamentChange> heard;
  app.changes.subscribe([&](const TournamentChange& change) { heard.push_back(change); });
  ASSERT_TRUE(read("A,B,Vejle,M1\r\nA,B,Vejle,M1\r\nC,,Give,M1\r\n"));
  ASSERT_EQ(desktop.informations.size(), 2u);
  EXPECT_EQ(desktop.informations[0].caption, "Der er fundet FEJL");
  EXPECT_EQ(desktop.informations[1].caption, "Advarsel");
  EXPECT_EQ(desktop.informations[1].text.find("tomme felter"), std::string::npos);
  EXPECT_NE(desktop.informations[1].text.find("HELT ENS"), std::string::npos);
  EXPECT_EQ(app.window.activeTab, Tab::Deltagerliste);
  // The reports stay in front: no pool overview over them.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), TournamentChange{Change::PoolOverview, 1}), 0);
}

TEST(NamesFileEncoding, OneEncodingForTheWholeFile) {
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;  // Windows-1252
    std::vector<int> substituted;
  };
  const Case cases[] = {
      {"Windows-1252 bytes that pair up as UTF-8 stay",
       "Vejle \xC5\xA0\r\nS\xF8ren \xC5\x92\r\n",
       {"Vejle \xC5\xA0", "S\xF8ren \xC5\x92"},
       {}},
      {"UTF-8 letters of the code page",
       "S\xC3\xB8ren \xC5\xBD"
       "ak\r\nM\xC3\xBCller\r\n",
       {"S\xF8ren \x8E"
        "ak",
        "M\xFCller"},
       {}},
      {"letters the code page lacks lose their accent",
       "Bo\r\n\xC5\x81ukasz \xC4\x8C"
       "apek H\xC5\x91gyes\r\n",
       {"Bo", "Lukasz Capek Hogyes"},
       {2}},
      {"other characters become a question mark",
       "\xE4\xB8\xAD, Vejle\r\nBo\r\n\xCE\xA9\r\n",
       {"?, Vejle", "Bo", "?"},
       {1, 3}},
      {"a letter and its combining accent become one letter",
       "Ba\xCC\x8A, Se\xCC\x81 o\xCC\x8B\r\n",
       {"B\xE5, S\xE9 o"},
       {1}},
      {"the mark goes, also before Windows-1252", "\xEF\xBB\xBFS\xF8ren\r\n", {"S\xF8ren"}, {}},
      {"UTF-16 from Notepad", std::string("\xFF\xFE\x41\x01\x62\x00", 6), {"Lb"}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Converts the bytes directly, with no dialog or grid involved.
    const NamesFileText file = namesFileFromBytes(c.bytes);
    EXPECT_EQ(file.lines, c.lines);
    EXPECT_EQ(file.substitutedLines, c.substituted);
  }
}

TEST_F(NamesFileRead, LettersThatGaveWayAreReportedOnceWithTheirLines) {
  ASSERT_TRUE(read("A,B,Vejle,M1\r\n\xC5\x81ukasz,B,Give,M1\r\n\r\nC,\xC5\x91,Kolding,M1\r\n"));
  EXPECT_EQ(cell(2, 1), "Lukasz");
  EXPECT_EQ(cell(3, 2), "o");
  ASSERT_EQ(desktop.informations.size(), 1u);
  EXPECT_EQ(desktop.informations[0].caption, "Advarsel");
  EXPECT_EQ(desktop.informations[0].text,
            "    ********** ADVARSEL ************\r\n\r\n"
            "   Der er fundet tegn, som programmet ikke kan gemme:\r\n"
            "   Bogstaver med accent er skrevet uden accent, andre tegn som \"?\".\r\n"
            "Fundet i linje nr: 2, 4.\r\n\r\n"
            "Kontroller disse linjer på fanen \"Tilmeldingsliste\" samt i tekst-filen !!");
  EXPECT_EQ(app.window.activeTab, Tab::Deltagerliste);
}

TEST(NamesFileLine, SplitsAndCountsFields) {
  int count = 0;
  // Fields are trimmed, and `count` is set on every call, so the nine-comma line reports 10 even
  // though `count` already held 3.
  EXPECT_EQ(splitNamesLine("a, b ,c", count), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(count, 3);
  splitNamesLine(",,,,,,,,,", count);
  EXPECT_EQ(count, 10);
  // A control character inside a field becomes a space, and a field holding only one becomes
  // empty.
  EXPECT_EQ(splitNamesLine("a\x01"
                           "b,\x1A",
                           count),
            (std::vector<std::string>{"a b", ""}));
}

// The TRM file line by line: what the writer puts in each record and what the
// reader makes of it, including the files of older versions and damaged files.

#include <gtest/gtest.h>

#include <algorithm>

#include "DesktopTest.h"
#include "TrmFixture.h"
#include "storage/TimeStamp.h"
#include "storage/TrmText.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::test;

namespace {

// Feeds text to the reader and inspects the writer's output. Tests give and receive UTF-8, and cp
// and utf8 convert at the boundary with the code-page bytes of the file.
class TrmFormat : public DesktopTest {
 protected:
  // Reads a file written as UTF-8 lines joined by CR LF.
  void readLines(const std::vector<std::string>& lines) {
    std::string bytes;
    // Each line is converted to the code page and ended with CR LF as in a file, so tests can
    // write Danish letters as plain source text.
    for (const std::string& line : lines) bytes += cp(line) + "\r\n";
    app.trmRead.readBytes(bytes);
  }
  // Builds the file text without writing it, so a test can inspect it as often as it needs.
  std::string written() { return app.trmWrite.build(); }
  // The first line of the written file that starts with the tag.
  std::string writtenLine(const std::string& tag) {
    for (const std::string& line : trmLines(written())) {
      if (text::startsWith(line, cp(tag))) return utf8(line);
    }
    // A text that names the tag instead of an empty one, so a failed comparison shows which record
    // was missing.
    return "(no " + tag + " line)";
  }
  std::string cell(int row, int col) { return utf8(app.deltager.cell(row, col)); }
  std::string cell(int row, Lc col) { return utf8(app.deltager.cell(row, col)); }
};

// Cuts each line to its tag, up to and including the first = or >, and merges equal tags that
// follow each other. "<hold/=0,x>" becomes "<hold/=" and "</pulje>" stays whole, so the list gives
// the order of record kinds, not their count.
std::vector<std::string> tagsOf(const std::string& bytes) {
  std::vector<std::string> tags;
  for (const std::string& line : trmLines(bytes)) {
    const std::size_t end = line.find_first_of("=>");
    const std::string tag = line.substr(0, end == std::string::npos ? line.size() : end + 1);
    if (tags.empty() || tags.back() != tag) tags.push_back(utf8(tag));
  }
  return tags;
}

// Reads the bytes as a load does, the match numbers rebuilt from the table.
void readAsLoading(Application& app, const std::string& bytes) {
  app.trmRead.readBytes(bytes);
  // The match-number table is rebuilt from the cells, as a load does, with the keys of the current
  // distribution key.
  app.kampNr.rebuildAfterLoad(app.deltager, C_Kamp_Nr::keysOf(app.fordelKey));
}

std::size_t countValues(const std::string& line, const std::string& tag) {
  // Counts the values of one tagged segment inside a row line.
  return segmentValues(line, tag).size();
}

}  // namespace

TEST(TimeStamp, DayAndMonthWithoutZerosAndTheClockWithThem) {
  // Day and month come without leading zeros, hours and minutes with them. The flag gives only the
  // clock, after a blank.
  EXPECT_EQ(timeStampText({2024, 5, 6, 14, 3, 0}), "6/5 2024 Kl: 14:03");
  EXPECT_EQ(timeStampText({2025, 12, 24, 9, 5, 0}), "24/12 2025 Kl: 09:05");
  EXPECT_EQ(timeStampText({2024, 5, 6, 14, 3, 0}, true), " 14:03");
}

TEST_F(TrmFormat, RecordsComeInTheirOrder) {
  buildRichTournament(app, StaevneFormat::Par);
  const auto tags = tagsOf(written());
  // Head records in order, then the first pool's block and the start of the second pool; the
  // merged tags make each pool block appear once.
  const std::vector<std::string> head = {"<version/=",
                                         "<FileTimeStamp/=",
                                         "<LogoFile/=",
                                         "<format/=",
                                         "<stævne=",
                                         "<KampNrGenerateTime/=",
                                         "<PrintingParams/=",
                                         "<LiveScoreParams/=",
                                         "<LiveScoreScreenPicts/=",
                                         "<fordelingskeylimit/=",
                                         "<tilmelding/=",
                                         "<pulje=",
                                         "<bane/=",
                                         "<infotext/=",
                                         "<SkemaColWdt/=",
                                         "<KampNrInfo/=",
                                         "<KampNrBase/=",
                                         "<hold/=",
                                         "</pulje>",
                                         "<pulje="};
  ASSERT_GE(tags.size(), head.size());
  EXPECT_EQ(std::vector<std::string>(tags.begin(), tags.begin() + head.size()), head);
  const std::vector<std::string> tail = {"<hold/=", "</pulje>",
                                         "<DeltagerColWdt/=", "<KampNrLogTime/=", "</stævne>"};
  // The tail stands just before the three summary lines that end the file.
  EXPECT_EQ(std::vector<std::string>(tags.end() - tail.size() - 3, tags.end() - 3), tail);
  const auto lines = trmLines(written());
  EXPECT_EQ(lines[lines.size() - 3], "******** Afviklede kampe *********");
  // The played count is the one match the rich tournament sets.
  EXPECT_EQ(lines[lines.size() - 2], " Spillede/Total antal = 1/33");
  // The rich tournament prints its classes under their league names.
  EXPECT_EQ(lines.back().substr(0, 38), "Puljer: 1. division/M1 Pulje 1 = 1/6, ");
  EXPECT_EQ(written().substr(0, 24), "<version/=Ver. 240506,2>");
  EXPECT_EQ(writtenLine("<FileTimeStamp/="), "<FileTimeStamp/=6/5 2024 Kl: 14:03>");
}

TEST_F(TrmFormat, FreeTextsPassTheCommaGuardAndNothingElseDoes) {
  buildRichTournament(app, StaevneFormat::Par);
  const std::string line = writtenLine("<stævne=");
  // Commas inside free texts are written as the guard character, while the record's own separators
  // stay commas.
  EXPECT_EQ(line, "<stævne=21,7,11,0,41,Vejle\u00ff 12. maj – Ærø Cup,Åbenrå Krocketbane\u00ff søndag>");
  EXPECT_EQ(writtenLine("<infotext/="), "<infotext/=Vinder: Jens\u00ff Bo & Åse>");
  EXPECT_EQ(writtenLine("<tilmelding/="), "<tilmelding/=1,Jens Hansen,Vejle,Bo Nielsen,,M1>");

  // A second application on the same desktop reads the text, so the values it shows can only have
  // come from the file.
  Application other(desktop);
  other.mainWindow.FormActivate();
  other.trmRead.readBytes(written());
  EXPECT_EQ(utf8(other.settings.Edit_StaevneNavn), "Vejle, 12. maj – Ærø Cup");
  EXPECT_EQ(utf8(other.settings.Edit_Location), "Åbenrå Krocketbane, søndag");
  EXPECT_EQ(utf8(other.deltager.cell(1, dcol::kInfo)), "Vinder: Jens, Bo & Åse");
  EXPECT_EQ(utf8(other.settings.ComboBox_Logo), "Klub, logo.gif");
}

TEST_F(TrmFormat, RowLinesCarryTheValuesOfTheirType) {
  struct Case {
    StaevneFormat type;
    // Expected counts for each type: values in the hold segment and the import segment, point
    // values for each four places of pool size, and result values. The team type carries more of
    // each.
    std::size_t hold, import, point, result;
  };
  const Case cases[] = {{StaevneFormat::Par, 5, 3, 4, 5},
                        {StaevneFormat::Enkeltmand, 5, 3, 4, 5},
                        {StaevneFormat::ToKlubber, 5, 3, 4, 5},
                        {StaevneFormat::Hold, 7, 5, 16, 8},
                        {StaevneFormat::FireMandsMix, 5, 3, 4, 5}};
  for (const Case& c : cases) {
    ScriptedDesktop quiet;
    Application fresh(quiet);
    fresh.mainWindow.FormActivate();
    buildExample(fresh, c.type);
    std::string row;
    for (const std::string& line : trmLines(fresh.trmWrite.build())) {
      if (row.empty() && text::startsWith(line, "<hold/=")) row = line;
    }
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(valueList(row).size(), c.hold);
    EXPECT_EQ(countValues(row, "<import/"), c.import);
    const int size = fresh.deltager.poolSize(1);
    // Point values grow with pool size as size times c.point over 4. For example, a pool of 4 in
    // the pair type gives 4 * 4 / 4 = 4 values.
    EXPECT_EQ(countValues(row, "<point/"), static_cast<std::size_t>(size) * c.point / 4);
    EXPECT_EQ(countValues(row, "<result/"), c.result);
    // The row ends with the result segment's > followed by the line's own >.
    EXPECT_EQ(row.substr(row.size() - 2), ">>");
  }
}

TEST_F(TrmFormat, RegistrationLinesFollowTheNamesFileOfEachType) {
  const std::pair<StaevneFormat, const char*> cases[] = {
      {StaevneFormat::Enkeltmand, "<tilmelding/=1,Jens Hansen,Vejle,,,M1>"},
      {StaevneFormat::Hold,
       "<tilmelding/=1,Jens Hansen,Vejle,Bo Nielsen,,Ole Jørgensen,Hans Christensen,M1>"}};
  for (const auto& [type, expected] : cases) {
    ScriptedDesktop quiet;
    Application fresh(quiet);
    fresh.mainWindow.FormActivate();
    buildExample(fresh, type);
    const auto lines = trmLines(fresh.trmWrite.build());
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [](const std::string& l) { return text::startsWith(l, "<tilmelding/="); });
    ASSERT_NE(it, lines.end());
    EXPECT_EQ(utf8(*it), expected);
    // And back into the same columns.
    ScriptedDesktop quiet2;
    Application back(quiet2);
    back.mainWindow.FormActivate();
    back.trmRead.readBytes(fresh.trmWrite.build());
    // The first eight columns of the first registration row must match the ones before the write.
    for (int col = 0; col < 8; ++col) {
      EXPECT_EQ(back.tilmelding.StringGrid_Tilmelding.cell(1, col),
                fresh.tilmelding.StringGrid_Tilmelding.cell(1, col))
          << "column " << col;
    }
    EXPECT_EQ(back.tilmelding.numberOfLines(), fresh.tilmelding.numberOfLines());
  }
}

TEST_F(TrmFormat, UndefinedTypeIsReportedOnceAndTheRestLoads) {
  // Type 1 is set first. The unknown value 7 is reported once and leaves that type in place, while
  // the rest of the file is still read.
  app.settingsController.RadioGroup_StaevneFormatClick(1);
  readLines({"<format/=7>", "<stævne=1,1,1,0,0,Pokal,Vejle>", "<pulje=0,0,M1 Pulje 1,3,0>",
             "<hold/=0,Jens,Vejle,,><tilmeld/=1,M1><point/=,><result/=,,,,>"});
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(
      desktop.messages[0].text,
      "'Stævnetypen' er ikke Defineret!\r\nMåske er programmet dannet med en nyere version af Turnova ?");
  EXPECT_EQ(desktop.messages[0].caption, "Ugyldig 'Stævnetype'");
  EXPECT_EQ(app.settings.type(), StaevneFormat::Enkeltmand);
  EXPECT_EQ(app.settings.Edit_StaevneNavn, "Pokal");
  EXPECT_EQ(cell(1, Lc::SpillerA), "Jens");
}

TEST_F(TrmFormat, OlderGenerationTimeTagIsRead) {
  // The tag without the slash still fills the generation time.
  readLines({"<KampNrGenerateTime=6/5 2024 Kl: 14:03>"});
  EXPECT_EQ(app.settings.KampNrGenerateTime, "6/5 2024 Kl: 14:03");
}

TEST_F(TrmFormat, HoldRowRestoresBothPairsAndSum) {
  readLines({"<format/=3>", "<pulje=0,0,M1 Pulje 1,3,1>",
             "<hold/=0,A,Vejle,B,,C,D><import/=2,40,1,30,1><tilmeld/=4,M1><point/=,20,12,20,,,,,,,,,,,,>"
             "<result/=2,40,24,16,1,1,20,12>>"});
  EXPECT_EQ(cell(1, Lc::SpillerC), "C");
  EXPECT_EQ(cell(1, Lc::SpillerD), "D");
  EXPECT_EQ(cell(1, dcol::kIpSecondPair), "30");
  EXPECT_EQ(cell(1, dcol::kEx), "1");
  EXPECT_EQ(cell(1, dcol::kP0 + 3), "20");
  EXPECT_EQ(cell(1, dcol::kH20), "1");
  EXPECT_EQ(cell(1, dcol::kHMinus), "12");
  EXPECT_EQ(cell(1, dcol::kSum), "3");
  EXPECT_EQ(cell(1, Lc::TilmNr), "4");
}

TEST_F(TrmFormat, NumberListsStopAfterTheirFirstZero) {
  // Widths stop at their first empty value. For the match base, an empty value counts as zero: it
  // is stored as 0 and ends the list, so position 3 holds 0 and position 4 stays empty.
  readLines({"<pulje=0,0,M1 Pulje 1>", "<SkemaColWdt/=160,160,90>", "<KampNrBase/=1,4,7,,,,,,,,,,,,,,,,,>",
             "<hold/=0,Jens,Vejle,Bo,>"});
  EXPECT_EQ(cell(1, dcol::kW0), "160");
  EXPECT_EQ(cell(1, dcol::kW0 + 2), "90");
  EXPECT_EQ(cell(1, dcol::kW0 + 3), "");
  EXPECT_EQ(cell(1, dcol::kK0), "1");
  EXPECT_EQ(cell(1, dcol::kK0 + 2), "7");
  EXPECT_EQ(cell(1, dcol::kK0 + 3), "0");
  EXPECT_EQ(cell(1, dcol::kK0 + 4), "");
}

TEST_F(TrmFormat, ResultLogListsEverySlotFromTheFirstToTheLastInUse) {
  buildExample(app, StaevneFormat::Par);
  numberAllMatches(app);
  ASSERT_EQ(app.kampNr.lowestUsedSlot(), 1);
  const int last = app.kampNr.highestUsedSlot();
  app.kampNr.setRegistration(1, " 10:02");
  app.kampNr.setRegistration(3, " 10:40");
  const std::string line = writtenLine("<KampNrLogTime/=");
  // Every slot from the first to the last in use is listed, and slots without a time are written
  // as ?. The times lose their leading blank in the file and read back as typed, while ? reads
  // back as "Ikke registreret".
  std::string expected = "<KampNrLogTime/=1,10:02,?,10:40,";
  for (int i = 4; i <= last; ++i) expected += "?,";
  EXPECT_EQ(line, expected + ">");

  Application other(desktop);
  other.mainWindow.FormActivate();
  other.trmRead.readBytes(written());
  EXPECT_EQ(other.kampNr.slot(1).registration, "10:02");
  EXPECT_EQ(other.kampNr.slot(2).registration, "Ikke registreret");
  EXPECT_EQ(other.kampNr.slot(3).registration, "10:40");
}

TEST_F(TrmFormat, EmptyTableIsOnePoolOfEmptyValues) {
  const auto lines = trmLines(written());
  // An empty table is written as one pool of empty and zero values. The block runs from its pool
  // line to the default participant widths.
  const auto first = std::find(lines.begin(), lines.end(), "<pulje=0,0,,0,0>");
  ASSERT_NE(first, lines.end());
  const std::vector<std::string> block(first, first + 9);
  EXPECT_EQ(block,
            (std::vector<std::string>{"<pulje=0,0,,0,0>", "<bane/=,0>", "<infotext/=>", "<SkemaColWdt/=0,,>",
                                      "<KampNrInfo/=,>", "<KampNrBase/=0,,,,,,,,,,,,,,,,,,,>",
                                      "<hold/=0,,,,><import/=,,><tilmeld/=,><point/=><result/=,,,,>>",
                                      "</pulje>", "<DeltagerColWdt/=130,130,80,65,70,70>"}));
  const std::string before = withoutTimeStamp(written());
  app.trmRead.readBytes(written());
  // Reading back and writing again gives the same text apart from the time stamp.
  EXPECT_EQ(app.deltager.rowCount(), 2);
  EXPECT_EQ(app.deltager.cell(1, dcol::kSiz), "");
  EXPECT_EQ(withoutTimeStamp(written()), before);
}

TEST_F(TrmFormat, ReaderSkipsWhatItDoesNotKnow) {
  // Blank lines, text without a tag, unknown tags and closing tags in other case pass without a
  // message. A segment with too few values is ignored as a whole, while the other segments of the
  // same line are still taken.
  readLines({"", "   ", "noise without a tag", "<unknown/=1,2>", "<format/= 2 >",
             "<stævne=1,2,3>",  // too few values
             "<pulje=0,0,M1 Pulje 1,3>", "<bane/= Bane 3-4,1>",
             "<hold/=0,Jens,Vejle,Bo,Skive><import/=1,2,3,4><tilmeld/=7><point/=20><result/=1,2,3>>",
             "</PULJE>", "<pulje=0,1,M1 Pulje 2>", "<hold/=0,Ole,Vejle,Kim,Ry>", "</Stævne>",
             "<fordelingskeylimit/=abc>"});
  EXPECT_TRUE(desktop.messages.empty());
  EXPECT_EQ(app.settings.type(), StaevneFormat::ToKlubber);
  // The stævne record with too few values leaves the default title.
  EXPECT_EQ(utf8(app.settings.Edit_StaevneNavn), "Stævne titel");
  EXPECT_EQ(app.deltager.rowCount(), 3);
  EXPECT_EQ(cell(1, Lc::KlubB), "Skive");
  EXPECT_EQ(cell(1, Lc::Bane), " Bane 3-4");
  EXPECT_TRUE(app.deltager.hasNoAutoCourts(1));
  EXPECT_EQ(cell(1, dcol::kI20), "");  // four import values: none taken
  EXPECT_EQ(cell(1, Lc::TilmNr), "");  // one registration value: none taken
  EXPECT_EQ(cell(1, dcol::kP0), "20");
  EXPECT_EQ(cell(1, dcol::kR20), "");
  EXPECT_EQ(cell(2, Lc::Pulje), "M1 Pulje 2");
  // A key that is not a number reads as 0.
  EXPECT_EQ(app.settings.Edit_FordelingsKey, "0");
}

TEST_F(TrmFormat, CourtTexts) {
  // A file of today keeps the bit apart and guards every comma of the text; a
  // file of an older version carried the bit inside the text.
  const std::pair<const char*, const char*> cases[] = {
      {"<bane/= Bane 1\u00ff3,0>", " Bane 1,3"},
      {"<bane/= Bane 1-2\u00ff1>", " Bane 1-2"},
      {"<bane/= Bane 1-2\u00ffx>", " Bane 1-2,x"},
      {"<bane/=\u00ff>", ","},
  };
  for (const auto& [line, expected] : cases) {
    // Each case reads a pool line before its court line, because a court record belongs to a pool.
    readLines({"<pulje=0,0,P>", line});
    EXPECT_EQ(cell(1, Lc::Bane), expected) << line;
  }
}

// Whatever a typed text holds comes back, and the rest of the file with it:
// texts that look like records, the file's own guard bytes, line breaks.
TEST_F(TrmFormat, EveryTypedTextComesBackAndLeavesTheRestAlone) {
  buildRichTournament(app, StaevneFormat::Hold);
  const std::string before = withoutTimeStamp(written());
  const std::string texts[] = {
      "<format/=3 Finale",
      "<hold/=0,Jens,Vejle,,>",
      "Jens <point/=20,20> Bo",
      "<pulje=0,0,X>",
      "******** Afviklede kampe *********",
      "Jens > Bo",
      ">",
      cp("Finale › A"),  // the byte an older file stood for ">"
      cp("Fyn ÿ, Als"),  // the byte that stands for ","
      "Vejle\x81g",      // the escape byte and the letter it takes
      "\x81",
      "M1\r\nPulje 1",
      "Finale\n<format/=3>",
      "a,b,,c",
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    ScriptedDesktop quiet;
    Application first(quiet);
    first.mainWindow.FormActivate();
    // Each text starts from the same reloaded tournament in a new application, so one text's
    // damage cannot reach the next case.
    readAsLoading(first, before);
    const int second = first.deltager.poolStartOfPoolNumber(1);
    first.deltager.setCell(1, Lc::Pulje, text);
    first.deltager.setCell(second, Lc::SpillerA, text);
    first.deltager.setCell(second, dcol::kInfo, text);
    first.settings.Edit_Location = text;
    first.tilmelding.StringGrid_Tilmelding.setCell(1, 1, text);
    first.deltager.recountPools();  // the summary prints the pool's label
    const std::string bytes = first.trmWrite.build();

    Application back(quiet);
    back.mainWindow.FormActivate();
    readAsLoading(back, bytes);
    // Any message would mean that the reader mistook part of a text for a record.
    EXPECT_TRUE(quiet.messages.empty());
    EXPECT_EQ(back.deltager.cell(1, Lc::Pulje), text);
    EXPECT_EQ(back.deltager.cell(second, Lc::SpillerA), text);
    EXPECT_EQ(back.deltager.cell(second, dcol::kInfo), text);
    EXPECT_EQ(back.settings.Edit_Location, text);
    EXPECT_EQ(back.tilmelding.StringGrid_Tilmelding.cell(1, 1), text);
    EXPECT_EQ(back.settings.type(), StaevneFormat::Hold);
    // An equal row count shows that no text split a row or added one.
    EXPECT_EQ(back.deltager.rowCount(), app.deltager.rowCount());
    // Put back as it was, the file is the one it was.
    back.deltager.setCell(1, Lc::Pulje, app.deltager.cell(1, Lc::Pulje));
    back.deltager.setCell(second, Lc::SpillerA, app.deltager.cell(second, Lc::SpillerA));
    back.deltager.setCell(second, dcol::kInfo, app.deltager.cell(second, dcol::kInfo));
    back.settings.Edit_Location = app.settings.Edit_Location;
    back.tilmelding.StringGrid_Tilmelding.setCell(1, 1, app.tilmelding.StringGrid_Tilmelding.cell(1, 1));
    back.deltager.recountPools();
    // With the five texts put back, the file must come out byte for byte as before, which shows
    // that the texts changed nothing else.
    EXPECT_EQ(withoutTimeStamp(back.trmWrite.build()), before);
  }
}

// The summary of the played matches is for a person: one line, every pool
// label after a word of the writer's, so none starts a line like a record.
TEST_F(TrmFormat, SummaryLinesNeverStartLikeARecord) {
  buildExample(app, StaevneFormat::Par);
  app.deltager.setCell(1, Lc::Pulje, "<format/=3 Finale\r\n<hold/=0,x");
  app.deltager.recountPools();
  const auto lines = trmLines(written());
  const auto heading = std::find(lines.begin(), lines.end(), "******** Afviklede kampe *********");
  // The heading is followed by exactly two lines, so the line break in the label made no new line.
  ASSERT_EQ(lines.end() - heading, 3);
  // The CR LF in the label became two blanks, and the label follows "Puljer: " instead of starting
  // the line.
  EXPECT_EQ(lines.back().substr(0, 40), "Puljer: <format/=3 Finale  <hold/=0,x = ");
}

// Files of earlier versions stood the byte of "›" for ">"; their version
// record has no second value.
TEST_F(TrmFormat, OlderFilesReadTheirGuardForGreaterThan) {
  const std::pair<const char*, const char*> cases[] = {
      {"<version/=Ver. 240506>", "A > B"},
      {"", "A > B"},
      {"<version/=Ver. 240506,2>", "A › B"},
  };
  for (const auto& [version, expected] : cases) {
    // With no second version value, or no version line at all, the guard byte reads as >. With the
    // second value, the character is kept as typed.
    readLines({version, "<format/=0>", "<pulje=0,0,A › B>", "<hold/=0,A › B,Vejle,Bo,>"});
    EXPECT_EQ(cell(1, Lc::Pulje), expected) << version;
    EXPECT_EQ(cell(1, Lc::SpillerA), expected) << version;
  }
}

// Titles, places and names keep no blanks at their ends; a court text keeps
// the blank it begins with and a pool name stays as it was typed.
TEST_F(TrmFormat, NamesTitlesAndPlacesAreTrimmed) {
  readLines({"<version/=Ver. 240506,2>", "<format/=3>", "<LogoFile/= logo.gif >",
             "<stævne=1,1,1,0,0,  Pokal  ,\t Vejle \t>", "<pulje=0,0, M1 Pulje 1 >", "<bane/= Bane 1-2 ,0>",
             "<hold/=0,  Jens , Vejle ,\x81rBo\x81n,, C , D >"});
  EXPECT_EQ(app.settings.Edit_StaevneNavn, "Pokal");
  EXPECT_EQ(app.settings.Edit_Location, "Vejle");
  EXPECT_EQ(app.settings.ComboBox_Logo, "logo.gif");
  EXPECT_EQ(cell(1, Lc::SpillerA), "Jens");
  EXPECT_EQ(cell(1, Lc::Klub), "Vejle");
  EXPECT_EQ(cell(1, Lc::SpillerB), "Bo");
  EXPECT_EQ(cell(1, Lc::SpillerC), "C");
  EXPECT_EQ(cell(1, Lc::SpillerD), "D");
  // The court text keeps its blanks at both ends, unlike names. The escaped characters around the
  // third name are removed as well, leaving "Bo".
  EXPECT_EQ(cell(1, Lc::Bane), " Bane 1-2 ");
  EXPECT_EQ(cell(1, Lc::Pulje), " M1 Pulje 1 ");
}

TEST_F(TrmFormat, ClosingDerivations) {
  buildExample(app, StaevneFormat::Par);
  const std::string bytes = written();
  // The shown counter and the changes flag are spoiled first, so the checks show that the read
  // computes them again.
  app.deltager.shownCounters.Edit_Puljer = "x";
  app.deltager.unsavedChanges = true;
  app.trmRead.readBytes(bytes);
  const C_Deltager& d = app.deltager;
  EXPECT_EQ(d.cell(1, dcol::kSiz), "4");
  // Derived values come from the table: a pool size of 4, the row number right-aligned with a
  // blank, and index 3.
  EXPECT_EQ(d.cell(2, Lc::Nr), " 2");
  EXPECT_EQ(d.cell(3, dcol::kIdx), "3");
  EXPECT_EQ(utf8(d.printLabel(1)), "M1 Pulje 1");
  EXPECT_EQ(app.deltager.shownCounters.Edit_Puljer, "7");
  EXPECT_EQ(app.deltager.shownCounters.Edit_AntalDeltagere, "50");
  EXPECT_EQ(app.deltager.shownCounters.Edit_Baner, "11");
  EXPECT_FALSE(app.window.enabled.RadioGroup_StaevneFormat);
  EXPECT_FALSE(d.unsavedChanges);
  EXPECT_EQ(d.StringGrid_Deltager.shownColumns(), 8);
  EXPECT_EQ(app.tilmelding.numberOfLines(), 25);
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.cell(1, C_Tilmelding::kColUsed), "0");
  EXPECT_EQ(app.tilmelding.StringGrid_Tilmelding.cell(1, C_Tilmelding::kColClassAsRead), "M1");
}

TEST_F(TrmFormat, PrintSettingsAreBoundedBeforeSaving) {
  struct Case {
    StaevneFormat type;
    const char *size, *limit, *line;
  };
  // Size 200 is bounded to 120, and a text size to 40. The header limit depends on the type: 50
  // becomes 42 for pairs and 21 for teams, and an empty limit becomes 0.
  const Case cases[] = {{StaevneFormat::Par, "200", "50", "<PrintingParams/=120,42,4096>"},
                        {StaevneFormat::Par, "stor", "", "<PrintingParams/=40,0,4096>"},
                        {StaevneFormat::Hold, "85", "50", "<PrintingParams/=85,21,4096>"}};
  for (const Case& c : cases) {
    app.settings.RadioGroup_StaevneFormat = static_cast<int>(c.type);
    app.settings.Edit_PrintSize = c.size;
    app.settings.Edit_NoHeaderLimit = c.limit;
    app.trmWrite.prepareForSave();
    EXPECT_EQ(writtenLine("<PrintingParams/="), c.line);
    // The settings change too. Position 17 is the length of "<PrintingParams/=", so the substring
    // up to the last comma must equal the bounded size and limit.
    EXPECT_EQ(app.settings.Edit_PrintSize + "," + app.settings.Edit_NoHeaderLimit,
              std::string(c.line).substr(17, std::string(c.line).rfind(',') - 17));
  }
}

// The Debug tab shows the text at any time: looking must not bound a setting
// nor report the pool ids, which only a save does.
TEST_F(TrmFormat, BuildingTheTextChangesNothingAndShowsNothing) {
  buildRichTournament(app, StaevneFormat::Par);
  ASSERT_TRUE(app.kampNr.exist());
  // A pool id of 0 is a fault that only a save reports.
  app.deltager.setCell(1, dcol::kPid, "0");
  app.settings.Edit_PrintSize = "200";
  app.settings.Edit_NoHeaderLimit = "abc";
  const std::size_t messagesBefore = desktop.messages.size();
  const bool unsavedBefore = app.deltager.unsavedChanges;

  const std::string first = written();
  EXPECT_EQ(desktop.messages.size(), messagesBefore);
  EXPECT_EQ(app.settings.Edit_PrintSize, "200");
  EXPECT_EQ(app.settings.Edit_NoHeaderLimit, "abc");
  EXPECT_EQ(app.deltager.unsavedChanges, unsavedBefore);
  // Building prints the unbounded values as they stand.
  EXPECT_EQ(writtenLine("<PrintingParams/="), "<PrintingParams/=200,abc,4613>");
  EXPECT_EQ(written(), first);

  TempDir dir;
  ASSERT_TRUE(app.trmWrite.write(dir.path() / "pokal.trm"));
  // The save reports the pool id fault once and bounds both values before writing, so the file
  // holds 120 and 0.
  ASSERT_EQ(desktop.messages.size(), messagesBefore + 1);
  EXPECT_EQ(desktop.messages.back().caption, "Fejl i Pulje-Id");
  EXPECT_EQ(app.settings.Edit_PrintSize + "," + app.settings.Edit_NoHeaderLimit, "120,0");
  EXPECT_NE(readFile(dir.path() / "pokal.trm").find("<PrintingParams/=120,0,4613>"), std::string::npos);
}

TEST_F(TrmFormat, SettingsRecords) {
  // The option number in the third print value sets the check boxes checked below. The third
  // live-score value gives the pause delay, and the screen table is read by position.
  readLines({"<PrintingParams/=95,12,771>", "<LiveScoreParams/=120,4,5,0>", "<LiveScoreScreenPicts/=3,6,9>"});
  const Settings& s = app.settings;
  EXPECT_EQ(s.Edit_PrintSize, "95");
  EXPECT_TRUE(s.CheckBox_KampSkemaNo && s.CheckBox_AllPlayers && !s.CheckBox_SortingBase_Raekke);
  EXPECT_TRUE(s.CheckBox_OnlyRaekkeFinale && s.CheckBox_SidstePlads && !s.CheckBox_DetailedInfos);
  EXPECT_EQ(s.Edit_PauseDelay, "5");
  EXPECT_TRUE(s.CheckBox_KlubName);  // no name option at all reads as the club
  EXPECT_FALSE(s.CheckBox_Only_First_name);
  EXPECT_EQ(s.liveScoreScreenPicts[2], 9);

  // Two print values leave the check boxes alone.
  readLines({"<PrintingParams/=80,10>"});
  EXPECT_TRUE(app.settings.CheckBox_SidstePlads);

  // The screen table is written while its entries are at least 1, nine at most.
  app.settings.liveScoreScreenPicts = {1, 2, 3, 0, 5, 6, 7, 8, 9, 10};
  // At most nine entries are written, and a 0 ends the list after the first position: here the
  // list stops after three, while a leading 0 in the next case is written.
  EXPECT_EQ(writtenLine("<LiveScoreScreenPicts/="), "<LiveScoreScreenPicts/=1,2,3>");
  app.settings.liveScoreScreenPicts = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(writtenLine("<LiveScoreScreenPicts/="), "<LiveScoreScreenPicts/=0,1,2,3,4,5,6,7,8>");
}

TEST_F(TrmFormat, ParticipantWidthsOnlyWithinTheirRange) {
  // Widths outside the accepted range keep their defaults, 130 and 80 here. The empty value ends
  // the list, so the 77 after it is ignored.
  readLines({"<DeltagerColWdt/=100,5,600,90,,77>"});
  const TextGrid& grid = app.deltager.StringGrid_Deltager;
  EXPECT_EQ(grid.colWidth(2), 100);
  EXPECT_EQ(grid.colWidth(3), 130);  // 5 is too narrow
  EXPECT_EQ(grid.colWidth(4), 80);   // 600 too wide
  EXPECT_EQ(grid.colWidth(5), 90);
  EXPECT_EQ(grid.colWidth(7), 70);  // the list ended at the empty value
}

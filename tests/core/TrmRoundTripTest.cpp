// A tournament survives the file: written, read and written again it comes out
// the same, and no file, however damaged, brings the reader down.

#include <gtest/gtest.h>

#include <random>

#include "DesktopTest.h"
#include "TrmFixture.h"
#include "storage/AtomicWrite.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::test;

namespace {

class TrmRoundTrip : public DesktopTest, public ::testing::WithParamInterface<StaevneFormat> {};

// Every cell the file holds, so a lost value shows by name.
void expectSameTable(const C_Deltager& a, const C_Deltager& b) {
  // In this void helper an ASSERT failure returns only from the helper; the caller goes on.
  ASSERT_EQ(a.rowCount(), b.rowCount());
  // Row 0 is never compared.
  for (int row = 1; row < a.rowCount(); ++row) {
    for (int col = 0; col < dcol::kCount; ++col) {
      if (col == dcol::kSum || col == dcol::kSkNr || col == dcol::kPuljePrint) continue;  // derived
      // These two columns are compared through number(), not through their cell text.
      if (col == dcol::kImpF || col == dcol::kMd) {
        EXPECT_EQ(a.number(row, col), b.number(row, col)) << "row " << row << " col " << col;
        continue;
      }
      if (col >= dcol::kW0 && col < dcol::kW0 + 4) continue;  // checked through the file
      // The kKCount columns starting at kK0 are skipped as well.
      if (col >= dcol::kK0 && col < dcol::kK0 + dcol::kKCount) continue;
      EXPECT_EQ(a.cell(row, col), b.cell(row, col)) << "row " << row << " col " << col;
    }
  }
}

}  // namespace

TEST_P(TrmRoundTrip, WrittenReadAndWrittenAgainIsTheSameFile) {
  buildRichTournament(app, GetParam());
  TempDir dir;
  const auto file = dir.path() / "rig.trm";
  ASSERT_TRUE(app.trmWrite.write(file));
  // build() gives the text of the tournament as written; it is compared after the second
  // tournament has read the file.
  const std::string first = app.trmWrite.build();

  ScriptedDesktop otherDesktop;
  Application other(otherDesktop);
  other.mainWindow.FormActivate(file);  // as "turnova rig.trm" starts
  EXPECT_TRUE(otherDesktop.problems().empty());
  const std::string second = other.trmWrite.build();
  // The time stamp is taken out because it can differ between the two writes.
  EXPECT_EQ(withoutTimeStamp(second), withoutTimeStamp(first));
  expectSameTable(app.deltager, other.deltager);
  EXPECT_EQ(other.settings.Edit_StaevneNavn, app.settings.Edit_StaevneNavn);
  EXPECT_EQ(other.settings.type(), GetParam());
  // Only a FireMandsMix tournament has no kampNr after reading.
  EXPECT_EQ(other.kampNr.exist(), GetParam() != StaevneFormat::FireMandsMix);
  EXPECT_EQ(other.kampNr.highestUsedSlot(), app.kampNr.highestUsedSlot());
  EXPECT_EQ(utf8(other.deltager.courtText(other.deltager.poolStartOfPoolNumber(1))), " Bane 1,3");
  // Opening a file at start must leave the window on the Deltagerliste tab.
  EXPECT_EQ(other.window.activeTab, Tab::Deltagerliste);
}

INSTANTIATE_TEST_SUITE_P(EveryType, TrmRoundTrip,
                         ::testing::Values(StaevneFormat::Par, StaevneFormat::Enkeltmand,
                                           StaevneFormat::ToKlubber, StaevneFormat::Hold,
                                           StaevneFormat::FireMandsMix));

// Builds one Hold tournament per test and keeps its written text in good, which the tests cut or
// spoil.
class TrmDamaged : public DesktopTest {
 protected:
  void SetUp() override {
    buildRichTournament(app, StaevneFormat::Hold);
    good = app.trmWrite.build();
  }
  // Reads the bytes into a fresh tournament; only the type message may appear.
  void readQuietly(const std::string& bytes) {
    // A fresh application for each read, so one damaged file cannot affect the next; build()
    // afterwards checks that writing still works after a damaged read, and a read with no messages
    // also passes.
    ScriptedDesktop quiet;
    Application other(quiet);
    other.mainWindow.FormActivate();
    other.trmRead.readBytes(bytes);
    other.trmWrite.build();
    for (const auto& m : quiet.messages) EXPECT_EQ(m.caption, "Ugyldig 'Stævnetype'");
  }
  std::string good;
};

TEST_F(TrmDamaged, EveryTruncationReads) {
  // Prefixes of 0, 7, 14, … bytes, each shorter than the whole file.
  for (std::size_t length = 0; length < good.size(); length += 7) readQuietly(good.substr(0, length));
}

TEST_F(TrmDamaged, LineCutInTheMiddleKeepsWhatCameBefore) {
  const std::size_t row = good.find("<hold/=");
  // The cut falls 12 bytes into the first "<point/=" after the first row line, so 4 bytes of its
  // value remain; the row read before it must survive with one data row.
  const std::string cut = good.substr(0, good.find("<point/=", row) + 12);
  ScriptedDesktop quiet;
  Application other(quiet);
  other.mainWindow.FormActivate();
  other.trmRead.readBytes(cut);
  EXPECT_EQ(other.deltager.rowCount(), 2);
  EXPECT_EQ(other.deltager.cell(1, Lc::SpillerA), app.deltager.cell(1, Lc::SpillerA));
  EXPECT_EQ(other.deltager.cell(1, dcol::kI20), "2");
  EXPECT_EQ(other.deltager.cell(1, dcol::kR20), "");
}

TEST_F(TrmDamaged, BinaryGreaterThanAndStrayGuardBytes) {
  // A fixed seed makes the random bytes the same on every run.
  std::mt19937 random(7);
  std::string binary(200000, '\0');
  for (char& c : binary) c = static_cast<char>(random());
  readQuietly(binary);
  // Random bytes dropped into a good file.
  std::string noisy = good;
  // 300 random positions are overwritten with one of the 7 listed bytes; the array is built from
  // characters, so sizeof counts exactly those 7.
  for (int i = 0; i < 300; ++i) {
    const char bytes[] = {'>', '\xFF', ',', '<', '=', '\r', '\0'};
    noisy[random() % noisy.size()] = bytes[random() % sizeof bytes];
  }
  readQuietly(noisy);
  // Line markers with empty, repeated and misplaced values.
  readQuietly("<hold/=>>>>,,,<point/=<result/=>\xFF\xFF<tilmeld/><import/=,,,,,,>");
}

TEST_F(TrmDamaged, AFileOfRowsUpToTheSizeLimitStopsAtTheTableLimit) {
  std::string row;
  // row ends as the last "<hold/=" line of good, with its line end restored.
  for (const std::string& line : trmLines(good)) {
    if (text::startsWith(line, "<hold/=")) row = line + "\r\n";
  }
  // Rows are appended only while the file stays within kLargestFile, so the file must be read and
  // the row count is capped at kMostRows.
  std::string huge = good.substr(0, good.find("<hold/="));
  while (huge.size() + row.size() <= C_TRM_Read::kLargestFile) huge += row;
  TempDir dir;
  const auto file = dir.write("stor.trm", huge);
  ScriptedDesktop quiet;
  Application other(quiet);
  other.mainWindow.FormActivate();
  ASSERT_TRUE(other.trmRead.read(file));
  EXPECT_EQ(other.deltager.rowCount(), C_TRM_Read::kMostRows);
}

// What is no tournament is refused before anything of the open one goes:
// nothing is cleared, the type stays free and the file is not remembered.
TEST_F(TrmDamaged, FilesThatAreNoTournamentAreRefused) {
  // A UTF-16LE copy: the byte-order mark, then each byte of good followed by a zero byte.
  std::string utf16 = "\xFF\xFE";  // as an editor may save a copy
  for (const char c : good) {
    utf16 += c;
    utf16 += '\0';
  }
  std::mt19937 random(13);
  std::string noise(20000, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const std::string withoutVersion = good.substr(good.find("\r\n") + 2);
  // Makes sure the version line really was the first line, so this case lacks only the version.
  ASSERT_TRUE(text::startsWith(withoutVersion, "<FileTimeStamp/="));
  const std::pair<const char*, std::string> cases[] = {
      {"tom.trm", ""},
      {"blank.trm", "\r\n   \r\n"},
      {"stoej.trm", noise},
      {"utf16.trm", utf16},
      {"uden-version.trm", withoutVersion},
      {"kun-version.trm", "<version/=Ver. 240506,2>\r\n<FileTimeStamp/=6/5 2024 Kl: 14:03>\r\n"},
      {"navne.txt", "Jens Hansen,Vejle,Bo Nielsen,,M1\r\n"},
  };
  TempDir dir;
  // A clean state and a non-default tab, so any change made by a refused load shows.
  app.deltager.unsavedChanges = false;
  app.window.activeTab = Tab::Skema;
  const std::string before = withoutTimeStamp(app.trmWrite.build());
  const bool typeFree = app.window.enabled.RadioGroup_StaevneFormat;
  const auto lastRead = app.config.TrmReadFileName;
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    const auto file = dir.write(name, bytes);
    desktop.messages.clear();
    // Each refused file gives exactly one message and leaves the tournament text, type, type
    // choice, tab and last read file unchanged.
    EXPECT_FALSE(app.files.load(file));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Filen \"" + utf8(pathText(file)) +
                                            "\" kunne ikke læses:\r\nfilen er ikke en TRM-fil fra Turnova.");
    EXPECT_EQ(desktop.messages[0].caption, "Fejl ved læsning af fil");
    EXPECT_EQ(withoutTimeStamp(app.trmWrite.build()), before);
    EXPECT_EQ(app.settings.type(), StaevneFormat::Hold);
    EXPECT_EQ(app.window.enabled.RadioGroup_StaevneFormat, typeFree);
    EXPECT_EQ(app.window.activeTab, Tab::Skema);
    EXPECT_EQ(app.config.TrmReadFileName, lastRead);
  }
  EXPECT_TRUE(C_TRM_Read::isTournamentFile(good));
  // A version line with a format line is enough, while a version line with only a time stamp is
  // refused.
  EXPECT_TRUE(C_TRM_Read::isTournamentFile("<version/=Ver. 240506>\r\n<format/=1>\r\n"));
}

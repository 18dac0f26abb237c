// A tournament survives the file: written, read and written again it comes out
// the same, and no file, however damaged, brings the reader down.

#include <gtest/gtest.h>

#include <random>

#include "DesktopTest.h"
#include "TrmFixture.h"
#include "text/TextUtil.h"

using namespace turnova;
using namespace turnova::test;

namespace {

class TrmRoundTrip : public DesktopTest, public ::testing::WithParamInterface<StaevneFormat> {};

// Every cell the file holds, so a lost value shows by name.
void expectSameTable(const C_Deltager& a, const C_Deltager& b) {
  ASSERT_EQ(a.rowCount(), b.rowCount());
  for (int row = 1; row < a.rowCount(); ++row) {
    for (int col = 0; col < dcol::kCount; ++col) {
      if (col == dcol::kSum || col == dcol::kSkNr || col == dcol::kPuljePrint) continue;  // derived
      if (col == dcol::kImpF || col == dcol::kMd) {
        EXPECT_EQ(a.number(row, col), b.number(row, col)) << "row " << row << " col " << col;
        continue;
      }
      if (col >= dcol::kW0 && col < dcol::kW0 + 4) continue;  // checked through the file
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
  const std::string first = app.trmWrite.build();

  ScriptedDesktop otherDesktop;
  Application other(otherDesktop);
  other.mainWindow.FormActivate(file);  // as "turnova rig.trm" starts
  EXPECT_TRUE(otherDesktop.problems().empty());
  const std::string second = other.trmWrite.build();
  EXPECT_EQ(withoutTimeStamp(second), withoutTimeStamp(first));
  expectSameTable(app.deltager, other.deltager);
  EXPECT_EQ(other.settings.Edit_StaevneNavn, app.settings.Edit_StaevneNavn);
  EXPECT_EQ(other.settings.type(), GetParam());
  EXPECT_EQ(other.kampNr.exist(), GetParam() != StaevneFormat::FireMandsMix);
  EXPECT_EQ(other.kampNr.highestUsedSlot(), app.kampNr.highestUsedSlot());
  EXPECT_EQ(utf8(other.deltager.courtText(other.deltager.poolStartOfPoolNumber(1))), " Bane 1,3");
  EXPECT_EQ(other.window.activeTab, Tab::Deltagerliste);
}

INSTANTIATE_TEST_SUITE_P(EveryType, TrmRoundTrip,
                         ::testing::Values(StaevneFormat::Par, StaevneFormat::Enkeltmand,
                                           StaevneFormat::ToKlubber, StaevneFormat::Hold,
                                           StaevneFormat::FireMandsMix));

class TrmDamaged : public DesktopTest {
 protected:
  void SetUp() override {
    buildRichTournament(app, StaevneFormat::Hold);
    good = app.trmWrite.build();
  }
  // Reads the bytes into a fresh tournament; only the type message may appear.
  void readQuietly(const std::string& bytes) {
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
  for (std::size_t length = 0; length < good.size(); length += 7) readQuietly(good.substr(0, length));
}

TEST_F(TrmDamaged, LineCutInTheMiddleKeepsWhatCameBefore) {
  const std::size_t row = good.find("<hold/=");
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
  std::mt19937 random(7);
  std::string binary(200000, '\0');
  for (char& c : binary) c = static_cast<char>(random());
  readQuietly(binary);
  // Random bytes dropped into a good file.
  std::string noisy = good;
  for (int i = 0; i < 300; ++i) {
    const char bytes[] = {'>', '\xFF', ',', '<', '=', '\r', '\0'};
    noisy[random() % noisy.size()] = bytes[random() % sizeof bytes];
  }
  readQuietly(noisy);
  readQuietly("<hold/=>>>>,,,<point/=<result/=>\xFF\xFF<tilmeld/><import/=,,,,,,>");
}

TEST_F(TrmDamaged, FiftyMegabytesOfRowsStopAtTheTableLimit) {
  std::string row;
  for (const std::string& line : trmLines(good)) {
    if (text::startsWith(line, "<hold/=")) row = line + "\r\n";
  }
  std::string huge = good.substr(0, good.find("<hold/="));
  while (huge.size() < 50u * 1024 * 1024) huge += row;
  TempDir dir;
  const auto file = dir.write("stor.trm", huge);
  ScriptedDesktop quiet;
  Application other(quiet);
  other.mainWindow.FormActivate();
  ASSERT_TRUE(other.trmRead.read(file));
  EXPECT_EQ(other.deltager.rowCount(), C_TRM_Read::kMostRows);
}

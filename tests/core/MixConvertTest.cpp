// "Deltager Mix": single players become pairs of a "2 klubber" tournament
// that saves, loads and numbers its matches like any other.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "ExportFixture.h"
#include "schedule/C_Kamp_Nr.h"
#include "storage/AtomicWrite.h"

using namespace turnova;
using namespace turnova::test;
namespace fs = std::filesystem;

namespace {

// One single-player row in class "M1", with the club and the registration number in their own
// columns.
EntrySpec player(const char* name, const char* club, const char* number) {
  return {{{Lc::SpillerA, name}, {Lc::Klub, club}, {Lc::Raekke, "M1"}, {Lc::TilmNr, number}}, ""};
}

class MixTest : public ExportTest {
 protected:
  // Three pools: four players in pool 1, and pool 2 plus its copy in pool 3, both holding the
  // first `secondPoolSize` of Ed, Fi and Gu. The default of 2 keeps every pool even, while 3 makes
  // pools 2 and 3 odd, which the refusal test needs. Assigning pool ids and clearing
  // `unsavedChanges` give a clean start, so a conversion that sets the flag again is visible.
  void mixTable(int secondPoolSize = 2) {
    std::vector<EntrySpec> second = {player("Ed", "Ee", "5"), player("Fi", "Ff", "6"),
                                     player("Gu", "Gg", "9")};
    second.resize(secondPoolSize);
    table(StaevneFormat::Enkeltmand, {{"M1 Pulje 1",
                                       " Bane 1",
                                       0,
                                       {player("Al", "Aa", "1"), player("Bo", "Bb", "2"),
                                        player("Cy", "Cc", "4"), player("Di", "Dd", "3")}},
                                      {"M1 Pulje 2", " Bane 2", 0, second},
                                      {"M1 Pulje 3", " Bane 2", md::kCopied, second}});
    app.deltager.assignPoolIds();
    app.deltager.unsavedChanges = false;
  }
  // Every cell of the first `columns` as "row,column=text", so a difference
  // names its cell.
  std::vector<std::string> snapshot(int columns = dcol::kCount) {
    std::vector<std::string> cells;
    const TextGrid& g = app.deltager.StringGrid_Deltager;
    for (int r = 0; r < g.rowCount(); ++r) {
      // `std::min` keeps the loop inside a grid that has fewer columns than asked for.
      for (int c = 0; c < std::min(columns, g.colCount()); ++c)
        cells.push_back(std::to_string(r) + "," + std::to_string(c) + "=" + g.cell(r, c));
    }
    return cells;
  }
};

}  // namespace

TEST_F(MixTest, RefusalsLeaveTheTableAlone) {
  struct Case {
    std::function<void()> setUp;
    std::string message;
  };
  const Case cases[] = {
      {[&] { app.deltager.clear(); }, " Der er intet indlæst ??"},
      {[&] {
         mixTable();
         app.settings.RadioGroup_StaevneFormat = static_cast<int>(StaevneFormat::FireMandsMix);
       },
       " Konvertering kan KUN foretages på stævnetypen \"Enkeltmand\""},
      {[&] { mixTable(3); },
       "FEJL: Konvertering IKKE mulig; der SKAL være et lige antal spillere i hver pulje!\n\r"
       " Fejl er fundet i Pulje:   M1 Pulje 2"},
  };
  // Each case sets its own state, so the order does not matter; every refusal must show exactly
  // one message with the exact text and leave every cell as it was.
  for (const Case& c : cases) {
    c.setUp();
    const auto before = snapshot();
    desktop.messages.clear();
    app.exports.Button_MixConvertClick();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, c.message);
    EXPECT_EQ(snapshot(), before);
  }
  // Cancelled at the question.
  mixTable();
  const auto before = snapshot();
  desktop.messages.clear();
  // The one message here is the confirmation question itself, and Cancel leaves the table and the
  // format untouched.
  desktop.answer(Answer::Cancel);
  app.exports.Button_MixConvertClick();
  ASSERT_EQ(desktop.messages.size(), 1u);
  EXPECT_EQ(desktop.messages[0].caption, "Konvertér Mix stævne");
  EXPECT_EQ(desktop.messages[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(app.settings.type(), StaevneFormat::Enkeltmand);
}

TEST_F(MixTest, PlayersPairUpIntoASoundTwoClubTournament) {
  mixTable();
  C_Deltager& d = app.deltager;
  // Match numbers are made before the conversion so the test can show below that the conversion
  // removes them.
  app.matchNumbers.Button_DanAlleKampNumreClick();
  ASSERT_TRUE(app.kampNr.exist());
  desktop.answer(Answer::Ok);
  app.exports.Button_MixConvertClick();

  ASSERT_EQ(app.settings.type(), StaevneFormat::ToKlubber);
  // Header row plus four pairs: the four players of pool 1 give two pairs, the two of pool 2 give
  // one, and the copy in pool 3 gives one.
  ASSERT_EQ(d.rowCount(), 5);
  struct Row {
    const char *number, *a, *clubA, *b, *clubB;
  };
  // Neighbouring players in a pool become a pair and their numbers are joined with "+" in row
  // order, so Cy (4) before Di (3) gives "4+3" rather than a sorted "3+4".
  const Row rows[] = {{"1+2", "Al", "Aa", "Bo", "Bb"},
                      {"4+3", "Cy", "Cc", "Di", "Dd"},
                      {"5+6", "Ed", "Ee", "Fi", "Ff"},
                      {"5+6", "Ed", "Ee", "Fi", "Ff"}};
  for (int i = 0; i < 4; ++i) {
    const int r = i + 1;
    EXPECT_EQ(d.cell(r, 0), rows[i].number);
    EXPECT_EQ(d.cell(r, Lc::SpillerA), rows[i].a);
    EXPECT_EQ(d.cell(r, Lc::Klub), rows[i].clubA);
    EXPECT_EQ(d.cell(r, Lc::SpillerB), rows[i].b);
    EXPECT_EQ(d.cell(r, Lc::KlubB), rows[i].clubB);
    EXPECT_EQ(d.cell(r, Lc::Raekke), "M1");
  }
  // The pool count stays 3, but pool 1 now holds 2 pairs instead of 4 players.
  EXPECT_EQ(d.poolCount(), 3);
  EXPECT_EQ(d.cell(1, Lc::Pulje), "M1 Pulje 1");
  EXPECT_EQ(d.poolSize(1), 2);
  EXPECT_EQ(d.cell(0, d.col(Lc::SpillerB)), " Spiller-B:");
  EXPECT_EQ(d.cell(0, d.col(Lc::Raekke)), cp("Tilm.Række:"));
  // The copy stays a copy; every pool is changed and has a fresh id.
  EXPECT_TRUE(d.isCopied(4));
  EXPECT_FALSE(d.isCopied(3));
  for (const Pool& pool : d.pools()) EXPECT_TRUE(pool.flags().changed());
  EXPECT_TRUE(d.poolIdsValid());
  // The match numbers went with the single players' pools.
  EXPECT_FALSE(app.kampNr.exist());
  EXPECT_TRUE(d.unsavedChanges);
  EXPECT_EQ(app.window.activeTab, Tab::Deltagerliste);
  // The registration list holds the pairs in the new layout.
  EXPECT_EQ(app.tilmelding.numberOfLines(), 4);
  const TextGrid& list = app.tilmelding.StringGrid_Tilmelding;
  EXPECT_EQ(list.cell(1, C_Tilmelding::classColumn(StaevneFormat::ToKlubber)), "M1");

  // Saved and loaded, the entries and pools are the same (the file writes
  // empty number cells after "Co:" as 0).
  TempDir dir;
  const fs::path file = dir.path() / "mix.trm";
  desktop.chooseFile(file);
  ASSERT_TRUE(app.files.save(SaveMode::SaveAs));
  // Only the columns up to and including `kCo` are compared.
  const auto before = snapshot(dcol::kCo + 1);
  const auto listBefore = list.rowCount();
  ASSERT_TRUE(app.files.load(file));
  const auto after = snapshot(dcol::kCo + 1);
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]);
  EXPECT_EQ(list.rowCount(), listBefore);
  EXPECT_EQ(list.cell(2, C_Tilmelding::classColumn(StaevneFormat::ToKlubber)), "M1");
  // Match numbers can be made anew.
  app.matchNumbers.Button_DanAlleKampNumreClick();
  EXPECT_TRUE(app.kampNr.exist());
}

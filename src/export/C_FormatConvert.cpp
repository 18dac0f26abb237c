/*
 * Converts an "Enkeltmand" tournament into "2 klubber". canConvert checks that something is
 * loaded, the type, and an even count in every pool, then asks for OK. convert reads consecutive
 * rows into pairs, rebuilds the participant table with one row per pair, rebuilds pools, widths,
 * columns and counters from it, and then refills the registration list from the same pairs.
 */
#include "export/C_FormatConvert.h"

#include <array>
#include <string>
#include <vector>

#include "core/C_Deltager.h"
#include "core/C_Tilmelding.h"
#include "core/Settings.h"
#include "platform/Desktop.h"
#include "schedule/C_Kamp_Nr.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {

using namespace turnova::literals;

namespace {

// One pair taken from two consecutive single-player rows, holding what the new row and the
// registration line need.
struct Pair {
  std::string numbers;  // "12+7": the players' registration numbers
  int firstNumber = 0;
  std::string playerA, clubA, playerB, clubB, raekke, pulje, rk, pu;
  std::string md;  // the pool's flags, on the pool's first pair
};

}  // namespace

bool C_FormatConvert::canConvert() {
  C_Deltager& d = deltager_;
  // Fewer than three rows means at most a header and one row, which cannot form a pair.
  if (d.rowCount() < 3) {
    desktop_.showMessage(" Der er intet indlæst ??"_cp);
    return false;
  }
  if (d.type() != StaevneFormat::Enkeltmand) {
    desktop_.showMessage(" Konvertering kan KUN foretages på stævnetypen \"Enkeltmand\""_cp);
    return false;
  }
  for (const Pool& pool : d.pools()) {
    // An odd pool would leave a player who has to pair with the next pool's first player.
    if (pool.rowCount() % 2 != 0) {
      desktop_.showMessage(
          "FEJL: Konvertering IKKE mulig; der SKAL være et lige antal spillere i hver pulje!\n\r"_cp +
          " Fejl er fundet i Pulje:   " + pool.name());
      return false;
    }
  }
  return desktop_.messageBox(
             "    Du er ved at udføre en \"Mix\" konvertering FRA 'Enkeltmand' TIL 2 'klubber'!   \r\n\r\n"
             "Bemærk, at det IKKE er muligt at konvertere tilbage igen.\n\r"
             "Eneste mulighed er, forinden konvertering, at gemme i en 'TRM-fil'.\n\r\n\r"
             "  * Klik på Annuler, hvis du vil vende tilbage og gemme i en 'TRM-fil'.\n\r"
             "  * Klik på OK hvis du vil udføre konverteringen.\n\r"_cp,
             "Konvertér Mix stævne"_cp, Buttons::OkCancel) == Answer::Ok;
}

bool C_FormatConvert::convert() {
  if (!canConvert()) return false;
  C_Deltager& d = deltager_;
  // The match numbers refer to pools by id; the pairs make new pools of them.
  kampNr_.clearAll(d, desktop_);

  std::vector<Pair> pairs;
  // Pools start at row 1 and all have even sizes, so each pool starts on an odd row and no pair
  // spans two pools: pools of rows 1–4 and 5–6 give the pairs (1,2), (3,4) and (5,6).
  for (int r = 1; r + 1 < d.rowCount(); r += 2) {
    Pair p;
    p.numbers = d.cell(r, 0) + "+" + d.cell(r + 1, 0);
    p.firstNumber = d.number(r, 0);
    p.playerA = d.cell(r, Lc::SpillerA);
    p.clubA = d.cell(r, Lc::Klub);
    p.playerB = d.cell(r + 1, Lc::SpillerA);
    p.clubB = d.cell(r + 1, Lc::Klub);
    p.raekke = d.cell(r, Lc::Raekke);
    p.pulje = d.cell(r, Lc::Pulje);
    p.rk = d.cell(r, dcol::kRk);
    p.pu = d.cell(r, dcol::kPu);
    // Only a pool's first row carries the flags, so the other pairs keep an empty md.
    if (d.isPoolStart(r)) p.md = d.cell(r, dcol::kMd);
    pairs.push_back(std::move(p));
  }

  Settings& settings = d.settings();
  // The type is switched before the header and columns are rebuilt.
  settings.RadioGroup_StaevneFormat = static_cast<int>(StaevneFormat::ToKlubber);
  TextGrid& grid = d.StringGrid_Deltager;
  // The rows are rewritten between beginUpdate and endUpdate, so listeners hear one reset instead
  // of one change per cell.
  grid.beginUpdate();
  d.setupHeader(false);
  grid.setRowCount(static_cast<int>(pairs.size()) + 1);
  // Rows kept from the old, larger table still hold player data, so each one is emptied before it
  // is refilled.
  for (int row = 1; row < grid.rowCount(); ++row) grid.clearRow(row);
  int row = 1;
  for (const Pair& p : pairs) {
    d.setCell(row, 0, p.numbers);
    d.setCell(row, Lc::SpillerA, p.playerA);
    d.setCell(row, Lc::Klub, p.clubA);
    d.setCell(row, Lc::SpillerB, p.playerB);
    d.setCell(row, Lc::KlubB, p.clubB);
    d.setCell(row, Lc::Raekke, p.raekke);
    d.setCell(row, Lc::Pulje, p.pulje);
    d.setCell(row, dcol::kRk, p.rk);
    d.setCell(row, dcol::kPu, p.pu);
    d.setCell(row, dcol::kMd, p.md);
    ++row;
  }
  grid.endUpdate();
  // The numbers, pool counts and ids are rebuilt from the new rows before the later steps use
  // them.
  d.renumber();
  d.recountPools();
  d.assignPoolIds();
  d.markAllPoolsChanged();
  d.fillWidthDefaults();
  d.showColumns();
  d.refreshCounters();

  // The registration list takes the pairs, so the next save keeps their
  // classes in the layout of the new type.
  C_Tilmelding& list = tilmelding_;
  list.reset();
  list.setupHeader(StaevneFormat::ToKlubber);
  for (const Pair& p : pairs) {
    list.addLine(StaevneFormat::ToKlubber, {p.playerA, p.clubA, p.playerB, p.clubB, p.raekke}, 5,
                 p.firstNumber);
  }
  list.setRowCountFromLines();
  // Each new registration line gets "0" in its used column.
  for (int r = 1; r <= list.numberOfLines(); ++r)
    list.StringGrid_Tilmelding.setCell(r, C_Tilmelding::kColUsed, "0");
  list.showColumns(StaevneFormat::ToKlubber, settings.CheckBox_Debug);
  // The conversion cannot be undone, so the tournament is marked unsaved until it is saved in a
  // TRM file.
  d.unsavedChanges = true;
  return true;
}

}  // namespace turnova

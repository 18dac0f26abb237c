/*
 * Lets the organiser view and register one match's result by its match number, reading slots from
 * kampNr_ and writing into the participant table. activeSlot turns the number typed on the page
 * into a slot index, show fills the page fields from that slot, and the step methods move between
 * slots. registerSide validates both point fields, fills the other side's 20 automatically, and
 * stores both result cells through storeResult with a fresh registration time. A pool whose
 * numbering marks are set is refused for both showing and writing, because its slots may no longer
 * match its entries.
 */
#include "schedule/MatchNumberEntry.h"

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "platform/Desktop.h"
#include "schedule/C_Kamp_Nr.h"
#include "schedule/MatchSide.h"
#include "schedule/PoolResults.h"
#include "schedule/Standings.h"
#include "storage/TimeStamp.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;

namespace {
const char* const kNotUpdatedText = "Kampnummeret findes i en pulje, hvor kampnumre ikke er opdaterede";
const char* const kNotUpdatedCaption = "Pulje ej opdateret";

bool validPoints(const std::string& text) {
  // An empty field counts as valid, so one side may be registered before the other.
  return text.empty() || checkCellText(text) == ResultCode::Ok;
}
}  // namespace

int MatchNumberEntry::activeSlot() const {
  // -1000 marks text that is not a number and gives slot -1, which every caller treats as no slot.
  // Any number is shifted by kNumberOffset to reach its slot index.
  const int number = text::toIntDef(page.Edit_ActiveKampNr, -1000);
  return number == -1000 ? -1 : number - C_Kamp_Nr::kNumberOffset;
}

void MatchNumberEntry::emptyFields() {
  for (std::string* field :
       {&page.Edit_KampNr_Res_Pulje, &page.Edit_KampNr_Res_Runde, &page.Edit_KampNr_Res_Bane,
        &page.Edit_KampNr_Res_Time, &page.GroupBox_KampNr_A_Caption, &page.GroupBox_KampNr_B_Caption,
        &page.Edit_SpillerName_A, &page.Edit_SpillerName_B, &page.Edit_Klub_A, &page.Edit_Klub_B,
        &page.Edit_Points_A, &page.Edit_Points_B}) {
    field->clear();
  }
  // Clearing the fields also forgets which side holds an automatically filled 20.
  autoTwentyA_ = autoTwentyB_ = false;
}

void MatchNumberEntry::reset() {
  emptyFields();
  page.Edit_ActiveKampNr.clear();
  page.Label_Klub_A_Caption = page.Label_Klub_B_Caption = "Klub:";
}

void MatchNumberEntry::show() {
  const int index = activeSlot();
  emptyFields();
  // Slot indices start at 1. Numbers outside 1..highestUsedSlot just leave the page empty, with no
  // message.
  if (index < 1 || index > kampNr_.highestUsedSlot()) return;
  const C_Kamp_Nr::Slot& slot = kampNr_.slot(index);
  const int first = C_Kamp_Nr::poolFirstRowOfId(deltager_, slot.poolId);
  if (!slot.inUse() || first < 0) {
    desktop_.messageBox("Kampnummeret findes ikke", "Kampnummeret eksisterer ikke", Buttons::Ok);
    return;
  }
  if (deltager_.testFlags(first, md::kNumberingMarks)) {
    desktop_.messageBox(kNotUpdatedText, kNotUpdatedCaption, Buttons::Ok);
    return;
  }
  const StaevneFormat type = deltager_.type();
  const bool twoClubs = isTwoClubs(type);
  page.Label_Klub_A_Caption = page.Label_Klub_B_Caption = twoClubs ? "Makker:" : "Klub:";
  page.Edit_KampNr_Res_Pulje = C_Kamp_Nr::poolName(deltager_, slot.poolId);
  // Rounds are stored from 0 and shown from 1.
  page.Edit_KampNr_Res_Runde = text::intToStr(slot.round + 1);
  page.Edit_KampNr_Res_Bane = deltager_.cell(first, Lc::Bane);
  page.Edit_KampNr_Res_Time = slot.registration;
  const std::string side = isSingleEntry(type) ? " Spiller nr " : " Spillerpar nr ";
  const auto fill = [&](int entry, int opponent, std::string& caption, std::string& name, std::string& club,
                        std::string& points) {
    // Entries are stored from 0, so entry 2 is captioned " Spiller nr 3: " or " Spillerpar nr 3:
    // ".
    caption = side + text::intToStr(entry + 1) + ": ";
    const MatchSide shown = matchSide(deltager_, first, entry);
    name = shown.nameField;
    club = shown.clubField;
    const auto [row, column] = C_Kamp_Nr::resultCell(deltager_, slot.poolId, entry, opponent);
    // A result cell that cannot be found shows as empty points.
    points = row < 0 ? std::string() : deltager_.cell(row, column);
  };
  fill(slot.entryA, slot.entryB, page.GroupBox_KampNr_A_Caption, page.Edit_SpillerName_A, page.Edit_Klub_A,
       page.Edit_Points_A);
  fill(slot.entryB, slot.entryA, page.GroupBox_KampNr_B_Caption, page.Edit_SpillerName_B, page.Edit_Klub_B,
       page.Edit_Points_B);
}

void MatchNumberEntry::showNumber(int number) {
  page.Edit_ActiveKampNr = text::intToStr(number);
  show();
}

void MatchNumberEntry::step(bool forward) {
  const int from = activeSlot();
  bool notFound = false;
  const int to = kampNr_.step(deltager_, from, forward, false, notFound);
  if (!notFound) {
    showNumber(to + C_Kamp_Nr::kNumberOffset);
  } else if (from < 1) {
    showNumber(1 + C_Kamp_Nr::kNumberOffset);
  }
}

void MatchNumberEntry::stepMissing(bool forward) {
  bool notFound = false;
  const int to = kampNr_.step(deltager_, activeSlot(), forward, true, notFound);
  if (notFound) {
    desktop_.showMessage("Der er ikke fundet flere");
    return;
  }
  showNumber(to + C_Kamp_Nr::kNumberOffset);
}

void MatchNumberEntry::firstMissing() {
  bool notFound = false;
  // Searches forward from slot 0, so the first hit from the start is shown.
  const int to = kampNr_.step(deltager_, 0, true, true, notFound);
  if (notFound) {
    desktop_.showMessage("Der er ikke fundet flere");
    return;
  }
  showNumber(to + C_Kamp_Nr::kNumberOffset);
}

void MatchNumberEntry::pageKey(MatchNumberKey key) {
  // PageUp searches forward and PageDown backward; any other key does nothing.
  if (key == MatchNumberKey::PageUp) stepMissing(true);
  if (key == MatchNumberKey::PageDown) stepMissing(false);
}

int MatchNumberEntry::writablePool(int slot) {
  if (!kampNr_.slot(slot).inUse()) return -1;
  const int first = C_Kamp_Nr::poolFirstRowOfId(deltager_, kampNr_.slot(slot).poolId);
  if (first < 0) return -1;
  // The slot's entries may no longer be the pool's: writing would hit another match.
  if (deltager_.testFlags(first, md::kNumberingMarks)) {
    desktop_.messageBox(kNotUpdatedText, kNotUpdatedCaption, Buttons::Ok);
    return -1;
  }
  return first;
}

void MatchNumberEntry::storeResult(int slot, int firstRow, const std::string& a, const std::string& b,
                                   const std::string& registration) {
  const C_Kamp_Nr::Slot& s = kampNr_.slot(slot);
  const auto [rowA, colA] = C_Kamp_Nr::resultCell(deltager_, s.poolId, s.entryA, s.entryB);
  const auto [rowB, colB] = C_Kamp_Nr::resultCell(deltager_, s.poolId, s.entryB, s.entryA);
  // Both cells must exist, or neither is written, so a match never gets only one side stored.
  if (rowA < 0 || rowB < 0) return;
  deltager_.setCell(rowA, colA, a);
  deltager_.setCell(rowB, colB, b);
  kampNr_.setRegistration(slot, registration);
  page.Edit_KampNr_Res_Time = kampNr_.slot(slot).registration;
  // The pool's standings are recomputed before it is marked changed.
  recomputePool(deltager_, firstRow);
  deltager_.markPoolChanged(firstRow);
}

void MatchNumberEntry::registerSide(bool sideA) {
  const int slot = activeSlot();
  std::string a = text::trim(page.Edit_Points_A);
  std::string b = text::trim(page.Edit_Points_B);
  // A slot not in use, or two empty fields, writes nothing and shows no message.
  if (!kampNr_.slot(slot).inUse() || (a.empty() && b.empty())) return;
  const int first = writablePool(slot);
  if (first < 0) return;
  // The other field is checked too: a value refused there earlier must not be stored now.
  if (!validPoints(a) || !validPoints(b)) {
    desktop_.showMessage("Fejl i indtastet værdi"_cp);
    return;
  }
  // The other side gets the winner's 20 while it is empty or holds the 20
  // the page put there, and follows the side as it stands after the last
  // key: the "2" of a typed "20" gives the other side 20, the "0" takes it
  // back for the loser's points.
  const std::string& own = sideA ? a : b;
  std::string& other = sideA ? b : a;
  bool& otherAuto = sideA ? autoTwentyB_ : autoTwentyA_;
  (sideA ? autoTwentyA_ : autoTwentyB_) = false;
  if (other.empty() || otherAuto) {
    // Example with side A typed and B empty: A="2" makes B "20" and marks it automatic. A then
    // becoming "20" clears B, because the loser's points are still to come.
    otherAuto = text::toIntDef(own, -1) != 20;
    other = otherAuto ? "20" : std::string();
  }
  // Checked after the automatic fill, so two 20s are refused before anything reaches the page
  // fields or the table.
  if (checkPair(a, b) == ResultCode::TwoTwenties) {
    reportResult(ResultCode::TwoTwenties, desktop_);
    return;
  }
  page.Edit_Points_A = a;
  page.Edit_Points_B = b;
  const C_Kamp_Nr::Slot& match = kampNr_.slot(slot);
  const auto [rowA, colA] = C_Kamp_Nr::resultCell(deltager_, match.poolId, match.entryA, match.entryB);
  const auto [rowB, colB] = C_Kamp_Nr::resultCell(deltager_, match.poolId, match.entryB, match.entryA);
  if (rowA < 0 || rowB < 0) return;
  // A key that changed nothing (leaving the field, the page) keeps the registration time.
  if (deltager_.cell(rowA, colA) == a && deltager_.cell(rowB, colB) == b) return;
  // The registration time is the current time, taken from the desktop.
  storeResult(slot, first, a, b, timeStampText(desktop_.now(), true));
}

void MatchNumberEntry::clearResult() {
  const int slot = activeSlot();
  const int first = writablePool(slot);
  if (first < 0) return;
  // Empties both result cells, sets the registration text to "Ikke registreret", and refreshes the
  // page from the table.
  storeResult(slot, first, std::string(), std::string(), "Ikke registreret");
  show();
}

void MatchNumberEntry::enter() {
  show();
}

void MatchNumberEntry::leave() {
  // Side A is registered when it has text, otherwise side B, so the other field is filled and both
  // sides are stored.
  if (!page.Edit_Points_A.empty()) {
    registerSide(true);
  } else if (!page.Edit_Points_B.empty()) {
    registerSide(false);
  }
}

}  // namespace turnova

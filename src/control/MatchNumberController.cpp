/*
 * Handles the match-number controls: making and clearing numbers through C_Kamp_Nr, passing the
 * "Kamp nummer" page's keys, field text and buttons to MatchNumberEntry, and moving between that
 * page and the Skema page. Every change to the set of numbers ends in numbersChanged, which sets
 * the Print option and signals MatchNumbers. Each move between pages sets window.activeTab and
 * signals Navigation. Button_ShowKampNrClick reaches the page through TabSheet_KampNummerShow, so
 * the entry is entered the same way as when the tab is clicked.
 */
#include "control/MatchNumberController.h"

#include "control/ScheduleController.h"
#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "core/WindowState.h"
#include "platform/Desktop.h"
#include "schedule/C_FordelKey.h"
#include "schedule/C_Kamp_Nr.h"
#include "schedule/C_Skema.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;

bool MatchNumberController::TabSheet_KampNummer_Visible() const {
  return s_.kampNr.exist();
}

void MatchNumberController::numbersChanged() {
  // The option is set from the state after the change, so clearing every number also switches
  // match numbers off on the check-in list.
  s_.settings.CheckBox_KampSkemaNo = s_.kampNr.exist();
  s_.changes.notify({Change::MatchNumbers});
}

void MatchNumberController::Button_DanAlleKampNumreClick() {
  // generateAll reports whether it made anything, and only then is the change signalled; the keys
  // are taken again from the distribution key on each click.
  if (s_.kampNr.generateAll(s_.deltager, C_Kamp_Nr::keysOf(s_.fordelKey), s_.desktop)) numbersChanged();
}

void MatchNumberController::Dan_ChangedPulje_KampNumreClick() {
  if (s_.kampNr.generateChanged(s_.deltager, C_Kamp_Nr::keysOf(s_.fordelKey), s_.desktop)) numbersChanged();
}

void MatchNumberController::Button_ClearKampNumreClick() {
  s_.kampNr.clearAll(s_.deltager, s_.desktop);
  // The entry is reset after clearing, so the page keeps no active number that points at a slot
  // that is now empty.
  s_.entry.reset();
  numbersChanged();
}

void MatchNumberController::Button_ClearAktivePuljeKampNumreClick() {
  const int first = s_.skema.activePoolFirstRow();
  // A first row below 1 means no pool is active on the Skema page, so nothing is cleared and no
  // change is signalled.
  if (first < 1) return;
  if (s_.kampNr.clearPool(s_.deltager, first)) numbersChanged();
}

void MatchNumberController::TabSheet_KampNummerShow() {
  s_.window.activeTab = Tab::KampNummer;
  // The tab is marked active before enter(), and enter() shows the active number's match.
  s_.entry.enter();
  s_.changes.notify({Change::Navigation});
}

void MatchNumberController::TabSheet_KampNummerHide() {
  s_.entry.leave();
}

void MatchNumberController::pageKey(MatchNumberKey key) {
  s_.entry.pageKey(key);
}

void MatchNumberController::Edit_ActiveMatchNumberKeyUp(const std::string& text) {
  // The typed text is stored before show(), and show() reads the number from the page.
  s_.entry.page.Edit_ActiveKampNr = text;
  s_.entry.show();
}

void MatchNumberController::Edit_Points_AKeyUp(const std::string& text) {
  s_.entry.page.Edit_Points_A = text;
  s_.entry.registerSide(true);
}

void MatchNumberController::Edit_Points_BKeyUp(const std::string& text) {
  s_.entry.page.Edit_Points_B = text;
  s_.entry.registerSide(false);
}

void MatchNumberController::Button_NextKampNrClick() {
  s_.entry.step(true);
}

void MatchNumberController::Button_PrevKampNrClick() {
  s_.entry.step(false);
}

void MatchNumberController::Button_NextResultKampNrClick() {
  s_.entry.stepMissing(true);
}

void MatchNumberController::Button_PrevResultKampNrClick() {
  s_.entry.stepMissing(false);
}

void MatchNumberController::Button_FirstResultKampNrClick() {
  s_.entry.firstMissing();
}

void MatchNumberController::Button_ClearKampNrClick() {
  s_.entry.clearResult();
}

void MatchNumberController::Button_ShowSkemaClick() {
  // The slot of the active number is read, and its pool is turned into a tab ordinal; a negative
  // ordinal means the pool is not found among the participants.
  const C_Kamp_Nr::Slot& slot = s_.kampNr.slot(s_.entry.activeSlot());
  const int ordinal = C_Kamp_Nr::poolOrdinal(s_.deltager, slot.poolId);
  // With an unused slot or an unknown pool the button does nothing, and the page is not left.
  if (!slot.inUse() || ordinal < 0) return;
  const int entryA = slot.entryA;
  const int entryB = slot.entryB;
  // Leaving the page registers what is typed in a point field before the Skema page takes over.
  s_.entry.leave();
  // The tab index is set before the tabs are built and the pool is loaded, so the page opens on
  // the match's pool.
  s_.skema.TabControl_Skema_TabIndex = ordinal;
  s_.skema.buildTabs();
  // If the pool cannot be loaded, no cell is selected and the active tab stays as it was.
  if (!s_.skema.loadPool(ordinal)) return;
  // The match's cell (entry A's row, entry B's column), its mirror marked;
  // the tab is entered after, so the selection survives it.
  s_.skema.selectCell(s_.skema.firstOpponentColumn() + entryB, entryA + 2);
  s_.window.activeTab = Tab::Skema;
  s_.changes.notify({Change::Navigation});
}

void MatchNumberController::Button_ShowKampNrClick() {
  // Without a marked match cell, the organiser is told so and the page is not changed.
  const auto match = s_.skema.currentMatch();
  if (!match) {
    s_.desktop.messageBox("Der er ikke markeret en kamp i skemaet", "Kamp ikke markeret", Buttons::Ok);
    return;
  }
  // The lookup finds the match by its pool's first row and the two entries of the marked cell.
  const int found = s_.kampNr.lookup(s_.deltager, s_.skema.poolFirstRow(), match->first, match->second);
  if (found == C_Kamp_Nr::kNotFound) {
    s_.desktop.showMessage(
        "Kamp nummeret er ikke fundet!\r\nNummeret findes ikke i fordelingsnøglen;\r\n er der tale om en "
        "indledende kamp ?"_cp);
  } else {
    // The number shown is the found slot index shifted by kNumberOffset; when nothing is found the
    // field keeps its earlier number.
    s_.entry.page.Edit_ActiveKampNr = text::intToStr(found + C_Kamp_Nr::kNumberOffset);
  }
  // Pressed on the Skema page, whose grid is the live view of its pool.
  s_.skema.storePool();
  // Whether or not the number was found, the pool is stored and the page switches to "Kamp
  // nummer".
  TabSheet_KampNummerShow();
}

}  // namespace turnova

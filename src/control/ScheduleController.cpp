/*
 * Keeps the "Skema" page on one pool at a time through C_Skema. activePool() chooses the pool from
 * the loaded grid, the active pool's first row, or the tab index, in that order. Tab changes and
 * the next and previous buttons store the shown pool before loading another. Grid keys, clicks and
 * check-boxes are passed on, and the result check goes to checkResults.
 */
#include "control/ScheduleController.h"

#include <algorithm>

#include "core/C_Deltager.h"
#include "schedule/C_Skema.h"
#include "schedule/ResultCheck.h"

namespace turnova {

int ScheduleController::activePool() const {
  // A pool in the grid comes first; otherwise the pool number at the active pool's first row;
  // otherwise the tab index that was chosen last.
  if (skema_.poolLoaded()) return skema_.poolIndex();
  const int first = skema_.activePoolFirstRow();
  return first >= 1 ? deltager_.pool(first).number() : skema_.TabControl_Skema_TabIndex;
}

void ScheduleController::newTournament() {
  skema_.forgetPool();
}

void ScheduleController::TabSheet_SkemaShow() {
  skema_.buildTabs();
  const int pools = skema_.poolCount();
  // With no pools, nothing is loaded after the tabs are built.
  if (pools == 0) return;
  // Example: an active pool of 7 with 5 pools is clamped to 4.
  const int index = std::clamp(activePool(), 0, pools - 1);
  // A grid still showing its pool keeps the organiser's cell ("Vis pulje
  // Skema" has just selected the match there).
  if (skema_.poolLoaded() && skema_.poolIndex() == index) return;
  skema_.loadPool(index);
}

void ScheduleController::TabSheet_SkemaHide() {
  skema_.leave();
}

void ScheduleController::TabControl_SkemaChange(int index) {
  // The grid's pool is written back before another is loaded, so edits are not lost.
  skema_.storePool();
  skema_.loadPool(index);
}

void ScheduleController::Button_NextPuljeClick() {
  // At the last pool the same pool is stored and loaded again: pool 4 of 5 gives min(5, 4) = 4.
  TabControl_SkemaChange(std::min(activePool() + 1, skema_.poolCount() - 1));
}

void ScheduleController::Button_PrevPuljeClick() {
  // At the first pool the index stays at 0.
  TabControl_SkemaChange(std::max(activePool() - 1, 0));
}

bool ScheduleController::StringGrid_SkemaSelectCell(int col, int row) {
  return skema_.selectCell(col, row);
}

bool ScheduleController::StringGrid_SkemaKeyDown(GridKey key) {
  return skema_.keyDown(key);
}

void ScheduleController::StringGrid_SkemaKeyUp() {
  skema_.keyUp();
}

void ScheduleController::StringGrid_SkemaKeyPress(GridKey key, std::string_view typed) {
  skema_.keyPress(key, typed);
}

void ScheduleController::StringGrid_SkemaSetEditText(const std::string& text) {
  skema_.setEditText(text);
}

void ScheduleController::StringGrid_SkemaClick() {
  skema_.recalculate();
}

void ScheduleController::CheckBox_ShowResultColumnClick(bool on) {
  // The flag is set before the recalculation, so the new table already takes the column into
  // account.
  skema_.CheckBox_ShowResultColumn = on;
  skema_.recalculate();
}

void ScheduleController::CheckBox_ImportResultClick(bool on) {
  skema_.importResultChanged(on);
}

void ScheduleController::CheckBox_AutoTransfer_ResultClick(bool on) {
  skema_.autoTransferChanged(on);
}

void ScheduleController::Edit_WinnerInfoChange(const std::string& text) {
  skema_.setWinnerInfo(text);
}

void ScheduleController::Button_CheckPuljeResultClick() {
  checkResults(deltager_, desktop_, false);
}

}  // namespace turnova

/*
 * Applies the Settings page's choices to Settings and to the tables that depend on them, and then
 * signals a change. A change of format and the debug switch rebuild the registration and
 * participant headers and send Registration and TableReset as well. Court numbering changes are
 * recomputed through courtSettingsChanged. The three set overloads are the shared path for other
 * pages' options and ignore values that did not change.
 */
#include "control/SettingsController.h"

#include "core/C_Deltager.h"
#include "core/C_Tilmelding.h"
#include "core/CourtNumbering.h"
#include "core/PoolSizeLines.h"
#include "core/Settings.h"
#include "core/WindowState.h"

namespace turnova {

void SettingsController::RadioGroup_StaevneFormatClick(int index) {
  // A click while the group is disabled, or an unknown format index, changes nothing.
  if (!window_.enabled.RadioGroup_StaevneFormat || !isValidStaevneFormat(index)) return;
  settings_.RadioGroup_StaevneFormat = index;
  const StaevneFormat type = settings_.type();
  // The type's default distribution key replaces the field only until the organiser has clicked
  // the key field; after that the typed key is kept.
  if (!fordelingsKeyClicked_) settings_.Edit_FordelingsKey = typeInfo(type).distributionKeyDefault;
  tilmelding_.setupHeader(type);
  tilmelding_.showColumns(type, settings_.CheckBox_Debug);
  // Both tables rebuild their headers for the new type before the notices are sent.
  deltager_.setupHeader(true);
  changed();
  changes_.notify({Change::Registration});
  changes_.notify({Change::TableReset});
}

bool SettingsController::GroupBox_Hold_IndlKampe_Visible() const {
  return typeInfo(settings_.type()).showsIndledendeKampe;
}

void SettingsController::RadioGroup_PuljePreloadClick(int index) {
  // Only presets from 0 to kPresetCount - 1 are accepted; the pool definition text is replaced by
  // the preset's text.
  if (!window_.enabled.RadioGroup_PuljePreload || index < 0 || index >= kPresetCount) return;
  settings_.RadioGroup_PuljePreload = index;
  settings_.Memo_PuljeDef = presetText(index);
  changed();
}

void SettingsController::Edit_FordelingsKeyClick() {
  fordelingsKeyClicked_ = true;
}

void SettingsController::Edit_FordelingsKeyChange(const std::string& text) {
  // Text that is the same as before marks nothing and sends no change.
  if (text == settings_.Edit_FordelingsKey) return;
  settings_.Edit_FordelingsKey = text;
  // Only a table with pools has schedules to print again; before the names
  // are read there is nothing to mark.
  if (deltager_.rowCount() > 2 || !deltager_.cell(1, Lc::Pulje).empty()) {
    deltager_.markAllPoolsChanged();
    deltager_.unsavedChanges = true;
  }
  changed();
}

void SettingsController::CheckBox_DebugClick(bool on) {
  settings_.CheckBox_Debug = on;
  tilmelding_.showColumns(settings_.type(), on);
  deltager_.setupHeader(false);
  changed();
  changes_.notify({Change::Registration});
  changes_.notify({Change::TableReset});
}

void SettingsController::RadioButton_CountUpMouseUp() {
  settings_.RadioButton_CountUp = true;
  // The court numbers are worked out again from the new counting direction.
  courtSettingsChanged(deltager_);
  changed();
}

void SettingsController::RadioButton_CountDownMouseUp() {
  settings_.RadioButton_CountUp = false;
  courtSettingsChanged(deltager_);
  changed();
}

void SettingsController::CheckBox_BaneInfoLockedClick(bool on) {
  settings_.CheckBox_BaneInfoLocked = on;
  courtSettingsChanged(deltager_);
  changed();
}

void SettingsController::set(std::string Settings::*field, std::string text) {
  // Example: setting a check-box to true twice sends one change notice, because the second call
  // finds the value already set.
  if (settings_.*field == text) return;
  settings_.*field = std::move(text);
  changed();
}

void SettingsController::set(bool Settings::*field, bool on) {
  if (settings_.*field == on) return;
  settings_.*field = on;
  changed();
}

void SettingsController::set(int Settings::*field, int value) {
  if (settings_.*field == value) return;
  settings_.*field = value;
  changed();
}

}  // namespace turnova

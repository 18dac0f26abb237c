#pragma once

#include <string>

#include "core/TournamentChange.h"

namespace turnova {

class C_Deltager;
class C_Tilmelding;
struct Settings;
struct WindowState;

// The "Indstillinger" page and the saved options of the other pages: every
// change of a saved option goes through here, so the pools, the unsaved flag
// and the listeners hear of it.
class SettingsController {
 public:
  SettingsController(Settings& settings, const WindowState& window, C_Tilmelding& tilmelding,
                     C_Deltager& deltager, ChangeSignal& changes)
      : settings_(settings),
        window_(window),
        tilmelding_(tilmelding),
        deltager_(deltager),
        changes_(changes) {}

  void RadioGroup_StaevneFormatClick(int index);
  void RadioGroup_PuljePreloadClick(int index);
  void Edit_FordelingsKeyClick();
  // The key limit decides which printed schedules carry a key, so every pool
  // is to be printed again and the tournament is unsaved.
  void Edit_FordelingsKeyChange(const std::string& text);
  void CheckBox_DebugClick(bool on);
  void RadioButton_CountUpMouseUp();
  void RadioButton_CountDownMouseUp();
  void CheckBox_BaneInfoLockedClick(bool on);

  // The group "Indledende Kampe" belongs to "Hold turnering" alone.
  bool GroupBox_Hold_IndlKampe_Visible() const;

  // A plain option typed or ticked on a page (title, place, pool sizes,
  // print options, ...).
  void set(std::string Settings::*field, std::string text);
  void set(bool Settings::*field, bool on);
  void set(int Settings::*field, int value);

 private:
  void changed() { changes_.notify({Change::SettingsChanged}); }

  Settings& settings_;
  const WindowState& window_;
  // Set once the organiser has clicked into Edit_FordelingsKey; from then on
  // choosing a type leaves the typed limit alone.
  bool fordelingsKeyClicked_ = false;
  C_Tilmelding& tilmelding_;
  C_Deltager& deltager_;
  ChangeSignal& changes_;
};

}  // namespace turnova

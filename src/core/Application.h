#pragma once

#include "core/C_Deltager.h"
#include "core/C_Process.h"
#include "core/C_Tilmelding.h"
#include "core/Settings.h"

namespace turnova {

class Desktop;

// Owns the one instance of every service of a running tournament. The Qt
// window, the command-line tool and the tests each create one and drive it.
class Application {
 public:
  explicit Application(Desktop& desktop);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Desktop& desktop;
  Settings settings;
  C_Tilmelding tilmelding;
  C_Deltager deltager;  // owns StringGrid_Deltager
  C_Process process;

  // First activation of the main window: default type, the registration
  // header and pool-size preset 0.
  void FormActivate();

  // Before anything unsaved is thrown away: the organiser's OK, or true when
  // nothing is unsaved.
  bool confirmDiscardChanges();
  // "Slet navne-indlæsning" without its question: the whole tournament goes,
  // the settings stay.
  void clearTournament();
  // "Slet navne-indlæsning": asks first when something is unsaved.
  void Button_ClearAllClick();

  // Settings tab.
  void RadioGroup_StaevneFormatClick(int index);
  void RadioGroup_PuljePreloadClick(int index);
  void Edit_FordelingsKeyClick();
  void Edit_FordelingsKeyChange(const std::string& text);
  void CheckBox_DebugClick(bool on);
  void RadioButton_CountUpMouseUp();
  void RadioButton_CountDownMouseUp();
  void CheckBox_BaneInfoLockedClick(bool on);

  // Every "Hjælp" button: the topic in the information window.
  void showHelp(int topic);

  // Registration list tab.
  void StringGrid_TilmeldingMouseDown(int row, int col);
  void Button_EditRaekkeClick();
  void Button_RykRaekkeOpClick();
  void Button_RykRaekkeNedClick();

  // Advanced tab.
  void Button_Check_DoubleKlub_MatchClick();

  // --- Files ---

  // --- Schedule tab ---

 private:
  bool activated_ = false;
};

}  // namespace turnova

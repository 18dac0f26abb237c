#pragma once

#include <string>

namespace turnova {

class Application;

// The state and buttons of the window "Auto increment TRM filer"
// (Form_AutoIncrWr_Trm). The window draws these fields and calls these
// operations; it decides nothing itself.
class AutoIncrWrTrmModel {
 public:
  explicit AutoIncrWrTrmModel(Application& app);

  bool visible = false;
  // "Skriv til næste Trm-fil" while a series runs, "Vælg fil-basis-navn" otherwise.
  std::string Button_Continue_Caption;
  bool Button_StopFile_Serie_Enabled = false;

  // Shows the window with its captions brought up to date.
  void show();
  // Hides the window and writes the next file of the series (or starts one).
  void Button_ContinueClick();
  // "Stop Fil-serien".
  void Button_StopFile_SerieClick();
  // "Luk vindue": hides the window; the series goes on.
  void Button_CloseClick();
  void Button_HelpClick();

  // Follows the series state.
  void refresh();

 private:
  Application& app_;
};

}  // namespace turnova

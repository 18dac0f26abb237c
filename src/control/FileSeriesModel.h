#pragma once

#include <string>

namespace turnova {

class C_TRM_Write;
class Desktop;
class FilesController;

// The state and buttons of the window "Auto increment TRM filer"
// (Form_AutoIncrWr_Trm). The window draws these fields and calls these
// operations; it decides nothing itself.
class FileSeriesModel {
 public:
  FileSeriesModel(FilesController& files, const C_TRM_Write& writer, Desktop& desktop)
      : files_(files), writer_(writer), desktop_(desktop) {}

  bool visible = false;
  // "Skriv til næste Trm-fil" while a series runs, "Vælg fil-basis-navn" otherwise.
  std::string Button_Continue_Caption() const;
  bool Button_StopFile_Serie_Enabled() const;

  void show() { visible = true; }
  // Hides the window and writes the next file of the series (or starts one).
  void Button_ContinueClick();
  // "Stop Fil-serien".
  void Button_StopFile_SerieClick();
  // "Luk vindue": hides the window; the series goes on.
  void Button_CloseClick() { visible = false; }
  void Button_HelpClick();

 private:
  FilesController& files_;
  const C_TRM_Write& writer_;
  Desktop& desktop_;
};

}  // namespace turnova

#pragma once

#include <filesystem>

#include "core/C_Deltager.h"
#include "core/C_Process.h"
#include "core/C_Tilmelding.h"
#include "core/Settings.h"
#include "schedule/C_FordelKey.h"
#include "schedule/C_Kamp_Nr.h"
#include "schedule/C_Skema.h"
#include "storage/AutoIncrWrTrmModel.h"
#include "storage/C_Config.h"
#include "storage/C_TRM_Read.h"
#include "storage/C_TRM_Write.h"
#include "storage/TrmFiles.h"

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
  C_FordelKey fordelKey;
  C_Skema skema;  // owns StringGrid_Skema

  C_Kamp_Nr kampNr;
  C_Config config;
  C_TRM_Write trmWrite;
  C_TRM_Read trmRead;
  TrmFiles trmFiles;
  AutoIncrWrTrmModel Form_AutoIncrWr_Trm;
  // Set by the front end before the first activation: where the program
  // lives and the user's folders. Left empty, no configuration is read or written.
  ConfigLocation configLocation;

  // First activation of the main window: the configuration, default type,
  // the registration header and pool-size preset 0, then the TRM file the
  // program was started with, when there is one.
  void FormActivate(const std::filesystem::path& programArgument = {});
  // Leaving the program (window close, "Afslut program", the menu): writes
  // the configuration, then asks when something is unsaved. True to close.
  bool FormCloseQuery();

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
  // The " Filer: " group and the menu "Filer"; the menu entries do what their buttons do.
  void Button_SaveAsTrmFileClick() { trmFiles.save(SaveMode::SaveAs); }
  void Button_UpdateSavedTrmFileClick() {
    if (settings.Button_UpdateSavedTrmFile_Enabled) trmFiles.save(SaveMode::UpdateSaved);
  }
  void Button_SaveAlternativeTrmFileClick() { trmFiles.save(SaveMode::Alternative); }
  void Button_ReadTrmFileClick() { trmFiles.load(); }
  // Opens the window of the file series.
  void Button_AutoIncr_TrmFileClick() { Form_AutoIncrWr_Trm.show(); }
  void Button_AutoIncr_Next_fileClick() {
    if (settings.Button_AutoIncr_Next_file_Enabled) trmFiles.save(SaveMode::NextSeriesFile);
  }
  void SaveAsTrmFileClick() { Button_SaveAsTrmFileClick(); }
  void UpdateSavedTrmFileClick() { Button_UpdateSavedTrmFileClick(); }
  void SaveAlternativeTrmFileClick() { Button_SaveAlternativeTrmFileClick(); }
  void IndlsTRMFil1Click() { Button_ReadTrmFileClick(); }
  void Auto_Incr_TRM_FileClick() { Button_AutoIncr_TrmFileClick(); }
  void CreateNextFileClick() { Button_AutoIncr_Next_fileClick(); }

  // --- Print tab ---

  // --- Match numbers ---

  // --- Editing ---

  // --- Schedule tab ---
  // Entering the Skema page: the pool tabs and the pool shown last.
  void TabSheet_SkemaShow();
  // Leaving it: the shown pool is written back and recomputed.
  void TabSheet_SkemaHide();
  void TabControl_SkemaChange(int index);
  void Button_NextPuljeClick();
  void Button_PrevPuljeClick();
  bool StringGrid_SkemaSelectCell(int col, int row);
  bool StringGrid_SkemaKeyDown(GridKey key);
  void StringGrid_SkemaKeyUp();
  // A key with its typed text, as the view receives it; see C_Skema::keyPress.
  void StringGrid_SkemaKeyPress(GridKey key, std::string_view typed = {});
  void StringGrid_SkemaSetEditText(const std::string& text);
  void StringGrid_SkemaClick();
  void CheckBox_ShowResultColumnClick(bool on);
  void CheckBox_ImportResultClick(bool on);
  void CheckBox_AutoTransfer_ResultClick(bool on);
  void Edit_WinnerInfoChange(const std::string& text);
  // Advanced tab: "Check Kamp resultater".
  void Button_CheckPuljeResultClick();

 private:
  bool activated_ = false;
};

}  // namespace turnova

#pragma once

#include <filesystem>

#include "core/C_Deltager.h"
#include "core/C_Process.h"
#include "core/C_Tilmelding.h"
#include "core/CourtDialogs.h"
#include "core/EditWindows.h"
#include "core/Settings.h"
#include "core/TableEditing.h"
#include "html/C_Logo.h"
#include "html/C_Print_Fane.h"
#include "html/C_Print_Skema.h"
#include "html/HtmlOutput.h"
#include "html/WinnerList.h"
#include "schedule/C_FordelKey.h"
#include "schedule/C_Kamp_Nr.h"
#include "schedule/C_Skema.h"
#include "schedule/KampNrEntry.h"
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
  KampNrEntry kampNrEntry{settings, deltager, kampNr, desktop};  // the "Kamp nummer" page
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

  // The organiser leaves one tab and enters another (PageControl1Changing /
  // PageControl1Change): the shown pool is stored when "Skema" is left, the
  // counters are brought up to date when "Deltagerliste" is left or "Print"
  // entered, and the Skema page is filled when it is entered.
  void PageControl1Change(Tab leaving, Tab entering);
  // "Åben Installations mappe".
  void Button_Show_Installation_FolderClick();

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
  C_Logo logo{settings, desktop};
  HtmlOutput htmlOutput{desktop, config, logo};
  C_Print_Skema printSkema{*this};
  C_Print_Fane printFane{*this};
  WinnerList winnerList{*this};
  // "Print" of " Print / fil type": the schedules in RadioGroup_PrintOut's mode.
  void Button_PrintClick() { printFane.print(settings.RadioGroup_PrintOut); }
  void RadioGroup_PrintOutClick(int index) { settings.RadioGroup_PrintOut = index; }
  // "Print" of " Print Vinder liste:  ".
  void Button_WinnerListPrintClick() { winnerList.write(winnerListLevels(settings.Edit_WinnerListLevel)); }
  // "Åbn fil folder".
  void Button_OpenFileFolderClick() { htmlOutput.OpenOutputFolder(settings.RadioGroup_PrintOut); }
  void ComboBox_LogoChange(int index) { logo.selectionChanged(index); }
  // The information about leaving the headline off large schedules.
  void Button_NoHeaderLimitClick();

  // --- Match numbers ---
  // Avanceret: "  Dan Kampe i alle puljer", "Dan kampe i ændrede pulje(r)",
  // "Slet alle Kamp Numre" and "Slet Kampnumre i den AktivePulje " (the pool
  // shown on the Skema page).
  void Button_DanAlleKampNumreClick();
  void Dan_ChangedPulje_KampNumreClick();
  void Button_ClearKampNumreClick();
  void Button_ClearAktivePuljeKampNumreClick();
  // Entering the "Kamp nummer" page shows the active number's match; leaving
  // it registers what is typed in a point field.
  void TabSheet_KampNummerShow();
  void TabSheet_KampNummerHide();
  // Key events hand over Page Up / Page Down, key releases the field's text.
  void Edit_ActiveKampNrKeyDown(KampNrKey key) { kampNrEntry.pageKey(key); }
  void Edit_ActiveKampNrKeyUp(const std::string& text);
  void Edit_Points_AKeyDown(KampNrKey key) { kampNrEntry.pageKey(key); }
  void Edit_Points_AKeyUp(const std::string& text);
  void Edit_Points_BKeyDown(KampNrKey key) { kampNrEntry.pageKey(key); }
  void Edit_Points_BKeyUp(const std::string& text);
  void Button_NextKampNrClick() { kampNrEntry.step(true); }
  void Button_PrevKampNrClick() { kampNrEntry.step(false); }
  void Button_NextResultKampNrClick() { kampNrEntry.stepMissing(true); }
  void Button_PrevResultKampNrClick() { kampNrEntry.stepMissing(false); }
  void Button_FirstResultKampNrClick() { kampNrEntry.firstMissing(); }
  // "Slet kampens resultat".
  void Button_ClearKampNrClick() { kampNrEntry.clearResult(); }
  // "Vis pulje Skema": the Skema page on the match's pool with the match selected.
  void Button_ShowSkemaClick();
  // "Vis KampNr" on the Skema page: the number of the match marked in the grid.
  void Button_ShowKampNrClick();

  // --- Editing ---
  // The edits of the participant table and their windows.
  TableEditing editing{*this};
  RedigerModel Form_Rediger{*this};
  MoveModel Form_Move{*this};
  EditFieldModel Form_EditField{*this};
  BaneCalcModel Form_Bane_Calc{*this};
  BaneFixedNrModel Form_Bane_FixedNr{*this};
  // The participant table: a click selects, the right button opens the
  // editing window, a left press may start a drag that a drop ends in a move.
  void StringGrid_DeltagerSelectCell(int col, int row) { editing.selectCell(row, col); }
  // Returns whether a drag may start from the row once the mouse moves.
  bool StringGrid_DeltagerMouseDown(int row, int col, bool rightButton);
  bool StringGrid_DeltagerDragOver(int row) const { return editing.dragOver(row); }
  void StringGrid_DeltagerDragDrop(int row) { editing.dragDrop(row); }
  void StringGrid_DeltagerEndDrag() { editing.cancelDrag(); }
  // Settings tab: the fixed court text window.
  void Button_Fixed_BaneNr_TextClick() { Form_Bane_FixedNr.show(); }
  // Avanceret tab: pool names, class order and clearing results.
  void Button_ShiftPuljeNamesClick() { editing.shiftPuljeNamesClick(); }
  void Button_Consecutively_PuljeNamesClick() { editing.consecutivelyPuljeNamesClick(); }
  void Button_SwapRaekkerClick() { editing.swapRaekkerClick(); }
  void Button_Clear_pulje_resultsClick() { editing.clearPuljeResultsClick(); }
  void Button_Clear_Staevne_ResultsClick() { editing.clearStaevneResultsClick(); }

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
  // The Print tab's match-number options follow whether numbers exist.
  void matchNumbersChanged();

  bool activated_ = false;
};

}  // namespace turnova

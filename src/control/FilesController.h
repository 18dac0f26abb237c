#pragma once

#include <filesystem>
#include <functional>

#include "control/FileSeriesModel.h"
#include "core/TournamentChange.h"

namespace turnova {

class C_Config;
class C_Deltager;
class C_FordelKey;
class C_Kamp_Nr;
class C_TRM_Read;
class C_TRM_Write;
class C_Tilmelding;
class Desktop;
struct Settings;
struct WindowState;

enum class SaveMode { SaveAs = 0, UpdateSaved = 1, Alternative = 2, NextSeriesFile = 3 };

// What the organiser sees of the TRM file: the four ways of saving it,
// loading it, and the file series, from the " Filer: " group and the menu
// "Filer". The written content is C_TRM_Write's; the series state and the
// confirmation flags live there too.
class FilesController {
 public:
  struct Services {
    Settings& settings;
    WindowState& window;
    C_Tilmelding& tilmelding;
    C_Deltager& deltager;
    C_Kamp_Nr& kampNr;
    C_FordelKey& fordelKey;
    C_Config& config;
    C_TRM_Write& writer;
    C_TRM_Read& reader;
    Desktop& desktop;
    ChangeSignal& changes;
  };
  explicit FilesController(const Services& services);

  // The window "Auto increment TRM filer".
  FileSeriesModel Form_AutoIncrWr_Trm;

  // Bounds the print settings, finds the name as the mode says and writes.
  // True when a file was written; only then the changed flag is cleared. A
  // failed write is reported and leaves the old file and the flag alone.
  bool save(SaveMode mode);

  // Asks the unsaved-changes question, takes the name from the read dialog
  // when `file` is empty, and reads. True when a tournament was read.
  bool load(const std::filesystem::path& file = {});

  // "Stop Fil-serien": counter 0, no base name, the series confirmation on.
  void stopSeries();
  // A new tournament (a load, a read of the names file, clearing) is not the
  // one the remembered files hold: the series stops, "Opdatér" waits for the
  // next save as, and both confirmations are off.
  void resetSaveState();
  bool seriesRunning() const;

  // The TRM file the open tournament belongs to: the last one saved as or
  // loaded; empty for a tournament that was never saved.
  const std::filesystem::path& tournamentFile() const { return tournamentFile_; }
  // A recovered tournament was read: it is unsaved, and belongs to the file
  // it was autosaved from, so "Opdatér gemt TRM-fil" writes there.
  void adoptRecovered(const std::filesystem::path& tournamentFile);
  // Each successful save, after the file is written.
  std::function<void()> onSaved;
  // The organiser gave up unsaved changes to load another tournament.
  std::function<void()> onChangesGivenUp;

  // "Opdatér gemt TRM-fil" works once a save as has named the file, until a load.
  bool Button_UpdateSavedTrmFile_Enabled() const { return updateSavedEnabled_; }
  // "Dan næste fil" while a file series runs.
  bool Button_AutoIncr_Next_file_Enabled() const { return seriesRunning(); }

  // The " Filer: " group; the menu entries do what their buttons do.
  void Button_SaveAsTrmFileClick() { save(SaveMode::SaveAs); }
  void Button_UpdateSavedTrmFileClick() {
    if (Button_UpdateSavedTrmFile_Enabled()) save(SaveMode::UpdateSaved);
  }
  void Button_SaveAlternativeTrmFileClick() { save(SaveMode::Alternative); }
  void Button_ReadTrmFileClick() { load(); }
  // Opens the window of the file series.
  void Button_AutoIncr_TrmFileClick() { Form_AutoIncrWr_Trm.show(); }
  void Button_AutoIncr_Next_fileClick() {
    if (Button_AutoIncr_Next_file_Enabled()) save(SaveMode::NextSeriesFile);
  }
  void SaveAsTrmFileClick() { Button_SaveAsTrmFileClick(); }
  void UpdateSavedTrmFileClick() { Button_UpdateSavedTrmFileClick(); }
  void SaveAlternativeTrmFileClick() { Button_SaveAlternativeTrmFileClick(); }
  void IndlsTRMFil1Click() { Button_ReadTrmFileClick(); }
  void Auto_Incr_TRM_FileClick() { Button_AutoIncr_TrmFileClick(); }
  void CreateNextFileClick() { Button_AutoIncr_Next_fileClick(); }

 private:
  bool writeFile(const std::filesystem::path& file);
  bool nextSeriesFile();
  void afterEveryLoad();

  Services s_;
  bool updateSavedEnabled_ = false;
  std::filesystem::path tournamentFile_;
};

}  // namespace turnova

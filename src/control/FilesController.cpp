/*
 * Writes and reads tournament files and keeps the file-series state. Every save mode goes through
 * writeFile, which on success clears the unsaved flag, calls onSaved and announces FileState. The
 * series counter, base name and confirmation flag live in C_TRM_Write. nextSeriesFile starts a
 * series when the counter is 0, and stopSeries or resetSaveState clears it. load asks before
 * discarding changes, reads a given or chosen file, rebuilds match numbers and resets the save
 * state on success, then runs afterEveryLoad in every case.
 */
#include "control/FilesController.h"

#include "core/C_Deltager.h"
#include "core/C_Tilmelding.h"
#include "core/Settings.h"
#include "core/UnsavedChanges.h"
#include "core/WindowState.h"
#include "platform/Desktop.h"
#include "schedule/C_FordelKey.h"
#include "schedule/C_Kamp_Nr.h"
#include "storage/C_Config.h"
#include "storage/C_TRM_Read.h"
#include "storage/C_TRM_Write.h"
#include "storage/File_io.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;
namespace fs = std::filesystem;

namespace {

const char* const kTrmFilter = "TRM filer (*.trm)|*.trm";
const char* const kConfirmCaption = "Skal denne boks vises fremover";

}  // namespace

FilesController::FilesController(const Services& services)
    : Form_AutoIncrWr_Trm(*this, services.writer, services.desktop), s_(services) {}

bool FilesController::seriesRunning() const {
  return s_.writer.seriesCounter != 0;
}

// On failure, reports the error and leaves the unsaved flag and the file names unchanged.
bool FilesController::writeFile(const fs::path& file) {
  const WriteResult result = s_.writer.write(file);
  if (!result) {
    reportWriteFailure(s_.desktop, file, result);
    return false;
  }
  s_.deltager.unsavedChanges = false;
  if (onSaved) onSaved();
  s_.changes.notify({Change::FileState});
  return true;
}

bool FilesController::save(SaveMode mode) {
  // Runs before any mode, so every written file gets the bounded print settings.
  boundPrintSettings(s_.settings);
  C_Config& config = s_.config;
  C_TRM_Write& writer = s_.writer;
  Desktop& desktop = s_.desktop;
  switch (mode) {
    case SaveMode::SaveAs: {
      const auto name = File_io::saveDialogAsking(
          desktop,
          {"Skriv (gem, for opdatering) Krocket data (TRM) fil", kTrmFilter, config.TrmWriteFileName});
      // A cancelled dialog or a failed write leaves the saved names and the Update button
      // unchanged.
      if (!name || !writeFile(*name)) return false;
      // Only a name that was written becomes the one "Opdatér" writes to.
      config.TrmWriteFileName = *name;
      tournamentFile_ = *name;
      // Every Save As turns the update confirmation back on.
      writer.showUpdateConfirmation = true;
      updateSavedEnabled_ = true;
      return true;
    }
    case SaveMode::UpdateSaved: {
      const fs::path name = config.TrmWriteFileName;
      // Without a remembered name, returns false and no dialog opens.
      if (name.empty() || !writeFile(name)) return false;
      // Only No turns off later confirmations.
      if (writer.showUpdateConfirmation &&
          desktop.messageBox(
              "Filen \"" + pathText(name) +
                  "\" er opdateret ok.\r\n\r\nKlik på \"Ja\" hvis du fortsat vil se denne "
                  "information.\r\nKlik på \"Nej\" hvis du ikke vil se denne information længere.\r\n"_cp,
              kConfirmCaption, Buttons::YesNo) == Answer::No) {
        writer.showUpdateConfirmation = false;
      }
      return true;
    }
    case SaveMode::Alternative: {
      const auto name = File_io::saveDialogAsking(
          desktop, {"Skriv alternativ Krocket (TRM) fil", kTrmFilter, config.TrmAlternativeFileName});
      if (!name || !writeFile(*name)) return false;
      // The alternative name never becomes the update target or the tournament file.
      config.TrmAlternativeFileName = *name;
      return true;
    }
    case SaveMode::NextSeriesFile: return nextSeriesFile();
  }
  // Reached only for a value outside the listed modes.
  return false;
}

bool FilesController::nextSeriesFile() {
  C_TRM_Write& writer = s_.writer;
  Desktop& desktop = s_.desktop;
  std::error_code error;
  // Starting a series: the chosen file must not exist, and the base name must not end in a digit
  // because numbers are added after it. The base "cup" gives cup_1.trm, cup_2.trm, and so on.
  if (writer.seriesCounter == 0) {
    const auto name =
        File_io::saveDialogFullPath(desktop, {"Auto incr. filename", kTrmFilter, s_.config.TrmWriteFileName});
    if (!name) return false;
    if (fs::exists(*name, error)) {
      desktop.messageBox("FEJL: En bestående fil kan ikke overskrives."_cp, "Filen eksisterer!", Buttons::Ok);
      return false;
    }
    const std::string base = File_io::withoutExtension(pathText(*name));
    if (!base.empty() && base.back() >= '0' && base.back() <= '9') {
      desktop.messageBox("FEJL: Basis filnavnet må IKKE slutte med et tal. (Tal påsættes automatisk)"_cp,
                         "Fejl i filnavn!", Buttons::Ok);
      return false;
    }
    writer.seriesBaseName = base;
    writer.showSeriesConfirmation = true;
  }

  // The counter is raised before the write, so the first file of a series gets _1.
  ++writer.seriesCounter;
  const fs::path file =
      pathFromText(writer.seriesBaseName + "_" + std::to_string(writer.seriesCounter) + ".trm");
  if (fs::exists(file, error)) {
    std::string text = "FEJL: Filen \"" + pathText(file) + "\" findes allerede! ";
    // A counter above 1 means earlier files of the series were written, so the message says the
    // series stops.
    if (writer.seriesCounter > 1) text += " Fil-serien standses!";
    desktop.messageBox(text, "Filen eksisterer!", Buttons::Ok);
    stopSeries();
    return false;
  }
  if (!writeFile(file)) {
    // The number is used again by the next try; a series whose first file
    // failed has not started.
    if (--writer.seriesCounter == 0) stopSeries();
    return false;
  }
  // Only No turns off later series confirmations. stopSeries turns them on again.
  if (writer.showSeriesConfirmation &&
      desktop.messageBox("Filen \"" + pathText(file) + "\" er skrevet ok.\r\n\r\n", kConfirmCaption,
                         Buttons::YesNo) == Answer::No) {
    writer.showSeriesConfirmation = false;
  }
  return true;
}

void FilesController::stopSeries() {
  C_TRM_Write& writer = s_.writer;
  writer.seriesCounter = 0;
  writer.seriesBaseName.clear();
  // Unlike resetSaveState, stopping leaves the confirmation on for the next series.
  writer.showSeriesConfirmation = true;
  s_.changes.notify({Change::FileState});
}

// Clears series state, both confirmations, the Update button and the tournament file.
void FilesController::resetSaveState() {
  C_TRM_Write& writer = s_.writer;
  writer.seriesCounter = 0;
  writer.seriesBaseName.clear();
  writer.showSeriesConfirmation = false;
  writer.showUpdateConfirmation = false;
  updateSavedEnabled_ = false;
  tournamentFile_.clear();
  s_.changes.notify({Change::FileState});
}

// An empty path leaves the write name and the Update button as they were. The tournament is always
// marked unsaved.
void FilesController::adoptRecovered(const fs::path& tournamentFile) {
  tournamentFile_ = tournamentFile;
  s_.config.TrmReadFileName = tournamentFile;
  if (!tournamentFile.empty()) {
    s_.config.TrmWriteFileName = tournamentFile;
    updateSavedEnabled_ = true;
  }
  s_.deltager.unsavedChanges = true;
  s_.changes.notify({Change::FileState});
}

bool FilesController::load(const fs::path& file) {
  // Read before the confirmation, so onChangesGivenUp runs only when unsaved changes were actually
  // dropped.
  const bool givingUp = s_.deltager.unsavedChanges;
  if (!confirmDiscardChanges(s_.deltager, s_.desktop)) return false;
  if (givingUp && onChangesGivenUp) onChangesGivenUp();
  fs::path name = file;
  bool read = false;
  // An empty argument opens a dialog, and cancelling it reads nothing. A given path that does not
  // exist shows a message and reads nothing.
  if (name.empty()) {
    const auto chosen = File_io::readDialog(
        s_.desktop, {"Læs Krocket data (TRM) fil"_cp, "TRM filer (*.trm)|*.trm|Alle filer (*.*)|*.*",
                     s_.config.TrmReadFileName});
    if (chosen) name = *chosen;
  } else {
    std::error_code error;
    if (!fs::exists(name, error)) {
      s_.desktop.showMessage("Filen findes ikke!");
      name.clear();
    }
  }
  if (!name.empty()) read = s_.reader.read(name);

  if (read) {
    s_.window.activeTab = Tab::Deltagerliste;
    s_.window.enabled.RadioGroup_PuljePreload = false;
    s_.window.enabled.Memo_PuljeDef = false;
    // Match numbers are rebuilt from the loaded table with the keys of C_FordelKey.
    s_.kampNr.rebuildAfterLoad(s_.deltager, C_Kamp_Nr::keysOf(s_.fordelKey));
    s_.deltager.fillWidthDefaults();
    // resetSaveState clears tournamentFile_, so the loaded name is set after it.
    resetSaveState();
    tournamentFile_ = name;
  }
  // Runs even when nothing was read.
  afterEveryLoad();
  if (read) {
    // A loaded tournament replaces everything the window shows.
    for (Change change :
         {Change::TableReset, Change::Registration, Change::SettingsChanged, Change::MatchNumbers})
      s_.changes.notify({change});
  }
  return read;
}

void FilesController::afterEveryLoad() {
  Settings& s = s_.settings;
  s_.tilmelding.setReadButtonFace(s_.window);
  // The flag follows whether match numbers exist.
  s.CheckBox_KampSkemaNo = s_.kampNr.exist();
  s_.deltager.showColumns();
}

}  // namespace turnova

/*
 * Carries out the organiser's save, load and file-series commands through dialogs and the
 * application's TRM writer and reader. File names are kept in the config, and the series state and
 * confirmation flags in the writer. Every write passes writeFile, which reports a failure and
 * clears the participants' unsaved-changes flag only on success. A series asks for a base name
 * while its counter is 0, then writes one numbered file per call until stopSeries; a successful
 * load also stops it.
 */
#include "storage/TrmFiles.h"

#include "core/Application.h"
#include "platform/Desktop.h"
#include "storage/File_io.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;
namespace fs = std::filesystem;

namespace {

const char* const kTrmFilter = "TRM filer (*.trm)|*.trm";
const char* const kConfirmCaption = "Skal denne boks vises fremover";

}  // namespace

TrmFiles::TrmFiles(Application& app) : app_(app) {}

bool TrmFiles::seriesRunning() const {
  return app_.trmWrite.seriesCounter != 0;
}

bool TrmFiles::writeFile(const fs::path& file) {
  const WriteResult result = app_.trmWrite.write(file);
  if (!result) {
    reportWriteFailure(app_.desktop, file, result);
    return false;
  }
  app_.deltager.unsavedChanges = false;
  return true;
}

bool TrmFiles::save(SaveMode mode) {
  // Done for every mode before any dialog, so even a cancelled save leaves the print settings
  // bounded.
  boundPrintSettings(app_.settings);
  C_Config& config = app_.config;
  C_TRM_Write& writer = app_.trmWrite;
  Desktop& desktop = app_.desktop;
  switch (mode) {
    case SaveMode::SaveAs: {
      const auto name = File_io::saveDialogAsking(
          desktop,
          {"Skriv (gem, for opdatering) Krocket data (TRM) fil", kTrmFilter, config.TrmWriteFileName});
      if (!name || !writeFile(*name)) return false;
      // Only a name that was written becomes the one "Opdatér" writes to.
      config.TrmWriteFileName = *name;
      writer.showUpdateConfirmation = true;
      app_.settings.Button_UpdateSavedTrmFile_Enabled = true;
      return true;
    }
    case SaveMode::UpdateSaved: {
      const fs::path name = config.TrmWriteFileName;
      // With no name saved yet there is nothing to update: no dialog opens and false is returned.
      if (name.empty() || !writeFile(name)) return false;
      // Answering No turns the confirmation off until a SaveAs turns it on again; a successful
      // load also turns it off.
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
      config.TrmAlternativeFileName = *name;
      return true;
    }
    case SaveMode::NextSeriesFile: return nextSeriesFile();
  }
  return false;
}

bool TrmFiles::nextSeriesFile() {
  C_TRM_Write& writer = app_.trmWrite;
  Desktop& desktop = app_.desktop;
  std::error_code error;
  // Counter 0 means no series. The chosen name only gives the base; that file itself is never
  // written.
  if (writer.seriesCounter == 0) {
    const auto name = File_io::saveDialogFullPath(
        desktop, {"Auto incr. filename", kTrmFilter, app_.config.TrmWriteFileName});
    if (!name) return false;
    if (fs::exists(*name, error)) {
      desktop.messageBox("FEJL: En bestående fil kan ikke overskrives."_cp, "Filen eksisterer!", Buttons::Ok);
      return false;
    }
    const std::string base = File_io::withoutExtension(pathText(*name));
    // A base ending in a digit is refused. From base "cup" the files are "cup_1.trm", "cup_2.trm"
    // and so on.
    if (!base.empty() && base.back() >= '0' && base.back() <= '9') {
      desktop.messageBox("FEJL: Basis filnavnet må IKKE slutte med et tal. (Tal påsættes automatisk)"_cp,
                         "Fejl i filnavn!", Buttons::Ok);
      return false;
    }
    writer.seriesBaseName = base;
    writer.showSeriesConfirmation = true;
  }

  // Raised before the write so the name carries the new number; the failure paths below undo or
  // reset it.
  ++writer.seriesCounter;
  const fs::path file =
      pathFromText(writer.seriesBaseName + "_" + std::to_string(writer.seriesCounter) + ".trm");
  if (fs::exists(file, error)) {
    std::string text = "FEJL: Filen \"" + pathText(file) + "\" findes allerede! ";
    // With counter 1, no file of the series has been written yet, so the stop note is left out.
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
  app_.settings.Button_AutoIncr_Next_file_Enabled = true;
  app_.Form_AutoIncrWr_Trm.refresh();
  if (writer.showSeriesConfirmation &&
      desktop.messageBox("Filen \"" + pathText(file) + "\" er skrevet ok.\r\n\r\n", kConfirmCaption,
                         Buttons::YesNo) == Answer::No) {
    writer.showSeriesConfirmation = false;
  }
  return true;
}

void TrmFiles::stopSeries() {
  C_TRM_Write& writer = app_.trmWrite;
  writer.seriesCounter = 0;
  writer.seriesBaseName.clear();
  writer.showSeriesConfirmation = true;
  app_.settings.Button_AutoIncr_Next_file_Enabled = false;
  app_.Form_AutoIncrWr_Trm.refresh();
}

bool TrmFiles::load(const fs::path& file) {
  // Declining the discard question returns false before any dialog or read, and also skips
  // afterEveryLoad.
  if (!app_.confirmDiscardChanges()) return false;
  fs::path name = file;
  bool read = false;
  if (name.empty()) {
    const auto chosen = File_io::readDialog(
        app_.desktop, {"Læs Krocket data (TRM) fil"_cp, "TRM filer (*.trm)|*.trm|Alle filer (*.*)|*.*",
                       app_.config.TrmReadFileName});
    if (chosen) name = *chosen;
  } else {
    std::error_code error;
    if (!fs::exists(name, error)) {
      app_.desktop.showMessage("Filen findes ikke!");
      // Clearing the name skips the read, so read stays false, but afterEveryLoad still runs, as
      // it does after a cancelled dialog.
      name.clear();
    }
  }
  if (!name.empty()) read = app_.trmRead.read(name);

  Settings& s = app_.settings;
  if (read) {
    s.activeTab = Tab::Deltagerliste;
    s.enabled.RadioGroup_PuljePreload = false;
    s.enabled.Memo_PuljeDef = false;
    app_.kampNr.rebuildAfterLoad(app_.deltager, C_Kamp_Nr::keysOf(app_.fordelKey));
    app_.deltager.fillWidthDefaults();
    stopSeries();
    C_TRM_Write& writer = app_.trmWrite;
    // Set after stopSeries, which turns the series confirmation on, so a freshly loaded tournament
    // starts with both confirmations off.
    writer.showSeriesConfirmation = false;
    writer.showUpdateConfirmation = false;
    s.Button_UpdateSavedTrmFile_Enabled = false;
  }
  afterEveryLoad();
  return read;
}

void TrmFiles::afterEveryLoad() {
  Settings& s = app_.settings;
  app_.tilmelding.setReadButtonFace(s);
  const bool numbers = app_.kampNr.exist();
  s.CheckBox_KampSkemaNo = numbers;
  s.CheckBox_KampSkemaNo_Enabled = numbers;
  // The all-players box shows only when match numbers exist and the format is not a single-entry
  // one.
  s.CheckBox_AllPlayers_Visible = numbers && !isSingleEntry(s.type());
  app_.deltager.showColumns();
}

}  // namespace turnova

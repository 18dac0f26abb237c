/*
 * Derives the auto-increment window's state from C_TRM_Write::seriesCounter and passes its actions
 * to FilesController. A non-zero counter means a series is running; this changes the Continue
 * caption and enables Stop.
 */
#include "control/FileSeriesModel.h"

#include "control/FilesController.h"
#include "core/HelpTexts.h"
#include "storage/C_TRM_Write.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;

std::string FileSeriesModel::Button_Continue_Caption() const {
  return Button_StopFile_Serie_Enabled() ? "Skriv til næste Trm-fil"_cp : "Vælg fil-basis-navn"_cp;
}

bool FileSeriesModel::Button_StopFile_Serie_Enabled() const {
  return writer_.seriesCounter != 0;
}

void FileSeriesModel::Button_ContinueClick() {
  // Hides even when the save is cancelled or fails.
  visible = false;
  files_.save(SaveMode::NextSeriesFile);
}

void FileSeriesModel::Button_StopFile_SerieClick() {
  files_.stopSeries();
}

void FileSeriesModel::Button_HelpClick() {
  showHelp(desktop_, HelpTopic::AutoIncrement);
}

}  // namespace turnova

/*
 * Holds the state of a dialog for writing a series of Trm files: the caption and the Stop button
 * follow whether a series is running, Continue hides the dialog and saves the next series file,
 * and Stop ends the series.
 */
#include "storage/AutoIncrWrTrmModel.h"

#include "core/Application.h"
#include "core/HelpTexts.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;

AutoIncrWrTrmModel::AutoIncrWrTrmModel(Application& app) : app_(app) {
  refresh();
}

void AutoIncrWrTrmModel::refresh() {
  // A nonzero seriesCounter means a series is running.
  const bool running = app_.trmWrite.seriesCounter != 0;
  Button_Continue_Caption = running ? "Skriv til næste Trm-fil"_cp : "Vælg fil-basis-navn"_cp;
  Button_StopFile_Serie_Enabled = running;
}

void AutoIncrWrTrmModel::show() {
  // Refreshed first, as the series may have started or stopped since the last refresh.
  refresh();
  visible = true;
}

void AutoIncrWrTrmModel::Button_ContinueClick() {
  visible = false;
  app_.trmFiles.save(SaveMode::NextSeriesFile);
}

void AutoIncrWrTrmModel::Button_StopFile_SerieClick() {
  app_.trmFiles.stopSeries();
}

void AutoIncrWrTrmModel::Button_CloseClick() {
  visible = false;
}

void AutoIncrWrTrmModel::Button_HelpClick() {
  app_.showHelp(static_cast<int>(HelpTopic::AutoIncrement));
}

}  // namespace turnova

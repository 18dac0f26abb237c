#pragma once

#include <filesystem>
#include <string>

#include "storage/AtomicWrite.h"

namespace turnova {

class C_Deltager;
class C_Kamp_Nr;
class C_Tilmelding;
class Desktop;
struct Settings;

// Print size into 40 to 120 and the header limit to at most 42 (21 for
// "Hold turnering"); both fields are rewritten with the bounded numbers.
void boundPrintSettings(Settings& settings);

// Turns the tournament into the lines of a TRM file and writes it.
class C_TRM_Write {
 public:
  C_TRM_Write(Settings& settings, C_Tilmelding& tilmelding, C_Deltager& deltager, C_Kamp_Nr& kampNr,
              Desktop& desktop);

  // What a save does to the tournament before its text is built: the pool
  // ids are checked (a message when they are invalid while match numbers
  // exist) and the print settings are bounded in their fields.
  void prepareForSave();
  // The whole file, Windows-1252 with CR LF after every line. Only looks:
  // the Debug tab shows it without anything changing.
  std::string build() const;
  // Prepares, builds and writes the file in one piece. A failure is
  // returned, not shown.
  WriteResult write(const std::filesystem::path& file);

  // The save operations' own state: the file series and the two confirmations.
  std::string seriesBaseName;  // path text without extension; empty when no series runs
  int seriesCounter = 0;       // number of the last file of the series
  bool showUpdateConfirmation = false;
  bool showSeriesConfirmation = false;

 private:
  void appendPool(std::string& out, int firstRow) const;
  void appendRow(std::string& out, int row, int poolSize) const;

  Settings& settings_;
  C_Tilmelding& tilmelding_;
  C_Deltager& deltager_;
  C_Kamp_Nr& kampNr_;
  Desktop& desktop_;
};

}  // namespace turnova

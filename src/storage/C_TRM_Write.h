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

// The version text the TRM file and the window caption carry.
inline constexpr const char* kProgramVersion = "Ver. 240506";

// Print size into 40 to 120 and the header limit to at most 42 (21 for
// "Hold turnering"); both fields are rewritten with the bounded numbers.
void boundPrintSettings(Settings& settings);

// Packs and unpacks the Print tab's check boxes into the word the TRM file keeps.
int printOptionBits(const Settings& settings);
void setPrintOptionBits(Settings& settings, int bits);

// Turns the tournament into the lines of a TRM file and writes it.
class C_TRM_Write {
 public:
  C_TRM_Write(Settings& settings, C_Tilmelding& tilmelding, C_Deltager& deltager, C_Kamp_Nr& kampNr,
              Desktop& desktop);

  // The whole file, Windows-1252 with CR LF after every line.
  std::string build();
  // Builds and writes the file in one piece. A failure is returned, not shown.
  WriteResult write(const std::filesystem::path& file);

  // The save operations' own state: the file series and the two confirmations.
  std::string seriesBaseName;  // path text without extension; empty when no series runs
  int seriesCounter = 0;       // number of the last file of the series
  bool showUpdateConfirmation = false;
  bool showSeriesConfirmation = false;

 private:
  void appendPool(std::string& out, int firstRow);
  void appendRow(std::string& out, int row, int poolSize);

  Settings& settings_;
  C_Tilmelding& tilmelding_;
  C_Deltager& deltager_;
  C_Kamp_Nr& kampNr_;
  Desktop& desktop_;
};

}  // namespace turnova

#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/TournamentChange.h"

namespace turnova {

class C_Deltager;
class C_Tilmelding;
class Desktop;
struct Settings;
struct WindowState;

// The workflow driver: reading the names file into the registration list
// and, from there, the steps of the organiser's day.
class C_Process {
 public:
  C_Process(Settings& settings, WindowState& window, C_Tilmelding& tilmelding, C_Deltager& deltager,
            Desktop& desktop, ChangeSignal& changes);

  // Button_ReadTextFile: reads the names file, or rebuilds the pools when the
  // button says "Gendan puljer".
  bool Button_ReadTextFileClick();

  // Asks for the names file and reads it. Returns whether a file was read.
  bool readNamesFile();

  // Reads the given names file: the same checks and messages as above,
  // without the file dialog, and builds the pools from it.
  bool readNamesFileFrom(const std::filesystem::path& path);

  // Reads the names file into the registration list and stops there. Its
  // reports (an empty field, letters that gave way) are shown.
  bool readNamesIntoList(const std::filesystem::path& path);

  // Builds the pools from the registration list and fills the schedule
  // widths. Returns whether the participant table holds the new pools.
  // `readReported`: the read has just shown a report.
  bool buildPools(bool readReported = false);
  // Whether the last building, after a read or a rebuild, gave pools.
  bool poolsBuilt() const { return poolsBuilt_; }

 private:
  void showTypeColumns();
  // Before "Gendan puljer" throws away pools with results or match numbers.
  bool confirmRebuild();

  Settings& settings_;
  C_Tilmelding& tilmelding_;
  C_Deltager& deltager_;
  Desktop& desktop_;
  WindowState& window_;
  ChangeSignal& changes_;
  bool poolsBuilt_ = false;
  bool readReported_ = false;
};

}  // namespace turnova

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/TrmText.h"

namespace turnova {

class C_Config;
class C_Deltager;
class C_Kamp_Nr;
class C_Logo;
class C_Tilmelding;
class Desktop;
struct Settings;
struct WindowState;

// Rebuilds a tournament from a TRM file. Lines it does not know, lines with
// too few values and segments with an unexpected count are skipped; the rest
// of the file is still read.
class C_TRM_Read {
 public:
  // Files beyond this are no tournament and are refused before a byte of
  // them is read: a real tournament is under a megabyte.
  static constexpr std::uintmax_t kLargestFile = 32u * 1024 * 1024;
  // The table and the registration list grow no further than this.
  static constexpr int kMostRows = 5000;

  // `clearTournament` empties the tournament as "Slet navne-indlæsning"
  // does, without its question, before the file's content goes in.
  C_TRM_Read(Settings& settings, WindowState& window, C_Tilmelding& tilmelding, C_Deltager& deltager,
             C_Kamp_Nr& kampNr, C_Logo& logo, C_Config& config, Desktop& desktop,
             std::function<void()> clearTournament);

  // Reads the file into the tournament. False, with nothing changed, when
  // the file does not exist, cannot be read or is no tournament; all but a
  // missing file are reported.
  bool read(const std::filesystem::path& file);

  // Whether the bytes are a tournament as the program writes it: a version
  // record and at least one record of the tournament. An empty file, a
  // picture or a copy in another encoding is none.
  static bool isTournamentFile(std::string_view bytes);

  // Clears the tournament and rebuilds it from the bytes of a file.
  void readBytes(std::string_view bytes);

 private:
  using Values = std::vector<std::string_view>;

  void readLine(std::string_view line);
  void readStaevne();
  void readTilmelding();
  void readPulje();
  void readBane();
  void readNumberRun(int firstColumn, std::size_t most);
  void readRow(std::string_view line);
  void readLog();
  bool ensureCursorRow();
  void finish();

  Settings& settings_;
  WindowState& window_;
  C_Tilmelding& tilmelding_;
  C_Deltager& deltager_;
  C_Kamp_Nr& kampNr_;
  C_Logo& logo_;
  C_Config& config_;
  Desktop& desktop_;
  std::function<void()> clearTournament_;

  // The values of the line or segment being read, as views into the file's
  // bytes; one list serves every line.
  Values values_;
  std::vector<std::string> fields_;   // a registration line by column
  TextGuard guard_ = TextGuard::Old;  // as the file's version record says
  int classIndex_ = 0;
  int poolIndex_ = 0;
  int cursor_ = 1;
  int rowsWanted_ = 0;      // participant rows the file's row lines can fill
  bool spareRows_ = false;  // the table has rows past the cursor to cut at the end
  int lastRow_ = 0;         // the last participant row a line filled
};

}  // namespace turnova

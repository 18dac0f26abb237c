#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace turnova {

class Application;

// Rebuilds a tournament from a TRM file. Lines it does not know, lines with
// too few values and segments with an unexpected count are skipped; the rest
// of the file is still read.
class C_TRM_Read {
 public:
  // Files beyond this are no tournament and are refused before anything is cleared.
  static constexpr std::uintmax_t kLargestFile = 256u * 1024 * 1024;
  // The table and the registration list grow no further than this.
  static constexpr int kMostRows = 5000;

  explicit C_TRM_Read(Application& app);

  // Reads the file into the application. False, with nothing changed, when
  // the file does not exist or cannot be read; a file that is unreadable or
  // too large is reported.
  bool read(const std::filesystem::path& file);

  // Clears the tournament and rebuilds it from the bytes of a file.
  void readBytes(std::string_view bytes);

 private:
  void readLine(const std::string& line);
  void readStaevne(const std::vector<std::string>& v);
  void readTilmelding(const std::vector<std::string>& v);
  void readPulje(const std::vector<std::string>& v);
  void readBane(const std::vector<std::string>& v);
  void readRow(const std::string& line);
  void readLog(const std::vector<std::string>& v);
  bool ensureCursorRow();
  void finish();

  Application& app_;
  int classIndex_ = 0;
  int poolIndex_ = 0;
  int cursor_ = 1;
};

}  // namespace turnova

#pragma once

#include <filesystem>

namespace turnova {

class Application;

enum class SaveMode { SaveAs = 0, UpdateSaved = 1, Alternative = 2, NextSeriesFile = 3 };

// What the organiser sees of the TRM file: the four ways of saving it, loading
// it, and the file series. The written content is C_TRM_Write's; the series
// state and the confirmation flags live there too.
class TrmFiles {
 public:
  explicit TrmFiles(Application& app);

  // Bounds the print settings, finds the name as the mode says and writes.
  // True when a file was written; only then the changed flag is cleared. A
  // failed write is reported and leaves the old file and the flag alone.
  bool save(SaveMode mode);

  // Asks the unsaved-changes question, takes the name from the read dialog
  // when `file` is empty, and reads. True when a tournament was read.
  bool load(const std::filesystem::path& file = {});

  // "Stop Fil-serien": counter 0, no base name, the series confirmation on,
  // "Dan næste fil" and "Stop Fil-serien" disabled.
  void stopSeries();
  bool seriesRunning() const;

 private:
  bool writeFile(const std::filesystem::path& file);
  bool nextSeriesFile();
  void afterEveryLoad();

  Application& app_;
};

}  // namespace turnova

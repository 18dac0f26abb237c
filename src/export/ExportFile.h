#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace turnova {

class Desktop;

inline constexpr const char* kCsvFilter = "CSV filer (*.csv)|*.csv|Alle filer (*.*)|*.*";

// The save dialog of every export, with its overwrite question.
std::optional<std::filesystem::path> chooseExportFile(Desktop& desktop, const std::string& title,
                                                      const std::string& filter);

// Writes the export whole. A file held open by a spreadsheet or a full USB
// stick is reported with the write-failure message; returns whether the
// file was written, so no success is shown for a failed write.
bool writeExport(Desktop& desktop, const std::filesystem::path& file, std::string_view bytes);

}  // namespace turnova

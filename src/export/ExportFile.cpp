/*
 * Gives every export the same save dialog and an atomic write that reports its own failure.
 */
#include "export/ExportFile.h"

#include "storage/AtomicWrite.h"
#include "storage/File_io.h"

namespace turnova {

std::optional<std::filesystem::path> chooseExportFile(Desktop& desktop, const std::string& title,
                                                      const std::string& filter) {
  // The dialog gets only a title and a filter; the third field is left empty.
  return File_io::saveDialogAsking(desktop, {title, filter, {}});
}

bool writeExport(Desktop& desktop, const std::filesystem::path& file, std::string_view bytes) {
  const WriteResult result = writeFileAtomic(file, bytes);
  // The failure is shown here, so callers only need the returned flag.
  if (!result) reportWriteFailure(desktop, file, result);
  return result.ok;
}

}  // namespace turnova

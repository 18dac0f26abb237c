#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace turnova {

class Desktop;

// Where a write failed: the file could not be made (or may not be replaced),
// or it was made but did not take all the bytes (a full disk).
enum class WriteFailure { None, Create, Size };

// Outcome of writing a file. `reason` is a Danish text (Windows-1252) when it failed.
struct WriteResult {
  bool ok = true;
  std::string reason;
  WriteFailure failure = WriteFailure::None;
  explicit operator bool() const { return ok; }
};

// Writes `bytes` whole to a temporary file beside `target`, flushes it to the
// disk and renames it over the target, then flushes the folder, so a crash,
// a full disk, a power cut or a pulled USB stick leaves either the old file
// or the new one, never half a file. A target that is read-only is refused.
// On failure the target is untouched and the temporary file removed; a
// temporary file that an interrupted save left beside the target goes at
// the next save to it.
//
// RenameOnly skips the flushes: for pages that are rewritten every moment and
// must only never be seen half written (a browser reloading them), not
// outlive a power cut.
enum class Flush { ToDisk, RenameOnly };
WriteResult writeFileAtomic(const std::filesystem::path& target, std::string_view bytes,
                            Flush flush = Flush::ToDisk);

// "Filen "X" kunne ikke gemmes: reason" with the caption "Fejl ved skrivning af fil".
void reportWriteFailure(Desktop& desktop, const std::filesystem::path& target, const WriteResult& result);

// A path as the program's texts hold it (Windows-1252), and back.
std::string pathText(const std::filesystem::path& path);
std::filesystem::path pathFromText(const std::string& cp1252);

}  // namespace turnova

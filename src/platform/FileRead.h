#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

namespace turnova {

// Why a whole file could not be had. Callers turn these into their own
// messages, so the reasons stay apart.
enum class FileReadError {
  None,
  Missing,     // nothing of that name
  NotAFile,    // a folder or a device
  TooLarge,    // beyond the caller's limit; nothing was read
  CannotOpen,  // no access
  ReadFailed,  // opened, but reading stopped early; `bytes` holds what came
};

struct FileBytes {
  std::string bytes;
  FileReadError error = FileReadError::None;

  bool ok() const { return error == FileReadError::None; }
};

// The whole file as it lies on disk, in one piece. A file larger than
// `largest` is refused before a byte of it is read, and one that grows past
// it while it is read is refused then.
FileBytes readWholeFile(const std::filesystem::path& file,
                        std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

}  // namespace turnova

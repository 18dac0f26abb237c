#include "platform/FileRead.h"

#include <fstream>
#include <system_error>

namespace turnova {
namespace fs = std::filesystem;

FileBytes readWholeFile(const fs::path& file, std::uintmax_t largest) {
  FileBytes result;
  std::error_code error;
  if (file.empty() || !fs::exists(file, error)) {
    result.error = FileReadError::Missing;
    return result;
  }
  if (!fs::is_regular_file(file, error)) {
    result.error = FileReadError::NotAFile;
    return result;
  }
  const std::uintmax_t size = fs::file_size(file, error);
  if (!error && size > largest) {
    result.error = FileReadError::TooLarge;
    return result;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in.is_open()) {
    result.error = FileReadError::CannotOpen;
    return result;
  }
  // One read of the size the file has; a file that grew meanwhile is read on
  // to its end, one that shrank ends where it ends.
  if (!error && size > 0) {
    result.bytes.resize(static_cast<std::size_t>(size));
    in.read(result.bytes.data(), static_cast<std::streamsize>(size));
    result.bytes.resize(static_cast<std::size_t>(in.gcount()));
  }
  if (in.good()) {
    char chunk[4096];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
      result.bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
      // A file that grows while it is read is held to the same limit.
      if (result.bytes.size() > largest) {
        result.bytes = std::string();
        result.error = FileReadError::TooLarge;
        return result;
      }
    }
  }
  if (in.bad()) result.error = FileReadError::ReadFailed;
  return result;
}

}  // namespace turnova

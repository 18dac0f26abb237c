#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace turnova {

// A path from UTF-8 text and back. A narrow string is not UTF-8 to the
// filesystem library on Windows (it is the ANSI code page there), so paths
// from command-line words, the environment and console output go through these.
inline std::filesystem::path utf8Path(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

inline std::string utf8Text(const std::filesystem::path& path) {
  const std::u8string u8 = path.u8string();
  return std::string(u8.begin(), u8.end());
}

}  // namespace turnova

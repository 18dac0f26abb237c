#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace turnova {

// A names file as text: one entry per line, comma-separated fields.
struct NamesFileText {
  enum class Status { Ok, Missing, Unreadable, Binary };
  Status status = Status::Ok;
  std::vector<std::string> lines;  // Windows-1252
};

// Reads a names file whole. A UTF-8 byte-order mark is dropped, a UTF-16 file
// with a byte-order mark is converted, and the UTF-8 letters are turned into
// Windows-1252. Lines end at CR LF, LF or a lone CR. A file holding NUL bytes
// is not a text file and yields Binary.
NamesFileText loadNamesFile(const std::filesystem::path& path);

// The same conversion for a file already in memory.
NamesFileText namesFileFromBytes(std::string bytes);

constexpr int kMaxNamesFields = 10;

// Splits one line at its commas and cleans every field: "<" and ">" go, tabs
// and other control characters become blanks, and blanks and hard spaces are
// trimmed at both ends. `fieldCount` is the number of fields on the line.
std::vector<std::string> splitNamesLine(std::string_view line, int& fieldCount);

}  // namespace turnova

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
  // Line numbers (from 1) of the lines where a letter Windows-1252 lacks was
  // written without its accent or as '?'.
  std::vector<int> substitutedLines;
};

// Reads a names file whole. A UTF-16 file with a byte-order mark is converted;
// a file that is then valid UTF-8 as a whole is read as UTF-8 (its byte-order
// mark dropped), any other file as Windows-1252 throughout. Lines end at
// CR LF, LF or a lone CR. A file holding NUL bytes is not a text file and
// yields Binary.
NamesFileText loadNamesFile(const std::filesystem::path& path);

// The same conversion for a file already in memory.
NamesFileText namesFileFromBytes(std::string bytes);

constexpr int kMaxNamesFields = 10;

// Splits one line at its commas and cleans every field: "<" and ">" go, tabs
// and other control characters become blanks, and blanks and hard spaces are
// trimmed at both ends. `fieldCount` is the number of fields on the line.
std::vector<std::string> splitNamesLine(std::string_view line, int& fieldCount);

}  // namespace turnova

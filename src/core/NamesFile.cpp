#include "core/NamesFile.h"

#include <utility>

#include "platform/FileRead.h"
#include "text/Cp1252.h"
#include "text/TextUtil.h"
#include "text/Utf8Danish.h"

namespace turnova {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

bool isHardOrPlainBlank(char c) {
  return c == ' ' || static_cast<unsigned char>(c) == 0xA0;
}

// UTF-16 with a byte-order mark, as Notepad writes "Unicode", becomes UTF-8.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  auto unitAt = [&](std::size_t i) -> char32_t {
    const auto a = static_cast<unsigned char>(bytes[i]);
    const auto b = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (a << 8 | b) : (b << 8 | a);
  };
  std::string out;
  out.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    char32_t ch = unitAt(i);
    if (ch >= 0xD800 && ch <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = unitAt(i + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        ch = 0x10000 + ((ch - 0xD800) << 10) + (low - 0xDC00);
        i += 2;
      }
    }
    if (ch >= 0xD800 && ch <= 0xDFFF) ch = '?';
    text::appendUtf8(out, ch);
  }
  return out;
}

}  // namespace

NamesFileText namesFileFromBytes(std::string bytes) {
  NamesFileText result;
  if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE') {
    bytes = utf16ToUtf8(std::string_view(bytes).substr(2), false);
  } else if (bytes.size() >= 2 && bytes[0] == '\xFE' && bytes[1] == '\xFF') {
    bytes = utf16ToUtf8(std::string_view(bytes).substr(2), true);
  } else if (text::startsWith(bytes, kUtf8Bom)) {
    // The mark is never part of a name, also when the rest is no UTF-8.
    bytes.erase(0, kUtf8Bom.size());
  }
  if (bytes.find('\0') != std::string::npos) {
    result.status = NamesFileText::Status::Binary;
    return result;
  }
  // The encoding is decided for the whole file, so every line of it is read
  // the same way; a line is converted on its own only to learn where a letter
  // had to give way.
  result.lines = text::splitLines(bytes);
  if (!text::isValidUtf8(bytes)) return result;
  for (std::size_t index = 0; index < result.lines.size(); ++index) {
    bool substituted = false;
    result.lines[index] = text::DecodeUtf8Danish(result.lines[index], &substituted);
    if (substituted) result.substitutedLines.push_back(static_cast<int>(index) + 1);
  }
  return result;
}

NamesFileText loadNamesFile(const std::filesystem::path& path) {
  FileBytes file = readWholeFile(path);
  if (!file.ok()) {
    NamesFileText result;
    result.status = file.error == FileReadError::Missing ? NamesFileText::Status::Missing
                                                         : NamesFileText::Status::Unreadable;
    return result;
  }
  return namesFileFromBytes(std::move(file.bytes));
}

std::vector<std::string> splitNamesLine(std::string_view line, int& fieldCount) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    const auto b = static_cast<unsigned char>(c);
    if (c == ',') {
      fields.emplace_back();
    } else if (c == '<' || c == '>') {
      continue;
    } else if (b < ' ' || b == 0x7F) {
      fields.back() += ' ';
    } else {
      fields.back() += c;
    }
  }
  fieldCount = static_cast<int>(fields.size());
  for (std::string& field : fields) {
    std::size_t begin = 0;
    std::size_t end = field.size();
    while (begin < end && isHardOrPlainBlank(field[begin])) ++begin;
    while (end > begin && isHardOrPlainBlank(field[end - 1])) --end;
    field = field.substr(begin, end - begin);
  }
  return fields;
}

}  // namespace turnova

/*
 * Holds the fixed pool-size presets and reads the "key = size" lines of the pool-size memo.
 * `presetText` builds memo lines from a preset. `readPoolSizeLine` normalises a line and
 * classifies its fault, and `reportPoolSizeProblem` shows the matching message.
 */
#include "core/PoolSizeLines.h"

#include <array>

#include "platform/Desktop.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;

namespace {

struct Preset {
  const char* itemText;
  // Unlisted entries are null; `presetText` stops at the first null key.
  std::array<const char*, 16> keys;
  int size;
};

constexpr std::array<const char*, 16> kEightClasses = {"M1", "M2", "A1", "A2", "B1", "B2", "C1", "C2"};

const std::array<Preset, kPresetCount> kPresets = {{
    {"4 (3 Kampe)", kEightClasses, 4},
    {"6 (5 kampe)", kEightClasses, 6},
    {"4 og 6", kEightClasses, 4},  // each class also gets its K5 line of 6
    {"8 (Deltager Mix)", kEightClasses, 8},
}};

}  // namespace

std::string presetItemText(int index) {
  if (index < 0 || index >= kPresetCount) return {};
  return kPresets[index].itemText;
}

std::string presetText(int index) {
  if (index < 0 || index >= kPresetCount) return {};
  const Preset& preset = kPresets[index];
  std::string text;
  for (const char* key : preset.keys) {
    if (key == nullptr) break;
    // E.g. key "M1" with size 4 gives "M1=4\r\n".
    text += std::string(key) + "=" + std::to_string(preset.size) + "\r\n";
    // Preset 2 adds a second line per class, so "M1" yields "M1=4\r\nM1K5=6\r\n".
    if (index == 2) text += std::string(key) + "K5=6\r\n";
  }
  return text;
}

std::vector<std::string> memoLines(std::string_view memo) {
  return text::splitLines(memo);
}

PoolSizeLine readPoolSizeLine(std::string_view rawLine, StaevneFormat type) {
  PoolSizeLine result;
  const std::string trimmed = text::trim(rawLine);
  for (const char c : trimmed) {
    // Only the space character is removed inside the line.
    if (c != ' ') result.line += c;
  }
  // A blank line yields an empty key, size 0 and no problem.
  if (result.line.empty()) return result;

  const std::size_t equals = result.line.find('=');
  if (equals == std::string::npos) {
    result.problem = PoolSizeLine::Problem::MissingEquals;
    return result;
  }
  result.key = text::upperCase(result.line.substr(0, equals));
  // Taken from the untrimmed raw line, so it keeps blanks and case; the raw line surely has an '='
  // since the cleaned one does.
  result.keyAsWritten = std::string(rawLine.substr(0, rawLine.find('=')));

  // Only two characters after '=' count: "A1=123" gives 12, and a non-number gives 0, reported as
  // too small.
  result.size = text::toIntDef(result.line.substr(equals + 1, 2), 0);
  const int largest = typeInfo(type).largestPoolSize;
  if (result.size < 2) {
    result.problem = PoolSizeLine::Problem::TooSmall;
  } else if (result.size > largest) {
    result.problem = PoolSizeLine::Problem::TooLarge;
    // The size is capped at the type's largest, yet the line still reports `TooLarge`.
    result.size = largest;
  }
  return result;
}

std::vector<PoolSizeLine> readPoolSizeLines(std::string_view memo, StaevneFormat type) {
  std::vector<PoolSizeLine> lines;
  for (const std::string& raw : memoLines(memo)) lines.push_back(readPoolSizeLine(raw, type));
  return lines;
}

void reportPoolSizeProblem(Desktop& desktop, const PoolSizeLine& line) {
  switch (line.problem) {
    case PoolSizeLine::Problem::None: return;
    case PoolSizeLine::Problem::MissingEquals:
      desktop.showMessage(std::string(" Fejl i definition af \"Pulje størrelse\": '=' mangler..."_cp));
      return;
    case PoolSizeLine::Problem::TooSmall:
      desktop.showMessage(
          std::string(" Fejl i definition af \"Pulje størrelse\": Puljen er for LILLE..."_cp));
      return;
    case PoolSizeLine::Problem::TooLarge:
      desktop.showMessage(std::string(" Fejl i definition af \"Pulje størrelse\": Puljen er for STOR..."_cp));
      return;
  }
}

}  // namespace turnova

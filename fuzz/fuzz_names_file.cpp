// Any bytes as a names file: decoded and every line split as the read-in does.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/NamesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const turnova::NamesFileText text =
      turnova::namesFileFromBytes(std::string(reinterpret_cast<const char*>(data), size));
  // Every reported line exists, each once and in file order.
  int previous = 0;
  for (const int line : text.substitutedLines) {
    if (line <= previous || line > static_cast<int>(text.lines.size())) std::abort();
    previous = line;
  }
  for (const std::string& line : text.lines) {
    int fields = 0;
    turnova::splitNamesLine(line, fields);
  }
  return 0;
}

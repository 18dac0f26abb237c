// Any bytes as a TRM file: read, match numbers rebuilt, written again. What
// the writer wrote, the reader must take back so that writing once more
// gives the same file, apart from the time of writing.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "core/Application.h"
#include "platform/ConsoleDesktop.h"
#include "storage/TrmSchema.h"

namespace {

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// The file without its time-stamp line, which tells when, not what.
std::string withoutTimeStamp(const std::string& file) {
  std::string out;
  std::size_t start = 0;
  while (start < file.size()) {
    std::size_t end = file.find('\n', start);
    end = end == std::string::npos ? file.size() : end + 1;
    const std::string_view line(file.data() + start, end - start);
    if (!line.starts_with(turnova::trm::kFileTimeStamp)) out.append(line);
    start = end;
  }
  return out;
}

// Reads the bytes as a load does and writes the tournament again.
std::string loadAndWrite(turnova::Application& app, std::string_view bytes) {
  app.trmRead.readBytes(bytes);
  app.kampNr.rebuildAfterLoad(app.deltager, turnova::C_Kamp_Nr::keysOf(app.fordelKey));
  app.deltager.fillWidthDefaults();
  return app.trmWrite.build();
}

// The first line where the two files part, as each has it.
void reportDifference(const std::string& first, const std::string& second) {
  std::size_t at = 0;
  while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
  const std::size_t lineStart = first.rfind('\n', at == 0 ? 0 : at - 1);
  const std::size_t from = lineStart == std::string::npos || at == 0 ? 0 : lineStart + 1;
  const auto lineAt = [from](const std::string& file) {
    if (from >= file.size()) return std::string();
    return file.substr(from, file.find('\n', from) - from);
  };
  std::fprintf(stderr, "written again differs at byte %zu:\n  first:  %s\n  second: %s\n", at,
               lineAt(first).c_str(), lineAt(second).c_str());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static NullBuffer buffer;
  static std::ostream nowhere(&buffer);
  turnova::ConsoleDesktop desktop(nowhere, turnova::ConsoleDesktop::Policy::Accept);
  turnova::Application app(desktop);
  app.mainWindow.FormActivate();
  const std::string first =
      withoutTimeStamp(loadAndWrite(app, std::string_view(reinterpret_cast<const char*>(data), size)));
  turnova::Application again(desktop);
  again.mainWindow.FormActivate();
  const std::string second = withoutTimeStamp(loadAndWrite(again, first));
  if (first != second) {
    reportDifference(first, second);
    std::abort();
  }
  return 0;
}

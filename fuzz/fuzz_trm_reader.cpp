// Any bytes as a TRM file: read, match numbers rebuilt, written again.

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <streambuf>
#include <string_view>

#include "core/Application.h"
#include "platform/ConsoleDesktop.h"

namespace {

class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static NullBuffer buffer;
  static std::ostream nowhere(&buffer);
  turnova::ConsoleDesktop desktop(nowhere, turnova::ConsoleDesktop::Policy::Accept);
  turnova::Application app(desktop);
  app.mainWindow.FormActivate();
  app.trmRead.readBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  app.kampNr.rebuildAfterLoad(app.deltager, turnova::C_Kamp_Nr::keysOf(app.fordelKey));
  app.deltager.fillWidthDefaults();
  const std::string again = app.trmWrite.build();
  // What the writer wrote, the reader must take.
  app.trmRead.readBytes(again);
  return 0;
}

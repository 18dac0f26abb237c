/*
 * Draws a QrCode as SVG with each horizontal run of dark modules as one rectangle, all in a single
 * path shifted by the quiet zone; the viewBox counts modules and the width and height scale it to
 * `pixels`.
 */
#include "livescore/QrCode.h"

#include <string>

namespace turnova {

namespace {

constexpr int kQuietZone = 4;

}  // namespace

std::string qrSvg(const QrCode& code, int pixels) {
  const int side = code.size + 2 * kQuietZone;
  std::string path;
  for (int y = 0; y < code.size; ++y) {
    for (int x = 0; x < code.size; ++x) {
      if (!code.dark(x, y)) continue;
      // A run of dark modules in a row is one rectangle.
      int end = x;
      while (end + 1 < code.size && code.dark(end + 1, y)) ++end;
      // A run from x 2 to 4 in row 0 gives "M6 4h3v1h-3z": it moves to the module corner, goes 3
      // right and 1 down, then comes back 3 left and closes.
      path += "M" + std::to_string(x + kQuietZone) + " " + std::to_string(y + kQuietZone) + "h" +
              std::to_string(end - x + 1) + "v1h-" + std::to_string(end - x + 1) + "z";
      x = end;
    }
  }
  const std::string n = std::to_string(side);
  const std::string px = std::to_string(pixels);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + px + "\" height=\"" + px +
         "\" viewBox=\"0 0 " + n + " " + n + "\" shape-rendering=\"crispEdges\"><rect width=\"" + n +
         "\" height=\"" + n + "\" fill=\"#fff\"/><path fill=\"#000\" d=\"" + path + "\"/></svg>";
}

}  // namespace turnova

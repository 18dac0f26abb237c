#pragma once

#include <optional>
#include <string>
#include <vector>

namespace turnova {

// A QR code as its square of modules, dark or light, without the quiet zone
// around it (four modules, which whoever draws it leaves blank).
struct QrCode {
  int size = 0;
  std::vector<bool> modules;  // row by row
  bool dark(int x, int y) const { return modules[static_cast<std::size_t>(y * size + x)]; }
};

// The QR code of `text` (UTF-8), error correction level M so a code on a
// creased sheet still reads. None when the text does not fit.
std::optional<QrCode> encodeQr(const std::string& text);

// The code as an SVG element `pixels` wide, quiet zone included: one path of
// black squares on white, sharp at any printing size.
std::string qrSvg(const QrCode& code, int pixels);

}  // namespace turnova

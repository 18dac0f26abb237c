/*
 * Encodes the text with libqrencode as 8-bit bytes at level M, with the version picked
 * automatically, and keeps bit 0 of each module byte as dark.
 */
#include <qrencode.h>

#include <memory>

#include "livescore/QrCode.h"

namespace turnova {

std::optional<QrCode> encodeQr(const std::string& text) {
  const std::unique_ptr<QRcode, void (*)(QRcode*)> raw(
      QRcode_encodeString(text.c_str(), 0, QR_ECLEVEL_M, QR_MODE_8, 1), QRcode_free);
  if (!raw) return std::nullopt;
  QrCode code;
  code.size = raw->width;
  code.modules.resize(static_cast<std::size_t>(code.size * code.size));
  for (std::size_t i = 0; i < code.modules.size(); ++i) code.modules[i] = (raw->data[i] & 1) != 0;
  return code;
}

}  // namespace turnova

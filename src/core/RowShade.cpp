/*
 * Tests bits 1, 2, 4 and 8 in turn, so a value of 6 takes the bit-2 shade.
 */
#include "core/RowShade.h"

namespace turnova {

std::optional<Rgb> participantRowShade(int coValue) {
  if (coValue & 1) return Rgb{240, 255, 176};
  if (coValue & 2) return Rgb{255, 240, 176};
  if (coValue & 4) return Rgb{239, 255, 232};
  if (coValue & 8) return Rgb{239, 232, 255};
  return std::nullopt;
}

}  // namespace turnova

#pragma once

#include <optional>

namespace turnova {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

// Background of a participant-table row from its "Co:" value: the low bits
// 1, 2, 4 and 8 (tested in that order) select the shade that makes
// neighbouring pools and classes alternate. No shade bit: no colour.
std::optional<Rgb> participantRowShade(int coValue);

// The selected cell is drawn white on dark blue.
constexpr Rgb kSelectedCellBackground{0, 0, 192};
constexpr Rgb kSelectedCellText{255, 255, 255};

}  // namespace turnova

#pragma once

#include <optional>
#include <string_view>

namespace turnova {

class C_Deltager;
class Desktop;

// The 20s and points a finals names file carries in a class field:
// "A2 #import(3:37)". Nothing when the text holds no marker.
struct ImportMarker {
  bool valid = false;  // brackets and colon in order, both values numbers
  int twenties = 0;
  int points = 0;
};
std::optional<ImportMarker> parseImportMarker(std::string_view classText);

// After pool building: every entry whose class text holds a marker gets its
// values as transferred 20s and points, and its pool's standings start
// from them once its first result is in. A faulty marker is reported with the row and the walk goes on.
void applyFinalsImportMarkers(C_Deltager& deltager, Desktop& desktop);

}  // namespace turnova

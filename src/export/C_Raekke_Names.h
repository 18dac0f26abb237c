#pragma once

#include <string>
#include <string_view>

namespace turnova {

// Classes printed under their league names: "M1 Pulje 2" is printed as
// "1. division/M1 Pulje 2". Only the print labels change; pool names and
// class keys keep the short codes the organiser typed.
class C_Raekke_Names {
 public:
  // The first code of the table (C2 first, M1 last) found in the name, with
  // case, replaced once by its league name; a name without one stays.
  static std::string rename(std::string_view poolName);
};

}  // namespace turnova

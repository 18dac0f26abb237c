#pragma once

#include <string>

namespace turnova {

class C_Deltager;

// The text of the pool overview window "Pulje overblik": the number of pools
// and, per class, its pools and their sizes.
std::string poolOverviewText(const C_Deltager& deltager);

}  // namespace turnova

/*
 * Sets the default title and location texts; every other field keeps its in-class default.
 */
#include "core/Settings.h"

#include "text/Literal.h"

namespace turnova {
using namespace literals;

Settings::Settings() : Edit_StaevneNavn("Stævne titel"_cp), Edit_Location("Stævnested og -dato"_cp) {}

}  // namespace turnova

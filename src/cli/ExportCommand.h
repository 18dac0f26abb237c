#pragma once

#include <iosfwd>

#include "cli/Arguments.h"

namespace turnova::cli {

extern const char* const kExportUsage;
extern const char* const kConvertMixUsage;

// export FILE.trm --what KIND [--select "P:E;P:E"] -o OUT: writes one of the
// exports of the "Avanceret" and "Indstillinger" tabs without its dialog.
int runExport(int argc, char** argv, int first, std::ostream& err);

// convert-mix FILE.trm -o OUT.trm: the "Deltager Mix" conversion, saved.
int runConvertMix(int argc, char** argv, int first, std::ostream& err);

}  // namespace turnova::cli

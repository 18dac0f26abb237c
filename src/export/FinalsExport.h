#pragma once

#include <string>
#include <vector>

namespace turnova {

class C_Deltager;
class Desktop;

// The entries marked "export" as lines of a names file for the finals
// tournament, in the field order of the type, the class field being the
// first word of the pool name and, with points, the import marker with the
// entry's 20s and total.
struct FinalsExportText {
  std::string bytes;  // Windows-1252, CR LF
  int count = 0;
  // A names file has no quoting: a comma in a name or club is written as a
  // blank. The lines (from 1) where that happened.
  std::vector<int> changedLines;
  // Rows whose pool has no name; their class field stays empty.
  std::vector<int> rowsWithoutPoolName;
};
FinalsExportText finalsExport(const C_Deltager& deltager, bool withPoints);

// "Eksporter til finale": builds the lines, asks for the file, writes it and
// tells how many entries went. True when a file was written.
bool exportToFinals(const C_Deltager& deltager, Desktop& desktop, bool withPoints);

}  // namespace turnova

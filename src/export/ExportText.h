#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace turnova {

class C_Deltager;

// A field of a comma-separated line. A field holding a comma, a quote or a
// line break would shift every later column, so such a field (and only
// such a field) is quoted, its inner quotes doubled; every other field is
// written as it stands, so files without such texts keep their old bytes.
std::string csvField(std::string_view field);
std::string csvLine(const std::vector<std::string>& fields, std::string_view separator = ",");

// The persons of one participant row as (name, club), in the order the
// players stand in the entry.
using Person = std::pair<std::string, std::string>;
std::vector<Person> personsOfRow(const C_Deltager& deltager, int row);

}  // namespace turnova

/*
 * Turns a list of fields into one comma-separated line, quoting only the fields that need it, and
 * turns one participant row into its persons as (name, club) pairs, the number of persons and the
 * club column of each following the tournament type.
 */
#include "export/ExportText.h"

#include "core/C_Deltager.h"

namespace turnova {

std::string csvField(std::string_view field) {
  // A field with none of comma, quote, CR or LF is returned unchanged; "Jensen, A" has a comma and
  // comes back as "\"Jensen, A\"".
  if (field.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(field);
  std::string quoted = "\"";
  for (const char c : field) {
    // Each inner quote is written twice, so a"b becomes "a""b" inside the surrounding quotes.
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

std::string csvLine(const std::vector<std::string>& fields, std::string_view separator) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += separator;
    line += csvField(fields[i]);
  }
  return line;
}

std::vector<Person> personsOfRow(const C_Deltager& d, int row) {
  const auto person = [&](Lc name, Lc club) { return Person{d.cell(row, name), d.cell(row, club)}; };
  switch (d.type()) {
    case StaevneFormat::Enkeltmand:
    case StaevneFormat::FireMandsMix: return {person(Lc::SpillerA, Lc::Klub)};
    // Only this type reads a second club column for its second person; the other multi-person
    // types give every person the row's Klub.
    case StaevneFormat::ToKlubber: return {person(Lc::SpillerA, Lc::Klub), person(Lc::SpillerB, Lc::KlubB)};
    case StaevneFormat::Hold:
      return {person(Lc::SpillerA, Lc::Klub), person(Lc::SpillerB, Lc::Klub), person(Lc::SpillerC, Lc::Klub),
              person(Lc::SpillerD, Lc::Klub)};
    case StaevneFormat::Par:
    default: return {person(Lc::SpillerA, Lc::Klub), person(Lc::SpillerB, Lc::Klub)};
  }
}

}  // namespace turnova

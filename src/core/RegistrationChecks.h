#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/StaevneFormat.h"

namespace turnova {

class C_Tilmelding;
class Desktop;
struct Settings;
struct WindowState;

// Checks on the entries of the registration list. Each returns the report
// text when it found something; the show... forms also put it in front of
// the organiser.

// The first row with an empty field among the type's fields, reported by its
// file line number. Run after every read.
std::optional<std::string> emptyFieldReport(const C_Tilmelding& list, StaevneFormat type);
bool showEmptyFieldReport(const C_Tilmelding& list, const Settings& settings, WindowState& window,
                          Desktop& desktop);

// The file lines where a letter the program cannot keep was written without
// its accent or as "?". Shown by the read, after the empty-field report.
std::optional<std::string> substitutedLettersReport(const std::vector<int>& lineNumbers);

// Removes every row equal to an earlier one on the type's fields. Run before
// every pool building. Row numbers in the report are list positions.
std::optional<std::string> removeIdenticalLines(C_Tilmelding& list, StaevneFormat type);

// Pairs whose two players stand swapped in another row of the same class and
// club ("Normalt stævne (Par)" and "2 klubber" only). Nothing is removed.
std::optional<std::string> swappedNamesReport(const C_Tilmelding& list, StaevneFormat type);

// Line numbers of entries that pool building did not place ("Used" above 0).
std::vector<std::string> unplacedLineNumbers(const C_Tilmelding& list);
std::optional<std::string> unplacedEntriesReport(const C_Tilmelding& list);

}  // namespace turnova

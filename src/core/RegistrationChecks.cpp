/*
 * Checks the rows of the registration grid, rows 1 to `numberOfLines()`, and builds Danish report
 * texts with "\r\n" line breaks. Each check returns nothing when it finds no fault. Only
 * `removeIdenticalLines` changes the list, and `showEmptyFieldReport` also shows its report and
 * switches to the registration tab.
 */
#include "core/RegistrationChecks.h"

#include "core/C_Tilmelding.h"
#include "core/HelpTexts.h"
#include "core/Settings.h"
#include "core/WindowState.h"
#include "platform/Desktop.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using text::intToStr;

namespace {

const std::string kWarningHead = "    ********** ADVARSEL ************\r\n\r\n";

// Compares columns 1 to `lastCol` inclusive; column 0 is not compared.
bool sameFields(const TextGrid& grid, int a, int b, int lastCol) {
  for (int col = 1; col <= lastCol; ++col) {
    if (grid.cell(a, col) != grid.cell(b, col)) return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> emptyFieldReport(const C_Tilmelding& list, StaevneFormat type) {
  const TextGrid& grid = list.StringGrid_Tilmelding;
  const int fields = typeInfo(type).namesFileFields;
  for (int row = 1; row <= list.numberOfLines(); ++row) {
    for (int col = 1; col <= fields; ++col) {
      // Stops at the first empty cell; the report quotes that row's file line number from
      // `kColNr`.
      if (!grid.cell(row, col).empty()) continue;
      return "    ********** FEJL ************\r\n"
             "   Der er fundet tomme felter i den indlæste tekstfil!\r\n\r\n"
             " Fejlen er fundet i linje nr:    "_cp +
             grid.cell(row, C_Tilmelding::kColNr) +
             ";       se denne linje på fanen \"Tilmeldingsliste\".\r\n"_cp +
             helpText(HelpTopic::EmptyFieldError);
    }
  }
  return std::nullopt;
}

bool showEmptyFieldReport(const C_Tilmelding& list, const Settings& settings, WindowState& window,
                          Desktop& desktop) {
  const auto report = emptyFieldReport(list, settings.type());
  if (!report) return false;
  desktop.showInformation("Der er fundet FEJL", *report);
  window.activeTab = Tab::Tilmeldingsliste;
  return true;
}

std::optional<std::string> substitutedLettersReport(const std::vector<int>& lineNumbers) {
  if (lineNumbers.empty()) return std::nullopt;
  std::vector<std::string> numbers;
  for (const int line : lineNumbers) numbers.push_back(intToStr(line));
  return kWarningHead + "   Der er fundet tegn, som programmet ikke kan gemme:\r\n" +
         "   Bogstaver med accent er skrevet uden accent, andre tegn som \"?\".\r\n" +
         "Fundet i linje nr: " + text::join(numbers, ", ") + ".\r\n\r\n" +
         "Kontroller disse linjer på fanen \"Tilmeldingsliste\" samt i tekst-filen !!"_cp;
}

std::optional<std::string> removeIdenticalLines(C_Tilmelding& list, StaevneFormat type) {
  const TextGrid& grid = list.StringGrid_Tilmelding;
  // Compares columns 1 to `typeColumns(type) - 1`.
  const int lastCol = C_Tilmelding::typeColumns(type) - 1;
  const int lines = list.numberOfLines();
  std::vector<bool> remove(lines + 1, false);
  int removed = 0;
  int r1 = 0;
  int r2 = 0;
  for (int a = 1; a <= lines; ++a) {
    // A row already marked as a copy is never used as a reference, so each copy counts once: equal
    // rows 2, 5, 9 remove 5 and 9, giving `removed` 2, `r1` 2 and `r2` 5.
    if (remove[a]) continue;
    for (int b = a + 1; b <= lines; ++b) {
      if (remove[b] || !sameFields(grid, a, b, lastCol)) continue;
      if (removed == 0) r1 = a, r2 = b;
      remove[b] = true;
      ++removed;
    }
  }
  if (removed == 0) return std::nullopt;
  // Deleted from the bottom up so the row numbers still to delete stay valid.
  for (int row = lines; row >= 1; --row) {
    if (remove[row]) list.removeRow(row);
  }

  std::string report = kWarningHead + "   Der er fundet ";
  // With one removal both lines are named; otherwise the count and the first pair found are given.
  if (removed == 1) {
    report += "2 HELT ENS linjer i den indlæste tekstfil.\r\n"_cp + "Fundet i linje nr: " + intToStr(r1) +
              " og " + intToStr(r2) + ".\r\n\r\n";
  } else {
    report += "HELT ENS linjer " + intToStr(removed) +
              " forskellige steder i den indlæste tekstfil.\r\n\r\n"_cp +
              "De første 2 HELT ENS linjer er nr: "_cp + intToStr(r1) + " og " + intToStr(r2) + ".\r\n\r\n";
  }
  report +=
      "Bemærk: Den ene af linjerne er FJERNET af \"Turnova\" programmet. Kontrollér, at det også er tilsigtet!"_cp;
  return report;
}

std::optional<std::string> swappedNamesReport(const C_Tilmelding& list, StaevneFormat type) {
  if (type != StaevneFormat::Par && type != StaevneFormat::ToKlubber) return std::nullopt;
  const TextGrid& grid = list.StringGrid_Tilmelding;
  const bool twoClubs = type == StaevneFormat::ToKlubber;
  const int colA = 1;
  // Second player column: 3 for two clubs, 2 otherwise.
  const int colB = twoClubs ? 3 : 2;
  const int colClub = C_Tilmelding::clubColumn(type);
  const int colClubB = 4;
  const int colClass = C_Tilmelding::classColumn(type);
  const int lines = list.numberOfLines();
  for (int r1 = 1; r1 <= lines; ++r1) {
    for (int r2 = r1 + 1; r2 <= lines; ++r2) {
      if (grid.cell(r1, colClass) != grid.cell(r2, colClass)) continue;
      if (grid.cell(r1, colClub) != grid.cell(r2, colClub)) continue;
      // Swapped means r2's second player is r1's first and r2's first is r1's second.
      if (grid.cell(r2, colB) != grid.cell(r1, colA) || grid.cell(r2, colA) != grid.cell(r1, colB)) {
        continue;
      }
      // Two clubs also requires r2's second club to match r1's club.
      if (twoClubs && grid.cell(r2, colClubB) != grid.cell(r1, colClub)) continue;
      // Only the first swapped pair found is reported.
      return kWarningHead + "   Der er fundet sammenfald af navne:\r\n" +
             "   De samme navne er fundet i 2 forskellige linjer; blot med ombyttet position:\r\n" +
             "Fundet i linje nr: " + intToStr(r1) + " og " + intToStr(r2) + ".\r\n\r\n" +
             "Kontroller disse 2 linjer på tilmeldingsfanen samt i tekst-filen !!"_cp;
    }
  }
  return std::nullopt;
}

std::vector<std::string> unplacedLineNumbers(const C_Tilmelding& list) {
  const TextGrid& grid = list.StringGrid_Tilmelding;
  std::vector<std::string> numbers;
  for (int row = 1; row <= list.numberOfLines(); ++row) {
    // A "Used" cell that is not a number reads as 0 and does not count.
    if (text::toIntDef(grid.cell(row, C_Tilmelding::kColUsed), 0) > 0) {
      numbers.push_back(grid.cell(row, C_Tilmelding::kColNr));
    }
  }
  return numbers;
}

std::optional<std::string> unplacedEntriesReport(const C_Tilmelding& list) {
  const auto numbers = unplacedLineNumbers(list);
  if (numbers.empty()) return std::nullopt;
  return "    ********** FEJL ************\r\n\r\n"
         "   Der er tilmeldte, som IKKE er blevet placeret i en Pulje!\r\n\r\n"
         " Fejlen er fundet i linje nr:    " +
         text::join(numbers, ", ") + ";       se den/disse linjer på fanen \"Tilmeldingsliste\".\r\n"_cp +
         helpText(HelpTopic::UnplacedEntriesError);
}

}  // namespace turnova

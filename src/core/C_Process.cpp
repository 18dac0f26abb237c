/*
 * Reads a comma-separated names file into the registration list and builds the participant table's
 * pools from it. It can also rebuild those pools once the list has changed. Reading goes from
 * readNamesFile (with a dialog) through readNamesFileFrom to readNamesIntoList, which checks the
 * whole file before the list is reset. buildPools then hands over to turnova::buildPools and fills
 * the schedule widths on success. readReported_ tells the building step whether the read already
 * showed a report, and poolsBuilt_ records whether the last build gave pools.
 */
#include "core/C_Process.h"

#include <vector>

#include "core/C_Deltager.h"
#include "core/C_Tilmelding.h"
#include "core/NamesFile.h"
#include "core/PoolBuilding.h"
#include "core/RegistrationChecks.h"
#include "core/Settings.h"
#include "core/WindowState.h"
#include "platform/Desktop.h"
#include "text/Cp1252.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;

namespace {

// lineNumber is the 1-based line in the file, so skipped blank lines still count.
struct ReadLine {
  std::vector<std::string> fields;
  int fieldCount;
  int lineNumber;
};

// The path is turned into UTF-8 and then into CP-1252 text for the messages.
std::string pathText(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return text::utf8ToCp1252(std::string(utf8.begin(), utf8.end()));
}

}  // namespace

C_Process::C_Process(Settings& settings, WindowState& window, C_Tilmelding& tilmelding, C_Deltager& deltager,
                     Desktop& desktop, ChangeSignal& changes)
    : settings_(settings),
      tilmelding_(tilmelding),
      deltager_(deltager),
      desktop_(desktop),
      window_(window),
      changes_(changes) {}

bool C_Process::Button_ReadTextFileClick() {
  // While the registration list is unchanged the button reads a file; after a change it rebuilds
  // the pools.
  if (!tilmelding_.changed()) return readNamesFile();
  // "Gendan puljer"
  if (!confirmRebuild()) return false;
  return buildPools();
}

bool C_Process::confirmRebuild() {
  // Asks once, at the first pool with results or, when match numbers exist, at the very first
  // pool.
  for (const Pool& pool : deltager_.pools()) {
    const int row = pool.firstRow();
    if (deltager_.matchNumbersExist() || deltager_.poolHasResults(row))
      return deltager_.confirmPoolChange(row);
  }
  return true;
}

bool C_Process::buildPools(bool readReported) {
  // True only for PoolBuildResult::Built; every other result leaves poolsBuilt() false.
  poolsBuilt_ = turnova::buildPools(settings_, window_, tilmelding_, deltager_, desktop_, readReported,
                                    &changes_) == PoolBuildResult::Built;
  if (poolsBuilt_) deltager_.fillWidthDefaults();
  return poolsBuilt_;
}

void C_Process::showTypeColumns() {
  tilmelding_.showColumns(settings_.type(), settings_.CheckBox_Debug);
}

bool C_Process::readNamesFile() {
  // A list of three or more rows counts as already loaded, and the read is refused.
  if (tilmelding_.StringGrid_Tilmelding.rowCount() >= 3) {
    desktop_.messageBox(
        "Der kan ikke indlæses en tekstfil på et tidspunkt, hvor der allerede er navne indlæst!\r\n"
        "Hvis du virkelig vil indlæse tekstfilen igen, skal du først klikke på knappen \"Slet navne-indlæsning."_cp,
        "Indlæsning ikke mulig"_cp, Buttons::Ok);
    return false;
  }
  tilmelding_.setupHeader(settings_.type());
  // All columns are shown while the dialog is open; showTypeColumns restores the type's own set on
  // every exit.
  tilmelding_.showColumns(settings_.type(), true);

  const auto path = desktop_.openFileDialog(
      {"Indlæs tekst fil (Tilmeldingsliste)"_cp, "Text filer (*.txt)|*.txt|Alle filer (*.*)|*.*", "Txt", {}});
  std::error_code error;
  if (!path || !std::filesystem::exists(*path, error)) {
    showTypeColumns();
    return false;
  }
  return readNamesFileFrom(*path);
}

bool C_Process::readNamesFileFrom(const std::filesystem::path& path) {
  // Cleared before reading, so a refused file leaves poolsBuilt() false.
  poolsBuilt_ = false;
  if (!readNamesIntoList(path)) return false;
  // An empty field is reported, but the entries are read: pools follow.
  buildPools(readReported_);
  return true;
}

bool C_Process::readNamesIntoList(const std::filesystem::path& path) {
  const StaevneFormat type = settings_.type();
  const auto refuse = [&](const std::string& text) {
    desktop_.messageBox(text, "Indlæsning ikke mulig"_cp, Buttons::Ok);
    showTypeColumns();
    return false;
  };

  // Cleared so that a report from an earlier read does not carry over into this one.
  readReported_ = false;
  const NamesFileText file = loadNamesFile(path);
  switch (file.status) {
    case NamesFileText::Status::Ok: break;
    case NamesFileText::Status::Missing: return refuse("Filen findes ikke:\r\n"_cp + pathText(path));
    case NamesFileText::Status::Unreadable: return refuse("Filen kunne ikke læses:\r\n"_cp + pathText(path));
    case NamesFileText::Status::Binary:
      return refuse(
          "Filen er ikke en tekstfil:\r\n"_cp + pathText(path) +
          "\r\n\r\nVælg tekstfilen med de tilmeldte: én tilmelding pr. linje, felterne adskilt med komma."_cp);
  }

  // The whole file is checked before the list is touched, so a faulty file
  // leaves the list as it was.
  std::vector<ReadLine> lines;
  for (std::size_t index = 0; index < file.lines.size(); ++index) {
    // Blank lines are skipped, but their index still advances the line numbers.
    if (file.lines[index].empty()) continue;
    ReadLine line{{}, 0, static_cast<int>(index) + 1};
    line.fields = splitNamesLine(file.lines[index], line.fieldCount);
    // Too many fields stops the whole read before the registration list is touched.
    if (line.fieldCount > kMaxNamesFields) {
      desktop_.showMessage(
          "  Alvorlig fejl fundet i Text fil! \r\n Intet pålideligt indlæst!  \r\n Måske for mange komma'er ?? "_cp);
      showTypeColumns();
      return false;
    }
    bool allEmpty = true;
    for (const std::string& field : line.fields) allEmpty = allEmpty && field.empty();
    // A line whose fields are all empty, such as ",,,", is dropped.
    if (!allEmpty) lines.push_back(std::move(line));
  }
  if (lines.empty()) {
    return refuse("Tekstfilen indeholder ingen tilmeldinger:\r\n"_cp + pathText(path));
  }

  // Reached only after every line passed, so the old list is replaced in one step.
  tilmelding_.reset();
  tilmelding_.setupHeader(type);
  tilmelding_.StringGrid_Tilmelding.beginUpdate();
  for (const ReadLine& line : lines) {
    tilmelding_.addLine(type, line.fields, line.fieldCount, line.lineNumber);
  }
  tilmelding_.setRowCountFromLines();
  tilmelding_.StringGrid_Tilmelding.endUpdate();
  showTypeColumns();

  // After a load, the type, the random option and the read button are locked.
  window_.enabled.RadioGroup_StaevneFormat = false;
  window_.enabled.CheckBox_Random = false;
  window_.enabled.Button_ReadTextFile = false;
  window_.activeTab = Tab::Tilmeldingsliste;
  readReported_ = showEmptyFieldReport(tilmelding_, settings_, window_, desktop_);
  // The substituted-letters warning is added to an earlier report or shown on its own; either way
  // the read counts as reported.
  if (auto report = substitutedLettersReport(file.substitutedLines)) {
    if (readReported_) {
      desktop_.addInformation("Advarsel", *report);
    } else {
      desktop_.showInformation("Advarsel", *report);
    }
    readReported_ = true;
  }
  return true;
}

}  // namespace turnova

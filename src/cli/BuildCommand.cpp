/*
 * Runs the "build" command. A parser first turns the words into BuildOptions and returns the first
 * problem it finds as text, which runBuild prints with the usage line and exit code 2. runBuild
 * then drives a console Application through the window's steps: activate, choose the tournament
 * type, set the pool sizes or a preset, and set the counting direction and shuffle. After that it
 * reads the names file and builds the pools. It can save the result as a TRM file, and it prints
 * the participant grid to `out`.
 */
#include "cli/BuildCommand.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/GridOutput.h"
#include "core/Application.h"
#include "core/PoolSizeLines.h"
#include "platform/ConsoleDesktop.h"
#include "platform/Utf8Path.h"
#include "text/Cp1252.h"
#include "text/TextUtil.h"

namespace turnova::cli {

const char* const kBuildUsage =
    "turnova-cli build NAMES --type N (--sizes \"M1=4;M2=6\" | --preset K) [--count-down] [--random] "
    "[--seed S] [--answer yes|no] [-o FILE.trm [--title T] [--location L]]";

namespace {

// The value -1 in `type` and `preset` means "not given". `accept` is true unless --answer no is
// given.
struct BuildOptions {
  std::string names;
  int type = -1;
  std::optional<std::string> sizes;
  int preset = -1;
  bool countDown = false;
  bool random = false;
  std::optional<std::uint32_t> seed;
  bool accept = true;
  std::optional<std::string> output;
  std::optional<std::string> title;
  std::optional<std::string> location;
};

// from_chars must consume the whole text: "12x" stops at 'x' and is rejected, "-1" is not a valid
// unsigned number, and "4294967296" fails as out of range.
std::optional<std::uint32_t> parseSeed(const std::string& text) {
  std::uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Returns the problem with the arguments, or nothing when they are usable.
std::optional<std::string> parse(int argc, char** argv, int first, BuildOptions& options) {
  // The two switches take no value; the rest is "--name value".
  std::vector<char*> words;
  // The two switches and "-o" are taken out first, because parseArguments would read the word
  // after any "--" word as its value. A trailing "-o" with no file stays in `words` as a
  // positional word, so the single-file check then fails.
  for (int i = first; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--count-down") {
      options.countDown = true;
    } else if (word == "--random") {
      options.random = true;
    } else if (word == "-o" && i + 1 < argc) {
      options.output = argv[++i];
    } else {
      words.push_back(argv[i]);
    }
  }
  // Only the remaining words go to parseArguments, indexed from 0. It reads only indices below the
  // count, so no terminating null is needed.
  const auto args = parseArguments(static_cast<int>(words.size()), words.data(), 0);
  if (!args) return "Et tilvalg mangler sin værdi.";
  for (const auto& [name, value] : args->options) {
    if (name != "type" && name != "sizes" && name != "preset" && name != "seed" && name != "answer" &&
        name != "title" && name != "location") {
      return "Ukendt tilvalg: --" + name;
    }
  }
  if (args->positional.size() != 1) return "Angiv netop én navne-tekstfil.";
  options.title = args->option("title");
  options.location = args->option("location");
  // The title and location are stored only in the saved TRM file, so they are refused without -o.
  if ((options.title || options.location) && !options.output)
    return "--title og --location kræver -o FILE.trm.";
  options.names = args->positional.front();

  const auto type = args->option("type");
  // A missing or non-numeric --type becomes -1, which isValidStaevneFormat rejects.
  options.type = type ? text::toIntDef(*type, -1) : -1;
  if (!isValidStaevneFormat(options.type)) {
    return "N er stævnetypen: 0 Par, 1 Enkeltmand, 2 2 klubber, 3 Hold, 4 4 mands mix";
  }

  options.sizes = args->option("sizes");
  const auto preset = args->option("preset");
  // Exactly one of the two is required: giving both or neither has the same has_value() and fails.
  if (options.sizes.has_value() == preset.has_value()) return "Angiv enten --sizes eller --preset.";
  if (preset) {
    options.preset = text::toIntDef(*preset, -1);
    // The preset must lie in 0 to kPresetCount-1, and -1 from unparsable text also fails here.
    if (options.preset < 0 || options.preset >= kPresetCount) return "K er et forslag fra 0 til 3.";
  }

  if (const auto seed = args->option("seed")) {
    options.seed = parseSeed(*seed);
    if (!options.seed) return "S er et helt tal fra 0 til 4294967295.";
  }
  if (const auto answer = args->option("answer")) {
    if (*answer != "yes" && *answer != "no") return "--answer er yes eller no.";
    options.accept = *answer == "yes";
  }
  return std::nullopt;
}

}  // namespace

int runBuild(int argc, char** argv, int first, std::ostream& out, std::ostream& err) {
  BuildOptions options;
  if (const auto problem = parse(argc, argv, first, options)) {
    err << *problem << "\nBrug: " << kBuildUsage << "\n";
    return kExitUsage;
  }

  // The policy answers every question the core asks during reading and pool building.
  ConsoleDesktop desktop(err,
                         options.accept ? ConsoleDesktop::Policy::Accept : ConsoleDesktop::Policy::Decline);
  // The seed is set on the desktop before the Application is built on it.
  if (options.seed) desktop.setSeed(*options.seed);
  Application app(desktop);
  app.mainWindow.FormActivate();
  app.settingsController.RadioGroup_StaevneFormatClick(options.type);
  if (options.sizes) {
    // --sizes text is written straight into the pool-size memo as CRLF lines, while a preset goes
    // through the same click handler the window uses.
    app.settings.Memo_PuljeDef = sizesToMemo(*options.sizes);
  } else {
    app.settingsController.RadioGroup_PuljePreloadClick(options.preset);
  }
  // --count-down is the inverse of the stored count-up flag.
  app.settings.RadioButton_CountUp = !options.countDown;
  app.settings.CheckBox_Random = options.random;

  // The settings hold CP1252 text, so UTF-8 options are converted here and write errors are
  // converted back for the console.
  if (options.title) app.settings.Edit_StaevneNavn = text::utf8ToCp1252(*options.title);
  if (options.location) app.settings.Edit_Location = text::utf8ToCp1252(*options.location);

  // Exit code 1 covers both an unreadable names file and a run that built no pools.
  if (!app.process.readNamesFileFrom(utf8Path(options.names)) || !app.process.poolsBuilt())
    return kExitFailed;
  if (options.output) {
    if (const WriteResult written = app.trmWrite.write(utf8Path(*options.output)); !written) {
      err << "Filen \"" << *options.output << "\" kunne ikke gemmes: " << text::cp1252ToUtf8(written.reason)
          << "\n";
      return kExitFailed;
    }
  }
  const TextGrid& grid = app.deltager.StringGrid_Deltager;
  // lastRow is rowCount()-1, so every row of the participant grid is printed.
  printGrid(grid, grid.rowCount() - 1, out);
  return kExitOk;
}

}  // namespace turnova::cli

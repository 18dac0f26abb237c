/*
 * Runs the "livescore" command. It checks the words and the numeric options before loading
 * anything. It then loads the TRM file into a console Application and overrides only the
 * live-score settings named on the command line. Last, it writes the pages into the --out folder
 * and prints each written path.
 */
#include "cli/LiveScoreCommand.h"

#include <ostream>

#include "core/Application.h"
#include "platform/ConsoleDesktop.h"
#include "platform/Utf8Path.h"
#include "text/TextUtil.h"

namespace turnova::cli {

const char* const kLiveScoreUsage =
    "turnova-cli livescore FILE.trm --out DIR [--text-size N] [--columns N] [--names club,full|first]\n"
    "                 [--screens \"4;9\"] [--delay N]";

namespace {

// All three flags are cleared first, so only the listed ones end up set. The position one past the
// end acts as a final comma. Empty words, as in "club,,full", are skipped, an unknown word fails,
// and full together with first fails.
bool applyNames(const std::string& list, Settings& s) {
  s.CheckBox_KlubName = s.CheckBox_Full_player_name = s.CheckBox_Only_First_name = false;
  std::string word;
  for (std::size_t at = 0; at <= list.size(); ++at) {
    if (at < list.size() && list[at] != ',') {
      word += list[at];
      continue;
    }
    if (word == "club") {
      s.CheckBox_KlubName = true;
    } else if (word == "full") {
      s.CheckBox_Full_player_name = true;
    } else if (word == "first") {
      s.CheckBox_Only_First_name = true;
    } else if (!word.empty()) {
      return false;
    }
    word.clear();
  }
  return !(s.CheckBox_Full_player_name && s.CheckBox_Only_First_name);
}

// "4;9": screen 1 ends with pool 4, screen 2 with pool 9, the last screen
// takes the rest.
bool applyScreens(const std::string& list, Settings& s) {
  // Boundaries are stored from 0, so "4;9" gives {3, 8, 30000}. The last slot is always kept free
  // for the 30000 end marker, which limits how many boundaries fit. An item that is not a number,
  // or is below 1, fails.
  s.liveScoreScreenPicts = {};
  std::size_t k = 0;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t end = std::min(list.find(';', start), list.size());
    const auto pool = text::toInt(std::string_view(list).substr(start, end - start));
    if (!pool || *pool < 1 || k >= s.liveScoreScreenPicts.size() - 1) return false;
    s.liveScoreScreenPicts[k++] = *pool - 1;
    start = end + 1;
  }
  // A boundary past the last pool is dropped when the pages are written.
  s.liveScoreScreenPicts[k] = 30000;
  return true;
}

}  // namespace

int runLiveScore(const Arguments& args, std::ostream& out, std::ostream& err) {
  const auto usage = [&](const char* what) {
    err << what << "\nBrug: " << kLiveScoreUsage << "\n";
    return kExitUsage;
  };
  if (args.positional.size() != 1) return usage("Angiv netop én TRM-fil.");
  if (!args.onlyOptions({"out", "text-size", "columns", "names", "screens", "delay"}, err))
    return usage("Ukendt tilvalg.");
  const auto folder = args.option("out");
  if (!folder) return usage("--out DIR mangler.");
  // The outer optional is empty when the value is not an integer; the inner one is empty when the
  // option is absent, e.g. no --delay gives an empty inner value and leaves the setting alone.
  const auto number = [&](const char* name) -> std::optional<std::optional<int>> {
    const auto value = args.option(name);
    if (!value) return std::optional<int>();
    const auto parsed = text::toInt(*value);
    if (!parsed) return std::nullopt;
    return parsed;
  };
  const auto textSize = number("text-size");
  const auto columns = number("columns");
  const auto delay = number("delay");
  // All three numbers are checked before the file is loaded.
  if (!textSize || !columns || !delay) return usage("--text-size, --columns og --delay tager et helt tal.");

  ConsoleDesktop desktop(err);
  Application app(desktop);
  app.mainWindow.FormActivate();
  if (!app.files.load(utf8Path(args.positional.front()))) return kExitFailed;
  Settings& s = app.settings;
  // Options that were given override the values loaded from the TRM file; the rest keep the file's
  // values.
  if (*textSize) s.Edit_TextSize = text::intToStr(**textSize);
  if (*columns) s.Edit_Column_Count = text::intToStr(**columns);
  if (*delay) s.Edit_PauseDelay = text::intToStr(**delay);
  if (const auto names = args.option("names"); names && !applyNames(*names, s))
    return usage("--names er en liste af club, full og first (full og first ikke begge).");
  if (const auto screens = args.option("screens"); screens && !applyScreens(*screens, s))
    return usage("--screens er den sidste pulje (fra 1) i hvert skærmbillede, adskilt med ';' (højst 9).");

  // An empty list of written paths counts as failure, exit code 1.
  const auto written = app.liveScore.writeAll(utf8Path(*folder), app.Form_LiveScore_Ctrl.pauseDelay());
  if (written.empty()) return kExitFailed;
  for (const auto& path : written) out << utf8Text(path) << "\n";
  return kExitOk;
}

}  // namespace turnova::cli

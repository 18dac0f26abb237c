/*
 * Runs three command-line verbs on a tournament file's match numbers: numbers rebuilds or clears
 * them, enter registers a result for one number, and matches lists the used slots. Each verb
 * builds an Application on a console desktop, activates the main window, loads the file, and then
 * calls the same handlers that the window's buttons and pages call. The two verbs that change the
 * file use RefusalDesktop. They reset its count after loading, check refused() after each step,
 * and save only when nothing was refused.
 */
#include "cli/MatchNumberCommands.h"

#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/RefusalDesktop.h"
#include "core/Application.h"
#include "platform/ConsoleDesktop.h"
#include "platform/Utf8Path.h"
#include "schedule/C_Kamp_Nr.h"
#include "storage/AtomicWrite.h"
#include "text/Cp1252.h"
#include "text/TextUtil.h"

namespace turnova::cli {

const char* const kNumbersUsage = "turnova-cli numbers FILE.trm [--changed | --clear] [--answer yes|no]";
const char* const kEnterUsage = "turnova-cli enter FILE.trm --match N --a A [--b B] [--answer yes|no]";
const char* const kMatchesUsage = "turnova-cli matches FILE.trm";

namespace {

// Loads as "Læs Krocket data (TRM) fil" does, which rebuilds the match numbers.
bool load(Application& app, const std::filesystem::path& file, std::ostream& err) {
  app.mainWindow.FormActivate();
  // On failure the path is named on err in UTF-8, and the callers then exit with kExitFailed.
  if (app.files.load(file)) return true;
  err << "Filen kunne ikke læses: " << utf8Text(file) << "\n";
  return false;
}

// A failed write is reported through the desktop by reportWriteFailure rather than on err; the
// result only says whether the file was written.
bool save(Application& app, Desktop& desktop, const std::filesystem::path& file) {
  if (const WriteResult written = app.trmWrite.write(file); !written) {
    reportWriteFailure(desktop, file, written);
    return false;
  }
  return true;
}

}  // namespace

// The switches --changed and --clear are taken out of the raw arguments first, so they need no
// value. The remaining words, including FILE and --answer, are parsed from index 0. Example:
// "numbers t.trm --clear --answer no" leaves the words {t.trm, --answer, no}.
int runNumbers(int argc, char** argv, int first, std::ostream& err) {
  bool changed = false;
  bool clear = false;
  std::vector<char*> words;
  for (int i = first; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "--changed") {
      changed = true;
    } else if (word == "--clear") {
      clear = true;
    } else {
      words.push_back(argv[i]);
    }
  }
  const auto args = parseArguments(static_cast<int>(words.size()), words.data(), 0);
  if (!args) {
    err << "Et tilvalg mangler sin værdi.\nBrug: " << kNumbersUsage << "\n";
    return kExitUsage;
  }
  const auto policy = args->answerPolicy();
  // Giving both switches is a usage error. So is any option other than --answer, more or fewer
  // than one file, or an answer policy that cannot be read.
  if (!args->onlyOptions({"answer"}, err) || args->positional.size() != 1 || !policy || (changed && clear)) {
    err << "Brug: " << kNumbersUsage << "\n";
    return kExitUsage;
  }
  const std::filesystem::path file = utf8Path(args->positional.front());
  RefusalDesktop desktop(err, *policy);
  Application app(desktop);
  if (!load(app, file, err)) return kExitFailed;
  // Notices raised while loading are not held against the command; only those from the chosen
  // action decide the exit.
  desktop.forgetRefusals();
  // With neither switch, matches are numbered in all pools.
  if (clear) {
    app.matchNumbers.Button_ClearKampNumreClick();
  } else if (changed) {
    app.matchNumbers.Dan_ChangedPulje_KampNumreClick();
  } else {
    app.matchNumbers.Button_DanAlleKampNumreClick();
  }
  // A notice or a question answered No or Cancel leaves the file unsaved and exits with 1.
  if (desktop.refused()) return kExitFailed;
  return save(app, desktop, file) ? kExitOk : kExitFailed;
}

int runEnter(const Arguments& args, std::ostream& err) {
  const auto policy = args.answerPolicy();
  const auto match = args.option("match");
  // A missing or non-numeric --match becomes -1, which the check below rejects along with other
  // negative numbers.
  const int number = match ? text::toIntDef(*match, -1) : -1;
  const auto a = args.option("a");
  const auto b = args.option("b");
  if (!args.onlyOptions({"match", "a", "b", "answer"}, err) || args.positional.size() != 1 || !policy ||
      number < 0 || !a) {
    err << "Brug: " << kEnterUsage << "\n";
    return kExitUsage;
  }
  const std::filesystem::path file = utf8Path(args.positional.front());
  RefusalDesktop desktop(err, *policy);
  Application app(desktop);
  if (!load(app, file, err)) return kExitFailed;
  desktop.forgetRefusals();

  // The number typed in Edit_ActiveKampNr, then the page entered: it shows that match.
  app.matchNumberEntry.page.Edit_ActiveKampNr = text::intToStr(number);
  app.matchNumbers.TabSheet_KampNummerShow();
  if (desktop.refused()) return kExitFailed;
  // Outside the used numbers the page stays empty without a word; say it here.
  if (!app.kampNr.slot(app.matchNumberEntry.activeSlot()).inUse()) {
    desktop.messageBox("Kampnummeret findes ikke", "Kampnummeret eksisterer ikke", Buttons::Ok);
    return kExitFailed;
  }
  app.matchNumbers.Edit_Points_AKeyUp(text::utf8ToCp1252(*a));
  // B is typed only when A was accepted, so a refused A is not followed by B.
  if (b && !desktop.refused()) app.matchNumbers.Edit_Points_BKeyUp(text::utf8ToCp1252(*b));
  // A refused value stays in its field; leaving the page would only refuse it again.
  if (desktop.refused()) return kExitFailed;
  // Leaving the page runs its own checks; a refusal there also stops the save.
  app.matchNumbers.TabSheet_KampNummerHide();
  if (desktop.refused()) return kExitFailed;
  return save(app, desktop, file) ? kExitOk : kExitFailed;
}

// Read-only: a plain ConsoleDesktop is used and nothing is saved.
int runMatches(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.positional.size() != 1 || !args.onlyOptions({}, err)) {
    err << "Angiv netop én TRM-fil.\nBrug: " << kMatchesUsage << "\n";
    return kExitUsage;
  }
  ConsoleDesktop desktop(err);
  Application app(desktop);
  if (!load(app, utf8Path(args.positional.front()), err)) return kExitFailed;
  const C_Kamp_Nr& numbers = app.kampNr;
  const C_Deltager& deltager = app.deltager;
  // Looks up the cell holding x's points against y in poolId. A negative row means there is no
  // such cell, and an empty field is printed.
  const auto points = [&](int poolId, int x, int y) {
    const auto [row, column] = C_Kamp_Nr::resultCell(deltager, poolId, x, y);
    return row < 0 ? std::string() : text::cp1252ToUtf8(deltager.cell(row, column));
  };
  // Walks every index from the lowest to the highest used slot and skips the unused ones between
  // them. When lowestUsedSlot is below 1, the loop does not run.
  for (int index = numbers.lowestUsedSlot(); index >= 1 && index <= numbers.highestUsedSlot(); ++index) {
    const C_Kamp_Nr::Slot& slot = numbers.slot(index);
    if (!slot.inUse()) continue;
    // The printed number is the slot index plus kNumberOffset. Round and entries are stored from 0
    // and printed from 1, so round 0 prints as 1.
    out << index + C_Kamp_Nr::kNumberOffset << '\t'
        << text::cp1252ToUtf8(C_Kamp_Nr::poolName(deltager, slot.poolId)) << '\t' << slot.round + 1 << '\t'
        << slot.entryA + 1 << '\t' << slot.entryB + 1 << '\t' << text::cp1252ToUtf8(slot.registration) << '\t'
        << points(slot.poolId, slot.entryA, slot.entryB) << '\t'
        << points(slot.poolId, slot.entryB, slot.entryA) << '\n';
  }
  return kExitOk;
}

}  // namespace turnova::cli

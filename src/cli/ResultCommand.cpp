/*
 * Two verbs on a tournament file. result types one score into a pool's schedule grid through the
 * grid's own handlers, then saves. check runs the result check and prints what it finds. result
 * reads the file with trmRead, builds the schedule tabs, loads the pool given 1-based, selects the
 * cell, sets its text and hides the tab, in that order, before writing.
 */
#include "cli/ResultCommand.h"

#include <ostream>
#include <string>

#include "cli/RefusalDesktop.h"
#include "core/Application.h"
#include "platform/ConsoleDesktop.h"
#include "platform/Utf8Path.h"
#include "schedule/ResultCheck.h"
#include "storage/AtomicWrite.h"
#include "text/Cp1252.h"
#include "text/TextUtil.h"

namespace turnova::cli {

const char* const kResultUsage =
    "turnova-cli result FILE.trm --pool P --entry E --against O --points V [--answer yes|no]";
const char* const kCheckUsage = "turnova-cli check FILE.trm";

namespace {

// A missing or non-numeric value gives -1, so the tests for >= 1 reject it.
int number(const Arguments& args, const char* name) {
  const auto value = args.option(name);
  return value ? text::toIntDef(*value, -1) : -1;
}

}  // namespace

int runResult(const Arguments& args, std::ostream& err) {
  if (!args.onlyOptions({"pool", "entry", "against", "points", "answer"}, err)) {
    err << "Brug: " << kResultUsage << "\n";
    return kExitUsage;
  }
  const int pool = number(args, "pool");
  const int entry = number(args, "entry");
  const int against = number(args, "against");
  const auto points = args.option("points");
  // The answer defaults to yes; anything besides yes or no is a usage error.
  const auto answer = args.option("answer").value_or("yes");
  if (args.positional.size() != 1 || pool < 1 || entry < 1 || against < 1 || !points ||
      (answer != "yes" && answer != "no")) {
    err << "Brug: " << kResultUsage << "\n";
    return kExitUsage;
  }
  const std::filesystem::path file = utf8Path(args.positional.front());
  ConsoleDesktop desktop(err,
                         answer == "yes" ? ConsoleDesktop::Policy::Accept : ConsoleDesktop::Policy::Decline);
  Application app(desktop);
  app.mainWindow.FormActivate();
  if (!app.trmRead.read(file)) {
    err << "Filen kunne ikke læses: " << utf8Text(file) << "\n";
    return kExitFailed;
  }
  app.skema.buildTabs();
  if (!app.skema.loadPool(pool - 1)) {
    err << "Puljen findes ikke eller kan ikke vises: " << pool << "\n";
    return kExitFailed;
  }
  const C_Skema& skema = app.skema;
  // Opponent O sits O-1 columns right of the first opponent column, and entry E sits at grid row
  // E+1. Example: entry 3 against 2 is row 4, column firstOpponentColumn()+1.
  const int col = skema.firstOpponentColumn() + against - 1;
  const int row = entry + 1;
  // Only a cell of kind Result takes points; any other cell stops the command before anything is
  // typed.
  if (skema.cellKind(col, row) != SkemaCellKind::Result) {
    err << "Feltet er ikke et kampresultat: række " << entry << ", kolonne " << against << "\n";
    return kExitFailed;
  }
  // The grid handler may refuse the selection, and then nothing is typed.
  if (!app.schedule.StringGrid_SkemaSelectCell(col, row)) {
    err << "Feltet blev ikke valgt.\n";
    return kExitFailed;
  }
  app.schedule.StringGrid_SkemaSetEditText(text::utf8ToCp1252(*points));
  // This comes before the write, so the value just typed is part of what is saved.
  app.schedule.TabSheet_SkemaHide();
  if (const WriteResult written = app.trmWrite.write(file); !written) {
    reportWriteFailure(desktop, file, written);
    return kExitFailed;
  }
  return kExitOk;
}

int runCheck(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.positional.size() != 1 || !args.onlyOptions({}, err)) {
    err << "Brug: " << kCheckUsage << "\n";
    return kExitUsage;
  }
  // Findings are the output; OK goes on to the next one.
  RefusalDesktop desktop(out, ConsoleDesktop::Policy::Accept);
  Application app(desktop);
  app.mainWindow.FormActivate();
  if (!app.trmRead.read(utf8Path(args.positional.front()))) {
    err << "Filen kunne ikke læses: " << args.positional.front() << "\n";
    return kExitFailed;
  }
  // Notices raised while reading are not counted as refusals.
  desktop.forgetRefusals();
  // Quiet, so that the only notice left is a refusal of the whole check.
  const bool found = checkResults(app.deltager, desktop, true);
  if (desktop.refused()) return kExitFailed;
  if (!found) desktop.messageBox("Ingen fejl fundet", "Puljecheck", Buttons::Ok);
  // Exits with 1 when anything was found; it exits with 0 only after the "no errors" notice.
  return found ? kExitFailed : kExitOk;
}

}  // namespace turnova::cli

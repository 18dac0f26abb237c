/*
 * Two verbs that load a tournament file as the window does and then either print the participant
 * table or write the tournament to a second file. Both use a console desktop, activate the main
 * window before loading, and reject every option.
 */
#include "cli/TrmCommands.h"

#include <ostream>

#include "cli/GridOutput.h"
#include "core/Application.h"
#include "platform/ConsoleDesktop.h"
#include "platform/Utf8Path.h"
#include "text/Cp1252.h"

namespace turnova::cli {

const char* const kShowUsage = "turnova-cli show FILE.trm";
const char* const kResaveUsage = "turnova-cli resave IN.trm OUT.trm";

namespace {

bool load(Application& app, const std::string& file) {
  app.mainWindow.FormActivate();
  return app.files.load(utf8Path(file));
}

}  // namespace

int runShow(const Arguments& args, std::ostream& out, std::ostream& err) {
  if (args.positional.size() != 1 || !args.options.empty()) {
    err << "Angiv netop én TRM-fil.\nBrug: " << kShowUsage << "\n";
    return kExitUsage;
  }
  ConsoleDesktop desktop(err);
  Application app(desktop);
  if (!load(app, args.positional.front())) return kExitFailed;
  // The participant grid is printed as loaded, with one row fewer than its row count passed to
  // printGrid.
  const TextGrid& grid = app.deltager.StringGrid_Deltager;
  printGrid(grid, grid.rowCount() - 1, out);
  return kExitOk;
}

int runResave(const Arguments& args, std::ostream& err) {
  if (args.positional.size() != 2 || !args.options.empty()) {
    err << "Angiv en TRM-fil at læse og en at skrive.\nBrug: " << kResaveUsage << "\n";
    return kExitUsage;
  }
  ConsoleDesktop desktop(err);
  Application app(desktop);
  if (!load(app, args.positional[0])) return kExitFailed;
  const std::string target = args.positional[1];
  // The input file is only read; the tournament goes to the second path. A write failure goes to
  // err with its CP1252 reason converted to UTF-8, not through the desktop.
  if (const WriteResult written = app.trmWrite.write(utf8Path(target)); !written) {
    err << "Filen \"" << target << "\" kunne ikke gemmes: " << text::cp1252ToUtf8(written.reason) << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace turnova::cli

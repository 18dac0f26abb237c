/*
 * Reads a names text file as the registration window does and prints the registration list that
 * results. The tournament type is chosen through the handler the type radio group calls. The
 * optional --sizes then goes into the pool-definition memo, and both are in place before
 * readNamesFileFrom reads the file and builds pools.
 */
#include "cli/ReadNamesCommand.h"

#include <ostream>

#include "cli/GridOutput.h"
#include "core/Application.h"
#include "platform/ConsoleDesktop.h"
#include "platform/Utf8Path.h"
#include "text/TextUtil.h"

namespace turnova::cli {

const char* const kReadNamesUsage = "turnova-cli read-names FILE --type N [--sizes \"M1=4;M2=4\"]";

int runReadNames(const Arguments& args, std::ostream& out, std::ostream& err) {
  const auto typeText = args.option("type");
  // A missing or non-numeric --type becomes -1, which isValidStaevneFormat then rejects.
  const int type = typeText ? text::toIntDef(*typeText, -1) : -1;
  if (args.positional.size() != 1 || !isValidStaevneFormat(type)) {
    err << "Brug: " << kReadNamesUsage << "\n"
        << "  N er stævnetypen: 0 Par, 1 Enkeltmand, 2 2 klubber, 3 Hold, 4 4 mands mix\n";
    return kExitUsage;
  }
  // Only --type and --sizes are accepted; the first other option stops the command.
  for (const auto& [name, value] : args.options) {
    if (name != "type" && name != "sizes") {
      err << "Ukendt tilvalg: --" << name << "\nBrug: " << kReadNamesUsage << "\n";
      return kExitUsage;
    }
  }

  ConsoleDesktop desktop(err);
  Application app(desktop);
  app.mainWindow.FormActivate();
  // The type is chosen first, so --sizes is written over the memo afterwards.
  app.settingsController.RadioGroup_StaevneFormatClick(type);
  if (const auto sizes = args.option("sizes")) app.settings.Memo_PuljeDef = sizesToMemo(*sizes);

  // Read as the window reads: the pools follow, and their building removes
  // identical lines from the list and marks the entries it placed.
  if (!app.process.readNamesFileFrom(utf8Path(args.positional.front()))) return kExitFailed;
  // Only the lines that numberOfLines() counts are printed.
  printGrid(app.tilmelding.StringGrid_Tilmelding, app.tilmelding.numberOfLines(), out);
  return kExitOk;
}

}  // namespace turnova::cli

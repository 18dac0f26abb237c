/*
 * Prints the progress window's table for a tournament file. After loading, the window's update
 * handler fills its own model, and the command reads back the same cells and totals the window
 * shows. Pool names are converted from CP1252 to UTF-8.
 */
#include "cli/ProgressCommand.h"

#include <ostream>

#include "core/Application.h"
#include "platform/ConsoleDesktop.h"
#include "platform/Utf8Path.h"
#include "text/Cp1252.h"

namespace turnova::cli {

const char* const kProgressUsage = "turnova-cli progress FILE.trm";

int runProgress(const Arguments& args, std::ostream& out, std::ostream& err) {
  // Any option at all is a usage error.
  if (args.positional.size() != 1 || !args.options.empty()) {
    err << "Angiv netop én TRM-fil.\nBrug: " << kProgressUsage << "\n";
    return kExitUsage;
  }
  ConsoleDesktop desktop(err);
  Application app(desktop);
  app.mainWindow.FormActivate();
  if (!app.files.load(utf8Path(args.positional.front()))) return kExitFailed;
  // The window's own model, so the lines say what the window shows.
  ProgressModel& window = app.Form_Progress;
  window.Button_UpdateClick();
  out << "Nr:\tPulje:\tKampe:\tSpillet:\n";
  // Cells are read from row 1 onward, with one row per pool in progress().
  for (std::size_t row = 1; row <= window.progress().pools.size(); ++row) {
    const int r = static_cast<int>(row);
    out << window.cell(r, 0) << "\t" << text::cp1252ToUtf8(window.cell(r, 1)) << "\t" << window.cell(r, 2)
        << "\t" << window.cell(r, 3) << "\n";
  }
  out << "I alt:\t" << window.Edit_PuljeCount() << " puljer\t" << window.Edit_KampCount() << "\t"
      << window.Edit_KampPlayed() << "\t" << window.Edit_Percent() << " %\n";
  return kExitOk;
}

}  // namespace turnova::cli

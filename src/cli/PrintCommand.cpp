/*
 * Writes a tournament's printable HTML pages from the command line, using the Print tab's writers.
 * runPrint checks --what against the eleven known kinds and makes sure the output folder exists;
 * without --out that folder is the system temp folder. It then loads the file, points the config's
 * temp and data folders at the output folder, and turns off opening pages. Finally it calls the
 * writer the kind selects and prints each recorded path on its own line; the exit status follows
 * the writer's result.
 */
#include "cli/PrintCommand.h"

#include <filesystem>
#include <ostream>

#include "core/Application.h"
#include "html/C_Print_Skema.h"
#include "html/HtmlText.h"
#include "platform/CommandLine.h"
#include "platform/ConsoleDesktop.h"
#include "platform/Utf8Path.h"
#include "storage/AtomicWrite.h"
#include "storage/C_Config.h"
#include "text/Cp1252.h"
#include "text/TextUtil.h"

namespace turnova::cli {
namespace fs = std::filesystem;

const char* const kPrintUsage =
    "turnova-cli print FILE.trm [--what "
    "all|active|individual|overview|winners|checkin|pool-overview|keys|match-list|match-schedules|"
    "match-schedules-active] [--pool P] [--levels N] [--out DIR] [--logo FILE.gif]";

int runPrint(const Arguments& args, std::ostream& out, std::ostream& err) {
  const std::string what = args.option("what").value_or("all");
  const bool known = what == "all" || what == "active" || what == "individual" || what == "overview" ||
                     what == "winners" || what == "checkin" || what == "pool-overview" || what == "keys" ||
                     what == "match-list" || what == "match-schedules" || what == "match-schedules-active";
  if (args.positional.size() != 1 || !known) {
    err << "Angiv netop én TRM-fil og en gyldig --what.\nBrug: " << kPrintUsage << "\n";
    return kExitUsage;
  }
  const auto outFolder = args.option("out");
  // Errors from create_directories are ignored, and is_directory decides instead, so a folder that
  // already exists passes.
  const fs::path folder = outFolder ? utf8Path(*outFolder) : fs::temp_directory_path();
  std::error_code error;
  fs::create_directories(folder, error);
  if (!fs::is_directory(folder)) {
    err << "Mappen \"" << utf8Text(folder) << "\" findes ikke og kan ikke oprettes.\n";
    return kExitFailed;
  }

  ConsoleDesktop desktop(err);
  Application app(desktop);
  app.mainWindow.FormActivate();
  if (!app.files.load(utf8Path(args.positional.front()))) return kExitFailed;
  // Both folders point at the output folder, and the paths listed at the end are built from that
  // same folder.
  app.config.tempFolder = folder;
  app.config.DataDirName = folder;
  app.htmlOutput.openPages = false;
  if (const auto logo = args.option("logo")) {
    // With --logo, the logo's folder becomes the program folder and its file name becomes the
    // logo. Without it, the program folder is the tournament file's folder.
    app.config.programFolder = utf8Path(*logo).parent_path();
    app.logo.setName(pathText(utf8Path(*logo).filename()));
  } else {
    app.config.programFolder = utf8Path(args.positional.front()).parent_path();
  }
  // A logo the tournament's folder lacks may be the default one that came with the program.
  if (const fs::path own = runningProgramFolder(); !own.empty())
    app.config.shippedFolder = shippedFolderOf(own);
  // A tournament without a logo of its own gets the default one, as at the window's first start.
  if (app.logo.name().empty() && !app.config.findLogo(C_Config::kDefaultLogo).empty())
    app.logo.setName(C_Config::kDefaultLogo);

  C_Deltager& d = app.deltager;
  // A table of two rows or fewer counts as nothing loaded.
  if (d.rowCount() <= 2) {
    err << "Der er intet indlæst...\n";
    return kExitFailed;
  }
  // The pool count bounds --pool and the per-pool loop below.
  const int pools = d.recountPools();
  std::vector<fs::path> written;
  bool ok = true;
  if (what == "winners") {
    // --levels falls back to the settings' winner-list level.
    const int levels = winnerListLevels(args.option("levels").value_or(app.settings.Edit_WinnerListLevel));
    ok = app.winnerList.write(levels);
    if (ok) written.push_back(folder / "WinnerList.html");
  } else if (what == "checkin") {
    ok = app.printCheckIn.write();
    if (ok) written.push_back(folder / "CheckInList.html");
  } else if (what == "pool-overview") {
    ok = app.printPuljeOversigt.write();
    if (ok) written.push_back(folder / "PuljeOversigt.html");
  } else if (what == "keys") {
    ok = app.printFdlKey.write();
    if (ok) written.push_back(folder / "FordelingsKey.html");
  } else if (what == "match-list") {
    ok = app.printKampNr.write();
    if (ok) written.push_back(folder / "KampNummerListe.html");
  } else if (what == "match-schedules" || what == "match-schedules-active") {
    const bool one = what == "match-schedules-active";
    // --pool is 1-based and defaults to 1. Non-numeric text gives 0, which becomes -1 and is
    // rejected. The kind that writes all schedules passes -1 here.
    const int pool = one ? text::toIntDef(args.option("pool").value_or("1"), 0) - 1 : -1;
    if (one && (pool < 0 || pool >= pools)) {
      err << "Puljen findes ikke; der er " << pools << " puljer.\n";
      return kExitUsage;
    }
    ok = app.printKampSkema.write(pool);
    if (ok) written.push_back(folder / (one ? "KampAktivSkema.html" : "KampAlleSkema.html"));
  } else if (what == "individual") {
    // Writes one mode-2 page per pool and stops at the first failure, keeping the paths of pages
    // already written. Each file is named from the print label at the pool's first row.
    for (int i = 0; i < pools && ok; ++i) {
      ok = app.printSkema.write(i, i + 1, printFlagsOfMode(2));
      if (ok)
        written.push_back(
            folder / pathFromText(html::PoolFileName(d.printLabel(d.poolStartOfPoolNumber(i))) + ".html"));
    }
  } else {
    // The remaining kinds map as all → 0, active → 1 and overview → 3. Only mode 1 narrows the
    // range, to the single pool [first, first+1).
    const int mode = what == "all" ? 0 : what == "active" ? 1 : 3;
    int first = 0;
    int end = pools;
    if (mode == 1) {
      first = text::toIntDef(args.option("pool").value_or("1"), 0) - 1;
      if (first < 0 || first >= pools) {
        err << "Puljen findes ikke; der er " << pools << " puljer.\n";
        return kExitUsage;
      }
      end = first + 1;
    }
    ok = app.printSkema.write(first, end, printFlagsOfMode(mode));
    // The file name comes from the page-kind bits of the mode's flags.
    if (ok) written.push_back(folder / fileOfKind(printFlagsOfMode(mode) & printflag::kKindMask));
  }
  // Paths are printed even after a later pool failed; the exit code tells the caller whether
  // everything was written.
  for (const fs::path& path : written) out << utf8Text(path) << "\n";
  return ok ? kExitOk : kExitFailed;
}

}  // namespace turnova::cli

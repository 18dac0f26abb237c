/*
 * Runs the "export" and "convert-mix" commands. Both read their words with one parser: a single
 * TRM file, "-o OUT" and "--name value" options. Both then load the file into a console
 * Application after activating its main window, as the window would. export picks one of eight
 * byte producers by --what, can first mark finalists given by --select, and writes the bytes
 * through an atomic write. convert-mix runs the "Deltager Mix" conversion with every question
 * accepted and saves the tournament as a new TRM file.
 */
#include "cli/ExportCommand.h"

#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/Application.h"
#include "export/C_WinTxtWrite.h"
#include "export/CsvExports.h"
#include "export/FinalsExport.h"
#include "platform/ConsoleDesktop.h"
#include "platform/Utf8Path.h"
#include "storage/AtomicWrite.h"
#include "text/Cp1252.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova::cli {

using namespace turnova::literals;

const char* const kExportUsage =
    "turnova-cli export FILE.trm --what participants|participants-names|seeding|weekday|finals|"
    "finals-points|winners|winners-finals [--select \"P:E;P:E\"] -o OUT";
const char* const kConvertMixUsage = "turnova-cli convert-mix FILE.trm -o OUT.trm";

namespace {

// Only `args.options` is filled; the file is kept apart in `file`, so `args.positional` stays
// empty.
struct Command {
  std::string file;
  std::string out;
  Arguments args;
};

// The TRM file, "-o OUT" and the "--name value" options.
std::optional<Command> parse(int argc, char** argv, int first) {
  Command c;
  for (int i = first; i < argc; ++i) {
    const std::string word = argv[i];
    if (word == "-o" && i + 1 < argc) {
      c.out = argv[++i];
    } else if (word.rfind("--", 0) == 0 && word.size() > 2) {
      if (i + 1 >= argc) return std::nullopt;
      c.args.options[word.substr(2)] = argv[++i];
    } else if (c.file.empty()) {
      c.file = word;
    } else {
      return std::nullopt;
    }
  }
  // Both the TRM file and the output are required.
  if (c.file.empty() || c.out.empty()) return std::nullopt;
  return c;
}

// "P:E;P:E": entry E of pool P, both from 1.
bool markForExport(C_Deltager& d, const std::string& select, std::ostream& err) {
  std::istringstream items(select);
  std::string item;
  while (std::getline(items, item, ';')) {
    if (text::trim(item).empty()) continue;
    const std::size_t colon = item.find(':');
    const int pool = colon == std::string::npos ? 0 : text::toIntDef(item.substr(0, colon), 0);
    const int entry = colon == std::string::npos ? 0 : text::toIntDef(item.substr(colon + 1), 0);
    // An item without a colon, or with a pool number below 1, gets rowCount() as its start, which
    // the range check below always rejects.
    const int first = pool >= 1 ? d.poolStartOfPoolNumber(pool - 1) : d.rowCount();
    // The entry must lie from 1 to the size of the pool that starts at `first`.
    if (first >= d.rowCount() || entry < 1 || entry > d.poolSize(first)) {
      err << "Ingen deltager " << item << " (pulje:nummer, fra 1).\n";
      return false;
    }
    d.setCell(first + entry - 1, dcol::kEx, "export");
  }
  return true;
}

bool writeOut(const std::string& out, const std::string& bytes, std::ostream& err) {
  // The write result's reason is CP1252 text, so it is converted before it reaches the UTF-8
  // console.
  const WriteResult written = writeFileAtomic(utf8Path(out), bytes);
  if (!written)
    err << "Filen \"" << out << "\" kunne ikke gemmes: " << text::cp1252ToUtf8(written.reason) << "\n";
  return written.ok;
}

}  // namespace

int runExport(int argc, char** argv, int first, std::ostream& err) {
  const auto c = parse(argc, argv, first);
  // A missing --what becomes "", which is not one of the kinds and so gives the usage error.
  const std::string what = c ? c->args.option("what").value_or("") : "";
  const std::vector<std::string> kinds = {"participants", "participants-names", "seeding", "weekday",
                                          "finals",       "finals-points",      "winners", "winners-finals"};
  // --select is accepted with any kind, but only the two finals kinds use it.
  if (!c || !c->args.onlyOptions({"what", "select"}, err) || std::ranges::find(kinds, what) == kinds.end()) {
    err << "Brug: " << kExportUsage << "\n";
    return kExitUsage;
  }
  ConsoleDesktop desktop(err);
  Application app(desktop);
  app.mainWindow.FormActivate();
  if (!app.files.load(utf8Path(c->file))) return kExitFailed;
  C_Deltager& d = app.deltager;

  std::string bytes;
  if (what == "participants" || what == "participants-names") {
    bytes = participantCsv(d, what == "participants-names");
  } else if (what == "seeding") {
    bytes = seedingCsv(d);
  } else if (what == "weekday") {
    // weekday CSV exists only for the Par and "2 klubber" types; the others end with exit code 1
    // and no file.
    if (d.type() != StaevneFormat::Par && d.type() != StaevneFormat::ToKlubber) {
      desktop.showMessage(" Denne stævnetype er IKKE implementeret !! "_cp);
      return kExitFailed;
    }
    bytes = weekdayCsv(d);
  } else if (what == "winners" || what == "winners-finals") {
    bytes = C_WinTxtWrite::winnerText(d, what == "winners-finals");
  } else {
    // A bad --select ends with exit code 2 before any file is written.
    if (const auto select = c->args.option("select"); select && !markForExport(d, *select, err))
      return kExitUsage;
    const FinalsExportText text = finalsExport(d, what == "finals-points");
    // With no player marked in the file or by --select, nothing is written and the exit code is 1.
    if (text.count == 0) {
      desktop.showMessage("Ingen spillere markeret for Export ????");
      return kExitFailed;
    }
    // Each line is one where a comma in a name or club became a space; they are reported, and the
    // file is still written.
    for (const int line : text.changedLines)
      err << "Linje " << line << ": komma i navn eller klub skrevet som mellemrum.\n";
    bytes = text.bytes;
  }
  return writeOut(c->out, bytes, err) ? kExitOk : kExitFailed;
}

int runConvertMix(int argc, char** argv, int first, std::ostream& err) {
  const auto c = parse(argc, argv, first);
  // convert-mix takes no "--" options at all.
  if (!c || !c->args.options.empty()) {
    err << "Brug: " << kConvertMixUsage << "\n";
    return kExitUsage;
  }
  // The conversion asks before it starts; the command means yes.
  ConsoleDesktop desktop(err, ConsoleDesktop::Policy::Accept);
  Application app(desktop);
  app.mainWindow.FormActivate();
  if (!app.files.load(utf8Path(c->file))) return kExitFailed;
  app.exports.Button_MixConvertClick();
  // Success is judged by the type after the conversion. If it did not become "2 klubber", nothing
  // is saved.
  if (app.settings.type() != StaevneFormat::ToKlubber) return kExitFailed;
  const WriteResult written = app.trmWrite.write(utf8Path(c->out));
  if (!written) {
    err << "Filen \"" << c->out << "\" kunne ikke gemmes: " << text::cp1252ToUtf8(written.reason) << "\n";
    return kExitFailed;
  }
  return kExitOk;
}

}  // namespace turnova::cli

#include "cli/ReadNamesCommand.h"

#include <ostream>

#include "core/Application.h"
#include "platform/ConsoleDesktop.h"
#include "text/Cp1252.h"
#include "text/TextUtil.h"

namespace turnova::cli {

const char* const kReadNamesUsage = "turnova-cli read-names FILE --type N [--sizes \"M1=4;M2=4\"]";

namespace {

void printGrid(const TextGrid& grid, int rows, std::ostream& out) {
  for (int row = 0; row <= rows; ++row) {
    std::string line;
    for (int col = 0; col < grid.colCount(); ++col) {
      if (col > 0) line += '\t';
      line += grid.cell(row, col);
    }
    out << text::cp1252ToUtf8(line) << '\n';
  }
}

std::string sizesToMemo(const std::string& sizes) {
  std::string memo;
  std::size_t start = 0;
  while (start <= sizes.size()) {
    const std::size_t end = std::min(sizes.find(';', start), sizes.size());
    memo += text::utf8ToCp1252(sizes.substr(start, end - start)) + "\r\n";
    start = end + 1;
  }
  return memo;
}

}  // namespace

int runReadNames(const Arguments& args, std::ostream& out, std::ostream& err) {
  const auto typeText = args.option("type");
  const int type = typeText ? text::toIntDef(*typeText, -1) : -1;
  if (args.positional.size() != 1 || !isValidStaevneFormat(type)) {
    err << "Brug: " << kReadNamesUsage << "\n"
        << "  N er stævnetypen: 0 Par, 1 Enkeltmand, 2 2 klubber, 3 Hold, 4 4 mands mix\n";
    return kExitUsage;
  }
  for (const auto& [name, value] : args.options) {
    if (name != "type" && name != "sizes") {
      err << "Ukendt tilvalg: --" << name << "\nBrug: " << kReadNamesUsage << "\n";
      return kExitUsage;
    }
  }

  ConsoleDesktop desktop(err);
  Application app(desktop);
  app.FormActivate();
  app.RadioGroup_StaevneFormatClick(type);
  if (const auto sizes = args.option("sizes")) app.settings.Memo_PuljeDef = sizesToMemo(*sizes);

  if (!app.process.readNamesFileFrom(args.positional.front())) return kExitFailed;
  printGrid(app.tilmelding.StringGrid_Tilmelding, app.tilmelding.numberOfLines(), out);
  return kExitOk;
}

}  // namespace turnova::cli

#include <iostream>
#include <string>

#include "cli/Arguments.h"
#include "cli/ReadNamesCommand.h"

namespace {

void printHelp(std::ostream& out) {
  out << "turnova-cli: Turnova uden vindue\n\n"
         "Kommandoer:\n"
         "  "
      << turnova::cli::kReadNamesUsage
      << "\n"
         "      Læser en navne-tekstfil som programmet gør og skriver tilmeldingslisten\n"
         "      som tabulator-adskilte UTF-8 linjer. Beskeder skrives på stderr.\n"
         "  turnova-cli --help\n"
         "      Viser denne tekst.\n\n"
         "Afslutningskode: 0 filen er læst, 1 læsningen mislykkedes, 2 forkerte argumenter.\n";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace turnova::cli;
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "--help" || command == "-h" || command == "help") {
    printHelp(std::cout);
    return kExitOk;
  }
  const auto args = parseArguments(argc, argv, 2);
  if (command == "read-names") {
    if (!args) {
      std::cerr << "Et tilvalg mangler sin værdi.\nBrug: " << kReadNamesUsage << "\n";
      return kExitUsage;
    }
    return runReadNames(*args, std::cout, std::cerr);
  }

  std::cerr << (command.empty() ? "Ingen kommando angivet." : "Ukendt kommando: " + command) << "\n\n";
  printHelp(std::cerr);
  return kExitUsage;
}

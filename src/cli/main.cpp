/*
 * Entry point of the command-line tool. The first argument picks the verb. Help goes to stdout
 * with exit 0, build takes the raw argv from index 2, and read-names gets its arguments parsed
 * first. Anything else prints an error and the help to stderr and exits with the usage code.
 */
#include <iostream>
#include <string>

#include "cli/Arguments.h"
#include "cli/BuildCommand.h"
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
         "  "
      << turnova::cli::kBuildUsage
      << "\n"
         "      Læser navne-tekstfilen, danner puljer og baner som programmet gør og skriver\n"
         "      deltagerlisten (overskrift og alle 114 kolonner) som tabulator-adskilte UTF-8\n"
         "      linjer. --sizes er linjerne i \"Pulje størrelse\" adskilt med ';', --preset K\n"
         "      vælger forslag K (0-3). --count-down tæller baner nedad, --random blander\n"
         "      spillerne (--seed S gør blandingen gentagelig). Spørgsmål besvares efter\n"
         "      --answer (standard yes).\n"
         "  turnova-cli --help\n"
         "      Viser denne tekst.\n\n"
         "Afslutningskode: 0 filen er læst (build: puljerne er dannet), 1 læsningen eller\n"
         "puljedannelsen mislykkedes, 2 forkerte argumenter.\n";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace turnova::cli;
  // With no arguments the command is empty, and it falls through to the error branch.
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "--help" || command == "-h" || command == "help") {
    printHelp(std::cout);
    return kExitOk;
  }
  // build is dispatched with the raw argv before parseArguments runs, so the parser never sees its
  // arguments.
  if (command == "build") return runBuild(argc, argv, 2, std::cout, std::cerr);
  const auto args = parseArguments(argc, argv, 2);
  if (command == "read-names") {
    // A failed parse is reported as an option missing its value.
    if (!args) {
      std::cerr << "Et tilvalg mangler sin værdi.\nBrug: " << kReadNamesUsage << "\n";
      return kExitUsage;
    }
    return runReadNames(*args, std::cout, std::cerr);
  }

  // An empty command gets its own message; in both cases the help follows on stderr.
  std::cerr << (command.empty() ? "Ingen kommando angivet." : "Ukendt kommando: " + command) << "\n\n";
  printHelp(std::cerr);
  return kExitUsage;
}

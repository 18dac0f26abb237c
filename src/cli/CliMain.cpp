/*
 * Entry point of turnova-cli. main converts the command line to UTF-8 and hands it to run, which
 * chooses the command by its first word. Most commands receive one Arguments value, parsed from
 * the third word on. build, numbers, export and convert-mix take the raw words instead, because
 * they have switches without values or "-o". Every path returns 0, 1 or 2 as the help text lists,
 * and an empty or unknown command prints the help on stderr.
 */
#include <iostream>
#include <string>
#include <vector>

#include "Version.h"
#include "cli/Arguments.h"
#include "cli/BuildCommand.h"
#include "cli/ExportCommand.h"
#include "cli/LiveScoreCommand.h"
#include "cli/MatchNumberCommands.h"
#include "cli/PrintCommand.h"
#include "cli/ProgressCommand.h"
#include "cli/ReadNamesCommand.h"
#include "cli/ResultCommand.h"
#include "cli/ServeCommand.h"
#include "cli/TrmCommands.h"
#include "platform/CommandLine.h"

namespace {

// The help is built from each command's own usage constant, so the syntax shown here matches the
// usage line each command prints on its errors. Only the explanations are written here, in Danish,
// ending with the exit codes.
void printHelp(std::ostream& out) {
  out << "turnova-cli: Turnova uden vindue\n\n"
         "Kommandoer:\n"
         "  "
      << turnova::cli::kReadNamesUsage
      << "\n"
         "      Læser en navne-tekstfil som programmet gør, også puljedannelsen efter\n"
         "      --sizes (standard: forslag 0), og skriver tilmeldingslisten, som den står\n"
         "      bagefter (HELT ENS linjer fjernet, \"Used\" 0 for placerede), som\n"
         "      tabulator-adskilte UTF-8 linjer. Beskeder skrives på stderr.\n"
         "  "
      << turnova::cli::kBuildUsage
      << "\n"
         "      Læser navne-tekstfilen, danner puljer og baner som programmet gør og skriver\n"
         "      deltagerlisten (overskrift og alle 114 kolonner) som tabulator-adskilte UTF-8\n"
         "      linjer. --sizes er linjerne i \"Pulje størrelse\" adskilt med ';', --preset K\n"
         "      vælger forslag K (0-3). --count-down tæller baner nedad, --random blander\n"
         "      spillerne (--seed S gør blandingen gentagelig). Spørgsmål besvares efter\n"
         "      --answer (standard yes).\n"
         "      Med -o FILE.trm gemmes turneringen også i en TRM-fil; --title og --location\n"
         "      giver stævnets titel og sted.\n"
         "  "
      << turnova::cli::kResultUsage
      << "\n"
         "      Skriver V (tom: sletter) i puljeskemaet som i vinduet: pulje P i tabellens\n"
         "      rækkefølge, række E (i Hold: par), modstander-kolonne O, alle fra 1. Puljen\n"
         "      gemmes og regnes igen, og TRM-filen gemmes. Beskeder skrives på stderr.\n"
         "  "
      << turnova::cli::kCheckUsage
      << "\n"
         "      Kører \"Check Kamp resultater\" og skriver hver fejl; kode 1 når der er fejl.\n"
         "  "
      << turnova::cli::kShowUsage
      << "\n"
         "      Indlæser TRM-filen som programmet gør og skriver deltagerlisten som build.\n"
         "  "
      << turnova::cli::kResaveUsage
      << "\n"
         "      Indlæser IN og gemmer turneringen igen i OUT.\n"
         "  "
      << turnova::cli::kPrintUsage
      << "\n"
         "      Skriver skemaerne som fanen Print gør (all: alle samlet, active: pulje P\n"
         "      (fra 1), individual: én fil pr. pulje, overview: oversigt) eller vinderlisten\n"
         "      (winners, --levels N pladser pr. pulje) i mappen DIR (standard: den\n"
         "      midlertidige mappe) med \"logo.gif\" ved siden af. --logo vælger logo-filen;\n"
         "      ellers bruges TRM-filens logo fra TRM-filens mappe, eller standardlogoet, der\n"
         "      følger med programmet. Intet åbnes i en browser;\n"
         "      de skrevne filer skrives på stdout. checkin skriver check-in listen,\n"
         "      pool-overview puljeoversigten, keys fordelingsnøglerne, match-list\n"
         "      kampnummerlisten, match-schedules kampskemaerne for alle puljer og\n"
         "      match-schedules-active for pulje P.\n"
         "  "
      << turnova::cli::kProgressUsage
      << "\n"
         "      Skriver stævnets fremdrift som vinduet \" Stævne fremdrift\": én tabulator-\n"
         "      adskilt linje pr. pulje (nummer, pulje, kampe, spillet) og en linje i alt.\n"
         "  "
      << turnova::cli::kNumbersUsage
      << "\n"
         "      Danner kampnumre i alle puljer som \"  Dan Kampe i alle puljer\" (--changed: kun\n"
         "      i ændrede og nye puljer, --clear: sletter alle kampnumre) og gemmer\n"
         "      TRM-filen. Spørgsmål besvares efter --answer (standard yes).\n"
         "  "
      << turnova::cli::kEnterUsage
      << "\n"
         "      Registrerer et resultat som fanen \"Kamp nummer\": kamp N, A's point (og B's).\n"
         "      Et tomt felt hos modparten bliver 20. TRM-filen gemmes.\n"
         "  "
      << turnova::cli::kMatchesUsage
      << "\n"
         "      Skriver én tabulator-adskilt linje pr. kampnummer: nummer, pulje, runde,\n"
         "      spiller A, spiller B (fra 1), registrering, A's point mod B, B's mod A.\n"
         "  "
      << turnova::cli::kExportUsage
      << "\n"
         "      Skriver en af listerne fra fanerne uden dialog til OUT: deltagerlisten som CSV\n"
         "      (participants, kun navne: participants-names), seeding- og weekday-CSV,\n"
         "      finalefilen (finals, med point: finals-points) og vinderlisten som tekst\n"
         "      (winners, kun finalepuljer: winners-finals). --select markerer deltager E i\n"
         "      pulje P (begge fra 1) til finalen som skemaets eksport-kolonne; uden den\n"
         "      eksporteres de deltagere, der er markeret i filen.\n"
         "  "
      << turnova::cli::kConvertMixUsage
      << "\n"
         "      \"Deltager Mix\": spiller 1 og 2 i hver pulje bliver et par osv., og\n"
         "      stævnet gemmes som \"2 klubber\" i OUT.trm.\n"
         "  "
      << turnova::cli::kLiveScoreUsage
      << "\n"
         "      Skriver live score-siderne som \"Start LiveScore\" i mappen DIR uden at åbne\n"
         "      dem, og skriver stierne. --screens er den sidste pulje (fra 1) i hvert\n"
         "      skærmbillede; --names vælger club, full eller first; --delay er skiftepausen.\n"
         "  "
      << turnova::cli::kServeUsage
      << "\n"
         "      Deler live score-siderne, telefonsiden /m og stillingen /standings.json på\n"
         "      netværket (standard: port 8080 på alle adresser) og indlæser filen igen,\n"
         "      når den ændres. Kører til Ctrl+C (SIGINT) eller SIGTERM.\n"
         "  turnova-cli --help\n"
         "      Viser denne tekst.\n"
         "  turnova-cli --version\n"
         "      Viser programmets version.\n\n"
         "Afslutningskode: 0 filen er læst (build: puljerne er dannet), 1 læsningen eller\n"
         "puljedannelsen mislykkedes eller handlingen blev afvist, 2 forkerte argumenter.\n";
}

}  // namespace

namespace {

int run(int argc, char** argv) {
  using namespace turnova::cli;
  // With no words after the program name the command is empty, which falls through to "Ingen
  // kommando angivet." and exit code 2.
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "--help" || command == "-h" || command == "help") {
    printHelp(std::cout);
    return kExitOk;
  }
  if (command == "--version") {
    std::cout << "Turnova Ver. " << turnova::kProgramVersion << "\n";
    return kExitOk;
  }
  // build parses its own words, because "--count-down" and "--random" would make parseArguments
  // take the next word as a value or fail.
  if (command == "build") return runBuild(argc, argv, 2, std::cout, std::cerr);
  // Parsed once for every command that uses it. A failure is reported only when such a command is
  // chosen; for other commands the result is simply not used.
  const auto args = parseArguments(argc, argv, 2);
  // Each pair of commands shares the check, and the usage line printed is the one for the command
  // actually given.
  if (command == "result" || command == "check") {
    if (!args) {
      std::cerr << "Et tilvalg mangler sin værdi.\nBrug: "
                << (command == "result" ? kResultUsage : kCheckUsage) << "\n";
      return kExitUsage;
    }
    return command == "result" ? runResult(*args, std::cerr) : runCheck(*args, std::cout, std::cerr);
  }
  if (command == "show" || command == "resave") {
    if (!args) {
      std::cerr << "Et tilvalg mangler sin værdi.\nBrug: " << (command == "show" ? kShowUsage : kResaveUsage)
                << "\n";
      return kExitUsage;
    }
    return command == "show" ? runShow(*args, std::cout, std::cerr) : runResave(*args, std::cerr);
  }
  if (command == "print") {
    if (!args) {
      std::cerr << "Et tilvalg mangler sin værdi.\nBrug: " << kPrintUsage << "\n";
      return kExitUsage;
    }
    return runPrint(*args, std::cout, std::cerr);
  }
  if (command == "progress") {
    if (!args) {
      std::cerr << "Et tilvalg mangler sin værdi.\nBrug: " << kProgressUsage << "\n";
      return kExitUsage;
    }
    return runProgress(*args, std::cout, std::cerr);
  }
  // numbers gets the raw words, like build, and prints its messages only on stderr.
  if (command == "numbers") return runNumbers(argc, argv, 2, std::cerr);
  if (command == "enter" || command == "matches") {
    if (!args) {
      std::cerr << "Et tilvalg mangler sin værdi.\nBrug: "
                << (command == "enter" ? kEnterUsage : kMatchesUsage) << "\n";
      return kExitUsage;
    }
    return command == "enter" ? runEnter(*args, std::cerr) : runMatches(*args, std::cout, std::cerr);
  }
  if (command == "livescore") {
    if (!args) {
      std::cerr << "Et tilvalg mangler sin værdi.\nBrug: " << kLiveScoreUsage << "\n";
      return kExitUsage;
    }
    return runLiveScore(*args, std::cout, std::cerr);
  }
  if (command == "serve") {
    if (!args) {
      std::cerr << "Et tilvalg mangler sin værdi.\nBrug: " << kServeUsage << "\n";
      return kExitUsage;
    }
    return runServe(*args, std::cout, std::cerr);
  }
  if (command == "read-names") {
    if (!args) {
      std::cerr << "Et tilvalg mangler sin værdi.\nBrug: " << kReadNamesUsage << "\n";
      return kExitUsage;
    }
    return runReadNames(*args, std::cout, std::cerr);
  }

  // export and convert-mix take "-o OUT" without a "--", which parseArguments would treat as a
  // positional word, so they parse the raw words themselves.
  if (command == "export") return runExport(argc, argv, 2, std::cerr);
  if (command == "convert-mix") return runConvertMix(argc, argv, 2, std::cerr);
  // An unknown word is echoed back before the help, so a mistyped command can be seen.
  std::cerr << (command.empty() ? "Ingen kommando angivet." : "Ukendt kommando: " + command) << "\n\n";
  printHelp(std::cerr);
  return kExitUsage;
}

}  // namespace

// useUtf8Console is called before anything is printed. The vector of pointers is filled only after
// `words` is complete and is never changed afterwards. Growing `words` after this point could move
// short strings held inside the string objects and leave these pointers dangling. The closing
// nullptr keeps the argv[argc] == nullptr convention for code that walks to the end.
int main(int argc, char** argv) {
  // Every word is UTF-8 from here on, file names included.
  turnova::useUtf8Console();
  std::vector<std::string> words = turnova::utf8Arguments(argc, argv);
  std::vector<char*> utf8Argv;
  for (std::string& word : words) utf8Argv.push_back(word.data());
  utf8Argv.push_back(nullptr);
  return run(static_cast<int>(words.size()), utf8Argv.data());
}

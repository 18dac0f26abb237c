/*
 * Splits a command line into positional words and "--name value" pairs, then answers lookups,
 * known-name checks and the --answer policy from the stored map.
 */
#include "cli/Arguments.h"

#include <ostream>

namespace turnova::cli {

std::optional<std::string> Arguments::option(const std::string& name) const {
  const auto it = options.find(name);
  if (it == options.end()) return std::nullopt;
  return it->second;
}

// Each stored option is compared against every known name; the first unknown one is reported and
// ends the check.
bool Arguments::onlyOptions(std::initializer_list<const char*> known, std::ostream& err) const {
  for (const auto& [name, value] : options) {
    bool ok = false;
    for (const char* k : known) ok = ok || name == k;
    if (!ok) {
      err << "Ukendt tilvalg: --" << name << "\n";
      return false;
    }
  }
  return true;
}

std::optional<ConsoleDesktop::Policy> Arguments::answerPolicy() const {
  // A missing --answer counts as "yes"; any word other than yes or no yields nothing.
  const std::string answer = option("answer").value_or("yes");
  if (answer == "yes") return ConsoleDesktop::Policy::Accept;
  if (answer == "no") return ConsoleDesktop::Policy::Decline;
  return std::nullopt;
}

std::optional<Arguments> parseArguments(int argc, char** argv, int first) {
  Arguments args;
  for (int i = first; i < argc; ++i) {
    const std::string word = argv[i];
    // A bare "--" counts as a positional word. The next word is always taken as the value, even
    // one starting with "--", and a repeated option overwrites the earlier one.
    if (word.rfind("--", 0) == 0 && word.size() > 2) {
      // An option that is the last word has no value, so the whole parse fails.
      if (i + 1 >= argc) return std::nullopt;
      args.options[word.substr(2)] = argv[++i];
    } else {
      args.positional.push_back(word);
    }
  }
  return args;
}

}  // namespace turnova::cli

#pragma once

#include <initializer_list>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/ConsoleDesktop.h"

namespace turnova::cli {

// A command line split into positional words and "--name value" options.
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;

  std::optional<std::string> option(const std::string& name) const;

  // False, after saying which, when an option is not one of `known`.
  bool onlyOptions(std::initializer_list<const char*> known, std::ostream& err) const;
  // --answer yes|no (default yes) as the console desktop's policy; nothing
  // for any other answer.
  std::optional<ConsoleDesktop::Policy> answerPolicy() const;
};

// Fails (returns nothing) on an option without a value.
std::optional<Arguments> parseArguments(int argc, char** argv, int first);

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

}  // namespace turnova::cli

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace turnova::cli {

// A command line split into positional words and "--name value" options.
struct Arguments {
  std::vector<std::string> positional;
  std::map<std::string, std::string> options;

  std::optional<std::string> option(const std::string& name) const;
};

// Fails (returns nothing) on an option without a value.
std::optional<Arguments> parseArguments(int argc, char** argv, int first);

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

}  // namespace turnova::cli

#pragma once

#include <string>
#include <vector>

namespace turnova::test {

// One run of the command-line tool as a process.
struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

// Runs turnova-cli with the arguments, as a shell would read them.
CliRun cli(const std::string& arguments);

// The text in single quotes for the shell.
std::string quote(const std::string& s);

std::vector<std::string> lines(const std::string& text);
std::vector<std::string> tabFields(const std::string& line);

}  // namespace turnova::test

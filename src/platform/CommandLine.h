#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace turnova {

// The program's arguments as UTF-8 words. On Windows they are taken from the
// wide command line, as `argv` there holds them in the ANSI code page and
// loses every letter it lacks; elsewhere they are `argv` as it stands.
std::vector<std::string> utf8Arguments(int argc, char** argv);

// Standard output and error take the bytes the program writes as they stand
// (no CR added before LF on Windows), and a Windows console shows them as UTF-8.
void useUtf8Console();

// The folder of the running program, where what came with it lies; empty
// when the system does not say.
std::filesystem::path runningProgramFolder();

}  // namespace turnova

/*
 * Gives the program UTF-8 arguments, a console that shows UTF-8, and its own folder. On Windows
 * these come from the wide API; elsewhere the arguments and console are left as they stand and the
 * folder comes from /proc.
 */
#include "platform/CommandLine.h"

#ifdef _WIN32
// windows.h first: shellapi.h needs its types.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#endif

namespace turnova {

#ifdef _WIN32

namespace {

std::string utf8FromWide(const wchar_t* wide) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  // The size counts the terminating null, so 1 means an empty word and 0 a failed conversion; both
  // give an empty string.
  if (size <= 1) return std::string();
  std::string out(static_cast<std::size_t>(size - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), size, nullptr, nullptr);
  return out;
}

// The console keeps its code page after the program; it gets its own back.
UINT consoleCodePage = 0;

}  // namespace

std::vector<std::string> utf8Arguments(int, char**) {
  int count = 0;
  // argc and argv go unused here, since the wide command line is split anew.
  wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> out;
  if (words == nullptr) return out;
  for (int i = 0; i < count; ++i) out.push_back(utf8FromWide(words[i]));
  LocalFree(words);
  return out;
}

void useUtf8Console() {
  // Binary mode stops the runtime from adding CR before each LF written.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  consoleCodePage = GetConsoleOutputCP();  // 0 without a console
  // The UTF-8 code page is set only when there is a console that uses another one; the original is
  // put back when the program exits.
  if (consoleCodePage != 0 && consoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8))
    std::atexit([] { SetConsoleOutputCP(consoleCodePage); });
}

#else

std::vector<std::string> utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

void useUtf8Console() {}

#endif

#ifdef _WIN32

std::filesystem::path runningProgramFolder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (length == 0) return {};
    // A length equal to the buffer means the name was cut off, so the buffer doubles and the call
    // is tried again.
    if (length < name.size()) {
      name.resize(length);
      return std::filesystem::path(name).parent_path();
    }
    name.resize(name.size() * 2);
  }
}

#else

std::filesystem::path runningProgramFolder() {
  std::error_code error;
  // /proc/self/exe is the link to the running program; where it does not exist, the error gives an
  // empty path.
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : self.parent_path();
}

#endif

}  // namespace turnova

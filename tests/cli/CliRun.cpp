/*
 * Starts the command-line tool at TURNOVA_CLI as a child process and collects its standard output,
 * standard error and exit status into a CliRun, for the command tests to compare. On POSIX the
 * argument text goes to the shell through popen, with standard error sent into a file of a
 * temporary folder. On Windows the same text is first split into words the way a POSIX shell
 * would, each word is quoted again so that CommandLineToArgvW gives it back unchanged, and the
 * process is started with standard output on a pipe and standard error in a file. lines() and
 * tabFields() then split the collected output for the tests.
 */
#include "CliRun.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#endif

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "DesktopTest.h"
#include "platform/FileRead.h"

namespace turnova::test {

// A quote inside the text closes the quoted part, adds an escaped quote and opens a new one: it's
// becomes 'it'\''s'.
std::string quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

#ifdef _WIN32

namespace {

// The words a POSIX shell makes of the arguments: blanks part them, single
// quotes keep everything, double quotes and a backslash keep the next character.
std::vector<std::string> shellWords(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  // Only blank, tab and newline part words; a quote sets inWord, so '' yields an empty word rather
  // than none.
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '\'') {
      // Without a closing quote, find returns npos and min keeps the end at the line's size, so
      // the rest of the line becomes the word and the loop ends.
      const std::size_t end = std::min(line.find('\'', i + 1), line.size());
      word += line.substr(i + 1, end - i - 1);
      i = end;
    } else if (c == '"') {
      for (++i; i < line.size() && line[i] != '"'; ++i) {
        // Inside double quotes a backslash escapes only \, ", $ and `; before any other character
        // it stays in the word, and an unclosed double quote runs to the end.
        if (line[i] == '\\' && i + 1 < line.size() &&
            std::string("\\\"$`").find(line[i + 1]) != std::string::npos)
          ++i;
        word += line[i];
      }
    } else if (c == '\\' && i + 1 < line.size()) {
      // A backslash outside quotes takes the next character as it is; a backslash as the last
      // character fails the size test and is kept by the else branch.
      word += line[++i];
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

std::wstring wide(const std::string& utf8) {
  // The first call, with no buffer, returns the number of wide characters needed; the second fills
  // a string of exactly that length.
  const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), n);
  return out;
}

// One word as CommandLineToArgvW reads it back.
std::wstring windowsQuoted(const std::wstring& word) {
  std::wstring out = L"\"";
  std::size_t backslashes = 0;
  for (const wchar_t c : word) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    out.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    out += c;
  }
  out.append(2 * backslashes, L'\\');
  return out + L"\"";
}

}  // namespace

// The same run as a Windows program makes it: the words handed over as one
// command line, standard output through a pipe, standard error into a file.
CliRun cli(const std::string& arguments) {
  TempDir dir;
  const auto errFile = dir.path() / "stderr.txt";
  std::wstring commandLine = windowsQuoted(std::filesystem::path(TURNOVA_CLI).wstring());
  for (const std::string& word : shellWords(arguments)) commandLine += L" " + windowsQuoted(wide(word));

  CliRun run;
  SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  HANDLE readOut = nullptr;
  HANDLE writeOut = nullptr;
  // Without a pipe nothing is started and the run keeps status -1 with empty texts.
  if (!CreatePipe(&readOut, &writeOut, &inherit, 0)) return run;
  // Only the write end goes to the child; the read end stays with the test.
  SetHandleInformation(readOut, HANDLE_FLAG_INHERIT, 0);
  // The file handle is made inheritable so the child can write its standard error into it;
  // CREATE_ALWAYS starts an empty file each run.
  HANDLE err = CreateFileW(errFile.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = writeOut;
  startup.hStdError = err;
  PROCESS_INFORMATION process{};
  const bool started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                      nullptr, &startup, &process);
  // The test's copy of the write end must be closed here, or ReadFile would never see the end of
  // the output and the loop below would block after the child exits.
  CloseHandle(writeOut);
  if (started) {
    char buffer[4096];
    DWORD n = 0;
    while (ReadFile(readOut, buffer, sizeof buffer, &n, nullptr) && n > 0) run.out.append(buffer, n);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD code = 0;
    // If the exit code can't be read, the status stays -1.
    if (GetExitCodeProcess(process.hProcess, &code)) run.status = static_cast<int>(code);
    CloseHandle(process.hProcess);
    CloseHandle(process.hThread);
  }
  CloseHandle(readOut);
  CloseHandle(err);
  // Standard error is read after every handle to the file is closed, so the text is complete.
  run.err = readWholeFile(errFile).bytes;
  return run;
}

#else

// The arguments go to the shell unchanged, so the caller's quotes and blanks decide the words; the
// tool's path and the error file are quoted here.
CliRun cli(const std::string& arguments) {
  TempDir dir;
  const auto errFile = dir.path() / "stderr.txt";
  const std::string command = quote(TURNOVA_CLI) + " " + arguments + " 2>" + quote(errFile.string());
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char buffer[4096];
  std::size_t n = 0;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
  const int raw = pclose(pipe);
  // A child that did not exit normally, for example one ended by a signal, gives status -1.
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = readWholeFile(errFile).bytes;
  return run;
}

#endif

// getline drops each newline, so text ending in a newline gives no empty last entry, while empty
// lines inside the text stay as empty strings and a carriage return stays at the end of its line.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// There is always one more field than tabs: "a\t\tb" gives "a", "" and "b", and an empty line
// gives one empty field. On the last field tab is npos and substr takes the rest.
std::vector<std::string> tabFields(const std::string& line) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t tab = line.find('\t', start);
    out.push_back(line.substr(start, tab - start));
    if (tab == std::string::npos) return out;
    start = tab + 1;
  }
}

}  // namespace turnova::test

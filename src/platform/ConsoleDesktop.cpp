/*
 * Implements the desktop for the command-line tool. Messages and information go to the error
 * stream, and questions are answered from the policy. The open dialog hands out queued paths,
 * while the save and folder dialogs and opening a path always decline. Timers run their callback
 * at once.
 */
#include "platform/ConsoleDesktop.h"

#include <chrono>
#include <ctime>
#include <ostream>

#include "text/Cp1252.h"

namespace turnova {

LocalTime localTimeOf(std::time_t moment) {
  std::tm local{};
#ifdef _WIN32
  // localtime_s and localtime_r take the same two pointers in opposite order.
  localtime_s(&local, &moment);
#else
  localtime_r(&moment, &local);
#endif
  // tm_year counts from 1900 and tm_mon from 0, so both are shifted to calendar numbers.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

LocalTime systemLocalTime() {
  return localTimeOf(std::time(nullptr));
}

ConsoleDesktop::ConsoleDesktop(std::ostream& err, Policy policy) : err_(err), policy_(policy) {}

void ConsoleDesktop::queueOpenFile(std::filesystem::path path) {
  openFiles_.push_back(std::move(path));
}

void ConsoleDesktop::print(const std::string& caption, const std::string& text) {
  std::string line = caption.empty() ? text : caption + ": " + text;
  std::string plain;
  plain.reserve(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    // A CR right before an LF is dropped, since the stream is binary and would pass it on; a lone
    // CR stays.
    if (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n') continue;
    plain += line[i];
  }
  err_ << text::cp1252ToUtf8(plain) << '\n';
}

// An OK-only box always answers Ok; for the other kinds, Decline gives Cancel or No.
Answer ConsoleDesktop::messageBox(const std::string& text, const std::string& caption, Buttons buttons) {
  print(caption, text);
  const bool accept = policy_ == Policy::Accept;
  switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel: return accept ? Answer::Ok : Answer::Cancel;
    case Buttons::YesNo: return accept ? Answer::Yes : Answer::No;
  }
  // Reached only by a Buttons value outside the three cases.
  return Answer::Cancel;
}

void ConsoleDesktop::showInformation(const std::string& caption, const std::string& text) {
  print(caption, text);
}

std::optional<std::filesystem::path> ConsoleDesktop::openFileDialog(const FileDialogRequest&) {
  if (openFiles_.empty()) return std::nullopt;
  std::filesystem::path path = openFiles_.front();
  // Paths come out in the order they were queued, and each is used once.
  openFiles_.erase(openFiles_.begin());
  return path;
}

std::optional<std::filesystem::path> ConsoleDesktop::saveFileDialog(const FileDialogRequest&) {
  return std::nullopt;
}

std::optional<std::filesystem::path> ConsoleDesktop::folderDialog(const std::string&,
                                                                  const std::filesystem::path&) {
  return std::nullopt;
}

bool ConsoleDesktop::openPath(const std::filesystem::path&) {
  return false;
}

LocalTime ConsoleDesktop::now() {
  return systemLocalTime();
}

std::uint32_t ConsoleDesktop::randomSeed() {
  if (fixedSeed_) return *fixedSeed_;
  // Without a fixed seed, the steady clock's tick count, cut to 32 bits, is the seed.
  return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// There is no event loop to wait in: the callback runs at once.
void ConsoleDesktop::singleShot(int, std::function<void()> callback) {
  // The delay is ignored, and the callback runs inside the caller's own call.
  if (callback) callback();
}

}  // namespace turnova

/*
 * Answers the program's questions and dialogs from queues the test fills, and records every call.
 * Timers run on a clock of its own that moves only when the test advances it. Calls that found no
 * scripted answer go to `unexpected`. problems() adds what was scripted but never used, so a
 * fixture can fail the test on either.
 */
#include "ScriptedDesktop.h"

#include <algorithm>

#include "text/Cp1252.h"

namespace turnova::test {

Answer ScriptedDesktop::messageBox(const std::string& text, const std::string& caption, Buttons buttons) {
  Answer result = Answer::Ok;
  // A plain OK box takes no scripted answer and is only recorded. With no answer left, the
  // refusing button is returned: Cancel for OK/Cancel, No otherwise.
  if (buttons != Buttons::Ok) {
    if (answers_.empty()) {
      unexpected.push_back("question without a scripted answer: " + text::cp1252ToUtf8(text));
      result = buttons == Buttons::OkCancel ? Answer::Cancel : Answer::No;
    } else {
      result = answers_.front();
      answers_.pop_front();
    }
  }
  messages.push_back({text::cp1252ToUtf8(text), text::cp1252ToUtf8(caption), buttons, result});
  return result;
}

void ScriptedDesktop::showInformation(const std::string& caption, const std::string& text) {
  informations.push_back({text::cp1252ToUtf8(caption), text::cp1252ToUtf8(text)});
}

std::optional<std::filesystem::path> ScriptedDesktop::nextFile(const char* what) {
  if (files_.empty()) {
    unexpected.push_back(std::string(what) + " without a scripted answer");
    return std::nullopt;
  }
  auto path = files_.front();
  files_.pop_front();
  return path;
}

std::optional<std::filesystem::path> ScriptedDesktop::openFileDialog(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  return nextFile("open-file dialog");
}

std::optional<std::filesystem::path> ScriptedDesktop::saveFileDialog(const FileDialogRequest& request) {
  fileDialogs.push_back(request);
  return nextFile("save-file dialog");
}

std::optional<std::filesystem::path> ScriptedDesktop::folderDialog(const std::string& title,
                                                                   const std::filesystem::path& start) {
  fileDialogs.push_back({title, {}, {}, start});
  return nextFile("folder dialog");
}

bool ScriptedDesktop::openPath(const std::filesystem::path& path) {
  opened.push_back(path);
  return openPathResult_;
}

void ScriptedDesktop::singleShot(int milliseconds, std::function<void()> callback) {
  timerDelays.push_back(milliseconds);
  timers_.push_back({clock_ + milliseconds, std::move(callback)});
}

void ScriptedDesktop::fireTimers() {
  // The list is moved out first, so timers that callbacks start are kept for the next call rather
  // than run now.
  auto due = std::move(timers_);
  timers_.clear();
  for (auto& timer : due) {
    if (timer.callback) timer.callback();
  }
}

void ScriptedDesktop::advance(int milliseconds) {
  const long long until = clock_ + milliseconds;
  for (;;) {
    // The earliest due timer runs each round, so a short timer started by a callback runs before
    // later ones. From clock 0, advance(100) with timers at 50 and 80, where the one at 50 starts
    // a 10 ms timer, runs 50, 60, 80.
    auto next = std::min_element(timers_.begin(), timers_.end(),
                                 [](const Timer& a, const Timer& b) { return a.due < b.due; });
    if (next == timers_.end() || next->due > until) break;
    clock_ = next->due;
    // The callback is moved out and erased before it runs, because it may add timers and
    // invalidate `next`.
    auto callback = std::move(next->callback);
    timers_.erase(next);
    if (callback) callback();
  }
  clock_ = until;
}

std::vector<std::string> ScriptedDesktop::problems() const {
  std::vector<std::string> out = unexpected;
  if (!answers_.empty())
    out.push_back(std::to_string(answers_.size()) + " scripted answer(s) never asked for");
  if (!files_.empty())
    out.push_back(std::to_string(files_.size()) + " scripted file choice(s) never asked for");
  return out;
}

}  // namespace turnova::test

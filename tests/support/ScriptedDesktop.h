#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/Desktop.h"

namespace turnova::test {

// The desktop of the tests: it records every call, answers questions and
// dialogs from queues filled by the test, and notes every call it had no
// answer for. Texts are recorded in UTF-8 so tests compare them with plain
// literals.
class ScriptedDesktop : public Desktop {
 public:
  struct Message {
    std::string text;     // UTF-8, CR LF kept
    std::string caption;  // UTF-8
    Buttons buttons;
    Answer answer;
  };
  struct Information {
    std::string caption;
    std::string text;
  };

  // Answers for OK/Cancel and Yes/No boxes, in order.
  void answer(Answer a) { answers_.push_back(a); }
  // Answers for the file and folder dialogs, in order; nullopt is a cancel.
  void chooseFile(std::optional<std::filesystem::path> path) { files_.push_back(std::move(path)); }
  void setOpenPathResult(bool ok) { openPathResult_ = ok; }
  void setNow(LocalTime t) { now_ = t; }
  void setSeed(std::uint32_t seed) { seed_ = seed; }
  // Runs the callbacks of the timers started so far.
  void fireTimers();
  // Lets `milliseconds` pass on the timers' own clock: every timer that falls
  // due runs in the order of its time, including those the callbacks start.
  void advance(int milliseconds);

  Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons) override;
  void showInformation(const std::string& caption, const std::string& text) override;
  std::optional<std::filesystem::path> openFileDialog(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> saveFileDialog(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> folderDialog(const std::string& title,
                                                    const std::filesystem::path& start) override;
  bool openPath(const std::filesystem::path& path) override;
  LocalTime now() override { return now_; }
  std::uint32_t randomSeed() override { return seed_; }
  void singleShot(int milliseconds, std::function<void()> callback) override;

  std::vector<Message> messages;
  std::vector<Information> informations;
  std::vector<FileDialogRequest> fileDialogs;  // texts left in Windows-1252
  std::vector<std::filesystem::path> opened;
  std::vector<int> timerDelays;
  // Calls that found no scripted answer, and answers never asked for.
  std::vector<std::string> unexpected;

  // Everything scripted was used and nothing unexpected happened.
  std::vector<std::string> problems() const;

 private:
  std::optional<std::filesystem::path> nextFile(const char* what);

  std::deque<Answer> answers_;
  std::deque<std::optional<std::filesystem::path>> files_;
  struct Timer {
    long long due;
    std::function<void()> callback;
  };
  std::vector<Timer> timers_;
  long long clock_ = 0;
  bool openPathResult_ = true;
  LocalTime now_{2024, 5, 6, 14, 3, 0};
  std::uint32_t seed_ = 12345;
};

}  // namespace turnova::test

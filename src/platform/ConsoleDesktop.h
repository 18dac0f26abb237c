#pragma once

#include <ctime>
#include <iosfwd>
#include <optional>
#include <vector>

#include "platform/Desktop.h"

namespace turnova {

// The desktop of the command-line tool. Every message and information text
// goes to the error stream as "caption: text" in UTF-8; questions are answered
// by a fixed policy and nothing ever waits for input.
class ConsoleDesktop : public Desktop {
 public:
  enum class Policy { Accept, Decline };

  explicit ConsoleDesktop(std::ostream& err, Policy policy = Policy::Decline);

  // Paths the open-file dialog hands out, one per call.
  void queueOpenFile(std::filesystem::path path);
  // A fixed seed in place of the clock, so a shuffled run can be repeated.
  void setSeed(std::uint32_t seed) { fixedSeed_ = seed; }

  Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons) override;
  void showInformation(const std::string& caption, const std::string& text) override;
  std::optional<std::filesystem::path> openFileDialog(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> saveFileDialog(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> folderDialog(const std::string& title,
                                                    const std::filesystem::path& start) override;
  bool openPath(const std::filesystem::path& path) override;
  LocalTime now() override;
  std::uint32_t randomSeed() override;
  void singleShot(int milliseconds, std::function<void()> callback) override;

 private:
  void print(const std::string& caption, const std::string& text);

  std::ostream& err_;
  Policy policy_;
  std::vector<std::filesystem::path> openFiles_;
  std::optional<std::uint32_t> fixedSeed_;
};

// The local clock, for the desktops that use the real one.
LocalTime systemLocalTime();
// A moment as the local clock shows it.
LocalTime localTimeOf(std::time_t moment);

}  // namespace turnova

#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/Desktop.h"

namespace turnova::bench {

// A desktop that shows nothing, says yes and OK to every question, picks no
// files and keeps a fixed clock, so a benchmark measures only the work.
class QuietDesktop : public Desktop {
 public:
  Answer messageBox(const std::string&, const std::string&, Buttons buttons) override {
    switch (buttons) {
      case Buttons::YesNo: return Answer::Yes;
      default: return Answer::Ok;
    }
  }
  void showInformation(const std::string&, const std::string&) override {}
  std::optional<std::filesystem::path> openFileDialog(const FileDialogRequest&) override { return {}; }
  std::optional<std::filesystem::path> saveFileDialog(const FileDialogRequest&) override { return {}; }
  std::optional<std::filesystem::path> folderDialog(const std::string&,
                                                    const std::filesystem::path&) override {
    return {};
  }
  bool openPath(const std::filesystem::path&) override { return false; }
  LocalTime now() override { return {2024, 5, 6, 14, 3, 0}; }
  // A new seed for every building, as the clock would give.
  std::uint32_t randomSeed() override { return ++seed_; }
  void singleShot(int, std::function<void()> callback) override {
    if (callback) callback();
  }

 private:
  std::uint32_t seed_ = 0;
};

}  // namespace turnova::bench

#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace turnova {

enum class Buttons { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

struct FileDialogRequest {
  std::string title;            // Windows-1252
  std::string filter;           // "Text filer (*.txt)|*.txt|Alle filer (*.*)|*.*"
  std::string defaultExt;       // without the dot, for example "Txt"
  std::filesystem::path start;  // start folder or file name; may be empty
};

struct LocalTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};

// Everything the core needs from the desktop. Texts are Windows-1252; the
// implementation converts them for its own surface. Qt, the console and the
// scripted test desktop implement it.
class Desktop {
 public:
  virtual ~Desktop() = default;

  virtual Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons) = 0;

  // The information window: a read-only text with a caption (help topics,
  // long reports). It does not wait for the user.
  virtual void showInformation(const std::string& caption, const std::string& text) = 0;
  // A further report of the same action (a read and the pool building after
  // it): the information window keeps the report it shows and adds this one
  // below. A desktop that prints its reports simply shows it.
  virtual void addInformation(const std::string& caption, const std::string& text) {
    showInformation(caption, text);
  }

  virtual std::optional<std::filesystem::path> openFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::filesystem::path> saveFileDialog(const FileDialogRequest& request) = 0;
  virtual std::optional<std::filesystem::path> folderDialog(const std::string& title,
                                                            const std::filesystem::path& start) = 0;

  // Opens a file or folder with its default application; false when that failed.
  virtual bool openPath(const std::filesystem::path& path) = 0;

  virtual LocalTime now() = 0;
  virtual std::uint32_t randomSeed() = 0;

  // Calls `callback` once, `milliseconds` from now, on the user-interface thread.
  virtual void singleShot(int milliseconds, std::function<void()> callback) = 0;

  // A plain notice: OK only and no caption.
  void showMessage(const std::string& text) { messageBox(text, std::string(), Buttons::Ok); }
};

}  // namespace turnova

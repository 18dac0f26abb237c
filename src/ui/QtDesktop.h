#pragma once

#include <QPointer>
#include <QWidget>

#include "platform/Desktop.h"

namespace turnova::ui {

class InfoTextWindow;

// "Text filer (*.txt)|*.txt|Alle filer (*.*)|*.*" as a Qt dialog filter.
QString qtFileFilter(const std::string& filter);

// The desktop of the window program: Qt message boxes with Danish buttons,
// Qt file dialogs, the information window, the default application, QTimer.
class QtDesktop : public Desktop {
 public:
  QtDesktop() = default;
  ~QtDesktop() override;

  // Dialogs and the information window belong to this window.
  void setParentWindow(QWidget* window);
  InfoTextWindow* infoWindow();

  Answer messageBox(const std::string& text, const std::string& caption, Buttons buttons) override;
  void showInformation(const std::string& caption, const std::string& text) override;
  void addInformation(const std::string& caption, const std::string& text) override;
  std::optional<std::filesystem::path> openFileDialog(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> saveFileDialog(const FileDialogRequest& request) override;
  std::optional<std::filesystem::path> folderDialog(const std::string& title,
                                                    const std::filesystem::path& start) override;
  bool openPath(const std::filesystem::path& path) override;
  LocalTime now() override;
  std::uint32_t randomSeed() override;
  void singleShot(int milliseconds, std::function<void()> callback) override;

 private:
  QPointer<QWidget> parent_;
  QPointer<InfoTextWindow> info_;
};

}  // namespace turnova::ui

/*
 * Implements the desktop services the core asks for with Qt: message boxes, an information text
 * window, file and folder dialogs, opening a path, the local time, a random seed and delayed
 * callbacks. Dialogs and the info window use parent_, set by setParentWindow, as their parent. The
 * info window is created once, on first use, and deleted in the destructor, so a parent set after
 * that creation is not used by it.
 */
#include "ui/QtDesktop.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include "ui/InfoTextWindow.h"
#include "ui/QtText.h"

namespace turnova::ui {

// Turns a filter of alternating description|pattern parts into Qt's form:
// "Text|*.txt;*.csv|All|*.*" becomes "Text (*.txt *.csv);;All (*.*)". A description that already
// contains its pattern is kept as it is, and an unpaired last part is dropped.
QString qtFileFilter(const std::string& filter) {
  const QStringList parts = toQ(filter).split(QLatin1Char('|'));
  QStringList entries;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString& description = parts[i];
    QString pattern = parts[i + 1];
    pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
    entries << (description.contains(pattern)
                    ? description
                    : description + QStringLiteral(" (") + pattern + QLatin1Char(')'));
  }
  return entries.join(QStringLiteral(";;"));
}

QtDesktop::~QtDesktop() {
  // Deletes the info window if one was created; deleting a null pointer does nothing.
  delete info_.data();
}

void QtDesktop::setParentWindow(QWidget* window) {
  parent_ = window;
}

InfoTextWindow* QtDesktop::infoWindow() {
  // The window is created on first use with whatever parent is current at that moment.
  if (info_.isNull()) info_ = new InfoTextWindow(parent_);
  return info_;
}

Answer QtDesktop::messageBox(const std::string& text, const std::string& caption, Buttons buttons) {
  QMessageBox box(parent_);
  box.setWindowTitle(caption.empty() ? QStringLiteral("Turnova") : toQ(caption));
  box.setText(linesToQ(text));
  box.setTextFormat(Qt::PlainText);
  QPushButton* accept = nullptr;
  QPushButton* reject = nullptr;
  switch (buttons) {
    case Buttons::Ok: accept = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole); break;
    case Buttons::OkCancel:
      box.setIcon(QMessageBox::Warning);
      accept = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
      reject = box.addButton(QStringLiteral("Annuller"), QMessageBox::RejectRole);
      break;
    case Buttons::YesNo:
      box.setIcon(QMessageBox::Question);
      accept = box.addButton(QStringLiteral("Ja"), QMessageBox::YesRole);
      reject = box.addButton(QStringLiteral("Nej"), QMessageBox::NoRole);
      break;
  }
  box.setDefaultButton(accept);
  // Escape maps to the reject button, or to OK when that is the only button.
  box.setEscapeButton(reject != nullptr ? reject : accept);
  box.exec();
  // Any way out other than the accept button, such as Escape or closing the box, counts as not
  // accepted.
  const bool accepted = box.clickedButton() == accept;
  switch (buttons) {
    case Buttons::Ok: return Answer::Ok;
    case Buttons::OkCancel: return accepted ? Answer::Ok : Answer::Cancel;
    case Buttons::YesNo: return accepted ? Answer::Yes : Answer::No;
  }
  // Reached only for a Buttons value outside the three cases above.
  return Answer::Cancel;
}

void QtDesktop::showInformation(const std::string& caption, const std::string& text) {
  infoWindow()->showText(toQ(caption), linesToQ(text));
}

void QtDesktop::addInformation(const std::string& caption, const std::string& text) {
  infoWindow()->addText(toQ(caption), linesToQ(text));
}

std::optional<std::filesystem::path> QtDesktop::openFileDialog(const FileDialogRequest& request) {
  const QString path = QFileDialog::getOpenFileName(parent_, toQ(request.title), pathToQ(request.start),
                                                    qtFileFilter(request.filter));
  // An empty path means the dialog was cancelled.
  if (path.isEmpty()) return std::nullopt;
  return pathFromQ(path);
}

std::optional<std::filesystem::path> QtDesktop::saveFileDialog(const FileDialogRequest& request) {
  QFileDialog dialog(parent_, toQ(request.title), pathToQ(request.start), qtFileFilter(request.filter));
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(toQ(request.defaultExt));
  // The program asks its own overwrite question where one is needed.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  // A rejected dialog and an accepted one with no selected file both give no path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return pathFromQ(dialog.selectedFiles().constFirst());
}

std::optional<std::filesystem::path> QtDesktop::folderDialog(const std::string& title,
                                                             const std::filesystem::path& start) {
  const QString path = QFileDialog::getExistingDirectory(parent_, toQ(title), pathToQ(start));
  if (path.isEmpty()) return std::nullopt;
  return pathFromQ(path);
}

bool QtDesktop::openPath(const std::filesystem::path& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(pathToQ(path)));
}

LocalTime QtDesktop::now() {
  const QDateTime t = QDateTime::currentDateTime();
  return {t.date().year(), t.date().month(),  t.date().day(),
          t.time().hour(), t.time().minute(), t.time().second()};
}

std::uint32_t QtDesktop::randomSeed() {
  // The millisecond clock is truncated to its low 32 bits, so two calls within the same
  // millisecond give the same seed.
  return static_cast<std::uint32_t>(QDateTime::currentMSecsSinceEpoch());
}

void QtDesktop::singleShot(int milliseconds, std::function<void()> callback) {
  // An empty callback is accepted and does nothing when the timer fires.
  auto fire = [callback = std::move(callback)] {
    if (callback) callback();
  };
  // With a parent window the timer is tied to it, so the callback is dropped if that window is
  // destroyed first; without one it is tied to no object.
  if (parent_.isNull()) {
    QTimer::singleShot(milliseconds, std::move(fire));
  } else {
    QTimer::singleShot(milliseconds, parent_.data(), std::move(fire));
  }
}

}  // namespace turnova::ui

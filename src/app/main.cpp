/*
 * Starts the windowed program. It names Qt's application, loads the icon set and the Danish
 * translation, and picks the desktop that shows questions: the test desktop that answers every
 * question when the test hook asks for it, otherwise the plain Qt one. It then builds the
 * Application, points its config and data folders at the platform's standard locations, and starts
 * the autosave. Finally it opens the main window, hands it the first command-line word, starts any
 * test playback and runs the Qt event loop.
 */
#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <memory>

#include "app/TestPlayback.h"
#include "core/Application.h"
#include "ui/DanishTranslation.h"
#include "ui/QtDesktop.h"
#include "ui/QtText.h"
#include "ui/TForm_Main.h"

namespace {

std::filesystem::path localPath(const QString& path) {
  return turnova::ui::pathFromQ(path);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Turnova"));
  QApplication::setDesktopFileName(QStringLiteral("dk.turnova.Turnova"));
  QIcon icon;
  // Each size loads one resource file, e.g. 48 gives ":/icons/48x48/apps/turnova.png", so the
  // platform can pick the best-fitting size.
  for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
    icon.addFile(QStringLiteral(":/icons/%1x%1/apps/turnova.png").arg(size));
  QApplication::setWindowIcon(icon);
  turnova::ui::installDanishTranslation(qapp);

  // The unique_ptr is declared before `app` and `window`, so it is destroyed after both, and the
  // desktop they hold by reference outlives them.
  std::unique_ptr<turnova::ui::QtDesktop> ownDesktop =
      turnova::testhooks::answersQuestions() ? std::make_unique<turnova::testhooks::AnsweringDesktop>()
                                             : std::make_unique<turnova::ui::QtDesktop>();
  turnova::ui::QtDesktop& desktop = *ownDesktop;
  turnova::Application app(desktop);
  // Turnova.ini and the output folders live beside the program when that
  // folder is writable, otherwise in the user's own folders.
  app.configLocation.programFolder = localPath(QCoreApplication::applicationDirPath());
  app.configLocation.userConfigFolder =
      localPath(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
  app.configLocation.userDataFolder =
      localPath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  app.configLocation.documentsFolder =
      localPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  // shippedFolderOf works from programFolder, so programFolder has to be set first.
  app.configLocation.shippedFolder = turnova::shippedFolderOf(app.configLocation.programFolder);

  // Recovery files live apart from everything the organiser handles.
  app.autosave.start(app.configLocation.userDataFolder / "Autogem");

  turnova::ui::TForm_Main window(app, &desktop);
  const QStringList arguments = QCoreApplication::arguments();
  // Only the first word after the program name is used; any further words are ignored.
  if (arguments.size() > 1) window.setProgramArgument(localPath(arguments.at(1)));
  window.show();
  // Called after show(), so the test hooks start only once the window is up.
  turnova::testhooks::start(app);
  return QApplication::exec();
}

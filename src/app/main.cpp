#include <QApplication>

#include "core/Application.h"
#include "ui/QtDesktop.h"
#include "ui/TForm_Main.h"

int main(int argc, char* argv[]) {
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Turnova"));

  turnova::ui::QtDesktop desktop;
  turnova::Application app(desktop);
  turnova::ui::TForm_Main window(app, &desktop);
  window.show();
  return QApplication::exec();
}

#include "ui/DanishTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace turnova::ui {

bool installDanishTranslation(QCoreApplication& application) {
  const QLocale danish(QLocale::Danish, QLocale::Denmark);
  QLocale::setDefault(danish);
  // Owned by the application, so it lives as long as the texts it gives.
  auto* translator = new QTranslator(&application);
  if (!translator->load(danish, QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete translator;
    return false;
  }
  QCoreApplication::installTranslator(translator);
  return true;
}

}  // namespace turnova::ui

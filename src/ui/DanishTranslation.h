#pragma once

class QCoreApplication;

namespace turnova::ui {

// Qt's own texts (file dialogs, the right-click menu of a text field,
// standard buttons) in Danish, and Danish number and date formats, whatever
// the machine's language. Returns whether Qt's Danish catalogue was found.
bool installDanishTranslation(QCoreApplication& application);

}  // namespace turnova::ui

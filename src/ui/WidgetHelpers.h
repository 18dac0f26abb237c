#pragma once

#include <QLineEdit>
#include <QPoint>
#include <QRect>
#include <QString>
#include <string>

#include "ui/QtText.h"

namespace turnova::ui {

// A caption written in UTF-8 in the source.
inline QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}

// Gives a widget its control name, so tests and readers find it by that name.
template <typename W>
W* named(W* widget, const char* name) {
  widget->setObjectName(QString::fromLatin1(name));
  return widget;
}

// Shows a core text in an edit without moving the cursor when nothing changed.
inline void setText(QLineEdit* edit, const std::string& cp1252) {
  const QString text = toQ(cp1252);
  if (edit->text() != text) edit->setText(text);
}

// Shows a window that the main window owns: the first time over the middle
// of its owner, afterwards where the organiser left it for the session.
inline void showOverOwner(QWidget* window, bool& placed) {
  if (!placed && window->parentWidget() != nullptr) {
    const QRect owner = window->parentWidget()->window()->frameGeometry();
    window->move(owner.center() - QPoint(window->width() / 2, window->height() / 2));
    placed = true;
  }
  window->show();
  window->raise();
}

}  // namespace turnova::ui

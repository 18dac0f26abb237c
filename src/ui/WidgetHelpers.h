#pragma once

#include <QLineEdit>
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

}  // namespace turnova::ui

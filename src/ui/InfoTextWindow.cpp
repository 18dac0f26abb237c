/*
 * Shows a read-only text in a tool window that the close button only hides, so the same window is
 * reused. showText() replaces the caption and text and brings the window up, while addText()
 * appends to an open window and falls back to showText() when the window is hidden.
 */
#include "ui/InfoTextWindow.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/WidgetHelpers.h"

namespace turnova::ui {

InfoTextWindow::InfoTextWindow(QWidget* parent) : QWidget(parent, Qt::Tool) {
  setObjectName(QStringLiteral("Form_InfoText"));
  resize(680, 520);

  Memo_Text = new QPlainTextEdit(this);
  Memo_Text->setObjectName(QStringLiteral("Memo_Text"));
  Memo_Text->setReadOnly(true);
  Memo_Text->setLineWrapMode(QPlainTextEdit::WidgetWidth);

  Button_Close = new QPushButton(QStringLiteral("Luk"), this);
  Button_Close->setObjectName(QStringLiteral("Button_Close"));
  Button_Close->setDefault(true);
  connect(Button_Close, &QPushButton::clicked, this, &QWidget::hide);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button_Close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo_Text);
  layout->addLayout(buttons);
}

void InfoTextWindow::showText(const QString& caption, const QString& text) {
  setWindowTitle(caption);
  Memo_Text->setPlainText(text);
  showOverOwner(this, placed_);
  activateWindow();
  // Focus goes to the close button, so the keyboard acts on it rather than on the text.
  Button_Close->setFocus();
}

void InfoTextWindow::addText(const QString& caption, const QString& text) {
  if (!isVisible()) {
    showText(caption, text);
    return;
  }
  // Each new report follows a blank line, and the window's title is left as it was.
  Memo_Text->setPlainText(Memo_Text->toPlainText() + QStringLiteral("\n\n") + text);
  raise();
  activateWindow();
}

QString InfoTextWindow::text() const {
  return Memo_Text->toPlainText();
}

}  // namespace turnova::ui

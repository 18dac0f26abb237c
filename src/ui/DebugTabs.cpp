/*
 * Two plain pages. The debug page shows the tournament as app_.trmWrite would write it, rebuilt
 * each time entered() is called. makeWorkAreaTab builds a page that only holds a wrapping label.
 */
#include "ui/DebugTabs.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/Application.h"
#include "ui/QtText.h"

namespace turnova::ui {

DebugTab::DebugTab(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("TabSheet2"));
  Memo_Temp = new QPlainTextEdit(this);
  Memo_Temp->setObjectName(QStringLiteral("Memo_Temp"));
  Memo_Temp->setReadOnly(true);
  Memo_Temp->setLineWrapMode(QPlainTextEdit::NoWrap);
  // A fixed font and no line wrap keep the file's columns lined up as they would be in the file.
  Memo_Temp->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel(QString::fromUtf8("Stævnet, som det ville blive gemt i en TRM-fil nu:"), this));
  layout->addWidget(Memo_Temp);
}

void DebugTab::entered() {
  // The text is built anew on each entry, so it reflects the tournament at that moment; it does
  // not follow later changes while the tab stays open.
  Memo_Temp->setPlainText(linesToQ(app_.trmWrite.build()));
}

QWidget* makeWorkAreaTab(const char* objectName, const QString& text, QWidget* parent) {
  auto* page = new QWidget(parent);
  page->setObjectName(QString::fromLatin1(objectName));
  auto* label = new QLabel(text, page);
  label->setWordWrap(true);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(label);
  layout->addStretch();
  return page;
}

}  // namespace turnova::ui

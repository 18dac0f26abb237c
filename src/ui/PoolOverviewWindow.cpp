/*
 * Shows a read-only text of pools per class, computed from app_.deltager by poolOverviewText, in a
 * tool window with a recompute button and a close button. The text is rebuilt only when
 * showOverview is called, when refreshIfOpen runs while the window is visible, or when Genberegn
 * is pressed, so between those calls it can lag behind the data.
 */
#include "ui/PoolOverviewWindow.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Application.h"
#include "core/PoolOverview.h"
#include "ui/QtText.h"
#include "ui/WidgetHelpers.h"

namespace turnova::ui {

PoolOverviewWindow::PoolOverviewWindow(Application& app, QWidget* parent)
    : QWidget(parent, Qt::Tool), app_(app) {
  setObjectName(QStringLiteral("Form_PuljeOverview"));
  setWindowTitle(QStringLiteral("Pulje overblik"));
  resize(420, 420);

  Memo_PuljeOverview = new QPlainTextEdit(this);
  Memo_PuljeOverview->setObjectName(QStringLiteral("Memo_PuljeOverview"));
  Memo_PuljeOverview->setReadOnly(true);

  auto* recalc = new QPushButton(QStringLiteral("Genberegn"), this);
  recalc->setObjectName(QStringLiteral("Button_Genberegn"));
  auto* close = new QPushButton(QStringLiteral("Luk"), this);
  close->setObjectName(QStringLiteral("Button_Luk"));
  close->setDefault(true);
  connect(recalc, &QPushButton::clicked, this, &PoolOverviewWindow::recompute);
  // Closing only hides the window, so the widget and its text survive until the next showOverview.
  connect(close, &QPushButton::clicked, this, &QWidget::hide);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(recalc);
  buttons->addStretch();
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Memo_PuljeOverview);
  layout->addLayout(buttons);
}

void PoolOverviewWindow::recompute() {
  Memo_PuljeOverview->setPlainText(linesToQ(poolOverviewText(app_.deltager)));
}

void PoolOverviewWindow::showOverview() {
  recompute();
  showOverOwner(this, placed_);
  activateWindow();
}

void PoolOverviewWindow::refreshIfOpen() {
  // A hidden window is skipped, so no overview is computed for a window nobody can see.
  if (isVisible()) recompute();
}

QString PoolOverviewWindow::text() const {
  return Memo_PuljeOverview->toPlainText();
}

}  // namespace turnova::ui

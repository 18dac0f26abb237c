/*
 * Shows a tool window for the model at app_.files.Form_AutoIncrWr_Trm and turns each button into a
 * call on that model. Every button runs one FileSeriesModel operation and then emits changed().
 * refresh() pulls the continue caption, the stop button's enabled state and the window's
 * visibility from the model, so the window only reflects the model and never decides these itself.
 * Closing the window from its frame runs the same close operation as the close button.
 */
#include "ui/FileSeriesWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Application.h"
#include "ui/QtText.h"
#include "ui/WidgetHelpers.h"

namespace turnova::ui {
namespace {

// The buttons are created without a parent and gain one when their layout is installed on the
// window.
QPushButton* button(const QString& text, const char* name) {
  auto* b = new QPushButton(text);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

}  // namespace

TForm_AutoIncrWr_Trm::TForm_AutoIncrWr_Trm(Application& app, QWidget* parent)
    : QWidget(parent, Qt::Tool), app_(app) {
  setObjectName(QStringLiteral("Form_AutoIncrWr_Trm"));
  setWindowTitle(QStringLiteral("Auto increment TRM filer"));

  auto* heading = new QLabel(QString::fromUtf8("Dan \"Auto Increment\" trm-filer"), this);
  heading->setAlignment(Qt::AlignCenter);
  QFont bold = heading->font();
  bold.setBold(true);
  bold.setPointSizeF(bold.pointSizeF() * 1.2);
  heading->setFont(bold);
  heading->setFrameShape(QFrame::Panel);
  heading->setMinimumHeight(40);

  auto* help = button(QString::fromUtf8("Hjælp"), "Button_Help");
  // The caption starts empty and is set from the model on each refresh().
  Button_Continue = button(QString(), "Button_Continue");
  Button_StopFile_Serie = button(QStringLiteral("Stop Fil-serien"), "Button_StopFile_Serie");
  auto* close = button(QStringLiteral("Luk vindue"), "Button_Close");
  Button_Continue->setDefault(true);

  // Given a pointer to a FileSeriesModel member, act returns a slot that calls it on the shared
  // model and then emits changed().
  const auto act = [this](auto operation) {
    return [this, operation] {
      (app_.files.Form_AutoIncrWr_Trm.*operation)();
      emit changed();
    };
  };
  connect(help, &QPushButton::clicked, this, act(&FileSeriesModel::Button_HelpClick));
  connect(Button_Continue, &QPushButton::clicked, this, act(&FileSeriesModel::Button_ContinueClick));
  connect(Button_StopFile_Serie, &QPushButton::clicked, this,
          act(&FileSeriesModel::Button_StopFile_SerieClick));
  connect(close, &QPushButton::clicked, this, act(&FileSeriesModel::Button_CloseClick));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(help);
  buttons->addWidget(Button_Continue);
  buttons->addWidget(Button_StopFile_Serie);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addLayout(buttons);
}

// The model hears of the close before changed() goes out, so any redraw that follows sees the
// model's state after the close.
void TForm_AutoIncrWr_Trm::closeEvent(QCloseEvent* event) {
  app_.files.Form_AutoIncrWr_Trm.Button_CloseClick();
  QWidget::closeEvent(event);
  emit changed();
}

void TForm_AutoIncrWr_Trm::refresh() {
  const FileSeriesModel& model = app_.files.Form_AutoIncrWr_Trm;
  Button_Continue->setText(toQ(model.Button_Continue_Caption()));
  Button_StopFile_Serie->setEnabled(model.Button_StopFile_Serie_Enabled());
  // Acting only when model and window disagree keeps repeated refresh() calls from showing or
  // activating an already visible window again.
  if (model.visible && !isVisible()) {
    showOverOwner(this, placed_);
    activateWindow();
  } else if (!model.visible && isVisible()) {
    hide();
  }
}

}  // namespace turnova::ui

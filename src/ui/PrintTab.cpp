#include "ui/PrintTab.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Application.h"
#include "core/HelpTexts.h"
#include "ui/QtText.h"

namespace turnova::ui {
namespace {

QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}

void setBackground(QLineEdit* edit, const QColor& colour) {
  edit->setStyleSheet(colour.isValid() ? QStringLiteral("QLineEdit { background: %1; }").arg(colour.name())
                                       : QString());
}

}  // namespace

PrintTab::PrintTab(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("TabSheet_PrintOut"));

  auto* counters = new QGroupBox(u(" Antal: "), this);
  counters->setObjectName(QStringLiteral("GroupBox_Antal"));
  auto* form = new QFormLayout(counters);
  Edit_AntalDeltagere = counter("Edit_AntalDeltagere");
  Edit_Puljer = counter("Edit_Puljer");
  Edit_Baner = counter("Edit_Baner");
  Edit_Kampe = counter("Edit_Kampe");
  Edit_Klubber = counter("Edit_Klubber");
  Edit_Mangler = counter("Edit_Mangler");
  form->addRow(u("Deltagere:"), Edit_AntalDeltagere);
  form->addRow(u("Puljer:"), Edit_Puljer);
  form->addRow(u("Baner:"), Edit_Baner);
  form->addRow(u("Kampe:"), Edit_Kampe);
  form->addRow(u("Klubber:"), Edit_Klubber);
  form->addRow(u("Manglende navne:"), Edit_Mangler);

  auto* help = new QPushButton(u("Hjælp"), counters);
  help->setObjectName(QStringLiteral("Button_HelpAntal"));
  connect(help, &QPushButton::clicked, this, [this] { app_.showHelp(static_cast<int>(HelpTopic::Antal)); });
  auto* overview = new QPushButton(u("Vis Puljeoverblik"), counters);
  overview->setObjectName(QStringLiteral("Button_ShowCreatedPuljeList"));
  connect(overview, &QPushButton::clicked, this, &PrintTab::showPoolOverviewRequested);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(overview);
  buttons->addStretch();
  buttons->addWidget(help);
  form->addRow(buttons);

  auto* layout = new QHBoxLayout(this);
  auto* column = new QVBoxLayout;
  column->addWidget(counters);
  column->addStretch();
  layout->addLayout(column);
  layout->addStretch(1);
}

QLineEdit* PrintTab::counter(const char* name) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(true);
  edit->setMaximumWidth(80);
  edit->setFocusPolicy(Qt::NoFocus);
  return edit;
}

void PrintTab::refresh() {
  const Settings& s = app_.settings;
  Edit_AntalDeltagere->setText(toQ(s.Edit_AntalDeltagere));
  Edit_Puljer->setText(toQ(s.Edit_Puljer));
  Edit_Baner->setText(toQ(s.Edit_Baner));
  Edit_Kampe->setText(toQ(s.Edit_Kampe));
  Edit_Klubber->setText(toQ(s.Edit_Klubber));
  Edit_Mangler->setText(toQ(s.Edit_Mangler));
  setBackground(Edit_Baner, s.CheckBox_BaneInfoLocked ? QColor(255, 96, 96) : QColor());
  switch (manglerShade(app_.deltager.counters)) {
    case ManglerShade::Window: setBackground(Edit_Mangler, QColor()); break;
    case ManglerShade::Yellow: setBackground(Edit_Mangler, QColor(255, 255, 128)); break;
    case ManglerShade::Green: setBackground(Edit_Mangler, QColor(160, 240, 160)); break;
  }
}

}  // namespace turnova::ui

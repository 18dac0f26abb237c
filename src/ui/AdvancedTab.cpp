#include "ui/AdvancedTab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Application.h"
#include "core/HelpTexts.h"

namespace turnova::ui {
namespace {
QString u(const char* utf8) {
  return QString::fromUtf8(utf8);
}
}  // namespace

AdvancedTab::AdvancedTab(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("TabSheet_Advanced"));

  auto* checks = new QGroupBox(u(" Check af puljer: "), this);
  checks->setObjectName(QStringLiteral("GroupBox_Checks"));
  auto* sameClub = new QPushButton(u("Check: 2 spillere fra samme klub"), checks);
  sameClub->setObjectName(QStringLiteral("Button_Check_DoubleKlub_Match"));
  auto* help = new QPushButton(u("Hjælp"), checks);
  help->setObjectName(QStringLiteral("Button_Help_2_spillere_samme_klub"));
  connect(sameClub, &QPushButton::clicked, this, [this] {
    app_.Button_Check_DoubleKlub_MatchClick();
    emit changed();
  });
  connect(help, &QPushButton::clicked, this,
          [this] { app_.showHelp(static_cast<int>(HelpTopic::SameClub)); });

  auto* row = new QHBoxLayout(checks);
  row->addWidget(sameClub);
  row->addWidget(help);
  row->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(checks);
  layout->addStretch();
}

}  // namespace turnova::ui

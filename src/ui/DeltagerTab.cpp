/*
 * Shows the application's participant grid through a TextGridModel over
 * app_.deltager.StringGrid_Deltager, shading each row by the number in its kCo column.
 */
#include "ui/DeltagerTab.h"

#include <QVBoxLayout>

#include "core/Application.h"
#include "core/DeltagerColumns.h"
#include "core/RowShade.h"
#include "ui/GridView.h"
#include "ui/TextGridModel.h"

namespace turnova::ui {

DeltagerTab::DeltagerTab(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("TabSheet_Deltager"));
  model_ = new TextGridModel(app_.deltager.StringGrid_Deltager, this);
  model_->setBackground([this](int row, int) {
    // A row with no shade gets an invalid QColor, so only pool rows that have a shade are
    // coloured.
    const auto shade = participantRowShade(app_.deltager.number(row, dcol::kCo));
    return shade ? QColor(shade->r, shade->g, shade->b) : QColor();
  });
  StringGrid_Deltager = new GridView(model_, this);
  StringGrid_Deltager->setObjectName(QStringLiteral("StringGrid_Deltager"));

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGrid_Deltager);
}

// There is nothing for refresh() to copy here.
void DeltagerTab::refresh() {}

}  // namespace turnova::ui

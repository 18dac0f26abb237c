/*
 * Builds the registration page: a grid view over the core's registration grid through a
 * TextGridModel, and a row of buttons that act on the marked line. Presses, keyboard moves of the
 * current cell and button clicks go straight to the core's registration controller, and each one
 * that reaches it emits changed so the owner can refresh. refresh() pulls the marked line's text
 * and the enabled state of the move buttons back from the core, and the constructor calls it once
 * so the page starts in step with the core.
 */
#include "ui/RegistrationTab.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Application.h"
#include "core/HelpTexts.h"
#include "ui/GridView.h"
#include "ui/QtText.h"
#include "ui/TextGridModel.h"
#include "ui/WidgetHelpers.h"

namespace turnova::ui {
namespace {

// Creates a button with a UTF-8 caption, where "&" marks the shortcut letter, and an object name;
// the caller's layout takes ownership.
QPushButton* button(const char* text, const char* name) {
  auto* b = new QPushButton(QString::fromUtf8(text));
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

}  // namespace

RegistrationTab::RegistrationTab(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("TabSheet_Tilmelding"));

  model_ = new TextGridModel(app_.tilmelding.StringGrid_Tilmelding, this);
  StringGrid_Tilmelding = new GridView(model_, this);
  StringGrid_Tilmelding->setObjectName(QStringLiteral("StringGrid_Tilmelding"));
  StringGrid_Tilmelding->setSelectionBehavior(QAbstractItemView::SelectRows);
  // The core numbers rows one higher than the model, so model row 0 is passed as row 1.
  connect(StringGrid_Tilmelding, &QAbstractItemView::pressed, this, [this](const QModelIndex& index) {
    app_.registration.StringGrid_TilmeldingMouseDown(index.row() + 1, index.column());
    emit changed();
  });
  connect(StringGrid_Tilmelding->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            // Keyboard moves of the current cell reach the core here; a move onto the row the core
            // already has selected is skipped, so the same row is not handed over twice.
            if (!current.isValid() || app_.tilmelding.selectedRow() == current.row() + 1) return;
            app_.registration.StringGrid_TilmeldingMouseDown(current.row() + 1, current.column());
            emit changed();
          });

  auto* edit = new QGroupBox(u(" Redigér tilmeldingsliste: "), this);
  edit->setObjectName(QStringLiteral("GroupBox_TilmeldingEdit"));
  Button_EditRaekke = button("&Redigér markeret linje", "Button_EditRaekke");
  Edit_Edit_Raekke = new QLineEdit;
  Edit_Edit_Raekke->setObjectName(QStringLiteral("Edit_Edit_Raekke"));
  // The field only shows the core's text for the marked line; refresh() writes it.
  Edit_Edit_Raekke->setReadOnly(true);
  Edit_Edit_Raekke->setMinimumWidth(320);
  Button_RykRaekkeOp = button("Ryk en række &op", "Button_RykRaekkeOp");
  Button_RykRaekkeNed = button("Ryk en række &ned", "Button_RykRaekkeNed");
  auto* help = button("Hjælp", "Button_Help_TilmeldingEdit");
  connect(Button_EditRaekke, &QPushButton::clicked, this, [this] {
    app_.registration.Button_EditRaekkeClick();
    emit changed();
  });
  connect(Button_RykRaekkeOp, &QPushButton::clicked, this, [this] {
    app_.registration.Button_RykRaekkeOpClick();
    emit changed();
  });
  connect(Button_RykRaekkeNed, &QPushButton::clicked, this, [this] {
    app_.registration.Button_RykRaekkeNedClick();
    emit changed();
  });
  connect(help, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::TilmeldingEdit)); });

  auto* editLayout = new QHBoxLayout(edit);
  editLayout->addWidget(Button_EditRaekke);
  editLayout->addWidget(Edit_Edit_Raekke, 1);
  editLayout->addWidget(Button_RykRaekkeOp);
  editLayout->addWidget(Button_RykRaekkeNed);
  editLayout->addWidget(help);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGrid_Tilmelding, 1);
  layout->addWidget(edit);
  // Fills the line text and the move buttons' state before the page is first shown.
  refresh();
}

void RegistrationTab::refresh() {
  const QString edit = toQ(app_.tilmelding.Edit_Edit_Raekke);
  // Setting the text only when it differs leaves the cursor and selection alone when nothing
  // changed.
  if (Edit_Edit_Raekke->text() != edit) Edit_Edit_Raekke->setText(edit);
  // Both move buttons share one enabled flag from the core, so either both work or neither does.
  Button_RykRaekkeOp->setEnabled(app_.tilmelding.Button_RykRaekke_Enabled());
  Button_RykRaekkeNed->setEnabled(app_.tilmelding.Button_RykRaekke_Enabled());
}

}  // namespace turnova::ui

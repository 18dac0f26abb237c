/*
 * Tool windows for editing the participant list. Each one mirrors a model object inside
 * app_.participants: Form_Rediger, Form_Move, Form_EditField, Form_Bane_Calc or Form_Bane_FixedNr.
 * Buttons run the model's handler through act(); typed text and check boxes are written straight
 * into model fields. refresh() copies the model's fields back into the widgets and shows or hides
 * the window to match the model's visible flag. Closing a window by its frame first calls the
 * model's close or cancel handler, then emits changed() so the rest of the interface redraws.
 */
#include "ui/EditingWindows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Application.h"
#include "ui/QtText.h"
#include "ui/WidgetHelpers.h"

namespace turnova::ui {
namespace {

// A read-only field for values only the model fills. It is made without a parent; the form layout
// that receives it gives it one.
QLineEdit* shownEdit(const char* name) {
  auto* edit = new QLineEdit;
  edit->setObjectName(QString::fromLatin1(name));
  edit->setReadOnly(true);
  edit->setMinimumWidth(260);
  return edit;
}

}  // namespace

ModelWindow::ModelWindow(Application& app, const char* objectName, QWidget* parent)
    : QWidget(parent, Qt::Tool), app_(app) {
  setObjectName(QString::fromLatin1(objectName));
}

QPushButton* ModelWindow::button(const char* text, const char* name,
                                 std::function<void(Application&)> action) {
  auto* b = new QPushButton(u(text), this);
  b->setObjectName(QString::fromLatin1(name));
  // The clicked handler copies the action, so the std::function stays alive after the caller's
  // temporary is gone.
  connect(b, &QPushButton::clicked, this, [this, action] { act(action); });
  return b;
}

// Acts only on a change: it shows a hidden window or hides a shown one, and does nothing when the
// window already matches. That lets refresh() call it every time.
void ModelWindow::followVisible(bool visible) {
  if (visible && !isVisible()) {
    // adjustSize runs only while placed_ is false, so a window that has already been placed keeps
    // the size it had.
    if (!placed_) adjustSize();
    showOverOwner(this, placed_);
  } else if (!visible && isVisible()) {
    hide();
  }
}

// --- Rediger Deltagerliste ---

EditParticipantsWindow::EditParticipantsWindow(Application& app, QWidget* parent)
    : ModelWindow(app, "Form_Rediger", parent) {
  // The title is read from the model once, at construction. TForm_Bane_Calc instead rereads its
  // title on every refresh.
  setWindowTitle(toQ(app.participants.Form_Rediger.Caption));
  // Wide enough that the window manager shows the whole title.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + 140);
  auto* layout = new QVBoxLayout(this);
  // Binds a button to an EditParticipantsModel member and returns it, so Button_InsertLine can be
  // kept for refresh() to show or hide.
  const auto add = [&](const char* text, const char* name, void (EditParticipantsModel::*op)()) {
    QPushButton* b = button(text, name, [op](Application& a) { (a.participants.Form_Rediger.*op)(); });
    layout->addWidget(b);
    return b;
  };
  add("Indsæt ny tom linje (\"spillerpar\")", "Button_InsertNew",
      &EditParticipantsModel::Button_InsertNewClick);
  add("Slet markeret linje", "Button_Delete_Marked", &EditParticipantsModel::Button_Delete_MarkedClick);
  add("Rediger i markeret felt", "Button_EditText", &EditParticipantsModel::Button_EditTextClick);
  add("Kopier Linje", "Button_CopyLine", &EditParticipantsModel::Button_CopyLineClick);
  Button_InsertLine = add("Indsæt ", "Button_InsertLine", &EditParticipantsModel::Button_InsertLineClick);
  add("Flyt (Udvidet)", "Button_Move", &EditParticipantsModel::Button_MoveClick);
  add("Ny PULJE", "ButtonInsertNewPulje", &EditParticipantsModel::ButtonInsertNewPuljeClick);
  add("Ny RÆKKE", "Button_InsertNewRaekke", &EditParticipantsModel::Button_InsertNewRaekkeClick);
  add("Kopier Pulje", "Button_CopyPulje", &EditParticipantsModel::Button_CopyPuljeClick);
  add("BaneNr beregn", "Button_BaneNr_Calculate", &EditParticipantsModel::Button_BaneNr_CalculateClick);
  add("Fast-tekst", "Button_Fixed_BaneNr", &EditParticipantsModel::Button_Fixed_BaneNrClick);

  auto* find = new QGroupBox(u(" Søg: "), this);
  auto* findLayout = new QGridLayout(find);
  Edit_Find = new QLineEdit(find);
  Edit_Find->setObjectName(QStringLiteral("Edit_Find"));
  // textEdited fires only for the user's typing, not for setText in refresh(), so writing the
  // model's value back does not loop.
  connect(Edit_Find, &QLineEdit::textEdited, this,
          [this](const QString& text) { app_.participants.Form_Rediger.Edit_Find = fromQ(text); });
  CheckBox_WholeWords = new QCheckBox(u("Hele ord"), find);
  CheckBox_WholeWords->setObjectName(QStringLiteral("CheckBox_WholeWords"));
  connect(CheckBox_WholeWords, &QCheckBox::clicked, this,
          [this](bool on) { app_.participants.Form_Rediger.CheckBox_WholeWords = on; });
  findLayout->addWidget(Edit_Find, 0, 0, 1, 2);
  findLayout->addWidget(CheckBox_WholeWords, 1, 0, 1, 2);
  findLayout->addWidget(button("Find Første", "Button_FindFirst",
                               [](Application& a) { a.participants.Form_Rediger.Button_FindFirstClick(); }),
                        2, 0);
  findLayout->addWidget(button("Find Næste", "Button_FindNext",
                               [](Application& a) { a.participants.Form_Rediger.Button_FindNextClick(); }),
                        2, 1);
  // Return in the search field runs Find Next, not Find First, so repeated presses step through
  // the matches.
  connect(Edit_Find, &QLineEdit::returnPressed, this,
          [this] { act([](Application& a) { a.participants.Form_Rediger.Button_FindNextClick(); }); });
  layout->addWidget(find);

  add("Hjælp", "Button_EditMenuhelp", &EditParticipantsModel::Button_EditMenuhelpClick);
  add("Luk redigeringsvindue", "Button_CloseWindow", &EditParticipantsModel::Button_CloseWindowClick);
}

void EditParticipantsWindow::closeEvent(QCloseEvent* event) {
  // The model's close handler runs first, so a close made with the window frame reaches the model
  // just as the close button does.
  app_.participants.Form_Rediger.Button_CloseWindowClick();
  QWidget::closeEvent(event);
  emit changed();
}

void EditParticipantsWindow::refresh() {
  const EditParticipantsModel& model = app_.participants.Form_Rediger;
  setText(Edit_Find, model.Edit_Find);
  CheckBox_WholeWords->setChecked(model.CheckBox_WholeWords);
  // Whether the "Indsæt " button is shown is up to the model on each refresh.
  Button_InsertLine->setVisible(model.Button_InsertLine_Visible());
  // Disabling the window disables every button and field in it at once.
  setEnabled(model.enabled());
  followVisible(model.visible);
}

// --- Flyt ---

MoveWindow::MoveWindow(Application& app, QWidget* parent) : ModelWindow(app, "Form_Move", parent) {
  setWindowTitle(u("Flyt"));
  // The four fields show what the model holds. The user fills them only through the "Indsæt linie"
  // buttons.
  Edit_From = shownEdit("Edit_From");
  Edit_FromPulje = shownEdit("Edit_FromPulje");
  Edit_To = shownEdit("Edit_To");
  Edit_ToPulje = shownEdit("Edit_ToPulje");
  // Builds one side of the move, "from" or "to": its line and pool fields, plus an insert button
  // bound to the matching MoveModel member.
  const auto side = [&](const char* title, QLineEdit* entry, QLineEdit* pool, const char* insertName,
                        void (MoveModel::*insert)()) {
    auto* box = new QGroupBox(u(title), this);
    auto* form = new QFormLayout(box);
    form->addRow(u("Linje:"), entry);
    form->addRow(u("Pulje:"), pool);
    form->addRow(button("Indsæt linie", insertName,
                        [insert](Application& a) { (a.participants.Form_Move.*insert)(); }));
    return box;
  };
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(side(" Flyt fra: ", Edit_From, Edit_FromPulje, "Button_InsertFrom",
                         &MoveModel::Button_InsertFromClick));
  layout->addWidget(button("Ombyt 'til' og 'fra'", "Button_SwapToAndFrom",
                           [](Application& a) { a.participants.Form_Move.Button_SwapToAndFromClick(); }));
  layout->addWidget(
      side(" Flyt til: ", Edit_To, Edit_ToPulje, "Button_InsertTo", &MoveModel::Button_InsertToClick));
  auto* moves = new QHBoxLayout;
  moves->addWidget(
      button("Flyt", "Button_DoMove", [](Application& a) { a.participants.Form_Move.Button_DoMoveClick(); }));
  moves->addWidget(button("Hjælp", "Button_HelpMove",
                          [](Application& a) { a.participants.Form_Move.Button_HelpMoveClick(); }));
  moves->addWidget(button("Flyt hel Pulje", "Button_MovePulje",
                          [](Application& a) { a.participants.Form_Move.Button_MovePuljeClick(); }));
  moves->addWidget(button("Hjælp", "Button_HelpMovePulje",
                          [](Application& a) { a.participants.Form_Move.Button_HelpMovePuljeClick(); }));
  layout->addLayout(moves);
  layout->addWidget(button("Luk vindue", "Button_Close",
                           [](Application& a) { a.participants.Form_Move.Button_CloseClick(); }));
}

void MoveWindow::closeEvent(QCloseEvent* event) {
  // Closing by the frame runs the same handler as the "Luk vindue" button.
  app_.participants.Form_Move.Button_CloseClick();
  QWidget::closeEvent(event);
  emit changed();
}

void MoveWindow::refresh() {
  const MoveModel& model = app_.participants.Form_Move;
  setText(Edit_From, model.Edit_From);
  setText(Edit_FromPulje, model.Edit_FromPulje);
  setText(Edit_To, model.Edit_To);
  setText(Edit_ToPulje, model.Edit_ToPulje);
  followVisible(model.visible);
}

// --- Rediger felt ---

EditFieldWindow::EditFieldWindow(Application& app, QWidget* parent)
    : ModelWindow(app, "Form_EditField", parent) {
  setWindowTitle(toQ(app.participants.Form_EditField.Caption));
  Label_FieldTitle = new QLabel(this);
  Label_FieldTitle->setObjectName(QStringLiteral("Label_FieldTitle"));
  Edit_EditField = new QLineEdit(this);
  Edit_EditField->setObjectName(QStringLiteral("Edit_EditField"));
  Edit_EditField->setMinimumWidth(320);
  // The model field follows every keystroke, so OK reads the text as typed even before the field
  // loses focus.
  connect(Edit_EditField, &QLineEdit::textEdited, this,
          [this](const QString& text) { app_.participants.Form_EditField.Edit_EditField = fromQ(text); });
  QPushButton* ok =
      button("OK", "Button_Ok", [](Application& a) { a.participants.Form_EditField.Button_OkClick(); });
  ok->setDefault(true);
  // Return clicks OK, so it takes the same path as the button.
  connect(Edit_EditField, &QLineEdit::returnPressed, ok, &QPushButton::click);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(button("Annullér", "Button_Cancel",
                            [](Application& a) { a.participants.Form_EditField.Button_CancelClick(); }));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label_FieldTitle);
  layout->addWidget(Edit_EditField);
  layout->addLayout(buttons);
}

void EditFieldWindow::closeEvent(QCloseEvent* event) {
  // Closing by the frame counts as Cancel, so the typed text is not taken.
  app_.participants.Form_EditField.Button_CancelClick();
  QWidget::closeEvent(event);
  emit changed();
}

void EditFieldWindow::refresh() {
  const EditFieldModel& model = app_.participants.Form_EditField;
  Label_FieldTitle->setText(toQ(model.Label_FieldTitle));
  setText(Edit_EditField, model.Edit_EditField);
  followVisible(model.visible);
  // Focus and selection happen only on the refresh where the window becomes visible. With shown_
  // false and visible true the text is selected; the next refresh, with shown_ true, leaves the
  // cursor and any selection the user made alone; after a hide, shown_ is false again.
  if (model.visible && !shown_) {
    Edit_EditField->setFocus();
    Edit_EditField->selectAll();
  }
  shown_ = model.visible;
}

// --- Bane beregning ---

TForm_Bane_Calc::TForm_Bane_Calc(Application& app, QWidget* parent)
    : ModelWindow(app, "Form_Bane_Calc", parent) {
  // Its pool row must not change under it while it is open.
  setWindowModality(Qt::ApplicationModal);
  CheckBox_BaneAutoCalc = new QCheckBox(u("Automatisk beregning af puljens banenumre"), this);
  CheckBox_BaneAutoCalc->setObjectName(QStringLiteral("CheckBox_BaneAutoCalc"));
  connect(CheckBox_BaneAutoCalc, &QCheckBox::clicked, this, [this](bool on) {
    // The check box runs through act(), like the buttons, rather than writing the model field
    // directly.
    act([on](Application& a) { a.participants.Form_Bane_Calc.CheckBox_BaneAutoCalcClick(on); });
  });
  Label_Pulje = new QLabel(this);
  Edit_Pulje = shownEdit("Edit_Pulje");
  Edit_NewPulje = new QLineEdit(this);
  Edit_NewPulje->setObjectName(QStringLiteral("Edit_NewPulje"));
  connect(Edit_NewPulje, &QLineEdit::textEdited, this,
          [this](const QString& text) { app_.participants.Form_Bane_Calc.Edit_NewPulje = fromQ(text); });
  Button_ReCalculate_BaneNrNow =
      button("Genberegn stævnets bane-numre", "Button_ReCalculate_BaneNrNow",
             [](Application& a) { a.participants.Form_Bane_Calc.Button_ReCalculate_BaneNrNowClick(); });
  auto* form = new QFormLayout;
  form->addRow(Label_Pulje, Edit_Pulje);
  Label_NewPulje = new QLabel(u("Navn:"), this);
  form->addRow(Label_NewPulje, Edit_NewPulje);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(button("Ok, fortsæt", "Button_Ok",
                            [](Application& a) { a.participants.Form_Bane_Calc.Button_OkClick(); }));
  buttons->addWidget(button("Hjælp", "Button_Help",
                            [](Application& a) { a.participants.Form_Bane_Calc.Button_HelpClick(); }));
  buttons->addWidget(button("Luk vindue", "Button_Close",
                            [](Application& a) { a.participants.Form_Bane_Calc.Button_CloseClick(); }));
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(CheckBox_BaneAutoCalc);
  layout->addWidget(Button_ReCalculate_BaneNrNow);
  layout->addLayout(buttons);
}

void TForm_Bane_Calc::closeEvent(QCloseEvent* event) {
  app_.participants.Form_Bane_Calc.Button_CloseClick();
  QWidget::closeEvent(event);
  emit changed();
}

void TForm_Bane_Calc::refresh() {
  const CourtCalcModel& model = app_.participants.Form_Bane_Calc;
  // Unlike the other windows, the title is reread on each refresh, since the model's Caption is
  // set per opening.
  setWindowTitle(toQ(model.Caption));
  CheckBox_BaneAutoCalc->setChecked(model.CheckBox_BaneAutoCalc);
  Label_Pulje->setText(toQ(model.Label_Pulje));
  setText(Edit_Pulje, model.Edit_Pulje);
  setText(Edit_NewPulje, model.Edit_NewPulje);
  // The name field and its label are shown or hidden together, so the form never shows a label
  // without its field.
  Edit_NewPulje->setVisible(model.Edit_NewPulje_Visible);
  Label_NewPulje->setVisible(model.Edit_NewPulje_Visible);
  Button_ReCalculate_BaneNrNow->setVisible(model.Button_ReCalculate_BaneNrNow_Visible);
  followVisible(model.visible);
}

// --- Fast 'BaneNr' tekst ---

FixedCourtTextWindow::FixedCourtTextWindow(Application& app, QWidget* parent)
    : ModelWindow(app, "Form_Bane_FixedNr", parent) {
  // Application-modal like the court calculation window, so nothing else can be changed while it
  // is open.
  setWindowModality(Qt::ApplicationModal);
  setWindowTitle(toQ(app.participants.Form_Bane_FixedNr.Caption));
  Edit_Fixed_BaneNr_Text = new QLineEdit(this);
  Edit_Fixed_BaneNr_Text->setObjectName(QStringLiteral("Edit_Fixed_BaneNr_Text"));
  connect(Edit_Fixed_BaneNr_Text, &QLineEdit::textEdited, this, [this](const QString& text) {
    app_.participants.Form_Bane_FixedNr.Edit_Fixed_BaneNr_Text = fromQ(text);
  });
  auto* buttons = new QGridLayout;
  buttons->addWidget(
      button("Indsæt teksten i alle skema felter", "Button_Set_Fixed_Text",
             [](Application& a) { a.participants.Form_Bane_FixedNr.Button_Set_Fixed_TextClick(); }),
      0, 0);
  buttons->addWidget(
      button("Slet teksten", "Button_Clear_Text",
             [](Application& a) { a.participants.Form_Bane_FixedNr.Button_Clear_TextClick(); }),
      0, 1);
  buttons->addWidget(button("Hjælp", "Button_Help",
                            [](Application& a) { a.participants.Form_Bane_FixedNr.Button_HelpClick(); }),
                     1, 0);
  buttons->addWidget(button("Luk vindue", "Button_Close",
                            [](Application& a) { a.participants.Form_Bane_FixedNr.Button_CloseClick(); }),
                     1, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(u("Tekst til alle 'Bane'-felter:"), this));
  layout->addWidget(Edit_Fixed_BaneNr_Text);
  layout->addLayout(buttons);
}

void FixedCourtTextWindow::closeEvent(QCloseEvent* event) {
  // Closing by the frame runs the same handler as the "Luk vindue" button.
  app_.participants.Form_Bane_FixedNr.Button_CloseClick();
  QWidget::closeEvent(event);
  emit changed();
}

void FixedCourtTextWindow::refresh() {
  // Only the text and the visibility come from the model; the title was set once in the
  // constructor.
  setText(Edit_Fixed_BaneNr_Text, app_.participants.Form_Bane_FixedNr.Edit_Fixed_BaneNr_Text);
  followVisible(app_.participants.Form_Bane_FixedNr.visible);
}

}  // namespace turnova::ui

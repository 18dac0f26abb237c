/*
 * Shows the page where a result is entered by match number: the user types a number and the two
 * sides' points, the page passes keys and text to app_.matchNumbers and emits changed(), and
 * refresh() copies app_.matchNumberEntry.page back into the fields. The match number and both
 * points fields are watched by eventFilter: PageUp and PageDown go to the model's KeyDown handlers
 * and are swallowed, while a key release counts as typing only when releaseCounts() says so, and
 * then the field's text goes to the matching KeyUp handler. settle() records each field's last
 * accepted text, and refresh() settles all three, so text the program wrote is not taken for
 * typing.
 */
#include "ui/MatchNumberTab.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

#include "core/Application.h"
#include "core/HelpTexts.h"
#include "ui/QtText.h"
#include "ui/WidgetHelpers.h"

namespace turnova::ui {
// The colours arrive as numbers; arg(value, 6, 16, '0') writes each as six zero-padded hex digits,
// so 0xFF00 becomes "00ff00". Without colour only the padding is set, so the panel keeps its size.
void showKampNrState(QLabel* panel, Application& app) {
  const C_Kamp_Nr::PanelLook look = C_Kamp_Nr::panelLook(app.kampNr.state());
  panel->setText(toQ(look.text));
  panel->setStyleSheet(look.coloured ? QStringLiteral("QLabel { background: #%1; color: #%2; padding: 4px; }")
                                           .arg(look.background, 6, 16, QLatin1Char('0'))
                                           .arg(look.textColour, 6, 16, QLatin1Char('0'))
                                     : QStringLiteral("QLabel { padding: 4px; }"));
}

// Read-only and without focus, so Tab passes over these display fields and lands only on the three
// editable ones.
QLineEdit* MatchNumberTab::shown(const char* name) {
  auto* edit = named(new QLineEdit, name);
  edit->setReadOnly(true);
  edit->setFocusPolicy(Qt::NoFocus);
  return edit;
}

MatchNumberTab::MatchNumberTab(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("Kamp_nummer"));

  auto* title = new QLabel(u("Resultatindtastning ud fra Kampnummer"));
  QFont big = title->font();
  big.setBold(true);
  big.setPointSizeF(big.pointSizeF() * 1.3);
  title->setFont(big);
  KampNrInfoPanel = named(new QLabel, "KampNrInfoPanel");
  KampNrInfoPanel->setFrameShape(QFrame::Panel);

  Edit_ActiveKampNr = named(new QLineEdit, "Edit_ActiveKampNr");
  QFont number = Edit_ActiveKampNr->font();
  number.setPointSizeF(number.pointSizeF() * 1.6);
  number.setBold(true);
  Edit_ActiveKampNr->setFont(number);
  Edit_ActiveKampNr->setMaximumWidth(120);
  // The match number field is filtered so its page keys and releases reach the model.
  Edit_ActiveKampNr->installEventFilter(this);
  Edit_KampNr_Res_Pulje = shown("Edit_KampNr_Res_Pulje");
  Edit_KampNr_Res_Runde = shown("Edit_KampNr_Res_Runde");
  Edit_KampNr_Res_Bane = shown("Edit_KampNr_Res_Bane");
  Edit_KampNr_Res_Time = shown("Edit_KampNr_Res_Time");
  auto* match = new QGroupBox(u(" Kamp: "));
  auto* matchForm = new QFormLayout(match);
  auto* numberLabel = new QLabel(u("&Kampnummer:"));
  numberLabel->setBuddy(Edit_ActiveKampNr);
  matchForm->addRow(numberLabel, Edit_ActiveKampNr);
  matchForm->addRow(u("Pulje:"), Edit_KampNr_Res_Pulje);
  matchForm->addRow(u("Runde:"), Edit_KampNr_Res_Runde);
  matchForm->addRow(u("Bane:"), Edit_KampNr_Res_Bane);
  matchForm->addRow(u("Registreret:"), Edit_KampNr_Res_Time);

  // Builds one side's box so A and B get the same layout; the points field uses the large number
  // font and is filtered like the match number.
  const auto side = [&](QGroupBox*& box, const char* boxName, QLineEdit*& name, const char* nameName,
                        QLabel*& clubLabel, QLineEdit*& club, const char* clubName, QLineEdit*& points,
                        const char* pointsName, const QString& pointsLabel) {
    box = named(new QGroupBox, boxName);
    name = shown(nameName);
    club = shown(clubName);
    clubLabel = new QLabel(u("Klub:"));
    points = named(new QLineEdit, pointsName);
    points->setFont(number);
    points->setMaximumWidth(90);
    points->installEventFilter(this);
    auto* form = new QFormLayout(box);
    form->addRow(u("Navn:"), name);
    form->addRow(clubLabel, club);
    auto* pointsText = new QLabel(pointsLabel);
    pointsText->setBuddy(points);
    form->addRow(pointsText, points);
  };
  side(GroupBox_KampNr_A, "GroupBox_KampNr_A", Edit_SpillerName_A, "Edit_SpillerName_A", Label_Klub_A,
       Edit_Klub_A, "Edit_Klub_A", Edit_Points_A, "Edit_Points_A", u("Point &A:"));
  side(GroupBox_KampNr_B, "GroupBox_KampNr_B", Edit_SpillerName_B, "Edit_SpillerName_B", Label_Klub_B,
       Edit_Klub_B, "Edit_Klub_B", Edit_Points_B, "Edit_Points_B", u("Point &B:"));

  // Each action button runs its handler on the app, then emits changed(). The handler is copied
  // into the slot and self is captured by value, so the slot does not reach into the constructor's
  // frame that [&] refers to.
  const auto action = [&, self = this](const char* text, const char* name,
                                       std::function<void(Application&)> handler) {
    auto* b = named(new QPushButton(u(text)), name);
    connect(b, &QPushButton::clicked, this, [self, handler] {
      handler(self->app_);
      emit self->changed();
    });
    return b;
  };
  auto* steps = new QHBoxLayout;
  steps->addWidget(action("Foregående kampnr", "Button_PrevKampNr",
                          [](Application& a) { a.matchNumbers.Button_PrevKampNrClick(); }));
  steps->addWidget(action("Næste kampnr", "Button_NextKampNr",
                          [](Application& a) { a.matchNumbers.Button_NextKampNrClick(); }));
  steps->addStretch();
  steps->addWidget(action("Slet kampens resultat", "Button_ClearKampNr",
                          [](Application& a) { a.matchNumbers.Button_ClearKampNrClick(); }));
  steps->addWidget(action("Vis pulje Skema", "Button_ShowSkema",
                          [](Application& a) { a.matchNumbers.Button_ShowSkemaClick(); }));
  steps->addWidget(action("Stævne fremdrift", "Button_KampNr_StaevneProgress",
                          [](Application& a) { a.Form_Progress.Button_KampNr_StaevneProgressClick(); }));
  // Help goes straight to the main window and emits no changed(), since no match data is touched.
  auto* help = named(new QPushButton(u("Hjælp")), "Button_KampNr_pointsResult");
  connect(help, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::KampNrPoints)); });
  steps->addWidget(help);

  auto* missing = new QGroupBox(u("  Find kampnumre hvor resultat mangler:  "));
  auto* missingLayout = new QHBoxLayout(missing);
  missingLayout->addWidget(action("Første manglende resultat", "Button_FirstResultKampNr",
                                  [](Application& a) { a.matchNumbers.Button_FirstResultKampNrClick(); }));
  missingLayout->addWidget(action("Foregående manglende resultat", "Button_PrevResultKampNr",
                                  [](Application& a) { a.matchNumbers.Button_PrevResultKampNrClick(); }));
  missingLayout->addWidget(action("Næste manglende resultat", "Button_NextResultKampNr",
                                  [](Application& a) { a.matchNumbers.Button_NextResultKampNrClick(); }));
  missingLayout->addStretch();

  auto* sides = new QHBoxLayout;
  sides->addWidget(match, 1);
  sides->addWidget(GroupBox_KampNr_A, 2);
  sides->addWidget(GroupBox_KampNr_B, 2);

  auto* head = new QHBoxLayout;
  head->addWidget(title);
  head->addStretch();
  head->addWidget(KampNrInfoPanel);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(head);
  layout->addLayout(sides);
  layout->addLayout(steps);
  layout->addWidget(missing);
  layout->addStretch();

  // Tab from the match number goes to points A, then to points B.
  setTabOrder(Edit_ActiveKampNr, Edit_Points_A);
  setTabOrder(Edit_Points_A, Edit_Points_B);
}

bool MatchNumberTab::eventFilter(QObject* watched, QEvent* event) {
  auto* edit = qobject_cast<QLineEdit*>(watched);
  // Anything other than a key event on a line edit passes through untouched.
  if (edit == nullptr || (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)) {
    return QWidget::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  if (event->type() == QEvent::KeyPress) {
    // Auto-repeats are not recorded, so a held key is one entry; the set is kept per field, so a
    // press in one field never counts for a release in another.
    if (!key->isAutoRepeat()) pressedKeys_[edit].insert(key->key());
    const MatchNumberKey page = key->key() == Qt::Key_PageUp     ? MatchNumberKey::PageUp
                                : key->key() == Qt::Key_PageDown ? MatchNumberKey::PageDown
                                                                 : MatchNumberKey::Other;
    if (page == MatchNumberKey::Other) return QWidget::eventFilter(watched, event);
    if (edit == Edit_ActiveKampNr) app_.matchNumbers.Edit_ActiveMatchNumberKeyDown(page);
    if (edit == Edit_Points_A) app_.matchNumbers.Edit_Points_AKeyDown(page);
    if (edit == Edit_Points_B) app_.matchNumbers.Edit_Points_BKeyDown(page);
    emit changed();
    // Returning true swallows the page key, so the line edit itself never acts on it.
    return true;
  }
  // Releases of auto-repeats, of page keys (already handled on press) and of Tab keys (focus is
  // moving) never count as typing.
  if (key->isAutoRepeat() || key->key() == Qt::Key_PageUp || key->key() == Qt::Key_PageDown ||
      key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
    return QWidget::eventFilter(watched, event);
  }
  if (!releaseCounts(edit, key->key())) return QWidget::eventFilter(watched, event);
  // Settled before the model is called, so the text passed on is the new base for the next
  // comparison.
  settle(edit);
  const std::string text = fromQ(edit->text());
  if (edit == Edit_ActiveKampNr) app_.matchNumbers.Edit_ActiveMatchNumberKeyUp(text);
  if (edit == Edit_Points_A) app_.matchNumbers.Edit_Points_AKeyUp(text);
  if (edit == Edit_Points_B) app_.matchNumbers.Edit_Points_BKeyUp(text);
  emit changed();
  // The release is not consumed; the field still receives it after the model has been told.
  return QWidget::eventFilter(watched, event);
}

// remove() is true only if this field saw the key's press. value() gives an empty string for a
// field never settled. Example: the release of the Enter that closed a message box lands here,
// unpressed and with unchanged text, so it does not count.
bool MatchNumberTab::releaseCounts(QLineEdit* edit, int key) {
  const bool pressedHere = pressedKeys_[edit].remove(key);
  return pressedHere || edit->text() != settledText_.value(edit);
}

void MatchNumberTab::settle(QLineEdit* edit) {
  settledText_[edit] = edit->text();
}

void MatchNumberTab::entered() {
  // Refreshed before focusing, so selectAll selects the current number and the first keystroke
  // replaces it.
  refresh();
  Edit_ActiveKampNr->setFocus();
  Edit_ActiveKampNr->selectAll();
}

void MatchNumberTab::refresh() {
  showKampNrState(KampNrInfoPanel, app_);
  setText(Edit_ActiveKampNr, app_.matchNumberEntry.page.Edit_ActiveKampNr);
  setText(Edit_KampNr_Res_Pulje, app_.matchNumberEntry.page.Edit_KampNr_Res_Pulje);
  setText(Edit_KampNr_Res_Runde, app_.matchNumberEntry.page.Edit_KampNr_Res_Runde);
  setText(Edit_KampNr_Res_Bane, app_.matchNumberEntry.page.Edit_KampNr_Res_Bane);
  setText(Edit_KampNr_Res_Time, app_.matchNumberEntry.page.Edit_KampNr_Res_Time);
  GroupBox_KampNr_A->setTitle(toQ(app_.matchNumberEntry.page.GroupBox_KampNr_A_Caption));
  GroupBox_KampNr_B->setTitle(toQ(app_.matchNumberEntry.page.GroupBox_KampNr_B_Caption));
  Label_Klub_A->setText(toQ(app_.matchNumberEntry.page.Label_Klub_A_Caption));
  Label_Klub_B->setText(toQ(app_.matchNumberEntry.page.Label_Klub_B_Caption));
  setText(Edit_SpillerName_A, app_.matchNumberEntry.page.Edit_SpillerName_A);
  setText(Edit_SpillerName_B, app_.matchNumberEntry.page.Edit_SpillerName_B);
  setText(Edit_Klub_A, app_.matchNumberEntry.page.Edit_Klub_A);
  setText(Edit_Klub_B, app_.matchNumberEntry.page.Edit_Klub_B);
  setText(Edit_Points_A, app_.matchNumberEntry.page.Edit_Points_A);
  setText(Edit_Points_B, app_.matchNumberEntry.page.Edit_Points_B);
  // Settled after writing, so the next release is compared with the text the program just set.
  for (QLineEdit* edit : {Edit_ActiveKampNr, Edit_Points_A, Edit_Points_B}) settle(edit);
}

}  // namespace turnova::ui

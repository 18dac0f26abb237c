/*
 * Builds the settings page: tournament type, titles, logo, pool sizes, court numbering,
 * distribution key, shuffling, and the finals export and mix groups, plus the name reading step
 * and the file buttons. Each widget hands its user action straight to a core controller and
 * usually emits changed; the exit and read buttons instead go out as the exitRequested and
 * readTextFileRequested signals. refresh() copies the settings and the core's enabled flags back
 * into the widgets, blocking signals or comparing first wherever writing a value would be sent
 * back to the core or would move the user's cursor. The build helpers must run before refresh(),
 * since it uses the members they set.
 */
#include "ui/SettingsTab.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <functional>

#include "core/Application.h"
#include "core/HelpTexts.h"
#include "core/PoolSizeLines.h"
#include "ui/ExportGroups.h"
#include "ui/QtText.h"
#include "ui/WidgetHelpers.h"

namespace turnova::ui {
namespace {

// Writes the text only when it differs: setText moves the cursor to the end, which would disturb
// the user when refresh() runs after their own typing.
void setTextKeepingCursor(QLineEdit* edit, const QString& text) {
  if (edit->text() != text) edit->setText(text);
}

}  // namespace

SettingsTab::SettingsTab(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("TabSheet_Indstilning"));

  auto* step1 = named(new QGroupBox(u("Trin 1:  Indstillinger:"), this), "GroupBox_Trin1");
  auto* step1Layout = new QHBoxLayout(step1);
  auto* left = new QVBoxLayout;
  // The build helpers create the group boxes and members they return; these must exist before
  // setTabOrder and refresh() below use them.
  left->addWidget(buildTypeGroup());
  auto* titles = new QGroupBox(u(" Stævnets navn: "), step1);
  auto* titleForm = new QFormLayout(titles);
  Edit_StaevneNavn = named(new QLineEdit(titles), "Edit_StaevneNavn");
  Edit_Location = named(new QLineEdit(titles), "Edit_Location");
  titleForm->addRow(u("&Titel:"), Edit_StaevneNavn);
  titleForm->addRow(u("&Sted og dato:"), Edit_Location);
  left->addWidget(titles);
  left->addWidget(buildLogoGroup());
  auto* notice = named(new QLabel, "Label_Notice");
  notice->setWordWrap(true);
  notice->setText(
      u("Vælg stævnetype og puljestørrelser, før navnene indlæses: de låses, når tilmeldingerne er "
        "læst ind. Navne-tekstfilen kan være gemt som Windows-tekst eller UTF-8."));
  left->addWidget(notice);
  left->addStretch();
  auto* introButtons = new QHBoxLayout;
  introButtons->addWidget(
      helpButton("Button_QuickIntro", static_cast<int>(HelpTopic::QuickIntro), u("Hurtig introduktion")));
  introButtons->addWidget(
      helpButton("Button_HelpIndstiling", static_cast<int>(HelpTopic::Indstillinger), u("Hjælp til trin 1")));
  introButtons->addStretch();
  left->addLayout(introButtons);
  step1Layout->addLayout(left, 3);
  step1Layout->addWidget(buildPoolGroup(), 2);
  // The finals export and the mix conversion sit under the courts, so the
  // page keeps to a 1366 pixel wide screen.
  auto* right = new QVBoxLayout;
  right->addWidget(buildCourtGroup(), 1);
  // Kept as a member so refresh() can update it; the mix group is not refreshed from here.
  finalsExportGroup_ = new FinalsExportGroup(app_, this);
  auto* mix = new MixGroup(app_, this);
  // The export and mix groups report their own changes, and this page passes them on.
  connect(finalsExportGroup_, &ExportGroup::changed, this, &SettingsTab::changed);
  connect(mix, &ExportGroup::changed, this, &SettingsTab::changed);
  right->addWidget(finalsExportGroup_);
  right->addWidget(mix);
  step1Layout->addLayout(right, 2);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(buildReadGroup());
  bottom->addWidget(buildFilesGroup());
  bottom->addStretch(1);
  auto* misc = new QVBoxLayout;
  CheckBox_Debug = named(new QCheckBox(u("Debug Flag"), this), "CheckBox_Debug");
  auto* exit = named(new QPushButton(u("Afslut program"), this), "Button_Exit");
  // The page only asks to exit; the receiver of exitRequested decides what happens.
  connect(exit, &QPushButton::clicked, this, &SettingsTab::exitRequested);
  auto* folder =
      named(new QPushButton(u("Åben Installations mappe"), this), "Button_Show_Installation_Folder");
  connect(folder, &QPushButton::clicked, this,
          [this] { app_.mainWindow.Button_Show_Installation_FolderClick(); });
  misc->addStretch();
  misc->addWidget(folder);
  misc->addWidget(CheckBox_Debug);
  misc->addWidget(exit);
  bottom->addLayout(misc);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(step1, 1);
  layout->addLayout(bottom);

  // Title and location edits are stored in the settings without emitting changed.
  connect(Edit_StaevneNavn, &QLineEdit::textEdited, this, [this](const QString& text) {
    app_.settingsController.set(&Settings::Edit_StaevneNavn, fromQ(text));
  });
  connect(Edit_Location, &QLineEdit::textEdited, this, [this](const QString& text) {
    app_.settingsController.set(&Settings::Edit_Location, fromQ(text));
  });
  connect(CheckBox_Debug, &QCheckBox::clicked, this, [this](bool on) {
    app_.settingsController.CheckBox_DebugClick(on);
    emit changed();
  });

  // Tab moves from the type group to the title, the location and the preset group in that order.
  setTabOrder(RadioGroup_StaevneFormat, Edit_StaevneNavn);
  setTabOrder(Edit_StaevneNavn, Edit_Location);
  setTabOrder(Edit_Location, RadioGroup_PuljePreload);
  // Fills every widget from the current settings before the page is shown.
  refresh();
}

// With an empty text the button reads "Hjælp" and is at most 70 pixels wide; the topic is captured
// by value for the click handler.
QPushButton* SettingsTab::helpButton(const char* name, int topic, const QString& text) {
  auto* button = named(new QPushButton(text.isEmpty() ? u("Hjælp") : text, this), name);
  if (text.isEmpty()) button->setMaximumWidth(70);
  connect(button, &QPushButton::clicked, this, [this, topic] { app_.mainWindow.showHelp(topic); });
  return button;
}

QWidget* SettingsTab::buildTypeGroup() {
  RadioGroup_StaevneFormat = named(new QGroupBox(u(" Stævne type: "), this), "RadioGroup_StaevneFormat");
  typeButtons_ = new QButtonGroup(this);
  auto* layout = new QGridLayout(RadioGroup_StaevneFormat);
  // Each radio button's id in the group is its format's index, so the id from idClicked and the
  // setting used in refresh() both stand for the same StaevneFormat.
  for (int i = 0; i < kStaevneFormatCount; ++i) {
    auto* radio = new QRadioButton(toQ(typeInfo(static_cast<StaevneFormat>(i)).itemText));
    radio->setObjectName(QStringLiteral("RadioGroup_StaevneFormat_%1").arg(i));
    typeButtons_->addButton(radio, i);
    layout->addWidget(radio, i, 0);
  }
  // The help button sits at the top right of the first row, beside the first type.
  layout->addWidget(helpButton("Button_HelpStaevneType", static_cast<int>(HelpTopic::StaevneType)), 0, 1,
                    Qt::AlignRight | Qt::AlignTop);
  connect(typeButtons_, &QButtonGroup::idClicked, this, [this](int id) {
    app_.settingsController.RadioGroup_StaevneFormatClick(id);
    emit changed();
  });

  GroupBox_Hold_IndlKampe = named(new QGroupBox(u(" Indledende Kampe: ")), "GroupBox_Hold_IndlKampe");
  auto* indl = new QHBoxLayout(GroupBox_Hold_IndlKampe);
  CheckBox_Hold_IndlKampe = named(new QCheckBox(u("Anvend")), "CheckBox_Hold_IndlKampe");
  indl->addWidget(CheckBox_Hold_IndlKampe);
  indl->addStretch();
  indl->addWidget(helpButton("Button_Help_Hold_IndlKampe", static_cast<int>(HelpTopic::HoldIndlKampe)));
  // The preliminary matches group goes on the row after the last type and spans both columns.
  layout->addWidget(GroupBox_Hold_IndlKampe, kStaevneFormatCount, 0, 1, 2);
  // toggled also fires when refresh() checks the box; the value written back is then the one just
  // read from the settings. No changed is emitted here.
  connect(CheckBox_Hold_IndlKampe, &QCheckBox::toggled, this,
          [this](bool on) { app_.settingsController.set(&Settings::CheckBox_Hold_IndlKampe, on); });
  return RadioGroup_StaevneFormat;
}

QWidget* SettingsTab::buildPoolGroup() {
  auto* group = named(new QGroupBox(u(" Pulje størrelse: "), this), "GroupBox_PuljeDef");
  auto* layout = new QVBoxLayout(group);

  RadioGroup_PuljePreload = named(new QGroupBox(u(" Alle puljer ")), "RadioGroup_PuljePreload");
  presetButtons_ = new QButtonGroup(this);
  auto* presets = new QVBoxLayout(RadioGroup_PuljePreload);
  // Preset ids are their index, matching RadioGroup_PuljePreload in the settings.
  for (int i = 0; i < kPresetCount; ++i) {
    auto* radio = new QRadioButton(toQ(presetItemText(i)));
    radio->setObjectName(QStringLiteral("RadioGroup_PuljePreload_%1").arg(i));
    presetButtons_->addButton(radio, i);
    presets->addWidget(radio);
  }
  connect(presetButtons_, &QButtonGroup::idClicked, this, [this](int id) {
    app_.settingsController.RadioGroup_PuljePreloadClick(id);
    emit changed();
  });
  layout->addWidget(RadioGroup_PuljePreload);

  auto* memoLabel = new QLabel(u("Række = størrelse, én pr. linje:"));
  Memo_PuljeDef = named(new QPlainTextEdit, "Memo_PuljeDef");
  // Tab leaves the memo instead of inserting a tab character.
  Memo_PuljeDef->setTabChangesFocus(true);
  Memo_PuljeDef->setMinimumHeight(120);
  memoLabel->setBuddy(Memo_PuljeDef);
  // textChanged fires on every edit and on setPlainText as well, which is why refresh() blocks
  // this signal while it writes the memo. The stored text has CR LF line ends.
  connect(Memo_PuljeDef, &QPlainTextEdit::textChanged, this, [this] {
    app_.settingsController.set(&Settings::Memo_PuljeDef, linesFromQ(Memo_PuljeDef->toPlainText()));
  });
  layout->addWidget(memoLabel);
  layout->addWidget(Memo_PuljeDef, 1);
  auto* help = new QHBoxLayout;
  help->addStretch();
  help->addWidget(helpButton("Button_HelpPulje", static_cast<int>(HelpTopic::Pulje)));
  layout->addLayout(help);
  return group;
}

QWidget* SettingsTab::buildCourtGroup() {
  auto* column = new QWidget(this);
  auto* layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);

  auto* courts = named(new QGroupBox(u(" Bane-numre: ")), "GroupBox_Baner");
  auto* courtLayout = new QGridLayout(courts);
  // Both radio buttons share the group box as parent, so Qt keeps only one checked; refresh()
  // still sets both.
  RadioButton_CountUp = named(new QRadioButton(u("Tæl opad")), "RadioButton_CountUp");
  RadioButton_CountDown = named(new QRadioButton(u("Tæl nedad")), "RadioButton_CountDown");
  CheckBox_BaneInfoLocked = named(new QCheckBox(u("Fastlås Bane-numre")), "CheckBox_BaneInfoLocked");
  CheckBox_BaneInfoLocked->setToolTip(
      u("Hvis feltet markeres, fastholdes \"Bane numre\" (Kun aktuelt ved \"Sidste øjebliks\" ændringer)"));
  courtLayout->addWidget(RadioButton_CountUp, 0, 0);
  courtLayout->addWidget(RadioButton_CountDown, 1, 0);
  courtLayout->addWidget(CheckBox_BaneInfoLocked, 2, 0);
  auto* fixedText = named(new QPushButton(u("Fast 'BaneNr' tekst")), "Button_Fixed_BaneNr_Text");
  connect(fixedText, &QPushButton::clicked, this, [this] {
    app_.participants.Button_Fixed_BaneNr_TextClick();
    emit changed();
  });
  courtLayout->addWidget(fixedText, 2, 1);
  courtLayout->addWidget(helpButton("Button_HelpBane", static_cast<int>(HelpTopic::Bane)), 0, 1,
                         Qt::AlignRight | Qt::AlignTop);
  connect(RadioButton_CountUp, &QRadioButton::clicked, this, [this] {
    app_.settingsController.RadioButton_CountUpMouseUp();
    emit changed();
  });
  connect(RadioButton_CountDown, &QRadioButton::clicked, this, [this] {
    app_.settingsController.RadioButton_CountDownMouseUp();
    emit changed();
  });
  connect(CheckBox_BaneInfoLocked, &QCheckBox::clicked, this, [this](bool on) {
    app_.settingsController.CheckBox_BaneInfoLockedClick(on);
    emit changed();
  });
  layout->addWidget(courts);

  auto* key = named(new QGroupBox(u(" Fordelingsnøgle: ")), "GroupBox_FordelingsKey");
  auto* keyLayout = new QHBoxLayout(key);
  auto* keyLabel = new QLabel(u("Nøgle fra &puljestørrelse:"));
  Edit_FordelingsKey = named(new QLineEdit, "Edit_FordelingsKey");
  // Only numbers from 0 to 99 can be typed, but the field can still be emptied, so the core can
  // receive an empty string.
  Edit_FordelingsKey->setValidator(new QIntValidator(0, 99, Edit_FordelingsKey));
  Edit_FordelingsKey->setMaximumWidth(50);
  // Clicks and keyboard focus on the field are caught in eventFilter.
  Edit_FordelingsKey->installEventFilter(this);
  keyLabel->setBuddy(Edit_FordelingsKey);
  keyLayout->addWidget(keyLabel);
  keyLayout->addWidget(Edit_FordelingsKey);
  keyLayout->addStretch();
  keyLayout->addWidget(helpButton("Button_FordelingsKey", static_cast<int>(HelpTopic::FordelingsKey)));
  connect(Edit_FordelingsKey, &QLineEdit::textEdited, this, [this](const QString& text) {
    app_.settingsController.Edit_FordelingsKeyChange(fromQ(text));
    emit changed();
  });
  layout->addWidget(key);

  auto* random = named(new QGroupBox(u(" Tilføj tilfældighed: ")), "GroupBox_Random");
  auto* randomLayout = new QHBoxLayout(random);
  CheckBox_Random = named(new QCheckBox(u("Bland spillere")), "CheckBox_Random");
  randomLayout->addWidget(CheckBox_Random);
  randomLayout->addStretch();
  randomLayout->addWidget(helpButton("Button_Random_Help", static_cast<int>(HelpTopic::Random)));
  connect(CheckBox_Random, &QCheckBox::clicked, this,
          [this](bool on) { app_.settingsController.set(&Settings::CheckBox_Random, on); });
  layout->addWidget(random);
  layout->addStretch();
  return column;
}

QWidget* SettingsTab::buildLogoGroup() {
  auto* group = named(new QGroupBox(u("  Logo:  ")), "GroupBox_Logo");
  ComboBox_Logo = named(new QComboBox, "ComboBox_Logo");
  // activated fires only for the user's choice, not for setCurrentIndex in refresh().
  connect(ComboBox_Logo, &QComboBox::activated, this, [this](int index) {
    app_.printing.ComboBox_LogoChange(index);
    emit changed();
  });
  auto* help = named(new QPushButton(u("Hjælp")), "Button_LogoHelp");
  connect(help, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::Logo)); });
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(ComboBox_Logo, 1);
  layout->addWidget(help);
  return group;
}

QWidget* SettingsTab::buildReadGroup() {
  auto* group = named(new QGroupBox(u("Trin 2:  Indlæs navne fra text fil:"), this), "GroupBox_Trin2");
  auto* layout = new QHBoxLayout(group);
  // The caption is left empty here; refresh() sets it from the core.
  Button_ReadTextFile = named(new QPushButton, "Button_ReadTextFile");
  Button_ReadTextFile->setMinimumHeight(36);
  Button_ReadTextFile->setMinimumWidth(200);
  QFont bold = Button_ReadTextFile->font();
  bold.setBold(true);
  Button_ReadTextFile->setFont(bold);
  // Reading the name file is left to whoever receives readTextFileRequested.
  connect(Button_ReadTextFile, &QPushButton::clicked, this, &SettingsTab::readTextFileRequested);
  auto* clearAll = named(new QPushButton(u("Slet navne-indlæsning")), "Button_ClearAll");
  connect(clearAll, &QPushButton::clicked, this, [this] {
    app_.mainWindow.Button_ClearAllClick();
    emit changed();
  });
  auto* side = new QVBoxLayout;
  side->addWidget(helpButton("Button_HelpReadTextFile", static_cast<int>(HelpTopic::ReadTextFile)));
  side->addWidget(clearAll);
  layout->addWidget(Button_ReadTextFile);
  layout->addLayout(side);
  return group;
}

QWidget* SettingsTab::buildFilesGroup() {
  auto* group = named(new QGroupBox(u(" Filer: "), this), "GroupBox_Filer");
  auto* layout = new QGridLayout(group);
  // Makes a file button that calls the given FilesController member on the core's files controller
  // and then emits changed; a null hint leaves the button without a tooltip.
  const auto fileButton = [&, self = this](const char* text, const char* name, const char* hint,
                                           std::function<void(FilesController&)> handler) {
    auto* b = named(new QPushButton(u(text)), name);
    if (hint != nullptr) b->setToolTip(u(hint));
    connect(b, &QPushButton::clicked, this, [self, handler] {
      handler(self->app_.files);
      emit self->changed();
    });
    return b;
  };
  layout->addWidget(fileButton("Gem i TRM-fil", "Button_SaveAsTrmFile", "Alle stævnets data gemmes i en fil",
                               &FilesController::Button_SaveAsTrmFileClick),
                    0, 0);
  // Kept as a member so refresh() can enable it from the core.
  Button_UpdateSavedTrmFile = fileButton("Opdatér gemt  TRM-fil", "Button_UpdateSavedTrmFile",
                                         "Opdaterer den fil som blev gemt med knappen 'Gem i Trm-fil'",
                                         &FilesController::Button_UpdateSavedTrmFileClick);
  layout->addWidget(Button_UpdateSavedTrmFile, 0, 1);
  layout->addWidget(fileButton("Gem alternativ TRM", "Button_SaveAlternativeTrmFile",
                               "Skriv til 'Alternativ Trm-fil'; f.eks. en USB memory stick",
                               &FilesController::Button_SaveAlternativeTrmFileClick),
                    1, 0);
  layout->addWidget(
      fileButton("Indlæs TRM  fil", "Button_ReadTrmFile", nullptr, &FilesController::Button_ReadTrmFileClick),
      1, 1);

  auto* series = named(new QGroupBox(u("  Auto inkrement. trm-filer  ")), "GroupBox_AutoIncr");
  auto* seriesLayout = new QVBoxLayout(series);
  seriesLayout->addWidget(fileButton("Auto-Inkrement Trm-fil", "Button_AutoIncr_TrmFile",
                                     "Skrev til næste \"AutoIncrement\"  Trm-fil",
                                     &FilesController::Button_AutoIncr_TrmFileClick));
  // Kept as a member so refresh() can enable it from the core.
  Button_AutoIncr_Next_file = fileButton("Dan næste fil", "Button_AutoIncr_Next_file", nullptr,
                                         &FilesController::Button_AutoIncr_Next_fileClick);
  seriesLayout->addWidget(Button_AutoIncr_Next_file);
  // The automatic series group spans both button rows in the third column.
  layout->addWidget(series, 0, 2, 2, 1);
  return group;
}

// The filter only watches the distribution key field and passes every event on to the base handler
// afterwards, so the field still gets its clicks and focus.
bool SettingsTab::eventFilter(QObject* watched, QEvent* event) {
  // Clicking or tabbing into the limit means the organiser sets it from now on.
  if (watched == Edit_FordelingsKey) {
    const bool mouse = event->type() == QEvent::MouseButtonPress;
    // Focus gained by Tab, Shift+Tab or the label's shortcut counts; focus from other causes, such
    // as activating the window, does not.
    const bool keyboardFocus = event->type() == QEvent::FocusIn &&
                               (static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason ||
                                static_cast<QFocusEvent*>(event)->reason() == Qt::BacktabFocusReason ||
                                static_cast<QFocusEvent*>(event)->reason() == Qt::ShortcutFocusReason);
    if (mouse || keyboardFocus) app_.settingsController.Edit_FordelingsKeyClick();
  }
  return QWidget::eventFilter(watched, event);
}

// Copies the settings and the core's enabled flags into every widget.
void SettingsTab::refresh() {
  const Settings& s = app_.settings;
  {
    // With its signals blocked, rebuilding or selecting in the combo box cannot report a logo
    // change back to the core.
    const QSignalBlocker block(ComboBox_Logo);
    QStringList items;
    for (const std::string& item : app_.logo.ComboBox_Logo_Items) items << toQ(item);
    QStringList shownItems;
    for (int i = 0; i < ComboBox_Logo->count(); ++i) shownItems << ComboBox_Logo->itemText(i);
    // The items are rebuilt only when the core's list differs from the shown one.
    if (items != shownItems) {
      ComboBox_Logo->clear();
      ComboBox_Logo->addItems(items);
    }
    ComboBox_Logo->setCurrentIndex(app_.logo.ComboBox_Logo_ItemIndex);
  }
  {
    const QSignalBlocker block(typeButtons_);
    // An id with no button gives null, and the checked button is then left as it is.
    if (auto* button = typeButtons_->button(s.RadioGroup_StaevneFormat)) button->setChecked(true);
  }
  // The type is locked once names are read; its help stays at hand.
  for (QAbstractButton* type : typeButtons_->buttons())
    type->setEnabled(app_.window.enabled.RadioGroup_StaevneFormat);
  // The preliminary matches group is shown only when the core asks for it.
  GroupBox_Hold_IndlKampe->setVisible(app_.settingsController.GroupBox_Hold_IndlKampe_Visible());
  CheckBox_Hold_IndlKampe->setChecked(s.CheckBox_Hold_IndlKampe);
  setTextKeepingCursor(Edit_StaevneNavn, toQ(s.Edit_StaevneNavn));
  setTextKeepingCursor(Edit_Location, toQ(s.Edit_Location));
  {
    const QSignalBlocker block(presetButtons_);
    if (auto* button = presetButtons_->button(s.RadioGroup_PuljePreload)) button->setChecked(true);
  }
  RadioGroup_PuljePreload->setEnabled(app_.window.enabled.RadioGroup_PuljePreload);
  const QString memo = linesToQ(s.Memo_PuljeDef);
  // The memo is written only when its text differs, and with its signal blocked, so textChanged
  // does not store the same text again.
  if (Memo_PuljeDef->toPlainText() != memo) {
    const QSignalBlocker block(Memo_PuljeDef);
    Memo_PuljeDef->setPlainText(memo);
  }
  // The memo is made read-only as well as disabled whenever the core locks it.
  Memo_PuljeDef->setReadOnly(!app_.window.enabled.Memo_PuljeDef);
  Memo_PuljeDef->setEnabled(app_.window.enabled.Memo_PuljeDef);
  RadioButton_CountUp->setChecked(s.RadioButton_CountUp);
  // Counting down is stored as the opposite of counting up, so exactly one of the two is checked.
  RadioButton_CountDown->setChecked(!s.RadioButton_CountUp);
  CheckBox_BaneInfoLocked->setChecked(s.CheckBox_BaneInfoLocked);
  setTextKeepingCursor(Edit_FordelingsKey, toQ(s.Edit_FordelingsKey));
  CheckBox_Random->setChecked(s.CheckBox_Random);
  CheckBox_Random->setEnabled(app_.window.enabled.CheckBox_Random);
  // The read button's caption comes from the registration state in the core.
  Button_ReadTextFile->setText(toQ(app_.tilmelding.Button_ReadTextFile_Caption()));
  Button_ReadTextFile->setEnabled(app_.window.enabled.Button_ReadTextFile);
  Button_UpdateSavedTrmFile->setEnabled(app_.files.Button_UpdateSavedTrmFile_Enabled());
  Button_AutoIncr_Next_file->setEnabled(app_.files.Button_AutoIncr_Next_file_Enabled());
  CheckBox_Debug->setChecked(s.CheckBox_Debug);
  // Only the finals export group is refreshed here; the mix group keeps its own state.
  finalsExportGroup_->refresh();
}

}  // namespace turnova::ui

/*
 * Builds the print tab: a left column of five group boxes, one per kind of printout, and a right
 * column of read-only counters. Each option widget writes straight into Settings through
 * app_.settingsController as the user changes it. Each Print or show button calls a handler on
 * app_.printing or app_.Form_Progress and then emits changed, and each help button opens a
 * HelpTopic through app_.mainWindow. refresh runs the other way, copying Settings and the counters
 * of app_.deltager back into the widgets with setChecked and setText, which fire neither clicked
 * nor textEdited, so filling the widgets never writes back into Settings.
 */
#include "ui/PrintTab.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/Application.h"
#include "core/HelpTexts.h"
#include "ui/QtText.h"
#include "ui/WidgetHelpers.h"

#include <QGridLayout>
#include <QLabel>

namespace turnova::ui {
namespace {

// An invalid colour clears the style sheet and returns the edit to its default background; a valid
// one is written as its #rrggbb name, so QColor(255, 96, 96) gives "background: #ff6060".
void setBackground(QLineEdit* edit, const QColor& colour) {
  edit->setStyleSheet(colour.isValid() ? QStringLiteral("QLineEdit { background: %1; }").arg(colour.name())
                                       : QString());
}

}  // namespace

PrintTab::PrintTab(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("TabSheet_PrintOut"));

  // The counters group is filled here and added to the right column further down; its six edits
  // come from counter, so they show numbers but take neither typing nor focus.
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
  // The topic is passed to showHelp as a plain int, the same cast every help button on this tab
  // uses.
  connect(help, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::Antal)); });
  auto* overview = new QPushButton(u("Vis Puljeoverblik"), counters);
  overview->setObjectName(QStringLiteral("Button_ShowCreatedPuljeList"));
  // This button only forwards the request as a signal; opening the overview window is left to
  // whoever connects to showPoolOverviewRequested.
  connect(overview, &QPushButton::clicked, this, &PrintTab::showPoolOverviewRequested);
  auto* progress =
      named(new QPushButton(u("Vis Stævne fremdrift"), counters), "Button_Print_StaevneProgress");
  // changed is emitted only after the progress handler has run, so the owner refreshes against the
  // state that handler left behind.
  connect(progress, &QPushButton::clicked, this, [this] {
    app_.Form_Progress.Button_Print_StaevneProgressClick();
    emit changed();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(overview);
  buttons->addWidget(progress);
  buttons->addStretch();
  buttons->addWidget(help);
  // A layout passed to addRow spans the whole form row, so the three buttons sit under the
  // counters instead of beside a label.
  form->addRow(buttons);

  auto* layout = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  left->addWidget(buildScheduleGroup());
  left->addWidget(buildCheckInGroup());
  left->addWidget(buildWinnerGroup());
  left->addWidget(buildOverviewGroup());
  left->addWidget(buildKeyGroup());
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->addWidget(counters);
  right->addStretch();
  // Stretch factors 2, 1 and 1 share the spare width roughly as half to the print groups, a
  // quarter to the counters and a quarter left empty at the right edge.
  layout->addLayout(left, 2);
  layout->addLayout(right, 1);
  layout->addStretch(1);
}

QWidget* PrintTab::buildScheduleGroup() {
  auto* group = named(new QGroupBox(u(" Print skema(er): ")), "GroupBox_PrintSkema");
  auto* modes = named(new QGroupBox(u("Print / fil type")), "GroupBox_PrintOut");
  // QButtonGroup is a QObject, not a widget, so it is parented to the tab and only keeps the
  // radios exclusive; where they appear is decided by modesLayout.
  RadioGroup_PrintOut = new QButtonGroup(this);
  auto* modesLayout = new QVBoxLayout(modes);
  const char* items[] = {"Udprint alle samlet", "Udprint det aktive skema", "Alle, som individuelle filer",
                         "Alle som oversigt; ingen sideskift"};
  // The loop bound 4 must match the four entries of items, and each radio's id equals its index,
  // which is the value refresh later looks up with button(s.RadioGroup_PrintOut).
  for (int i = 0; i < 4; ++i) {
    auto* radio = new QRadioButton(u(items[i]));
    radio->setObjectName(QStringLiteral("RadioGroup_PrintOut_%1").arg(i));
    RadioGroup_PrintOut->addButton(radio, i);
    modesLayout->addWidget(radio);
  }
  // idClicked fires only on a user click, not on the setChecked in refresh, so the printing
  // handler sees only choices the user made.
  connect(RadioGroup_PrintOut, &QButtonGroup::idClicked, this, [this](int id) {
    app_.printing.RadioGroup_PrintOutClick(id);
    emit changed();
  });

  Edit_PrintSize = named(new QLineEdit, "Edit_PrintSize");
  Edit_PrintSize->setMaximumWidth(60);
  // textEdited, unlike textChanged, ignores setText, so each keystroke stores the raw typed text
  // in Settings without refresh echoing it back; nothing is parsed or checked here.
  connect(Edit_PrintSize, &QLineEdit::textEdited, this, [this](const QString& text) {
    app_.settingsController.set(&Settings::Edit_PrintSize, fromQ(text));
  });
  Edit_NoHeaderLimit = named(new QLineEdit, "Edit_NoHeaderLimit");
  Edit_NoHeaderLimit->setMaximumWidth(60);
  connect(Edit_NoHeaderLimit, &QLineEdit::textEdited, this, [this](const QString& text) {
    app_.settingsController.set(&Settings::Edit_NoHeaderLimit, fromQ(text));
  });
  CheckBox_FinalePuljeMarking = named(new QCheckBox(u("Markér finalepuljer")), "CheckBox_FinalePuljeMarking");
  // clicked carries the new checked state and is not emitted by setChecked, so refresh does not
  // trigger this write.
  connect(CheckBox_FinalePuljeMarking, &QCheckBox::clicked, this,
          [this](bool on) { app_.settingsController.set(&Settings::CheckBox_FinalePuljeMarking, on); });
  CheckBox_SingleHold_Finaler =
      named(new QCheckBox(u("Single Hold puljer vinder")), "CheckBox_SingleHold_Finaler");
  connect(CheckBox_SingleHold_Finaler, &QCheckBox::clicked, this,
          [this](bool on) { app_.settingsController.set(&Settings::CheckBox_SingleHold_Finaler, on); });

  // Makes one help button per call; topic is captured by value in the inner lambda because the
  // parameter no longer exists once help returns.
  const auto help = [this](const char* name, HelpTopic topic) {
    auto* b = named(new QPushButton(u("Hjælp")), name);
    connect(b, &QPushButton::clicked, this,
            [this, topic] { app_.mainWindow.showHelp(static_cast<int>(topic)); });
    return b;
  };
  // Three columns: a label, an edit or check box, and a help or info button; the two check boxes
  // span the first two columns.
  auto* options = new QGridLayout;
  options->addWidget(new QLabel(u("Skriftstørrelse (%):")), 0, 0);
  options->addWidget(Edit_PrintSize, 0, 1);
  options->addWidget(help("Button_PrintSizeHelp", HelpTopic::PrintSize), 0, 2);
  options->addWidget(new QLabel(u("Overskrift kun til puljer under:")), 1, 0);
  options->addWidget(Edit_NoHeaderLimit, 1, 1);
  auto* headerInfo = named(new QPushButton(u("Info")), "Button_NoHeaderLimit");
  // The info button only calls the printing handler and emits no changed, unlike the Print
  // buttons.
  connect(headerInfo, &QPushButton::clicked, this, [this] { app_.printing.Button_NoHeaderLimitClick(); });
  options->addWidget(headerInfo, 1, 2);
  options->addWidget(CheckBox_FinalePuljeMarking, 2, 0, 1, 2);
  options->addWidget(help("Button_FinalePulje_Help", HelpTopic::FinalePulje), 2, 2);
  options->addWidget(CheckBox_SingleHold_Finaler, 3, 0, 1, 2);
  options->addWidget(help("Button_SingleHold_Help", HelpTopic::SingleHold), 3, 2);

  auto* print = named(new QPushButton(u("Print")), "Button_Print");
  QFont bold = print->font();
  bold.setBold(true);
  print->setFont(bold);
  print->setMinimumHeight(34);
  // Ctrl+P triggers the same clicked slot as a mouse click, so the keyboard path also runs the
  // handler and emits changed.
  print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
  print->setToolTip(u("Ctrl+P"));
  connect(print, &QPushButton::clicked, this, [this] {
    app_.printing.Button_PrintClick();
    emit changed();
  });
  auto* folder = named(new QPushButton(u("Åbn fil folder")), "Button_OpenFileFolder");
  folder->setToolTip(u("Åbner den folder, som alle filer er placeret i"));
  // Opening the folder changes no tab state, so no changed is emitted.
  connect(folder, &QPushButton::clicked, this, [this] { app_.printing.Button_OpenFileFolderClick(); });
  auto* buttons = new QVBoxLayout;
  buttons->addWidget(print);
  buttons->addWidget(folder);
  buttons->addWidget(help("Button_PrintHelp", HelpTopic::Print));
  buttons->addStretch();

  auto* layout = new QHBoxLayout(group);
  layout->addWidget(modes);
  layout->addLayout(options);
  layout->addLayout(buttons);
  return group;
}

QWidget* PrintTab::buildWinnerGroup() {
  auto* group = named(new QGroupBox(u(" Print Vinder liste:  ")), "GroupBox_WinnerList");
  Edit_WinnerListLevel = named(new QLineEdit, "Edit_WinnerListLevel");
  Edit_WinnerListLevel->setMaximumWidth(50);
  // The level is stored as the raw typed text, like the other edits on this tab.
  connect(Edit_WinnerListLevel, &QLineEdit::textEdited, this, [this](const QString& text) {
    app_.settingsController.set(&Settings::Edit_WinnerListLevel, fromQ(text));
  });
  CheckBox_OnlyRaekkeFinale = named(new QCheckBox(u("Print kun Finale puljer")), "CheckBox_OnlyRaekkeFinale");
  CheckBox_OnlyRaekkeFinale->setToolTip(u("Finaler, dvs. sidste pulje i hver række"));
  connect(CheckBox_OnlyRaekkeFinale, &QCheckBox::clicked, this,
          [this](bool on) { app_.settingsController.set(&Settings::CheckBox_OnlyRaekkeFinale, on); });
  CheckBox_SidstePlads = named(new QCheckBox(u("Sidste Plads medtages")), "CheckBox_SidstePlads");
  connect(CheckBox_SidstePlads, &QCheckBox::clicked, this,
          [this](bool on) { app_.settingsController.set(&Settings::CheckBox_SidstePlads, on); });
  auto* print = named(new QPushButton(u("Print")), "Button_WinnerListPrint");
  connect(print, &QPushButton::clicked, this, [this] {
    app_.printing.Button_WinnerListPrintClick();
    emit changed();
  });
  auto* help = named(new QPushButton(u("Hjælp")), "Button_WinnerListHelp");
  connect(help, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::WinnerList)); });
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(new QLabel(u("Antal:")));
  layout->addWidget(Edit_WinnerListLevel);
  layout->addWidget(CheckBox_OnlyRaekkeFinale);
  layout->addWidget(CheckBox_SidstePlads);
  layout->addStretch();
  layout->addWidget(print);
  layout->addWidget(help);
  return group;
}

QWidget* PrintTab::buildCheckInGroup() {
  auto* group = named(new QGroupBox(u(" Print Check-In: ")), "GroupBox_CheckIn");
  CheckBox_SortingBase_Raekke =
      named(new QCheckBox(u("Sortér på basis af Krocket række")), "CheckBox_SortingBase_Raekke");
  connect(CheckBox_SortingBase_Raekke, &QCheckBox::clicked, this,
          [this](bool on) { app_.settingsController.set(&Settings::CheckBox_SortingBase_Raekke, on); });
  CheckBox_KampSkemaNo = named(new QCheckBox(u("Vis Kamp-Skema-nr")), "CheckBox_KampSkemaNo");
  // Unlike the other check boxes, this one goes through app_.printing instead of
  // settingsController and then emits changed, so a refresh can re-read both its state and whether
  // CheckBox_KampSkemaNo_Enabled still allows it.
  connect(CheckBox_KampSkemaNo, &QCheckBox::clicked, this, [this](bool on) {
    app_.printing.CheckBox_KampSkemaNoClick(on);
    emit changed();
  });
  CheckBox_AllPlayers = named(new QCheckBox(u("Alle Spillere")), "CheckBox_AllPlayers");
  connect(CheckBox_AllPlayers, &QCheckBox::clicked, this,
          [this](bool on) { app_.settingsController.set(&Settings::CheckBox_AllPlayers, on); });
  auto* print = named(new QPushButton(u("Print")), "Button_PrintCheckin");
  connect(print, &QPushButton::clicked, this, [this] {
    app_.printing.Button_PrintCheckinClick();
    emit changed();
  });
  auto* help = named(new QPushButton(u("Hjælp")), "Button_CheckIn_help");
  connect(help, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::CheckIn)); });
  auto* boxes = new QVBoxLayout;
  boxes->addWidget(new QLabel(u("En liste velegnet til  registrering  af spillere ved ankomst.")));
  boxes->addWidget(CheckBox_SortingBase_Raekke);
  auto* numbers = new QHBoxLayout;
  numbers->addWidget(CheckBox_KampSkemaNo);
  numbers->addWidget(CheckBox_AllPlayers);
  numbers->addStretch();
  boxes->addLayout(numbers);
  auto* layout = new QHBoxLayout(group);
  layout->addLayout(boxes);
  layout->addStretch();
  layout->addWidget(print);
  layout->addWidget(help);
  return group;
}

QWidget* PrintTab::buildOverviewGroup() {
  auto* group = named(new QGroupBox(u(" Print Pulje oversigt: ")), "GroupBox_PuljeOversigt");
  CheckBox_DetailedInfos = named(new QCheckBox(u("Print alle detaljer")), "CheckBox_DetailedInfos");
  connect(CheckBox_DetailedInfos, &QCheckBox::clicked, this,
          [this](bool on) { app_.settingsController.set(&Settings::CheckBox_DetailedInfos, on); });
  auto* print = named(new QPushButton(u("Print")), "Button_PrintStaevne");
  connect(print, &QPushButton::clicked, this, [this] {
    app_.printing.Button_PrintStaevneClick();
    emit changed();
  });
  auto* help = named(new QPushButton(u("Hjælp")), "Button_PrintStaevne_Help");
  connect(help, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::PrintStaevne)); });
  auto* boxes = new QVBoxLayout;
  boxes->addWidget(new QLabel(u("En kompakt puljeoversigt over alle deltagere")));
  boxes->addWidget(CheckBox_DetailedInfos);
  auto* layout = new QHBoxLayout(group);
  layout->addLayout(boxes);
  layout->addStretch();
  layout->addWidget(print);
  layout->addWidget(help);
  return group;
}

QWidget* PrintTab::buildKeyGroup() {
  auto* group = named(new QGroupBox(u("  Print Fordelingsnøgler: ")), "GroupBox_Print_Fdl_Key");
  auto* print = named(new QPushButton(u("Print")), "Button_Print_Fdl_Key");
  connect(print, &QPushButton::clicked, this, [this] {
    app_.printing.Button_Print_Fdl_KeyClick();
    emit changed();
  });
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(new QLabel(u("En samlet liste over stævnets\nfordelingsnøgler udprintes")));
  layout->addStretch();
  layout->addWidget(print);
  return group;
}

// The edit is created with the tab as parent and moved into the group when the form layout adds
// it; read-only plus NoFocus keeps it out of typing and the tab order while refresh can still set
// its text.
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
  // button returns null for an id with no radio, for example 7, and then the radio checked before
  // is left as it was.
  if (auto* mode = RadioGroup_PrintOut->button(s.RadioGroup_PrintOut)) mode->setChecked(true);
  setText(Edit_PrintSize, s.Edit_PrintSize);
  setText(Edit_NoHeaderLimit, s.Edit_NoHeaderLimit);
  CheckBox_FinalePuljeMarking->setChecked(s.CheckBox_FinalePuljeMarking);
  CheckBox_SingleHold_Finaler->setChecked(s.CheckBox_SingleHold_Finaler);
  setText(Edit_WinnerListLevel, s.Edit_WinnerListLevel);
  CheckBox_OnlyRaekkeFinale->setChecked(s.CheckBox_OnlyRaekkeFinale);
  CheckBox_SidstePlads->setChecked(s.CheckBox_SidstePlads);
  CheckBox_SortingBase_Raekke->setChecked(s.CheckBox_SortingBase_Raekke);
  CheckBox_KampSkemaNo->setChecked(s.CheckBox_KampSkemaNo);
  // The checked state comes from Settings, while whether the box can be used at all is asked of
  // app_.printing on every refresh.
  CheckBox_KampSkemaNo->setEnabled(app_.printing.CheckBox_KampSkemaNo_Enabled());
  CheckBox_AllPlayers->setChecked(s.CheckBox_AllPlayers);
  // The box is hidden rather than disabled when printing says so; its stored value is still copied
  // in, so it is current if it becomes visible again.
  CheckBox_AllPlayers->setVisible(app_.printing.CheckBox_AllPlayers_Visible());
  CheckBox_DetailedInfos->setChecked(s.CheckBox_DetailedInfos);
  // The numbers shown come from shownCounters, while the Mangler shade below is chosen from
  // counters.
  Edit_AntalDeltagere->setText(toQ(app_.deltager.shownCounters.Edit_AntalDeltagere));
  Edit_Puljer->setText(toQ(app_.deltager.shownCounters.Edit_Puljer));
  Edit_Baner->setText(toQ(app_.deltager.shownCounters.Edit_Baner));
  Edit_Kampe->setText(toQ(app_.deltager.shownCounters.Edit_Kampe));
  Edit_Klubber->setText(toQ(app_.deltager.shownCounters.Edit_Klubber));
  Edit_Mangler->setText(toQ(app_.deltager.shownCounters.Edit_Mangler));
  // The background turns red while CheckBox_BaneInfoLocked is set and goes back to the default
  // otherwise, because QColor() is invalid and clears the style.
  setBackground(Edit_Baner, s.CheckBox_BaneInfoLocked ? QColor(255, 96, 96) : QColor());
  // Each of the three ManglerShade values has its own case: Window clears the style, while Yellow
  // and Green set fixed light colours.
  switch (manglerShade(app_.deltager.counters)) {
    case ManglerShade::Window: setBackground(Edit_Mangler, QColor()); break;
    case ManglerShade::Yellow: setBackground(Edit_Mangler, QColor(255, 255, 128)); break;
    case ManglerShade::Green: setBackground(Edit_Mangler, QColor(160, 240, 160)); break;
  }
}

}  // namespace turnova::ui

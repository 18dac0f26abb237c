/*
 * Builds the live score settings window and the main window's small "Live Score" group on top of
 * the application's LiveScorePanelModel, which holds the panel's state. Input flows one way into
 * the model: edits pass their text on each keystroke, while check boxes and buttons call a model
 * handler and then refresh(), which reads the model and the app settings back into every widget.
 * Buttons made by button() also emit changed() so the owner can update the rest of the program.
 * The model owns visibility: the window starts hidden, refresh() shows or hides it by
 * model_.visible, and closing it is reported to the model through closeEvent.
 */
#include "ui/LiveScoreWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "core/Application.h"
#include "core/HelpTexts.h"
#include "ui/WidgetHelpers.h"

namespace turnova::ui {

// model_ is a reference to the application's single panel model, so the Application must outlive
// this window and every widget here reads and writes that one shared state.
LiveScoreWindow::LiveScoreWindow(Application& app, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app), model_(app.Form_LiveScore_Ctrl) {
  setObjectName(QStringLiteral("Form_LiveScore_Ctrl"));
  setWindowTitle(u("Live Score opsætning"));

  auto* heading = named(new QLabel(u("  Live Score indstilninger  "), this), "Panel_Heading");
  heading->setAlignment(Qt::AlignCenter);
  heading->setFrameShape(QFrame::Panel);
  QFont bold = heading->font();
  bold.setBold(true);
  heading->setFont(bold);

  // Makes a help button that asks the model to show one help topic; the topic is captured by
  // value, so each button keeps its own topic after this constructor returns.
  const auto help = [this](const char* text, const char* name, HelpTopic topic) {
    auto* b = named(new QPushButton(u(text), this), name);
    connect(b, &QPushButton::clicked, this, [this, topic] { model_.showHelp(static_cast<int>(topic)); });
    return b;
  };

  // The look of the pages.
  auto* look = named(new QGroupBox(u("Visning"), this), "GroupBox_Look");
  Edit_TextSize = named(new QLineEdit(look), "Edit_TextSize");
  Edit_Column_Count = named(new QLineEdit(look), "Edit_Column_Count");
  CheckBox_KlubName = named(new QCheckBox(u("Klub navn"), look), "CheckBox_KlubName");
  CheckBox_Full_player_name =
      named(new QCheckBox(u("Fuldt spiller navn"), look), "CheckBox_Full_player_name");
  CheckBox_Only_First_name = named(new QCheckBox(u("Kun fornavn"), look), "CheckBox_Only_First_name");
  // textEdited fires only on the user's typing, never on setText, so refresh() writing a field
  // back does not feed the model its own value a second time.
  connect(Edit_TextSize, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.Edit_TextSizeChange(fromQ(text)); });
  connect(Edit_Column_Count, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.Edit_Column_CountChange(fromQ(text)); });
  // Connects a check box to one of the model's bool handlers through a pointer to member, then
  // calls refresh(), which rereads all three boxes from the settings, so any change a handler
  // makes to the other options shows at once.
  const auto option = [this](QCheckBox* box, void (LiveScorePanelModel::*handler)(bool)) {
    connect(box, &QCheckBox::clicked, this, [this, handler](bool on) {
      (model_.*handler)(on);
      refresh();
    });
  };
  option(CheckBox_KlubName, &LiveScorePanelModel::CheckBox_KlubNameClick);
  option(CheckBox_Full_player_name, &LiveScorePanelModel::CheckBox_Full_player_nameClick);
  option(CheckBox_Only_First_name, &LiveScorePanelModel::CheckBox_Only_First_nameClick);
  auto* lookLayout = new QGridLayout(look);
  lookLayout->addWidget(new QLabel(u("Tekst størrelse:"), look), 0, 0);
  lookLayout->addWidget(Edit_TextSize, 0, 1);
  lookLayout->addWidget(new QLabel(u("Antal kolonner:"), look), 1, 0);
  lookLayout->addWidget(Edit_Column_Count, 1, 1);
  lookLayout->addWidget(help("Hjælp", "Button_LiveScore_SizeHelp", HelpTopic::LiveScore3), 0, 2);
  lookLayout->addWidget(CheckBox_KlubName, 2, 0);
  lookLayout->addWidget(CheckBox_Full_player_name, 3, 0);
  lookLayout->addWidget(CheckBox_Only_First_name, 4, 0);
  lookLayout->addWidget(help("Hjælp", "Button_LiveScore_NameHelp", HelpTopic::LiveScore2), 2, 2);

  // The screens.
  auto* screens = named(new QGroupBox(u("Skærmbilleder"), this), "GroupBox_Screens");
  Edit_Pulje_Nr = named(new QLineEdit(screens), "Edit_Pulje_Nr");
  Edit_Pulje_Name = named(new QLineEdit(screens), "Edit_Pulje_Name");
  // The pool name is display only; refresh() fills it from the model after the number changes.
  Edit_Pulje_Name->setReadOnly(true);
  ComboBox_Edit_ScreenPicts = named(new QComboBox(screens), "ComboBox_Edit_ScreenPicts");
  // editingFinished fires on Enter or when the field loses focus, so the model gets the whole
  // number rather than each digit; refresh() then shows the name that belongs to it.
  connect(Edit_Pulje_Nr, &QLineEdit::editingFinished, this, [this] {
    model_.Edit_Pulje_NrChange(fromQ(Edit_Pulje_Nr->text()));
    refresh();
  });
  // activated is sent only for the user's own choice, so rebuilding the list in refresh() never
  // reaches the model.
  connect(ComboBox_Edit_ScreenPicts, &QComboBox::activated, this,
          [this](int index) { model_.ComboBox_Edit_ScreenPictsSelect(index); });
  auto* screensLayout = new QGridLayout(screens);
  screensLayout->addWidget(new QLabel(u("Pulje nr:"), screens), 0, 0);
  screensLayout->addWidget(Edit_Pulje_Nr, 0, 1);
  // A null hint leaves the button without a tooltip; the screen buttons below pass one to explain
  // what they move.
  screensLayout->addWidget(button("Foregående", "Button_Previous_Pulje", nullptr,
                                  &LiveScorePanelModel::Button_Previous_PuljeClick),
                           0, 2);
  screensLayout->addWidget(
      button("Næste", "Button_Next_Pulje", nullptr, &LiveScorePanelModel::Button_Next_PuljeClick), 0, 3);
  screensLayout->addWidget(new QLabel(u("Puljenavn:"), screens), 1, 0);
  screensLayout->addWidget(Edit_Pulje_Name, 1, 1, 1, 3);
  screensLayout->addWidget(new QLabel(u("Se hvilke puljer de enkelte skærmbilleder indeholder"), screens), 2,
                           0, 1, 4);
  screensLayout->addWidget(ComboBox_Edit_ScreenPicts, 3, 0, 1, 4);
  screensLayout->addWidget(button("Indsæt nyt skærmbillede", "Button_Insert_new_ScreenPict",
                                  "Det valgte Puljenavn indsættes som første pulje i et nyt skærmbillede",
                                  &LiveScorePanelModel::Button_Insert_new_ScreenPictClick),
                           4, 0, 1, 2);
  screensLayout->addWidget(
      button("Nulstil  skærmbilleder", "Button_ResetToSinglePict", "Nulstil til kun eet Skærmbillede",
             &LiveScorePanelModel::Button_ResetToSinglePictClick),
      4, 2, 1, 2);
  screensLayout->addWidget(button("Flyt pulje ud", "Button_MovePulje_Up",
                                  "Flyt billedets sidste pulje frem i næste billede (Gør billedet mindre)",
                                  &LiveScorePanelModel::Button_MovePulje_UpClick),
                           5, 0, 1, 2);
  screensLayout->addWidget(
      button("Flyt pulje ind", "Button_MovePulje_Down",
             "Flyt en pulje fra efterfølgende billedet tilbage til dette billede  (Gør billedet større)",
             &LiveScorePanelModel::Button_MovePulje_DownClick),
      5, 2, 1, 2);
  screensLayout->addWidget(help("Hjælp", "Button_LiveScore_ScreensHelp", HelpTopic::LiveScore4), 6, 3);

  // Start and pause.
  auto* run = named(new QGroupBox(u("Start"), this), "GroupBox_Start");
  Edit_PauseDelay = named(new QLineEdit(run), "Edit_PauseDelay");
  connect(Edit_PauseDelay, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.Edit_PauseDelayChange(fromQ(text)); });
  Label_sp_1 = named(new QLabel(u("skal ændres i"), run), "Label_sp_1");
  Label_sp_2 = named(new QLabel(u(" Kontrolpanel"), run), "Label_sp_2");
  // Kept as a member because refresh() enables it from the model's state on every update.
  Button_LiveScorePause = button("LiveScore Pause", "Button_LiveScorePause", nullptr,
                                 &LiveScorePanelModel::Button_LiveScorePauseClick);
  auto* runLayout = new QGridLayout(run);
  runLayout->addWidget(new QLabel(u("Dias Show skiftepause:"), run), 0, 0);
  runLayout->addWidget(Edit_PauseDelay, 0, 1);
  runLayout->addWidget(Label_sp_1, 0, 2);
  runLayout->addWidget(Label_sp_2, 0, 3);
  runLayout->addWidget(button("Start LiveScore ", "Button_LiveScore_Init", nullptr,
                              &LiveScorePanelModel::Button_LiveScore_InitClick),
                       1, 0);
  runLayout->addWidget(Button_LiveScorePause, 1, 1);
  runLayout->addWidget(button("Åben fil Folder", "Button_OpenFileFolder", nullptr,
                              &LiveScorePanelModel::Button_OpenFileFolderClick),
                       1, 2);
  runLayout->addWidget(
      help("Hjælp: Hvad er Live Score", "Button_LiveScore_Help", HelpTopic::LiveScoreGeneral), 2, 0);
  runLayout->addWidget(help("Hjælp: Start af LiveScore", "Button_LiveScore_StartHelp", HelpTopic::LiveScore1),
                       2, 1);

  // Both this button and closing through the window frame reach Button_CloseWindowClick; the frame
  // reaches it through closeEvent.
  auto* close = button("Luk vindue", "Button_CloseWindow", "LiveScore kører videre, hvis vinduet lukkes",
                       &LiveScorePanelModel::Button_CloseWindowClick);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(heading);
  layout->addWidget(look);
  layout->addWidget(screens);
  layout->addWidget(run);
  layout->addWidget(shareGroup());
  layout->addWidget(close, 0, Qt::AlignRight);
  // Stays hidden until refresh() finds model_.visible set.
  hide();
}

// Builds the network sharing group; its widgets hold nothing until refreshShare() fills them.
QGroupBox* LiveScoreWindow::shareGroup() {
  auto* share = named(new QGroupBox(u("Telefoner og storskærm på netværket"), this), "GroupBox_Share");
  CheckBox_DelNetvaerk = named(new QCheckBox(u("Del på netværket"), share), "CheckBox_DelNetvaerk");
  Edit_Port = named(new QLineEdit(share), "Edit_Port");
  Edit_Port->setMaximumWidth(80);
  ComboBox_Bind = named(new QComboBox(share), "ComboBox_Bind");
  ComboBox_Bind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  // Stores the item's data, the raw address, not its shown text, so the two relabelled entries
  // still hand the model a real address.
  connect(ComboBox_Bind, &QComboBox::activated, this,
          [this](int index) { model_.shareBindAddress = fromQ(ComboBox_Bind->itemData(index).toString()); });
  Label_PhoneUrls = named(new QLabel(share), "Label_PhoneUrls");
  Label_PhoneUrls->setTextInteractionFlags(Qt::TextSelectableByMouse);
  Label_Qr = named(new QLabel(share), "Label_Qr");
  Button_PrintQr =
      button("QR-kode til resultater", "Button_PrintQr", "Udskriv QR-koden på et A4-ark til opslagstavlen",
             &LiveScorePanelModel::Button_PrintQrClick);
  connect(Edit_Port, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.Edit_PortChange(fromQ(text)); });
  // Turning sharing on or off changes which fields are locked and whether URLs and QR code are
  // shown, so the whole window is refreshed.
  connect(CheckBox_DelNetvaerk, &QCheckBox::clicked, this, [this](bool on) {
    model_.CheckBox_DelNetvaerkClick(on);
    refresh();
  });
  auto* layout = new QGridLayout(share);
  layout->addWidget(CheckBox_DelNetvaerk, 0, 0);
  layout->addWidget(new QLabel(u("Port:"), share), 0, 1, Qt::AlignRight);
  layout->addWidget(Edit_Port, 0, 2);
  layout->addWidget(new QLabel(u("Lyt på:"), share), 1, 0);
  layout->addWidget(ComboBox_Bind, 1, 1, 1, 2);
  layout->addWidget(Label_PhoneUrls, 2, 0, 1, 3);
  layout->addWidget(Label_Qr, 0, 3, 4, 1);
  layout->addWidget(Button_PrintQr, 3, 0, 1, 3);
  layout->setColumnStretch(0, 1);
  return share;
}

// Mirrors the model's sharing state: the port and address choice are locked while sharing is on,
// and the phone URLs appear only then, with the QR code only when model_.phoneQr is set.
void LiveScoreWindow::refreshShare() {
  CheckBox_DelNetvaerk->setChecked(model_.CheckBox_DelNetvaerk);
  setText(Edit_Port, model_.Edit_Port);
  Edit_Port->setEnabled(!model_.CheckBox_DelNetvaerk);
  {
    // The networks of the moment: a laptop may have joined one since.
    const QSignalBlocker blocker(ComboBox_Bind);
    // Rebuilt from model_.bindChoices() on each refresh, so the list always matches the current
    // networks.
    ComboBox_Bind->clear();
    for (const std::string& address : model_.bindChoices()) {
      const QString text = QString::fromStdString(address);
      // Each item's data is the address itself; the two well-known addresses get a readable label
      // and any other address shows as typed.
      ComboBox_Bind->addItem(address == "0.0.0.0"     ? u("Alle netværk")
                             : address == "127.0.0.1" ? u("Kun denne computer")
                                                      : text,
                             text);
    }
    // findData returns -1 when the stored address is no longer among the choices.
    const int chosen = ComboBox_Bind->findData(QString::fromStdString(model_.shareBindAddress));
    // An address of a network that went: every network again.
    if (chosen < 0 && !model_.CheckBox_DelNetvaerk) model_.shareBindAddress = "0.0.0.0";
    ComboBox_Bind->setCurrentIndex(std::max(chosen, 0));
    ComboBox_Bind->setEnabled(!model_.CheckBox_DelNetvaerk);
  }
  Button_PrintQr->setEnabled(model_.Button_PrintQr_Enabled());
  QString urls;
  if (model_.CheckBox_DelNetvaerk) {
    // With no URLs the label says no network was found; otherwise it shows a heading and one URL
    // per line. With sharing off urls stays empty and the label is cleared.
    urls = model_.phoneUrls.empty() ? u("Ingen netværksforbindelse fundet.") : u("Resultater på telefonen:");
    for (const std::string& url : model_.phoneUrls)
      urls += QStringLiteral("\n") + QString::fromStdString(url);
  }
  Label_PhoneUrls->setText(urls);
  if (!model_.phoneQr) {
    Label_Qr->clear();
    Label_Qr->hide();
    return;
  }
  // Four light modules around the code, as a reader needs; big enough to
  // scan off the screen.
  const QrCode& code = *model_.phoneQr;
  const int scale = 5;
  // Five pixels per module plus a four-module margin on each side: a code of size 25 gives (25 +
  // 8) * 5 = 165 pixels, and module (0, 0) is drawn at pixel 20.
  const int side = (code.size + 8) * scale;
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (int y = 0; y < code.size; ++y) {
    for (int x = 0; x < code.size; ++x) {
      if (code.dark(x, y)) painter.fillRect((x + 4) * scale, (y + 4) * scale, scale, scale, Qt::black);
    }
  }
  // The painter is ended before the image is turned into a pixmap, so every module is drawn by
  // then.
  painter.end();
  Label_Qr->setPixmap(QPixmap::fromImage(image));
  Label_Qr->show();
}

// Shared maker for the model's action buttons: each click runs one model handler, refreshes the
// window and emits changed().
QPushButton* LiveScoreWindow::button(const char* text, const char* name, const char* hint,
                                     void (LiveScorePanelModel::*handler)()) {
  auto* b = named(new QPushButton(u(text), this), name);
  if (hint != nullptr) b->setToolTip(u(hint));
  connect(b, &QPushButton::clicked, this, [this, handler] {
    // The handler may end in this connection being dropped (the panel shut
    // by clearing or closing); nothing of the slot is read after it runs.
    LiveScoreWindow* const self = this;
    const auto run = handler;
    (self->model_.*run)();
    self->refresh();
    emit self->changed();
  });
  return b;
}

// Copies the whole panel state into the widgets; when the model says the panel is closed it only
// hides, leaving the fields as they were.
void LiveScoreWindow::refresh() {
  if (!model_.visible) {
    hide();
    return;
  }
  // The look fields come from the application settings; the screen fields come from the panel
  // model.
  const Settings& s = app_.settings;
  setText(Edit_TextSize, s.Edit_TextSize);
  setText(Edit_Column_Count, s.Edit_Column_Count);
  setText(Edit_PauseDelay, s.Edit_PauseDelay);
  CheckBox_KlubName->setChecked(s.CheckBox_KlubName);
  CheckBox_Full_player_name->setChecked(s.CheckBox_Full_player_name);
  CheckBox_Only_First_name->setChecked(s.CheckBox_Only_First_name);
  setText(Edit_Pulje_Nr, model_.Edit_Pulje_Nr);
  setText(Edit_Pulje_Name, model_.Edit_Pulje_Name);
  {
    // Signals stay blocked while the list is cleared, refilled and given its index, so none of
    // these steps is taken for a user change.
    const QSignalBlocker blocker(ComboBox_Edit_ScreenPicts);
    ComboBox_Edit_ScreenPicts->clear();
    for (const std::string& item : model_.screenItems) ComboBox_Edit_ScreenPicts->addItem(toQ(item));
    // selectedScreen indexes model_.screenItems in the same order the items were just added.
    ComboBox_Edit_ScreenPicts->setCurrentIndex(model_.selectedScreen);
  }
  Button_LiveScorePause->setEnabled(model_.Button_LiveScorePause_Enabled());
  Edit_PauseDelay->setVisible(model_.Edit_PauseDelay_Visible());
  Label_sp_1->setVisible(model_.Label_sp_Visible());
  Label_sp_2->setVisible(model_.Label_sp_Visible());
  refreshShare();
  // Shown only when not already visible, so an open window is not placed again; placed_ goes to
  // showOverOwner along with the window.
  if (!isVisible()) showOverOwner(this, placed_);
}

// The frame's close goes through the same model handler as the close button, so the model stops
// treating the panel as open.
void LiveScoreWindow::closeEvent(QCloseEvent* event) {
  // Closing the panel leaves the live score running.
  model_.Button_CloseWindowClick();
  QWidget::closeEvent(event);
}

// app is captured by reference and must outlive the group; changed is copied into the slot. Both
// buttons belong to the group, so their connections end with it.
QGroupBox* liveScoreGroup(Application& app, std::function<void()> changed, QWidget* parent) {
  auto* group = named(new QGroupBox(u(" Live Score "), parent), "GroupBox_LiveScore");
  auto* open = named(new QPushButton(u("Live Score"), group), "Button_liveScore_Open");
  auto* help = named(new QPushButton(u("Hjælp"), group), "Button_LiveScore_GenerelHelp");
  QObject::connect(open, &QPushButton::clicked, group, [&app, changed] {
    app.Form_LiveScore_Ctrl.Button_liveScore_OpenClick();
    changed();
  });
  QObject::connect(help, &QPushButton::clicked, group,
                   [&app] { app.mainWindow.showHelp(static_cast<int>(HelpTopic::LiveScoreGeneral)); });
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(open);
  layout->addWidget(help);
  layout->addStretch();
  return group;
}

}  // namespace turnova::ui

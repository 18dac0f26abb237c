/*
 * Builds the "Avanceret" tab from Qt group boxes whose buttons call handlers on the Application's
 * participants, schedule, progress, match-number and printing objects, then emit changed() so the
 * owner can redraw. The widgets hold no tournament data of their own. refresh() copies the current
 * match-number state, the coupon setting and the debug setting back into the info panel, the
 * coupon box and the debug group's visibility, and then asks the two export groups to refresh.
 * refresh() uses the widget pointers the constructor creates, so it can only run after
 * construction.
 */
#include "ui/AdvancedTab.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>

#include "core/Application.h"
#include "core/HelpTexts.h"
#include "ui/ExportGroups.h"
#include "ui/LiveScoreWindow.h"
#include "ui/MatchNumberTab.h"

#include "ui/WidgetHelpers.h"

namespace turnova::ui {
AdvancedTab::AdvancedTab(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("TabSheet_Advanced"));

  auto* checks = new QGroupBox(u(" Check af puljer: "), this);
  checks->setObjectName(QStringLiteral("GroupBox_Checks"));
  auto* sameClub = new QPushButton(u("Check: 2 spillere fra samme klub"), checks);
  sameClub->setObjectName(QStringLiteral("Button_Check_DoubleKlub_Match"));
  auto* help = new QPushButton(u("Hjælp"), checks);
  help->setObjectName(QStringLiteral("Button_Help_2_spillere_samme_klub"));
  // Each action emits changed() after its handler has run, so listeners redraw from the state the
  // handler left.
  connect(sameClub, &QPushButton::clicked, this, [this] {
    app_.participants.Button_Check_DoubleKlub_MatchClick();
    emit changed();
  });
  connect(help, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::SameClub)); });

  auto* row = new QHBoxLayout(checks);
  row->addWidget(sameClub);
  row->addWidget(help);
  row->addStretch();

  auto* resultCheck = new QPushButton(u("Check Kamp resultater"), checks);
  resultCheck->setObjectName(QStringLiteral("Button_CheckPuljeResult"));
  auto* resultHelp = new QPushButton(u("Hjælp"), checks);
  resultHelp->setObjectName(QStringLiteral("Button_Help_Chek_Kamp_Result"));
  connect(resultCheck, &QPushButton::clicked, this, [this] {
    app_.schedule.Button_CheckPuljeResultClick();
    emit changed();
  });
  connect(resultHelp, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::CheckKampResult)); });
  // Inserting at index 0 twice puts the result check first. The row becomes: result check, its
  // help, same-club check, its help, stretch. The progress button added next lands after the
  // stretch, at the right edge.
  row->insertWidget(0, resultHelp);
  row->insertWidget(0, resultCheck);
  auto* progress = named(new QPushButton(u("  Stævne fremdrift"), checks), "Button_Avance_StaevneProgress");
  connect(progress, &QPushButton::clicked, this, [this] {
    app_.Form_Progress.Button_Avance_StaevneProgressClick();
    emit changed();
  });
  row->addWidget(progress);

  auto* numbers = new QGroupBox(u(" Kampnumre: "), this);
  numbers->setObjectName(QStringLiteral("GroupBox_KampNumre"));
  auto* numbersLayout = new QGridLayout(numbers);
  // The outer lambda uses numbers and this only while the constructor runs. The clicked handler
  // copies self and the handler function because it fires long after the constructor's locals are
  // gone.
  const auto action = [&, self = this](const char* text, const char* name,
                                       std::function<void(Application&)> handler) {
    auto* b = new QPushButton(u(text), numbers);
    b->setObjectName(QString::fromLatin1(name));
    connect(b, &QPushButton::clicked, this, [self, handler] {
      handler(self->app_);
      emit self->changed();
    });
    return b;
  };
  numbersLayout->addWidget(action("  Dan Kampe i alle puljer", "Button_DanAlleKampNumre",
                                  [](Application& a) { a.matchNumbers.Button_DanAlleKampNumreClick(); }),
                           0, 0);
  numbersLayout->addWidget(action("Dan kampe i ændrede pulje(r)", "Dan_ChangedPulje_KampNumre",
                                  [](Application& a) { a.matchNumbers.Dan_ChangedPulje_KampNumreClick(); }),
                           0, 1);
  numbersLayout->addWidget(action("Slet alle Kamp Numre", "Button_ClearKampNumre",
                                  [](Application& a) { a.matchNumbers.Button_ClearKampNumreClick(); }),
                           1, 0);
  numbersLayout->addWidget(
      action("Slet Kampnumre i den AktivePulje ", "Button_ClearAktivePuljeKampNumre",
             [](Application& a) { a.matchNumbers.Button_ClearAktivePuljeKampNumreClick(); }),
      1, 1);
  // Its text is set by refresh() through showKampNrState, not here.
  KampNrInfoPanel = new QLabel(numbers);
  KampNrInfoPanel->setObjectName(QStringLiteral("KampNrInfoPanel_Avanceret"));
  KampNrInfoPanel->setFrameShape(QFrame::Panel);
  numbersLayout->addWidget(KampNrInfoPanel, 0, 2);
  auto* numbersHelp = new QPushButton(u("Hjælp"), numbers);
  numbersHelp->setObjectName(QStringLiteral("Button_KampNrHelp"));
  connect(numbersHelp, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::KampNr)); });
  numbersLayout->addWidget(numbersHelp, 1, 2);
  // The empty fourth column takes the spare width, so the buttons and the panel keep to the left.
  numbersLayout->setColumnStretch(3, 1);

  auto* names = new QGroupBox(u(" Puljenavne og rækker: "), this);
  names->setObjectName(QStringLiteral("GroupBox_PuljeNavne"));
  auto* namesLayout = new QHBoxLayout(names);
  namesLayout->addWidget(action("Byt pulje navne", "Button_ShiftPuljeNames",
                                [](Application& a) { a.participants.Button_ShiftPuljeNamesClick(); }));
  namesLayout->addWidget(
      action("Fortløbende puljenummerering", "Button_Consecutively_PuljeNames",
             [](Application& a) { a.participants.Button_Consecutively_PuljeNamesClick(); }));
  namesLayout->addWidget(action("Ombyt Rækker", "Button_SwapRaekker",
                                [](Application& a) { a.participants.Button_SwapRaekkerClick(); }));
  namesLayout->addStretch();

  // The group is always built; refresh() decides each time whether it is seen.
  GroupBox_Avanc_Debug = new QGroupBox(u("Slet resultater (Debug)"), this);
  GroupBox_Avanc_Debug->setObjectName(QStringLiteral("GroupBox_Avanc_Debug"));
  auto* debugLayout = new QHBoxLayout(GroupBox_Avanc_Debug);
  debugLayout->addWidget(action("Slet alle kampe i aktive pulje", "Button_Clear_pulje_results",
                                [](Application& a) { a.participants.Button_Clear_pulje_resultsClick(); }));
  debugLayout->addWidget(action("Slet  ALLE  resultater", "Button_Clear_Staevne_Results",
                                [](Application& a) { a.participants.Button_Clear_Staevne_ResultsClick(); }));
  debugLayout->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(checks);
  // Groups side by side in pairs, so the page keeps to a 768 pixel high screen.
  const auto pair = [&layout](QWidget* a, QWidget* b) {
    auto* row = new QHBoxLayout;
    row->addWidget(a, 1);
    row->addWidget(b, 1);
    layout->addLayout(row);
  };
  // buildMatchPrintGroup returns a group with no parent. Adding it to a row inside this tab's
  // layout makes the tab its parent.
  pair(numbers, buildMatchPrintGroup());
  specialFiles_ = new SpecialFilesGroup(app_, this);
  classNames_ = new ClassNamesGroup(app_, this);
  // The export groups report their own edits; forwarding them here lets one changed() signal cover
  // the whole tab.
  connect(specialFiles_, &ExportGroup::changed, this, &AdvancedTab::changed);
  connect(classNames_, &ExportGroup::changed, this, &AdvancedTab::changed);
  pair(names, classNames_);
  // The live score group gets a callback that emits this tab's changed().
  pair(specialFiles_, liveScoreGroup(
                          app_, [this] { emit changed(); }, this));
  layout->addWidget(GroupBox_Avanc_Debug);
  layout->addStretch();
}

// Each print button holds a pointer to a PrintController member, calls it on app_.printing and
// then emits changed(). The coupon box only passes its new state on and emits nothing.
QWidget* AdvancedTab::buildMatchPrintGroup() {
  auto* group = named(new QGroupBox(u(" Kampnummer udskrifter: ")), "GroupBox_KampNrPrint");
  const auto action = [this, group](const char* text, const char* name, void (PrintController::*handler)()) {
    auto* b = named(new QPushButton(u(text), group), name);
    connect(b, &QPushButton::clicked, this, [this, handler] {
      (app_.printing.*handler)();
      emit changed();
    });
    return b;
  };
  CheckBox_SpillerKupon = named(new QCheckBox(u("Tilføj \"Vinder Kupon\""), group), "CheckBox_SpillerKupon");
  connect(CheckBox_SpillerKupon, &QCheckBox::clicked, this,
          [this](bool on) { app_.printing.CheckBox_SpillerKuponClick(on); });
  auto* couponHelp = named(new QPushButton(u("Vinder Kupon hjælp"), group), "Button_SpillerKupon_Help");
  connect(couponHelp, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::SpillerKupon)); });

  auto* layout = new QGridLayout(group);
  layout->addWidget(
      action("Print Kampnummer liste", "PrintKampnummer_liste", &PrintController::PrintKampnummer_listeClick),
      0, 0);
  layout->addWidget(action("Åben fil folder", "Button_OpenPrintoutFolder",
                           &PrintController::Button_OpenPrintoutFolderClick),
                    0, 1);
  layout->addWidget(action("Print Kamp Skema, alle puljer", "Button_PrintKampSkema",
                           &PrintController::Button_PrintKampSkemaClick),
                    1, 0);
  layout->addWidget(action("Print skema for den aktive pulje", "Button_PrintActiveSkema",
                           &PrintController::Button_PrintActiveSkemaClick),
                    1, 1);
  layout->addWidget(CheckBox_SpillerKupon, 2, 0);
  layout->addWidget(couponHelp, 2, 1);
  // The empty third column takes the spare width, so the buttons stay packed to the left.
  layout->setColumnStretch(2, 1);
  return group;
}

void AdvancedTab::refresh() {
  showKampNrState(KampNrInfoPanel, app_);
  // setChecked does not emit clicked, so showing the stored setting does not call
  // CheckBox_SpillerKuponClick again.
  CheckBox_SpillerKupon->setChecked(app_.settings.CheckBox_SpillerKupon);
  // Clearing every result is a debugging aid, not one click away for everyone.
  GroupBox_Avanc_Debug->setVisible(app_.settings.CheckBox_Debug);
  // The two export groups keep their own widgets, so they refresh themselves.
  specialFiles_->refresh();
  classNames_->refresh();
}

}  // namespace turnova::ui

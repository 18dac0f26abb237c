/*
 * Builds the export group boxes that sit on the settings and advanced tabs and ties their controls
 * to the core's export controller. The base constructor gives every group a grid layout, and each
 * subclass constructor fills that grid with checkboxes, operation buttons and help buttons. An
 * operation button calls an ExportController member on app_.exports and then emits changed(), and
 * most checkboxes do the same through a controller click method. refresh() goes the other way: it
 * copies the stored flags back into the checkboxes, so the boxes show the core's state rather than
 * the last click.
 */
#include "ui/ExportGroups.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/Application.h"
#include "core/HelpTexts.h"
#include "ui/WidgetHelpers.h"

namespace turnova::ui {

ExportGroup::ExportGroup(const QString& title, Application& app, QWidget* parent)
    : QGroupBox(title, parent), app_(app) {
  // The group takes this layout as its own, and grid() below depends on it being a QGridLayout.
  new QGridLayout(this);
}

// `handler` is a pointer to a member of the type of app_.exports, captured by value, so one
// template serves every operation button; the call always comes before changed() so listeners
// redraw after the core has changed.
template <typename F>
QWidget* ExportGroup::button(const char* text, const char* name, const char* hint, F handler) {
  auto* b = named(new QPushButton(u(text), this), name);
  if (hint != nullptr) b->setToolTip(u(hint));
  connect(b, &QPushButton::clicked, this, [this, handler] {
    (app_.exports.*handler)();
    emit changed();
  });
  return b;
}

// The help button only opens the main window's help for `topic` and emits no changed(), since it
// alters no export state.
QWidget* ExportGroup::helpButton(const char* name, int topic) {
  auto* b = named(new QPushButton(u("Hjælp"), this), name);
  connect(b, &QPushButton::clicked, this, [this, topic] { app_.mainWindow.showHelp(topic); });
  return b;
}

namespace {

// The static_cast holds only because ExportGroup's constructor installed a QGridLayout; replacing
// a group's layout with another kind would make this cast invalid.
QGridLayout* grid(QWidget* group) {
  return static_cast<QGridLayout*>(group->layout());
}

// The handler is connected to clicked, which passes the new checked state as a bool, and uses the
// group as context, so the connection ends when the group is destroyed.
template <typename Handler>
QCheckBox* checkBox(ExportGroup* group, const char* text, const char* name, const char* hint,
                    Handler handler) {
  auto* box = named(new QCheckBox(u(text), group), name);
  if (hint != nullptr) box->setToolTip(u(hint));
  QObject::connect(box, &QCheckBox::clicked, group, handler);
  return box;
}

}  // namespace

FinalsExportGroup::FinalsExportGroup(Application& app, QWidget* parent)
    : ExportGroup(u(" Overfør navne og point til f.eks. et Finalestævne:  "), app, parent) {
  setObjectName(QStringLiteral("GroupBox_ExportNames"));
  // Both finals checkboxes go through controller click methods and then emit changed(), while
  // refresh() reads their state back from app_.settings.
  CheckBox_ExportNames = checkBox(this, "Exporter Navne", "CheckBox_ExportNames",
                                  "Hvis feltet er markeret, kan både navne og resultat føres over til et nyt "
                                  "stævne; en \"finale\"   ",
                                  [this](bool on) {
                                    app_.exports.CheckBox_ExportNamesClick(on);
                                    emit changed();
                                  });
  CheckBox_ExportPoints = checkBox(this, "Exporter Point", "CheckBox_ExportPoints", nullptr, [this](bool on) {
    app_.exports.CheckBox_ExportPointsClick(on);
    emit changed();
  });
  // Names and points stack in column 0, with the export button beside names and the help button
  // beside points in column 1.
  grid(this)->addWidget(CheckBox_ExportNames, 0, 0);
  grid(this)->addWidget(CheckBox_ExportPoints, 1, 0);
  grid(this)->addWidget(button("Eksporter til finale", "Button_ExportText",
                               "Eksporter markerede spillere, til ny 'finale' tekst-fil",
                               &ExportController::Button_ExportTextClick),
                        0, 1);
  grid(this)->addWidget(helpButton("Button_Help_ExportImport", static_cast<int>(HelpTopic::ExportImport)), 1,
                        1);
}

// The blockers last until the function returns, so setting the state from the core emits no
// signals from these boxes.
void FinalsExportGroup::refresh() {
  const QSignalBlocker blockNames(CheckBox_ExportNames);
  const QSignalBlocker blockPoints(CheckBox_ExportPoints);
  CheckBox_ExportNames->setChecked(app_.settings.CheckBox_ExportNames);
  CheckBox_ExportPoints->setChecked(app_.settings.CheckBox_ExportPoints);
  // Whether the points box can be used is decided by the controller on each refresh, not by the
  // box itself.
  CheckBox_ExportPoints->setEnabled(app_.exports.CheckBox_ExportPoints_Enabled());
}

MixGroup::MixGroup(Application& app, QWidget* parent)
    : ExportGroup(u(" \"Deltager Mix\" stævne:  "), app, parent) {
  setObjectName(QStringLiteral("GroupBox_Mix"));
  grid(this)->addWidget(
      button("Konvertér", "Button_MixConvert",
             "Konverterer til \"2 Klubber\". Må først benyttes, når alle spillere er korrekt "
             "placeret i både par og puljer",
             &ExportController::Button_MixConvertClick),
      0, 0);
  grid(this)->addWidget(helpButton("Button_MixHelp", static_cast<int>(HelpTopic::Mix)), 0, 1);
}

SpecialFilesGroup::SpecialFilesGroup(Application& app, QWidget* parent)
    : ExportGroup(u(" Skriv til diverse special-filer:  "), app, parent) {
  setObjectName(QStringLiteral("GroupBox_SpecialFiles"));
  // These two boxes write their flags straight into app_.exports and emit no changed(), unlike the
  // other checkboxes in this file.
  CheckBox_OnlyNames = checkBox(this, "Kun navne", "CheckBox_OnlyNames",
                                "Hvis sat udskrives KUN navne: Random må ikke medføre ændringer",
                                [this](bool on) { app_.exports.CheckBox_OnlyNames = on; });
  CheckBox_OnlyFinaleWinPuljer =
      checkBox(this, "Kun \"Finale\" Puljer", "CheckBox_OnlyFinaleWinPuljer", nullptr,
               [this](bool on) { app_.exports.CheckBox_OnlyFinaleWinPuljer = on; });
  QGridLayout* layout = grid(this);
  layout->addWidget(
      button("CSV Deltageliste", "Button_Deltager_Csv_Write", "Skriv deltagerliste i CSV format",
             &ExportController::Button_Deltager_Csv_WriteClick),
      0, 0);
  layout->addWidget(CheckBox_OnlyNames, 0, 1);
  layout->addWidget(button("Vinderliste som tekstfil", "Button_WinTxtWrite", "Skriv vinderliste i Txt format",
                           &ExportController::Button_WinTxtWriteClick),
                    1, 0);
  layout->addWidget(CheckBox_OnlyFinaleWinPuljer, 1, 1);
  layout->addWidget(
      button("Skriv Seeding Csv", "Button_Write_Seeding_Csv", "Sat_sun in  CSV-format for Seeding",
             &ExportController::Button_Write_Seeding_CsvClick),
      0, 2);
  layout->addWidget(button("Sat / Sun csv", "Button_SatSun_csv", "Sat/sun Csv - Retro",
                           &ExportController::Button_SatSun_csvClick),
                    1, 2);
  // Column 3 is left empty and takes all the stretch, so columns 0 to 2 keep their natural width
  // and the spare room falls to the right.
  layout->setColumnStretch(3, 1);
}

// No blockers are needed here: setChecked does not emit clicked, which is the only signal the
// handlers listen to.
void SpecialFilesGroup::refresh() {
  CheckBox_OnlyNames->setChecked(app_.exports.CheckBox_OnlyNames);
  CheckBox_OnlyFinaleWinPuljer->setChecked(app_.exports.CheckBox_OnlyFinaleWinPuljer);
}

ClassNamesGroup::ClassNamesGroup(Application& app, QWidget* parent)
    : ExportGroup(u(" Ændring af puljenavne og -rækkefølge: "), app, parent) {
  setObjectName(QStringLiteral("GroupBox_NewRaekkeNames"));
  CheckBox_NewRaekkeNames =
      checkBox(this, "Nye rækkenavne", "CheckBox_NewRaekkeNames", nullptr, [this](bool on) {
        app_.exports.CheckBox_NewRaekkeNamesClick(on);
        emit changed();
      });
  grid(this)->addWidget(CheckBox_NewRaekkeNames, 0, 0);
  grid(this)->addWidget(helpButton("Button_Help_NyeRaekkenavne", static_cast<int>(HelpTopic::NyeRaekkenavne)),
                        0, 1);
  // As in the special-files group, the empty column 2 absorbs the spare width so the checkbox and
  // help button stay packed on the left.
  grid(this)->setColumnStretch(2, 1);
}

void ClassNamesGroup::refresh() {
  const QSignalBlocker block(CheckBox_NewRaekkeNames);
  CheckBox_NewRaekkeNames->setChecked(app_.settings.CheckBox_NewRaekkeNames);
}

}  // namespace turnova::ui

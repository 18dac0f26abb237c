/*
 * Turns Print page events into calls on the HTML writers and the output folder. Option changes go
 * through SettingsController::set, which signals a change only when the value really differs. The
 * schedules and the active-schedule print take their pool from ScheduleController::activePool. The
 * two queries that enable or show check-boxes work out their answer from C_Kamp_Nr and the
 * settings on each call.
 */
#include "control/PrintController.h"

#include "control/ScheduleController.h"
#include "control/SettingsController.h"
#include "core/Settings.h"
#include "html/C_Logo.h"
#include "html/C_Print_CheckIn.h"
#include "html/C_Print_Fane.h"
#include "html/C_Print_Fdl_Key.h"
#include "html/C_Print_KampNr.h"
#include "html/C_Print_KampSkema.h"
#include "html/C_Print_PuljeOversigt.h"
#include "html/HtmlOutput.h"
#include "html/WinnerList.h"
#include "platform/Desktop.h"
#include "schedule/C_Kamp_Nr.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;

void PrintController::Button_PrintClick() {
  // The schedules are printed in the mode chosen in RadioGroup_PrintOut, for the pool the Skema
  // page shows or showed last, counted from 0.
  s_.printFane.print(s_.settings.RadioGroup_PrintOut, s_.schedule.activePool());
}

void PrintController::RadioGroup_PrintOutClick(int index) {
  // Going through set means that clicking the mode that is already chosen raises no change notice.
  s_.settingsController.set(&Settings::RadioGroup_PrintOut, index);
}

void PrintController::Button_WinnerListPrintClick() {
  // The level field's text is turned into levels by winnerListLevels when Print is clicked, not
  // when the field is edited.
  s_.winnerList.write(winnerListLevels(s_.settings.Edit_WinnerListLevel));
}

void PrintController::Button_PrintCheckinClick() {
  s_.printCheckIn.write();
}

void PrintController::CheckBox_KampSkemaNoClick(bool on) {
  s_.settingsController.set(&Settings::CheckBox_KampSkemaNo, on);
}

void PrintController::Button_PrintStaevneClick() {
  s_.printPuljeOversigt.write();
}

void PrintController::Button_OpenFileFolderClick() {
  // This button and Button_OpenPrintoutFolderClick open the same folder for the current print
  // mode.
  s_.htmlOutput.OpenOutputFolder(s_.settings.RadioGroup_PrintOut);
}

void PrintController::ComboBox_LogoChange(int index) {
  s_.logo.selectionChanged(index);
}

void PrintController::Button_NoHeaderLimitClick() {
  s_.desktop.showInformation(
      "Information",
      "Overskriften (stævnets navn, sted og dato med logo) fylder en del af siden.\r\n\r\n"
      "Store puljer kan kun få plads på ét ark, når overskriften udelades. Skriv i feltet den "
      "puljestørrelse, hvorfra overskriften skal udelades: med 10 får puljer med 9 eller færre "
      "deltagere en overskrift, større puljer ingen.\r\n"
      "For holdturnering tæller antallet af hold. 0 udelader overskriften på alle skemaer."_cp);
}

bool PrintController::CheckBox_KampSkemaNo_Enabled() const {
  // The option can be switched on only while match numbers exist; the existing numbers decide, not
  // the setting.
  return s_.kampNr.exist();
}

bool PrintController::CheckBox_AllPlayers_Visible() const {
  // Shown only when match numbers are chosen and the tournament type's entries have more than one
  // player, as isSingleEntry decides.
  return s_.settings.CheckBox_KampSkemaNo && !isSingleEntry(s_.settings.type());
}

// --- Distribution keys and the match papers ---

void PrintController::Button_Print_Fdl_KeyClick() {
  s_.printFdlKey.write();
}

void PrintController::PrintKampnummer_listeClick() {
  s_.printKampNr.write();
}

void PrintController::Button_PrintKampSkemaClick() {
  s_.printKampSkema.write();
}

void PrintController::Button_PrintActiveSkemaClick() {
  // Only the schedule of the active pool is written, with the same pool that Button_PrintClick
  // uses.
  s_.printKampSkema.write(s_.schedule.activePool());
}

void PrintController::CheckBox_SpillerKuponClick(bool on) {
  s_.settingsController.set(&Settings::CheckBox_SpillerKupon, on);
}

void PrintController::Button_OpenPrintoutFolderClick() {
  s_.htmlOutput.OpenOutputFolder(s_.settings.RadioGroup_PrintOut);
}

}  // namespace turnova

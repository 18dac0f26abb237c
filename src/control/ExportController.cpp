/*
 * Handles the export buttons and checkboxes by passing the participant table, settings and desktop
 * to export functions through the Services bundle. Before anything that reads pool data from the
 * table, the pool loaded in the schedule grid is stored back so typed values go with it. This
 * covers the finals export, the mix conversion and the name change. Settings changes are announced
 * through ChangeSignal so other views can update.
 */
#include "control/ExportController.h"

#include "core/C_Deltager.h"
#include "core/Settings.h"
#include "core/WindowState.h"
#include "export/C_FormatConvert.h"
#include "export/C_WinTxtWrite.h"
#include "export/CsvExports.h"
#include "export/FinalsExport.h"
#include "schedule/C_Kamp_Nr.h"
#include "schedule/C_Skema.h"
#include "schedule/MatchNumberEntry.h"

namespace turnova {

void ExportController::Button_Deltager_Csv_WriteClick() {
  writeParticipantCsv(s_.deltager, s_.desktop, CheckBox_OnlyNames);
}

void ExportController::Button_Write_Seeding_CsvClick() {
  writeSeedingCsv(s_.deltager, s_.desktop);
}

void ExportController::Button_SatSun_csvClick() {
  writeWeekdayCsv(s_.deltager, s_.desktop);
}

void ExportController::Button_WinTxtWriteClick() {
  C_WinTxtWrite::write(s_.deltager, s_.desktop, CheckBox_OnlyFinaleWinPuljer);
}

void ExportController::CheckBox_ExportNamesClick(bool on) {
  // Nothing happens when the value is unchanged.
  if (on == s_.settings.CheckBox_ExportNames) return;
  // The grid takes or drops its export column: what is typed in it goes
  // to the table first, and the pool is shown again in the new layout.
  const int pool = s_.skema.poolIndex();
  // The index is taken before storing. If a pool was shown (index >= 0), the grid is reloaded in
  // the new layout.
  if (s_.skema.poolLoaded()) s_.skema.storePool();
  s_.settings.CheckBox_ExportNames = on;
  if (pool >= 0) s_.skema.loadPool(pool);
  s_.changes.notify({Change::SettingsChanged});
}

void ExportController::CheckBox_ExportPointsClick(bool on) {
  // Ignored while names are not exported, matching the disabled checkbox.
  if (!CheckBox_ExportPoints_Enabled()) return;
  s_.settings.CheckBox_ExportPoints = on;
  s_.changes.notify({Change::SettingsChanged});
}

bool ExportController::CheckBox_ExportPoints_Enabled() const {
  return s_.settings.CheckBox_ExportNames;
}

void ExportController::Button_ExportTextClick() {
  if (s_.skema.poolLoaded()) s_.skema.storePool();
  // Points go out only when both names and points are chosen.
  exportToFinals(s_.deltager, s_.desktop,
                 s_.settings.CheckBox_ExportNames && s_.settings.CheckBox_ExportPoints);
}

void ExportController::Button_MixConvertClick() {
  if (s_.skema.poolLoaded()) s_.skema.storePool();
  // A refused or failed conversion changes nothing else.
  if (!s_.formatConvert.convert()) return;
  // The match numbers went with the single players' pools.
  s_.entry.reset();
  // The flag follows whether match numbers exist after the conversion.
  s_.settings.CheckBox_KampSkemaNo = s_.kampNr.exist();
  s_.window.activeTab = Tab::Deltagerliste;
  s_.changes.notify({Change::SettingsChanged});
  s_.changes.notify({Change::Registration});
  s_.changes.notify({Change::MatchNumbers});
  s_.changes.notify({Change::TableReset});
  s_.changes.notify({Change::FileState});
  s_.changes.notify({Change::Navigation});
}

void ExportController::CheckBox_NewRaekkeNamesClick(bool on) {
  if (on == s_.settings.CheckBox_NewRaekkeNames) return;
  s_.settings.CheckBox_NewRaekkeNames = on;
  // The names belong to the tournament, so the change marks it unsaved and rebuilds the print
  // names.
  s_.deltager.unsavedChanges = true;
  s_.deltager.refreshPrintNames();
  s_.changes.notify({Change::SettingsChanged});
  s_.changes.notify({Change::FileState});
  // Every label changed: the printouts and the big screen redraw.
  if (s_.skema.poolLoaded()) s_.skema.storePool();
  s_.changes.notify({Change::TableReset});
}

}  // namespace turnova

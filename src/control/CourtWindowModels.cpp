/*
 * Backs two court-number dialogs with plain fields and click handlers over the participant table.
 * CourtCalcModel is filled by open() with a row and a mode. For an existing pool, it writes the
 * pool's no-automatic-courts bit as soon as the checkbox is clicked. For a new pool or class, it
 * passes the checkbox to TableEditing::insertPool when OK is pressed. OK and Close both recount
 * the pools and report the court change before hiding. FixedCourtTextModel writes one court text
 * into every pool and sets or clears the court lock in Settings.
 */
#include "control/CourtWindowModels.h"

#include "core/C_Deltager.h"
#include "core/CourtNumbering.h"
#include "core/HelpTexts.h"
#include "core/Settings.h"
#include "core/TableEditing.h"
#include "platform/Desktop.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;

// --- Form_Bane_Calc ---

CourtCalcModel::CourtCalcModel(Settings& settings, C_Deltager& deltager, TableEditing& editing,
                               Desktop& desktop)
    : settings_(settings), deltager_(deltager), editing_(editing), desktop_(desktop) {}

// Fills every visible field from the mode. An existing pool shows its own name, its current bit
// and the recalculate button. A new pool or class shows the pool it will follow and an editable
// default name. The checkbox starts checked only for a new class.
void CourtCalcModel::open(int atRow, int withMode) {
  C_Deltager& d = deltager_;
  row = atRow;
  mode = withMode;
  const bool existing = mode == ExistingPool;
  Edit_NewPulje_Visible = !existing;
  Button_ReCalculate_BaneNrNow_Visible = existing;
  if (existing) {
    Caption = "Automatisk beregning af puljens banenumre";
    // The stored bit means "no automatic courts", so the checkbox shows its negation.
    CheckBox_BaneAutoCalc = !d.hasNoAutoCourts(row);
    Label_Pulje = "   Pulje";
    // The name is read from the pool's first row, so any row of the pool gives the same name.
    Edit_Pulje = d.cell(d.poolFirstRow(row), Lc::Pulje);
    Edit_NewPulje.clear();
  } else {
    const bool newClass = mode == NewClass;
    Caption = newClass ? "Ny Række: Skal banenumre beregnes automatisk"_cp
                       : "Ny Pulje: Skal banenumre beregnes automatisk";
    CheckBox_BaneAutoCalc = newClass;
    Edit_NewPulje = newClass ? "Ny Række"_cp : "Ny Pulje";
    Label_Pulje = "Efter pulje";
    // row - 1 is the last row above the insertion point. Opening at row 12 shows the name of the
    // pool that holds row 11.
    Edit_Pulje = d.cell(d.poolFirstRow(row - 1), Lc::Pulje);
  }
  visible = true;
}

// Shared by OK and Close. Close still recounts because, for an existing pool, a checkbox click may
// already have changed the bit.
void CourtCalcModel::recountAndClose() {
  deltager_.recountPools();
  courtSettingsChanged(deltager_);
  visible = false;
}

void CourtCalcModel::Button_OkClick() {
  // Ignores a click that arrives after the dialog was hidden.
  if (!visible) return;
  if (mode == ExistingPool) {
    // For an existing pool the click handler usually wrote the same value already, so writing it
    // again changes nothing.
    deltager_.setNoAutoCourts(row, !CheckBox_BaneAutoCalc);
  } else {
    // The bit goes onto the new pool as it is made, so the numbering that
    // follows the insertion already leaves a pool without courts alone.
    editing_.insertPool(row, Edit_NewPulje, mode == NewClass, CheckBox_BaneAutoCalc);
  }
  // Runs for both modes, so the numbering sees the new pool or the changed bit.
  recountAndClose();
}

void CourtCalcModel::Button_CloseClick() {
  recountAndClose();
}

void CourtCalcModel::CheckBox_BaneAutoCalcClick(bool checked) {
  CheckBox_BaneAutoCalc = checked;
  // A new pool does not exist yet; its bit is set when it is inserted.
  if (mode != ExistingPool) return;
  // An existing pool changes at once and marks the tournament unsaved, even if the dialog is later
  // closed without OK.
  deltager_.setNoAutoCourts(row, !checked);
  deltager_.unsavedChanges = true;
}

// While the global court lock is on, only a message is shown. Otherwise the user may refuse
// through confirmPools. The dialog stays open after the courts are numbered again.
void CourtCalcModel::Button_ReCalculate_BaneNrNowClick() {
  C_Deltager& d = deltager_;
  if (settings_.CheckBox_BaneInfoLocked) {
    desktop_.messageBox("Al Banenummer-beregning er LÅST. \r\n Se fanen Deltager, Banenumre"_cp,
                        "Bane er numre låst"_cp, Buttons::Ok);
    return;
  }
  if (!editing_.confirmPools(row)) return;
  d.setNoAutoCourts(row, !CheckBox_BaneAutoCalc);
  d.recountPools();
  numberCourts(d);
}

// Static, so the text can be built without an open dialog. The mode chooses the opening sentence
// and whether the "can be changed later" note is added.
std::string CourtCalcModel::helpText(int forMode) {
  const std::string& explanation =
      "Hvis feltet IKKE er markeret, springes puljen over, når der beregnes banenumre for stævnets øvrige "
      "puljer.\r\nFeltet 'bane' skal derfor udfyldes manuelt (Fane \"Deltagerliste\": Højre musetast, knap "
      "\"Rediger i markeret felt\")\r\n\r\nNormalt fungerer automatisk tildeling af banenumre ok, men i "
      "enkelte "
      "tilfælde kan det være en fordel at forhindre, at det sker automatisk.\r\n\r\nDer er dog 2 specielle "
      "puljetyper, hvor feltet ikke skal markeres:\r\n1: Finalepuljer, spilles på ledige baner, når "
      "indledende "
      "puljer er afsluttet (Finale-puljer skal oprettes manuelt, med 'Indsæt ny pulje').\r\n2: "
      "'Returkamp-puljer': "
      "'Kopierede puljer', bruges når spillere skal spille mod hinanden mere end een gang.\r\n\r\nBemærk "
      "også, at "
      "puljer der ikke beregnes baner til, også medfører at spillere i disse puljer ikke medregnes i Total "
      "antal "
      "spillere i stævnet, og derfor heller ikke figurerer i Check-in-listen.\r\n"_cp;
  std::string text;
  if (forMode == ExistingPool) {
    text = "Her kan der bestemmes, om den aktuelle pulje automatisk skal tildeles banenumre.\r\n"_cp +
           explanation;
  } else {
    text = "Skal der automatisk tildeles banenumre til den nye pulje / række ?\r\n\r\n"_cp + explanation +
           "Markering af feltet kan ændres senere: (Højre musetast, knap \"Bane numre beregn\").\r\n"_cp;
  }
  // The note about the tournament-wide lock ends the text in every mode.
  return text +
         "\r\nBemærk desuden, at al automatisk opdatering af banenumre kan standses for hele stævnet samlet; "
         "\"Fastlås banenumre\": (Fanen Indstillinger, \"Banenumre\")\r\n."_cp;
}

void CourtCalcModel::Button_HelpClick() {
  desktop_.messageBox(helpText(mode), "Automatisk beregning af banenumre", Buttons::Ok);
}

// --- Form_Bane_FixedNr ---

FixedCourtTextModel::FixedCourtTextModel(Settings& settings, C_Deltager& deltager, Desktop& desktop)
    : Caption("Fast 'BaneNr' tekst"), settings_(settings), deltager_(deltager), desktop_(desktop) {}

// Puts the typed text on every pool and turns the lock on, so the automatic numbering leaves that
// text in place. Only courtSettingsChanged runs; no numbering runs.
void FixedCourtTextModel::Button_Set_Fixed_TextClick() {
  C_Deltager& d = deltager_;
  d.setCourtTextOfEveryPool(Edit_Fixed_BaneNr_Text);
  settings_.CheckBox_BaneInfoLocked = true;
  d.markAllPoolsChanged();
  courtSettingsChanged(d);
}

// Empties the box and every pool's text, unlocks, and runs numberCourts so automatic numbers fill
// the emptied cells.
void FixedCourtTextModel::Button_Clear_TextClick() {
  C_Deltager& d = deltager_;
  Edit_Fixed_BaneNr_Text.clear();
  d.setCourtTextOfEveryPool(std::string());
  settings_.CheckBox_BaneInfoLocked = false;
  d.markAllPoolsChanged();
  numberCourts(d);
}

void FixedCourtTextModel::Button_HelpClick() {
  showHelp(desktop_, static_cast<int>(HelpTopic::FixedBaneText));
}

}  // namespace turnova

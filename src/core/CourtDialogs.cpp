/*
 * Holds the two court dialogs. BaneCalcModel either edits an existing pool's no-automatic-courts
 * bit or inserts a new pool or class with that bit already chosen. BaneFixedNrModel puts one fixed
 * court text into every pool and sets or clears the court lock. Both act on app_.deltager and
 * finish through courtSettingsChanged or numberCourts, so the court texts and counters are redone
 * after each change.
 */
#include "core/CourtDialogs.h"

#include "core/Application.h"
#include "core/CourtNumbering.h"
#include "core/HelpTexts.h"
#include "platform/Desktop.h"
#include "text/Literal.h"

namespace turnova {
using namespace literals;

// --- Form_Bane_Calc ---

BaneCalcModel::BaneCalcModel(Application& app) : app_(app) {}

// Call before showing the dialog. row and mode stay for the Ok, checkbox and recalculate handlers.
// For ExistingPool, row is a line inside the pool. For the other modes, row is the insert position
// that app_.editing.insertPool receives.
void BaneCalcModel::open(int atRow, int withMode) {
  C_Deltager& d = app_.deltager;
  row = atRow;
  mode = withMode;
  const bool existing = mode == ExistingPool;
  Edit_NewPulje_Visible = !existing;
  Button_ReCalculate_BaneNrNow_Visible = existing;
  if (existing) {
    Caption = "Automatisk beregning af puljens banenumre";
    // The box shows the pool's current state: it is checked unless the pool is marked to get no
    // automatic courts.
    CheckBox_BaneAutoCalc = !d.hasNoAutoCourts(row);
    Label_Pulje = "   Pulje";
    Edit_Pulje = d.cell(d.poolFirstRow(row), Lc::Pulje);
    Edit_NewPulje.clear();
  } else {
    const bool newClass = mode == NewClass;
    Caption = newClass ? "Ny Række: Skal banenumre beregnes automatisk"_cp
                       : "Ny Pulje: Skal banenumre beregnes automatisk";
    // A new class starts with automatic courts checked and a new pool starts unchecked, so a new
    // pool gets no automatic courts unless the organiser ticks the box.
    CheckBox_BaneAutoCalc = newClass;
    Edit_NewPulje = newClass ? "Ny Række"_cp : "Ny Pulje";
    Label_Pulje = "Efter pulje";
    // The pool the new one will follow, taken from the pool of the row just above the insert
    // position.
    Edit_Pulje = d.cell(d.poolFirstRow(row - 1), Lc::Pulje);
  }
  visible = true;
}

// Recounts the pools before courtSettingsChanged, so the numbering and the counters see the pools
// as they are after any insertion.
void BaneCalcModel::recountAndClose() {
  app_.deltager.recountPools();
  courtSettingsChanged(app_.deltager);
  visible = false;
}

void BaneCalcModel::Button_OkClick() {
  // Ignores a click after the dialog has closed, so the same insertion cannot happen twice.
  if (!visible) return;
  if (mode == ExistingPool) {
    app_.deltager.setNoAutoCourts(row, !CheckBox_BaneAutoCalc);
  } else {
    // The bit goes onto the new pool as it is made, so the numbering that
    // follows the insertion already leaves a pool without courts alone.
    app_.editing.insertPool(row, Edit_NewPulje, mode == NewClass, CheckBox_BaneAutoCalc);
  }
  recountAndClose();
}

void BaneCalcModel::Button_CloseClick() {
  recountAndClose();
}

// For an existing pool the change takes effect at once and marks the tournament unsaved, before Ok
// or Close is pressed.
void BaneCalcModel::CheckBox_BaneAutoCalcClick(bool checked) {
  CheckBox_BaneAutoCalc = checked;
  // A new pool does not exist yet; its bit is set when it is inserted.
  if (mode != ExistingPool) return;
  app_.deltager.setNoAutoCourts(row, !checked);
  app_.deltager.unsavedChanges = true;
}

// Numbers the courts directly rather than through courtSettingsChanged, so the locked case has to
// be refused explicitly first.
void BaneCalcModel::Button_ReCalculate_BaneNrNowClick() {
  C_Deltager& d = app_.deltager;
  if (app_.settings.CheckBox_BaneInfoLocked) {
    app_.desktop.messageBox("Al Banenummer-beregning er LÅST. \r\n Se fanen Deltager, Banenumre"_cp,
                            "Bane er numre låst"_cp, Buttons::Ok);
    return;
  }
  // confirmPools can refuse; in that case nothing changes, not even the pool's bit.
  if (!app_.editing.confirmPools(row)) return;
  d.setNoAutoCourts(row, !CheckBox_BaneAutoCalc);
  d.recountPools();
  numberCourts(d);
}

// Builds the help for the mode as given. The shared explanation is wrapped with an opening that
// depends on the mode, and a closing note about locking all court numbers is always appended.
std::string BaneCalcModel::helpText(int forMode) {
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
  return text +
         "\r\nBemærk desuden, at al automatisk opdatering af banenumre kan standses for hele stævnet samlet; "
         "\"Fastlås banenumre\": (Fanen Indstillinger, \"Banenumre\")\r\n."_cp;
}

void BaneCalcModel::Button_HelpClick() {
  app_.desktop.messageBox(helpText(mode), "Automatisk beregning af banenumre", Buttons::Ok);
}

// --- Form_Bane_FixedNr ---

BaneFixedNrModel::BaneFixedNrModel(Application& app) : Caption("Fast 'BaneNr' tekst"), app_(app) {}

// Writes the fixed text into every pool and sets the lock, so that courtSettingsChanged only
// refreshes the counters and does not overwrite the text with court numbers.
void BaneFixedNrModel::Button_Set_Fixed_TextClick() {
  C_Deltager& d = app_.deltager;
  d.setCourtTextOfEveryPool(Edit_Fixed_BaneNr_Text);
  app_.settings.CheckBox_BaneInfoLocked = true;
  d.markAllPoolsChanged();
  courtSettingsChanged(d);
}

// Clears the text and the lock, then numbers the courts directly, so every pool gets computed
// courts again.
void BaneFixedNrModel::Button_Clear_TextClick() {
  C_Deltager& d = app_.deltager;
  Edit_Fixed_BaneNr_Text.clear();
  d.setCourtTextOfEveryPool(std::string());
  app_.settings.CheckBox_BaneInfoLocked = false;
  d.markAllPoolsChanged();
  numberCourts(d);
}

void BaneFixedNrModel::Button_HelpClick() {
  app_.showHelp(static_cast<int>(HelpTopic::FixedBaneText));
}

}  // namespace turnova

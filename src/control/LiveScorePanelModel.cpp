/*
 * Runs the "Live Score" setup window: the chosen pool as 1-based text with its name, the list of
 * screens and the selected one, starting and pausing, and sharing on the local network. Pool
 * counts, screen counts, labels and boundaries come from C_LiveScore, which takes 0-based pool
 * indices, so the field is converted on every use. Display options go straight into Settings and
 * most of them rewrite the screens at once. Sharing runs through LiveShare, and its URLs and QR
 * code are dropped whenever it stops, including on pause and when the tournament is cleared.
 */
#include "control/LiveScorePanelModel.h"

#include <algorithm>

#include "core/C_Deltager.h"
#include "core/HelpTexts.h"
#include "core/Settings.h"
#include "html/C_Print_QrCode.h"
#include "livescore/C_LiveScore.h"
#include "livescore/LiveShare.h"
#include "livescore/LocalAddresses.h"
#include "platform/Desktop.h"
#include "storage/C_Config.h"
#include "text/Cp1252.h"
#include "text/Literal.h"
#include "text/TextUtil.h"

namespace turnova {
using namespace literals;
using text::intToStr;

// listener_ is declared last, so it is built after every reference that heard() can reach is
// already bound.
LiveScorePanelModel::LiveScorePanelModel(Settings& settings, C_Deltager& deltager, C_LiveScore& liveScore,
                                         LiveShare& liveShare, C_Print_QrCode& printQr,
                                         const C_Config& config, Desktop& desktop, ChangeSignal& changes)
    : settings_(settings),
      deltager_(deltager),
      liveScore_(liveScore),
      liveShare_(liveShare),
      printQr_(printQr),
      config_(config),
      desktop_(desktop),
      listener_(changes, [this](const TournamentChange& change) { heard(change); }) {}

// Only a cleared tournament matters here: the pools the screens and phones showed are gone, so the
// window closes, the start state and screen choice reset, and sharing stops.
void LiveScorePanelModel::heard(const TournamentChange& change) {
  if (change.kind == Change::TournamentCleared) {
    visible = false;
    started = false;
    selectedScreen = 0;
    screenItems.clear();
    stopSharing();
  }
}

void LiveScorePanelModel::Button_liveScore_OpenClick() {
  visible = true;
  FormShow();
  clampPoolNumber();
  // Example: with 5 pools the field becomes 4, and with 25 pools (24 > 18) it becomes 8, replacing
  // what the clamp just set.
  const int pools = liveScore_.poolCount();
  // Far down a long list the chosen pool would be off the field's usual range.
  Edit_Pulje_Nr = intToStr(pools - 1 > 18 ? 8 : pools - 1);
  showPoolName();
  rebuildScreenList();
}

// followPools comes first so that the rebuilt screen list matches the current pools.
void LiveScorePanelModel::FormShow() {
  liveScore_.followPools();
  // The default "3" is set once only; after that, a field the organiser empties stays empty.
  if (settings_.Edit_PauseDelay.empty() && !delayInitialised_) {
    settings_.Edit_PauseDelay = "3";
    delayInitialised_ = true;
  }
  rebuildScreenList();
}

int LiveScorePanelModel::pauseDelay() const {
  return pauseDelayOf(settings_);
}

void LiveScorePanelModel::Button_LiveScore_InitClick() {
  // A failed start leaves started and the screen list unchanged.
  if (!liveScore_.Start(pauseDelay())) return;
  // A second successful start while already started warns about an older control panel that may
  // still be open, and the model stays started.
  if (started) {
    desktop_.messageBox(
        "LiveScore er tidligere startet. Dermed kan der være dannet mere end eet \"kontrolpanel\"! \r\n"
        "Luk alle ældre \"kontrolpaneler\"; der må KUN være EET aktivt"_cp,
        "Gamle Kontrolpaneler skal lukkes", Buttons::Ok);
  }
  started = true;
  rebuildScreenList();
}

void LiveScorePanelModel::Button_LiveScorePauseClick() {
  desktop_.messageBox(
      "LiveScore opdateres ikke længere, MEN kontrolpanelet kører videre!\r\n\r\n"
      " 'Livescore' kan genstartes med knap \"Start LiveScore\""_cp,
      "Kontrolpanel kører videre"_cp, Buttons::Ok);
  liveScore_.Pause();
  // Clearing started disables the pause button and shows the delay field again.
  started = false;
  // The phones follow the live score: paused, it is no longer shared.
  stopSharing();
}

// The checkbox, URLs and QR code are reset together, which turns Button_PrintQr_Enabled false.
void LiveScorePanelModel::stopSharing() {
  liveShare_.stop();
  CheckBox_DelNetvaerk = false;
  phoneUrls.clear();
  phoneQr.reset();
}

void LiveScorePanelModel::Edit_PortChange(const std::string& text) {
  Edit_Port = text;
}

void LiveScorePanelModel::CheckBox_DelNetvaerkClick(bool on) {
  // Sharing always stops first, so turning the box on again restarts the server on the current
  // port and address, and turning it off ends here.
  stopSharing();
  if (!on) return;
  const auto port = text::toInt(text::trim(Edit_Port));
  // Example: " 8080" trims to 8080 and passes, while "0", "70000" or "abc" are refused and the box
  // stays off.
  if (!port || *port < 1 || *port > 65535) {
    desktop_.messageBox("Porten skal være et tal fra 1 til 65535."_cp, "Fejl", Buttons::Ok);
    return;
  }
  std::string error;
  if (!liveShare_.start(*port, shareBindAddress, error)) {
    // The message from LiveShare is UTF-8 and is converted for the Windows-1252 message box.
    desktop_.messageBox(text::utf8ToCp1252(error), "Fejl", Buttons::Ok);
    return;
  }
  CheckBox_DelNetvaerk = true;
  // Bound to one address, the phones find it there only.
  if (shareBindAddress == "0.0.0.0") {
    // One URL is made for each local address; when none is found the list stays empty, no QR code
    // is made and printing stays disabled.
    for (const std::string& address : localNetworkAddresses())
      phoneUrls.push_back(phonePageUrl(address, *port));
  } else {
    phoneUrls.push_back(phonePageUrl(shareBindAddress, *port));
  }
  if (!phoneUrls.empty()) phoneQr = encodeQr(phoneUrls.front());
}

std::vector<std::string> LiveScorePanelModel::bindChoices() const {
  std::vector<std::string> choices{"0.0.0.0"};
  for (const std::string& address : localNetworkAddresses()) choices.push_back(address);
  choices.emplace_back("127.0.0.1");
  return choices;
}

void LiveScorePanelModel::Button_PrintQrClick() {
  // The enable check guarantees that phoneUrls has a first entry.
  if (Button_PrintQr_Enabled()) printQr_.Print(phoneUrls.front());
}

void LiveScorePanelModel::Edit_TextSizeChange(const std::string& text) {
  settings_.Edit_TextSize = text;
  if (liveScore_.running()) liveScore_.writeScreens();
}

void LiveScorePanelModel::Edit_Column_CountChange(const std::string& text) {
  settings_.Edit_Column_Count = text;
  if (liveScore_.running()) liveScore_.writeScreens();
}

// The delay is not written to the screens; it only counts at the next start, through pauseDelay().
void LiveScorePanelModel::Edit_PauseDelayChange(const std::string& text) {
  settings_.Edit_PauseDelay = text;
}

void LiveScorePanelModel::CheckBox_KlubNameClick(bool on) {
  settings_.CheckBox_KlubName = on;
  // The name options rewrite the screens even when the live score is not running.
  liveScore_.writeScreens();
}

void LiveScorePanelModel::CheckBox_Full_player_nameClick(bool on) {
  settings_.CheckBox_Full_player_name = on;
  // The two name options exclude each other: turning one on turns the other off, while turning one
  // off leaves the other alone.
  if (on) settings_.CheckBox_Only_First_name = false;
  liveScore_.writeScreens();
}

void LiveScorePanelModel::CheckBox_Only_First_nameClick(bool on) {
  settings_.CheckBox_Only_First_name = on;
  if (on) settings_.CheckBox_Full_player_name = false;
  liveScore_.writeScreens();
}

// Example with 6 pools: "0" or "x" becomes "1", "9" becomes "5", and "3" stays.
void LiveScorePanelModel::clampPoolNumber() {
  const int pools = liveScore_.poolCount();
  const int number = text::toIntDef(Edit_Pulje_Nr, 0);
  if (number < 1) {
    Edit_Pulje_Nr = "1";
  } else if (number >= pools) {
    Edit_Pulje_Nr = intToStr(pools - 1);
  }
}

void LiveScorePanelModel::showPoolName() {
  // The field is 1-based and the index 0-based; an index out of range gives an empty name.
  const int index = text::toIntDef(Edit_Pulje_Nr, 0) - 1;
  Edit_Pulje_Name =
      index >= 0 && index < liveScore_.poolCount() ? deltager_.poolNameOfPoolNumber(index) : std::string();
}

void LiveScorePanelModel::Button_Previous_PuljeClick() {
  clampPoolNumber();
  const int index = text::toIntDef(Edit_Pulje_Nr, 0) - 1;
  // Example: "4" gives index 3 and becomes "3", while "1" gives index 0 and stays.
  if (index > 0) Edit_Pulje_Nr = intToStr(index);
  showPoolName();
}

void LiveScorePanelModel::Button_Next_PuljeClick() {
  clampPoolNumber();
  const int index = text::toIntDef(Edit_Pulje_Nr, 0) - 1;
  // Example with 6 pools: "4" gives index 3, 4 < 6, so the field becomes "5".
  if (index + 1 < liveScore_.poolCount()) Edit_Pulje_Nr = intToStr(index + 2);
  showPoolName();
}

void LiveScorePanelModel::Edit_Pulje_NrChange(const std::string& text) {
  Edit_Pulje_Nr = text;
  clampPoolNumber();
  showPoolName();
}

void LiveScorePanelModel::ComboBox_Edit_ScreenPictsSelect(int index) {
  // An index outside the list is ignored and the previous selection stays.
  if (index >= 0 && index < static_cast<int>(screenItems.size())) selectedScreen = index;
}

void LiveScorePanelModel::rebuildScreenList() {
  const int remembered = std::max(selectedScreen, 0);
  screenItems.clear();
  if (liveScore_.poolCount() > 0) {
    for (int k = 0; k < liveScore_.screenCount(); ++k) screenItems.push_back(liveScore_.screenLabel(k));
  }
  // The remembered selection survives the rebuild but is clamped to the new list: screen 2 of
  // three becomes 0 after a reset to one screen, and an empty list gives 0.
  selectedScreen = std::clamp(remembered, 0, std::max(static_cast<int>(screenItems.size()) - 1, 0));
}

void LiveScorePanelModel::warnRestartNeeded() {
  if (!started) return;
  desktop_.messageBox(
      "Denne funktion kræver, at LiveScore genstartes!\r\n"
      "(Luk browerwinduet \"Kontrolpanel\" og klik derefter på knap \"Start LiveScore\")"_cp,
      "LiveScore skal genstartes", Buttons::Ok);
}

void LiveScorePanelModel::refuse(const std::string& text) {
  desktop_.messageBox(text, "Fejl", Buttons::Ok);
}

void LiveScorePanelModel::Button_Insert_new_ScreenPictClick() {
  // The restart warning comes before any check, so it is shown even when the insert is then
  // refused.
  warnRestartNeeded();
  liveScore_.followPools();
  const int s = selectedScreen;
  const int number = text::toIntDef(Edit_Pulje_Nr, 0);
  const int p = number - 1;
  const int e = liveScore_.lastPoolOfScreen(s);
  const int b = s == 0 ? 0 : liveScore_.lastPoolOfScreen(s - 1);
  if (liveScore_.screenCount() >= kMostScreens) {
    refuse("Der kan højst være 10 skærmbilleder."_cp);
  } else if (liveScore_.poolCount() > 0 && number != 0 && b + 1 < p && p < e - 1) {
    liveScore_.insertBoundary(s, p);
    liveScore_.writeScreens();
  } else {
    refuse("Pulje \"" + Edit_Pulje_Name + "\" findes ikke i det aktive Skærmbillede."_cp);
  }
  rebuildScreenList();
}

void LiveScorePanelModel::Button_MovePulje_UpClick() {
  liveScore_.followPools();
  const int s = selectedScreen;
  const auto& table = settings_.liveScoreScreenPicts;
  if (liveScore_.poolCount() == 0) {
    refuse("Flytning ikke mulig");
  } else if (s >= liveScore_.screenCount()) {
    refuse("Puljen kan ikke flyttes længere op"_cp);
  } else if (s == liveScore_.screenCount() - 1) {
    // No screen follows to take the pool: it would show on no screen.
    refuse("Ikke muligt: Du står på sidste skærmbillede"_cp);
  } else if (s == 0 ? table[0] > 2
                    : table[static_cast<std::size_t>(s)] > table[static_cast<std::size_t>(s - 1)] + 2) {
    liveScore_.moveBoundary(s, -1);
    rebuildScreenList();
  } else {
    refuse("Flytning ikke mulig");
  }
  // The screens are rewritten in every case, refusals included.
  liveScore_.writeScreens();
}

void LiveScorePanelModel::Button_MovePulje_DownClick() {
  liveScore_.followPools();
  const int s = selectedScreen;
  const auto& table = settings_.liveScoreScreenPicts;
  if (liveScore_.poolCount() == 0) {
    refuse("Flytning ikke mulig");
  } else if (s >= liveScore_.screenCount() - 1) {
    refuse("Ikke muligt: Du står på sidste skærmbillede"_cp);
  } else if (table[static_cast<std::size_t>(s + 1)] - table[static_cast<std::size_t>(s)] > 2) {
    liveScore_.moveBoundary(s, 1);
    rebuildScreenList();
  } else {
    refuse("Flytning ikke mulig");
  }
  liveScore_.writeScreens();
}

void LiveScorePanelModel::Button_ResetToSinglePictClick() {
  warnRestartNeeded();
  liveScore_.resetToSinglePict();
  rebuildScreenList();
  liveScore_.writeScreens();
}

void LiveScorePanelModel::Button_OpenFileFolderClick() {
  const auto& folder = config_.liveScoreFolder;
  std::error_code error;
  // The error_code overload keeps a failure from throwing; it only shows up if opening the folder
  // then fails.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (folder.empty() || !desktop_.openPath(folder)) desktop_.showMessage("  Mappen kunne ikke åbnes! "_cp);
}

void LiveScorePanelModel::showHelp(int topic) {
  turnova::showHelp(desktop_, topic);
}

}  // namespace turnova

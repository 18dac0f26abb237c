#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/TournamentChange.h"
#include "livescore/QrCode.h"

namespace turnova {

class C_Config;
class C_Deltager;
class C_LiveScore;
class C_Print_QrCode;
class Desktop;
class LiveShare;
struct Settings;

// "Live Score opsætning": how the standings look on the big screen, how the
// pools are divided over its screens, and starting and pausing. The text
// size, column count, delay and name options are saved options (Settings);
// the rest is the window's own state. Texts are Windows-1252.
class LiveScorePanelModel {
 public:
  LiveScorePanelModel(Settings& settings, C_Deltager& deltager, C_LiveScore& liveScore, LiveShare& liveShare,
                      C_Print_QrCode& printQr, const C_Config& config, Desktop& desktop,
                      ChangeSignal& changes);

  bool visible = false;
  std::string Edit_Pulje_Nr = "1";
  std::string Edit_Pulje_Name;
  // ComboBox_Edit_ScreenPicts: one label per screen; the selected one is the active screen.
  std::vector<std::string> screenItems;
  int selectedScreen = 0;
  // The live score was started here and not paused since.
  bool started = false;
  bool Button_LiveScorePause_Enabled() const { return started; }
  // While started the delay is changed on the browser's control page.
  bool Edit_PauseDelay_Visible() const { return !started; }
  bool Label_sp_Visible() const { return started; }

  // The main window's "Live Score" button.
  void Button_liveScore_OpenClick();
  // Every showing: the last screen ends with the last pool, the delay gets its default.
  void FormShow();
  void Button_LiveScore_InitClick();
  void Button_LiveScorePauseClick();
  void Edit_TextSizeChange(const std::string& text);
  void Edit_Column_CountChange(const std::string& text);
  void Edit_PauseDelayChange(const std::string& text);
  void CheckBox_KlubNameClick(bool on);
  void CheckBox_Full_player_nameClick(bool on);
  void CheckBox_Only_First_nameClick(bool on);
  void Button_Previous_PuljeClick();
  void Button_Next_PuljeClick();
  void Edit_Pulje_NrChange(const std::string& text);
  void ComboBox_Edit_ScreenPictsSelect(int index);
  void Button_Insert_new_ScreenPictClick();
  // "Flyt pulje ud" and "Flyt pulje ind".
  void Button_MovePulje_UpClick();
  void Button_MovePulje_DownClick();
  void Button_ResetToSinglePictClick();
  void Button_OpenFileFolderClick();
  void Button_CloseWindowClick() { visible = false; }
  void showHelp(int topic);

  // The pause delay a start uses: the field as a number (3 when none), 1 to 60.
  int pauseDelay() const;

  // --- "Del på netværket": the pages and the phone page on the local network ---
  bool CheckBox_DelNetvaerk = false;
  std::string Edit_Port = "8080";
  // Where the server listens: every network of this computer ("0.0.0.0"),
  // one of its addresses, or this computer alone ("127.0.0.1").
  std::string shareBindAddress = "0.0.0.0";
  // The addresses to choose from, every network first, this computer last.
  std::vector<std::string> bindChoices() const;
  // The phone page's address on each network of this computer (UTF-8), and
  // the QR code of the first.
  std::vector<std::string> phoneUrls;
  std::optional<QrCode> phoneQr;
  bool Button_PrintQr_Enabled() const { return CheckBox_DelNetvaerk && !phoneUrls.empty(); }
  void CheckBox_DelNetvaerkClick(bool on);
  void Edit_PortChange(const std::string& text);
  // "QR-kode til resultater": the printout for the club house door.
  void Button_PrintQrClick();

 private:
  void clampPoolNumber();
  void showPoolName();
  void rebuildScreenList();
  void warnRestartNeeded();
  void refuse(const std::string& text);
  void heard(const TournamentChange& change);
  void stopSharing();

  Settings& settings_;
  C_Deltager& deltager_;
  C_LiveScore& liveScore_;
  LiveShare& liveShare_;
  C_Print_QrCode& printQr_;
  const C_Config& config_;
  Desktop& desktop_;
  bool delayInitialised_ = false;
  Subscription<TournamentChange> listener_;
};

}  // namespace turnova

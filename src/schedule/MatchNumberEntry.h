#pragma once

#include <string>

namespace turnova {

class C_Deltager;
class C_Kamp_Nr;
class Desktop;
struct Settings;

// The fields of the "Kamp nummer" page: the active number, the match it
// shows and the points typed for it.
struct MatchNumberPage {
  std::string Edit_ActiveKampNr;
  std::string Edit_KampNr_Res_Pulje;
  std::string Edit_KampNr_Res_Runde;
  std::string Edit_KampNr_Res_Bane;
  std::string Edit_KampNr_Res_Time;
  std::string GroupBox_KampNr_A_Caption;  // " Spiller nr 3: " or " Spillerpar nr 3: "
  std::string GroupBox_KampNr_B_Caption;
  std::string Label_Klub_A_Caption = "Klub:";  // "Makker:" in "2 klubber"
  std::string Label_Klub_B_Caption = "Klub:";
  std::string Edit_SpillerName_A;
  std::string Edit_SpillerName_B;
  std::string Edit_Klub_A;
  std::string Edit_Klub_B;
  std::string Edit_Points_A;
  std::string Edit_Points_B;
};

// Keys the number and point fields of the "Kamp nummer" page act on.
enum class MatchNumberKey { PageUp, PageDown, Other };

// Result entry by match number: the "Kamp nummer" page over the settings
// fields Edit_ActiveKampNr, Edit_Points_A, ... Results go straight into the
// participant table and the pool is recomputed there.
class MatchNumberEntry {
 public:
  MatchNumberPage page;

  MatchNumberEntry(Settings& settings, C_Deltager& deltager, C_Kamp_Nr& kampNr, Desktop& desktop)
      : settings_(settings), deltager_(deltager), kampNr_(kampNr), desktop_(desktop) {}

  // Slot of the typed number; -1 when the text is no whole number.
  int activeSlot() const;

  // Fills the page from the match of the active number.
  void show();
  void showNumber(int number);
  // "Næste kampnr" and "Foregående kampnr".
  void step(bool forward);
  // "Næste / Foregående manglende resultat".
  void stepMissing(bool forward);
  // "Første manglende resultat".
  void firstMissing();
  // Page Up steps to the next missing result, Page Down to the previous.
  void pageKey(MatchNumberKey key);
  // A point field was edited: registers the result for that side.
  void registerSide(bool sideA);
  // "Slet kampens resultat".
  void clearResult();
  // Entering and leaving the page.
  void enter();
  void leave();
  // Empty page for a new tournament.
  void reset();

 private:
  void emptyFields();
  // The slot's pool as the page may write to it, else -1 (with the refusal shown).
  int writablePool(int slot);
  void storeResult(int slot, int firstRow, const std::string& a, const std::string& b,
                   const std::string& registration);

  Settings& settings_;
  C_Deltager& deltager_;
  C_Kamp_Nr& kampNr_;
  Desktop& desktop_;
  // A side the page filled with the winner's 20 itself, not the organiser:
  // it follows what is typed on the other side.
  bool autoTwentyA_ = false;
  bool autoTwentyB_ = false;
};

}  // namespace turnova

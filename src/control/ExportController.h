#pragma once

#include "core/TournamentChange.h"

namespace turnova {

class C_Deltager;
class C_FormatConvert;
class C_Kamp_Nr;
class C_Skema;
class Desktop;
class MatchNumberEntry;
struct Settings;
struct WindowState;

// The exports, the finals export, the mix conversion and the league names:
// the groups " Overfør navne og point til f.eks. et Finalestævne:  " and
// ' "Deltager Mix" stævne:  ' on "Indstillinger", the special files and
// the class names on "Avanceret".
class ExportController {
 public:
  struct Services {
    Settings& settings;
    WindowState& window;
    C_Deltager& deltager;
    C_Skema& skema;
    C_Kamp_Nr& kampNr;
    MatchNumberEntry& entry;
    C_FormatConvert& formatConvert;
    Desktop& desktop;
    ChangeSignal& changes;
  };
  explicit ExportController(const Services& services) : s_(services) {}

  // Choices of the moment, not kept with the tournament.
  bool CheckBox_OnlyNames = false;
  bool CheckBox_OnlyFinaleWinPuljer = false;

  void Button_Deltager_Csv_WriteClick();
  void Button_Write_Seeding_CsvClick();
  void Button_SatSun_csvClick();
  void Button_WinTxtWriteClick();

  // "Exporter Navne" shows the schedule grid's export column.
  void CheckBox_ExportNamesClick(bool on);
  void CheckBox_ExportPointsClick(bool on);
  bool CheckBox_ExportPoints_Enabled() const;
  void Button_ExportTextClick();

  void Button_MixConvertClick();

  // The league names in every print label; the tournament is changed.
  void CheckBox_NewRaekkeNamesClick(bool on);

 private:
  Services s_;
};

}  // namespace turnova

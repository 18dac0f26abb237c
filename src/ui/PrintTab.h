/*
 * Declares the print tab. The constructor builds its group boxes through the private build
 * functions, refresh copies settings and counters into the stored widget pointers, and the two
 * signals hand work and change notices back to the owner.
 */
#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QLineEdit;

namespace turnova {
class Application;
}

namespace turnova::ui {

// The tab "Print": the tournament counters and, from there, the printouts.
class PrintTab : public QWidget {
  Q_OBJECT

 public:
  PrintTab(Application& app, QWidget* parent = nullptr);

  void refresh();

 signals:
  // Emitted by the pool overview button; the tab never opens that window itself.
  void showPoolOverviewRequested();
  void changed();

 private:
  QLineEdit* counter(const char* name);
  QWidget* buildScheduleGroup();
  QWidget* buildWinnerGroup();
  QWidget* buildCheckInGroup();
  QWidget* buildOverviewGroup();
  QWidget* buildKeyGroup();

  Application& app_;
  QLineEdit* Edit_AntalDeltagere;
  QLineEdit* Edit_Puljer;
  QLineEdit* Edit_Baner;
  QLineEdit* Edit_Kampe;
  QLineEdit* Edit_Klubber;
  QLineEdit* Edit_Mangler;
  // Holds the four print mode radios under ids 0 to 3, matching the values stored in Settings.
  QButtonGroup* RadioGroup_PrintOut;
  QLineEdit* Edit_PrintSize;
  QLineEdit* Edit_NoHeaderLimit;
  QCheckBox* CheckBox_FinalePuljeMarking;
  QCheckBox* CheckBox_SingleHold_Finaler;
  QLineEdit* Edit_WinnerListLevel;
  QCheckBox* CheckBox_OnlyRaekkeFinale;
  QCheckBox* CheckBox_SidstePlads;
  QCheckBox* CheckBox_SortingBase_Raekke;
  QCheckBox* CheckBox_KampSkemaNo;
  QCheckBox* CheckBox_AllPlayers;
  QCheckBox* CheckBox_DetailedInfos;
};

}  // namespace turnova::ui

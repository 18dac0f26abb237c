#pragma once

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace turnova {
class Application;
}

namespace turnova::ui {

// The tab "Indstillinger": type, pool sizes, title and place, courts,
// distribution key, shuffling, the printouts' logo and the read button.
class SettingsTab : public QWidget {
  Q_OBJECT

 public:
  SettingsTab(Application& app, QWidget* parent = nullptr);

  // Shows the core's settings and control states.
  void refresh();

 signals:
  // An operation ran: the whole window shows the new state.
  void changed();
  void readTextFileRequested();
  void exitRequested();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* buildTypeGroup();
  QWidget* buildPoolGroup();
  QWidget* buildCourtGroup();
  QWidget* buildLogoGroup();
  QWidget* buildReadGroup();
  QWidget* buildFilesGroup();
  QPushButton* helpButton(const char* name, int topic, const QString& text = {});

  Application& app_;

  QGroupBox* RadioGroup_StaevneFormat;
  QButtonGroup* typeButtons_;
  QLineEdit* Edit_StaevneNavn;
  QLineEdit* Edit_Location;
  QGroupBox* GroupBox_Hold_IndlKampe;
  QCheckBox* CheckBox_Hold_IndlKampe;
  QGroupBox* RadioGroup_PuljePreload;
  QButtonGroup* presetButtons_;
  QPlainTextEdit* Memo_PuljeDef;
  QRadioButton* RadioButton_CountUp;
  QRadioButton* RadioButton_CountDown;
  QCheckBox* CheckBox_BaneInfoLocked;
  QLineEdit* Edit_FordelingsKey;
  QCheckBox* CheckBox_Random;
  QPushButton* Button_ReadTextFile;
  QPushButton* Button_UpdateSavedTrmFile;
  QPushButton* Button_AutoIncr_Next_file;
  QCheckBox* CheckBox_Debug;
  QComboBox* ComboBox_Logo;
  class FinalsExportGroup* finalsExportGroup_;
};

}  // namespace turnova::ui

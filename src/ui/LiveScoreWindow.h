#pragma once

#include <QWidget>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace turnova {
class Application;
class LiveScorePanelModel;
}  // namespace turnova

namespace turnova::ui {

// "Live Score opsætning": the live score's look, its screens, start and pause.
class LiveScoreWindow : public QWidget {
  Q_OBJECT

 public:
  LiveScoreWindow(Application& app, QWidget* parent = nullptr);

  // Shows or hides the window as the panel's state says, and its fields.
  void refresh();

 signals:
  void changed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QPushButton* button(const char* text, const char* name, const char* hint,
                      void (LiveScorePanelModel::*handler)());
  QGroupBox* shareGroup();
  void refreshShare();

  Application& app_;
  LiveScorePanelModel& model_;
  bool placed_ = false;
  QLineEdit* Edit_TextSize;
  QLineEdit* Edit_Column_Count;
  QCheckBox* CheckBox_KlubName;
  QCheckBox* CheckBox_Full_player_name;
  QCheckBox* CheckBox_Only_First_name;
  QLineEdit* Edit_Pulje_Nr;
  QLineEdit* Edit_Pulje_Name;
  QComboBox* ComboBox_Edit_ScreenPicts;
  QLineEdit* Edit_PauseDelay;
  QLabel* Label_sp_1;
  QLabel* Label_sp_2;
  QPushButton* Button_LiveScorePause;
  QCheckBox* CheckBox_DelNetvaerk;
  QLineEdit* Edit_Port;
  QComboBox* ComboBox_Bind;
  QLabel* Label_PhoneUrls;
  QLabel* Label_Qr;
  QPushButton* Button_PrintQr;
};

// The main window's group "Live Score": the panel's button and its help.
// `changed` runs after the panel was opened.
QGroupBox* liveScoreGroup(Application& app, std::function<void()> changed, QWidget* parent);

}  // namespace turnova::ui

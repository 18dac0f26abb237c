#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace turnova {
class Application;
}

namespace turnova::ui {

// The tab "Kamp nummer": a result typed by match number from the players' slip.
class MatchNumberTab : public QWidget {
  Q_OBJECT

 public:
  MatchNumberTab(Application& app, QWidget* parent = nullptr);

  void refresh();
  // The page is shown: the keyboard goes to the match number.
  void entered();

 signals:
  void changed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* shown(const char* name);
  // Whether a key release in `edit` is the organiser's typing: the release
  // of a key pressed in the field, or one that left a new text. The release
  // of the Enter that closed a message box is neither.
  bool releaseCounts(QLineEdit* edit, int key);
  void settle(QLineEdit* edit);

  Application& app_;
  QLabel* KampNrInfoPanel;
  QLineEdit* Edit_ActiveKampNr;
  QLineEdit* Edit_KampNr_Res_Pulje;
  QLineEdit* Edit_KampNr_Res_Runde;
  QLineEdit* Edit_KampNr_Res_Bane;
  QLineEdit* Edit_KampNr_Res_Time;
  QGroupBox* GroupBox_KampNr_A;
  QGroupBox* GroupBox_KampNr_B;
  QLabel* Label_Klub_A;
  QLabel* Label_Klub_B;
  QLineEdit* Edit_SpillerName_A;
  QLineEdit* Edit_SpillerName_B;
  QLineEdit* Edit_Klub_A;
  QLineEdit* Edit_Klub_B;
  QLineEdit* Edit_Points_A;
  QLineEdit* Edit_Points_B;
  QHash<QLineEdit*, QSet<int>> pressedKeys_;
  QHash<QLineEdit*, QString> settledText_;
};

// The state of the match numbers in a coloured panel, on every page that needs it.
void showKampNrState(QLabel* panel, Application& app);

}  // namespace turnova::ui

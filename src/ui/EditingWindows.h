#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace turnova {
class Application;
}

namespace turnova::ui {

// A small tool window over one core window model: it shows and hides itself
// as the model says and redraws on refresh().
class ModelWindow : public QWidget {
  Q_OBJECT

 public:
  ModelWindow(Application& app, const char* objectName, QWidget* parent);
  virtual void refresh() = 0;

 signals:
  void changed();

 protected:
  // Calls `action` on the application, then lets the main window redraw.
  template <typename F>
  void act(F action) {
    action(app_);
    emit changed();
  }
  QPushButton* button(const char* text, const char* name, std::function<void(Application&)> action);
  void followVisible(bool visible);

  Application& app_;

 private:
  bool placed_ = false;  // the first show centres it on the main window
};

// "Rediger Deltagerliste": the editing buttons for the marked line.
class EditParticipantsWindow : public ModelWindow {
  Q_OBJECT

 public:
  EditParticipantsWindow(Application& app, QWidget* parent);
  void refresh() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLineEdit* Edit_Find;
  QCheckBox* CheckBox_WholeWords;
  QPushButton* Button_InsertLine;
};

// "Flyt": one entry or one whole pool from a line to a line.
class MoveWindow : public ModelWindow {
  Q_OBJECT

 public:
  MoveWindow(Application& app, QWidget* parent);
  void refresh() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLineEdit* Edit_From;
  QLineEdit* Edit_FromPulje;
  QLineEdit* Edit_To;
  QLineEdit* Edit_ToPulje;
};

// "Rediger felt": one cell of the participant table.
class EditFieldWindow : public ModelWindow {
  Q_OBJECT

 public:
  EditFieldWindow(Application& app, QWidget* parent);
  void refresh() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLabel* Label_FieldTitle;
  QLineEdit* Edit_EditField;
  bool shown_ = false;
};

// Whether one pool (or a new pool or class) gets its courts automatically.
class TForm_Bane_Calc : public ModelWindow {
  Q_OBJECT

 public:
  TForm_Bane_Calc(Application& app, QWidget* parent);
  void refresh() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QCheckBox* CheckBox_BaneAutoCalc;
  QLabel* Label_Pulje;
  QLineEdit* Edit_Pulje;
  QLabel* Label_NewPulje;
  QLineEdit* Edit_NewPulje;
  QPushButton* Button_ReCalculate_BaneNrNow;
};

// "Fast 'BaneNr' tekst": one court text for every pool.
class FixedCourtTextWindow : public ModelWindow {
  Q_OBJECT

 public:
  FixedCourtTextWindow(Application& app, QWidget* parent);
  void refresh() override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  QLineEdit* Edit_Fixed_BaneNr_Text;
};

}  // namespace turnova::ui

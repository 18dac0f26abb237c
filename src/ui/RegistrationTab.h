#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

namespace turnova {
class Application;
}

namespace turnova::ui {

class GridView;
class TextGridModel;

// The tab "Tilmeldingsliste": the entries as read, and moving an entry to the
// class above or below.
class RegistrationTab : public QWidget {
  Q_OBJECT

 public:
  RegistrationTab(Application& app, QWidget* parent = nullptr);

  void refresh();
  GridView* grid() const { return StringGrid_Tilmelding; }

 signals:
  void changed();

 private:
  Application& app_;
  TextGridModel* model_;
  GridView* StringGrid_Tilmelding;
  QLineEdit* Edit_Edit_Raekke;
  QPushButton* Button_EditRaekke;
  QPushButton* Button_RykRaekkeOp;
  QPushButton* Button_RykRaekkeNed;
};

}  // namespace turnova::ui

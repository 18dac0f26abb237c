#pragma once

#include <QWidget>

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
  void showPoolOverviewRequested();

 private:
  QLineEdit* counter(const char* name);

  Application& app_;
  QLineEdit* Edit_AntalDeltagere;
  QLineEdit* Edit_Puljer;
  QLineEdit* Edit_Baner;
  QLineEdit* Edit_Kampe;
  QLineEdit* Edit_Klubber;
  QLineEdit* Edit_Mangler;
};

}  // namespace turnova::ui

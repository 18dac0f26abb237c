#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace turnova {
class Application;
}

namespace turnova::ui {

// "Debug": the tournament as the TRM file would hold it right now.
class DebugTab : public QWidget {
  Q_OBJECT

 public:
  DebugTab(Application& app, QWidget* parent = nullptr);
  void entered();

 private:
  Application& app_;
  QPlainTextEdit* Memo_Temp;
};

// "Print List" and "SG-Grid Temp": the work areas of printouts and pool
// building hold nothing between operations; the page says so.
QWidget* makeWorkAreaTab(const char* objectName, const QString& text, QWidget* parent);

}  // namespace turnova::ui

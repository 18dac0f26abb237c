#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace turnova::ui {

// The information window: help topics and long reports, read-only.
class InfoTextWindow : public QWidget {
  Q_OBJECT

 public:
  explicit InfoTextWindow(QWidget* parent = nullptr);

  void showText(const QString& caption, const QString& text);
  // Adds a report below the one shown; the caption stays the first report's.
  // Shows it as showText when the window is closed.
  void addText(const QString& caption, const QString& text);
  QString text() const;

 private:
  QPlainTextEdit* Memo_Text;
  QPushButton* Button_Close;
  bool placed_ = false;
};

}  // namespace turnova::ui

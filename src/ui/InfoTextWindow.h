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
  QString text() const;

 private:
  QPlainTextEdit* Memo_Text;
  QPushButton* Button_Close;
  bool placed_ = false;
};

}  // namespace turnova::ui

#pragma once

#include <QWidget>

class QPlainTextEdit;

namespace turnova {
class Application;
}

namespace turnova::ui {

// "Pulje overblik": how many pools each class got, and their sizes.
class PoolOverviewWindow : public QWidget {
  Q_OBJECT

 public:
  PoolOverviewWindow(Application& app, QWidget* parent = nullptr);

  // Shows the window with a freshly computed text.
  void showOverview();
  // Recomputes the text while the window is open.
  void refreshIfOpen();
  QString text() const;

 private:
  void recompute();

  Application& app_;
  QPlainTextEdit* Memo_PuljeOverview;
  bool placed_ = false;
};

}  // namespace turnova::ui

#pragma once

#include <QWidget>

namespace turnova {
class Application;
}

namespace turnova::ui {

// The tab "Avanceret": checks of the pools and, later, exports and renaming.
class AdvancedTab : public QWidget {
  Q_OBJECT

 public:
  AdvancedTab(Application& app, QWidget* parent = nullptr);

 signals:
  void changed();

 private:
  Application& app_;
};

}  // namespace turnova::ui

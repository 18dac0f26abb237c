#pragma once

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QWidget>

class QLineEdit;
class QTableView;

namespace turnova {
class Application;
class ProgressModel;
}  // namespace turnova

namespace turnova::ui {

// StringGrid_Progress: the pools of the progress summary, the last column
// carrying the numbers of the pool's bar.
class ProgressTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The bar of a row as a QPoint (maximum, value) under this role.
  static constexpr int kBarRole = Qt::UserRole + 1;

  explicit ProgressTableModel(const ProgressModel& model, QObject* parent = nullptr)
      : QAbstractTableModel(parent), model_(model) {}

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void reload();

 private:
  const ProgressModel& model_;
};

// Draws a pool's bar in its cell, so every row has one however many pools
// there are and however the grid scrolls.
class ProgressBarDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// " Stævne fremdrift": how many of each pool's matches have been played.
// Not modal: the organiser keeps it open while results come in.
class ProgressWindow : public QWidget {
  Q_OBJECT

 public:
  ProgressWindow(Application& app, QWidget* parent = nullptr);

  // Shows, fills or hides the window as the core says.
  void refresh();
  const ProgressTableModel& table() const { return *table_; }

 signals:
  void changed();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void reload();

  Application& app_;
  ProgressTableModel* table_;
  QTableView* StringGrid_Progress;
  QLineEdit* Edit_PuljeCount;
  QLineEdit* Edit_KampCount;
  QLineEdit* Edit_KampPlayed;
  QLineEdit* Edit_Percent;
  int shownRevision_ = -1;
  bool placed_ = false;
};

}  // namespace turnova::ui

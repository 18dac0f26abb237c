/*
 * Shows the core's progress summary in a tool window. ProgressTableModel exposes the core
 * ProgressModel to a QTableView, ProgressBarDelegate paints the bar column, and four read-only
 * fields show the totals. Row 0 of the core model serves as the header row, so the table model
 * shifts every view row down by one. refresh follows the core: it hides the window when the core
 * says it is not visible, reloads only when the core's revision differs from the one last shown,
 * and then shows the window.
 */
#include "ui/ProgressWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionProgressBar>
#include <QTableView>
#include <QVBoxLayout>

#include "core/Application.h"
#include "ui/QtText.h"
#include "ui/WidgetHelpers.h"

namespace turnova::ui {

int ProgressTableModel::rowCount(const QModelIndex& parent) const {
  // Core row 0 is used for the header, so a core grid of 5 rows gives 4 table rows.
  return parent.isValid() ? 0 : model_.rowCount() - 1;
}

int ProgressTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : ProgressModel::kColumnCount;
}

QVariant ProgressTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // View row r reads core row r + 1, so view row 0 reads core row 1.
  const int row = index.row() + 1;
  if (role == Qt::DisplayRole && index.column() != ProgressModel::kBarColumn)
    return toQ(model_.cell(row, index.column()));
  // The bar role answers only for rows that have a pool, so rows past pools.size() carry no bar
  // and the delegate paints them as plain cells.
  if (role == kBarRole && index.column() == ProgressModel::kBarColumn &&
      index.row() < static_cast<int>(model_.progress().pools.size())) {
    const ProgressModel::Bar bar = model_.bar(row);
    // Packed as (maximum, value) because the delegate reads x as the maximum and y as the
    // progress.
    return QPoint(bar.maximum, bar.value);
  }
  if (role == Qt::TextAlignmentRole && (index.column() == 0 || index.column() == 2 || index.column() == 3))
    return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
  return {};
}

QVariant ProgressTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Header captions are the texts of core row 0, which is why data skips that row.
  if (orientation == Qt::Horizontal && role == Qt::DisplayRole) return toQ(model_.cell(0, section));
  return {};
}

void ProgressTableModel::reload() {
  // No rows are changed here: the reset only makes attached views re-query everything from the
  // core model, which has already changed.
  beginResetModel();
  endResetModel();
}

void ProgressBarDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  const QVariant bar = index.data(ProgressTableModel::kBarRole);
  // Cells without bar data, including bar-column rows beyond the pools, fall back to the default
  // painting.
  if (!bar.isValid()) {
    QStyledItemDelegate::paint(painter, option, index);
    return;
  }
  const QPoint values = bar.toPoint();
  QStyleOptionProgressBar progress;
  progress.rect = option.rect.adjusted(2, 2, -2, -2);
  progress.state = option.state | QStyle::State_Horizontal;
  progress.minimum = 0;
  progress.maximum = values.x();
  progress.progress = values.y();
  progress.textVisible = true;
  // The text pairs the played count with whatever column 2 of the same row shows; with a value of
  // 4 and column 2 showing 6 it reads "4 / 6".
  progress.text = QStringLiteral("%1 / %2").arg(values.y()).arg(index.siblingAtColumn(2).data().toString());
  progress.textAlignment = Qt::AlignCenter;
  const QWidget* widget = option.widget;
  // Falls back to the application style when the option carries no widget.
  QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
  style->drawControl(QStyle::CE_ProgressBar, &progress, painter, widget);
}

ProgressWindow::ProgressWindow(Application& app, QWidget* parent) : QWidget(parent, Qt::Tool), app_(app) {
  setObjectName(QStringLiteral("Form_Progress"));
  setWindowTitle(toQ(ProgressModel::Caption));
  resize(760, 520);

  auto* info = new QLabel(toQ(ProgressModel::Label_Info), this);
  QFont big = info->font();
  big.setPointSizeF(big.pointSizeF() * 1.2);
  info->setFont(big);

  table_ = new ProgressTableModel(app_.Form_Progress, this);
  StringGrid_Progress = named(new QTableView(this), "StringGrid_Progress");
  StringGrid_Progress->setModel(table_);
  StringGrid_Progress->setItemDelegateForColumn(ProgressModel::kBarColumn, new ProgressBarDelegate(this));
  StringGrid_Progress->verticalHeader()->hide();
  StringGrid_Progress->setSelectionMode(QAbstractItemView::NoSelection);
  StringGrid_Progress->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Every column but the last gets one and a half times its core width, so 80 becomes 120; the
  // last column stretches instead.
  for (int column = 0; column < ProgressModel::kColumnCount - 1; ++column)
    StringGrid_Progress->setColumnWidth(column, ProgressModel::columnWidth(column) * 3 / 2);
  StringGrid_Progress->horizontalHeader()->setStretchLastSection(true);

  const auto field = [this](const char* name) {
    auto* edit = named(new QLineEdit(this), name);
    edit->setReadOnly(true);
    edit->setMaximumWidth(70);
    edit->setAlignment(Qt::AlignRight);
    return edit;
  };
  Edit_PuljeCount = field("Edit_PuljeCount");
  Edit_KampCount = field("Edit_KampCount");
  Edit_KampPlayed = field("Edit_KampPlayed");
  Edit_Percent = field("Edit_Percent");
  auto* totals = new QHBoxLayout;
  const auto total = [&](const char* caption, QLineEdit* edit) {
    totals->addWidget(new QLabel(u(caption), this));
    totals->addWidget(edit);
    totals->addSpacing(12);
  };
  total("Puljer:", Edit_PuljeCount);
  total("Kampe i alt:", Edit_KampCount);
  total("Spillet:", Edit_KampPlayed);
  total("Afviklet (%):", Edit_Percent);
  totals->addStretch();

  auto* update = named(new QPushButton(u("Opdater"), this), "Button_Update");
  auto* close = named(new QPushButton(u("Luk vindue"), this), "Button_Close");
  // The update button reloads unconditionally instead of going through refresh, so the table is
  // rebuilt even when the revision has not changed.
  connect(update, &QPushButton::clicked, this, [this] {
    app_.Form_Progress.Button_UpdateClick();
    reload();
  });
  // The core is told first, then the window hides and changed lets the owner refresh.
  connect(close, &QPushButton::clicked, this, [this] {
    app_.Form_Progress.Button_CloseClick();
    hide();
    emit changed();
  });
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(update);
  buttons->addStretch();
  buttons->addWidget(close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(info);
  layout->addWidget(StringGrid_Progress, 1);
  layout->addLayout(totals);
  layout->addLayout(buttons);
}

void ProgressWindow::reload() {
  const ProgressModel& model = app_.Form_Progress;
  // The revision is recorded before the reset so that refresh can tell later whether this content
  // is stale.
  shownRevision_ = model.revision();
  table_->reload();
  Edit_PuljeCount->setText(toQ(model.Edit_PuljeCount()));
  Edit_KampCount->setText(toQ(model.Edit_KampCount()));
  Edit_KampPlayed->setText(toQ(model.Edit_KampPlayed()));
  Edit_Percent->setText(toQ(model.Edit_Percent()));
}

void ProgressWindow::refresh() {
  const ProgressModel& model = app_.Form_Progress;
  if (!model.visible()) {
    if (isVisible()) hide();
    return;
  }
  // Reloading before showing makes the window appear with current data; shownRevision_ starts at
  // -1, so the first refresh reloads unless the core reports -1.
  if (shownRevision_ != model.revision()) reload();
  if (!isVisible()) showOverOwner(this, placed_);
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
  // Closing from the title bar makes the same core call as the close button, so both paths report
  // the close to the core before changed is emitted.
  app_.Form_Progress.Button_CloseClick();
  event->accept();
  emit changed();
}

}  // namespace turnova::ui

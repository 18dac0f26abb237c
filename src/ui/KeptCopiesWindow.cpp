/*
 * Lets the user pick one automatically kept copy of a tournament and open it. reload() fills the
 * table from app_.autosave.keptFiles() and keeps each row's file in files_ at the same index, so
 * it must run before the dialog is shown. openSelected() asks the main window to open the chosen
 * file, calls the optional `opened` callback when that succeeds, and then closes the dialog with
 * accept.
 */
#include "ui/KeptCopiesWindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "core/Application.h"
#include "ui/WidgetHelpers.h"

namespace turnova::ui {

KeptCopiesWindow::KeptCopiesWindow(Application& app, std::function<void()> opened, QWidget* parent)
    : QDialog(parent), app_(app), opened_(std::move(opened)) {
  setObjectName(QStringLiteral("Form_KeptCopies"));
  setWindowTitle(u("Gendan automatisk gemt stævne"));
  Table_Kept = named(new QTableWidget(0, 3, this), "Table_Kept");
  Table_Kept->setHorizontalHeaderLabels({u("Tidspunkt"), u("Stævne"), u("Resultater")});
  Table_Kept->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table_Kept->setSelectionMode(QAbstractItemView::SingleSelection);
  Table_Kept->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table_Kept->horizontalHeader()->setStretchLastSection(true);
  Button_Open = named(new QPushButton(u("Åbn"), this), "Button_Open");
  auto* close = named(new QPushButton(u("Luk"), this), "Button_Close");
  connect(Button_Open, &QPushButton::clicked, this, &KeptCopiesWindow::openSelected);
  connect(Table_Kept, &QTableWidget::cellDoubleClicked, this, &KeptCopiesWindow::openSelected);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  // Open can be used only while some row is current.
  connect(Table_Kept, &QTableWidget::itemSelectionChanged, this,
          [this] { Button_Open->setEnabled(Table_Kept->currentRow() >= 0); });

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button_Open);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Table_Kept);
  layout->addLayout(buttons);
  resize(560, 300);
}

void KeptCopiesWindow::reload() {
  const std::vector<RecoveryFile> kept = app_.autosave.keptFiles();
  // files_ is rebuilt alongside the rows; since the table is never sorted, row n always stands for
  // files_[n].
  files_.clear();
  Table_Kept->setRowCount(static_cast<int>(kept.size()));
  for (int row = 0; row < static_cast<int>(kept.size()); ++row) {
    const RecoveryFile& copy = kept[static_cast<std::size_t>(row)];
    files_.push_back(copy.file);
    Table_Kept->setItem(row, 0, new QTableWidgetItem(toQ(danishTimeText(copy.time))));
    Table_Kept->setItem(row, 1, new QTableWidgetItem(toQ(copy.name)));
    Table_Kept->setItem(row, 2, new QTableWidgetItem(QString::number(copy.results)));
  }
  // With copies present, the first row is selected so Open works at once; with none, the table is
  // empty and Open is disabled.
  if (!kept.empty()) Table_Kept->selectRow(0);
  Button_Open->setEnabled(!kept.empty());
}

void KeptCopiesWindow::openSelected() {
  const int row = Table_Kept->currentRow();
  // A missing or stale row is ignored.
  if (row < 0 || row >= static_cast<int>(files_.size())) return;
  // When the open fails, the dialog stays open and the callback is not called, so the user can try
  // another copy.
  if (!app_.mainWindow.openKept(files_[static_cast<std::size_t>(row)])) return;
  if (opened_) opened_();
  accept();
}

}  // namespace turnova::ui

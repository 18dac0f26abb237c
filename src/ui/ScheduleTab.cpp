/*
 * Shows the pool schedule page: a tab bar with one tab per pool, a SkemaView over a
 * ScheduleGridModel, and controls for paging pools, match numbers, placements, result import and
 * winner text. SkemaView turns keys and clicks into calls on the core's schedule controller, then
 * moves Qt's current index to the core's current cell and repaints the colours; the grid keeps its
 * own Qt selection switched off. ScheduleTab::refresh() copies the core's tab captions, check
 * states and winner text into the widgets, with refreshing_ keeping its own tab change from going
 * back to the core. entered() refreshes first and then lays out the columns and focuses the grid.
 */
#include "ui/ScheduleTab.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTabBar>
#include <QVBoxLayout>

#include "core/Application.h"
#include "core/HelpTexts.h"
#include "ui/QtText.h"
#include "ui/ScheduleGridModel.h"
#include "ui/WidgetHelpers.h"

namespace turnova::ui {
SkemaView::SkemaView(Application& app, ScheduleGridModel* model, QWidget* parent)
    : QTableView(parent), app_(app), model_(model) {
  setModel(model);
  horizontalHeader()->setVisible(false);
  verticalHeader()->setVisible(false);
  // Row height follows the font, with 8 pixels added to its line height.
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
  // The current and mirror cells are shown by the model's colours, not by Qt's selection.
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setFocusPolicy(Qt::StrongFocus);
  setWordWrap(false);
  setStyleSheet(QStringLiteral("QTableView { gridline-color: #909090; }"));
  // Whenever the model resets its shape, the columns are measured again.
  connect(model, &ScheduleGridModel::layoutReset, this, &SkemaView::applyLayout);
}

// Each core column width is scaled by how wide this font is against 5.5 pixels a character, kept
// between 1.0 and 1.6, and then widened to fit the longest text up to kContentCap. For example,
// with an average character width of 7 the scale is about 1.27, so a core width of 40 gives 50; a
// column whose widest text measures 180 pixels needs 192 and gets 192, while one whose text
// measures 500 pixels stops at 320.
void SkemaView::applyLayout() {
  const TextGrid& grid = app_.skema.StringGrid_Skema;
  const double scale = std::clamp(fontMetrics().averageCharWidth() / 5.5, 1.0, 1.6);
  for (int col = 0; col < model_->columnCount(); ++col) {
    const int width = grid.colWidth(col);
    // A core width of zero or less hides the column and leaves its stored width unchanged.
    setColumnHidden(col, width <= 0);
    // Headers, row labels ("10:") and names are never cut; a runaway text
    // stops at the cap.
    constexpr int kContentCap = 320;
    int content = 0;
    for (int row = 0; row < model_->rowCount(); ++row) {
      // 12 pixels of room are added beside the measured text.
      content = std::max(content, fontMetrics().horizontalAdvance(toQ(grid.cell(row, col))) + 12);
    }
    if (width > 0)
      setColumnWidth(col, std::max(static_cast<int>(width * scale), std::min(content, kContentCap)));
  }
  // A pool opens at its left edge, with the names in sight.
  horizontalScrollBar()->setValue(0);
  // Runs after the scroll to the left edge, so a current cell further right is scrolled back into
  // sight.
  followCurrentCell();
}

// Moves Qt's current index to the core's current cell and scrolls to it, but only when that cell
// lies inside the model's shape; the colours are repainted in every case.
void SkemaView::followCurrentCell() {
  const auto [col, row] = app_.skema.currentCell();
  if (col >= 0 && row >= 0 && row < model_->rowCount() && col < model_->columnCount()) {
    const QModelIndex at = model_->index(row, col);
    setCurrentIndex(at);
    scrollTo(at);
  }
  model_->colourChanged();
}

// Arrow, Enter, Backspace and Delete keys, and printable text typed without Ctrl or Alt, go to the
// core as a GridKey; typed text is converted to Windows-1252 first.
void SkemaView::keyPressEvent(QKeyEvent* event) {
  std::optional<GridKey> key;
  std::string typed;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: key = GridKey::Enter; break;
    case Qt::Key_Left: key = GridKey::Left; break;
    case Qt::Key_Right: key = GridKey::Right; break;
    case Qt::Key_Up: key = GridKey::Up; break;
    case Qt::Key_Down: key = GridKey::Down; break;
    case Qt::Key_Backspace: key = GridKey::Backspace; break;
    case Qt::Key_Delete: key = GridKey::Delete; break;
    default:
      if (!event->text().isEmpty() && event->text().at(0).isPrint() &&
          !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        key = GridKey::Text;
        typed = fromQ(event->text());
      }
  }
  // Any other key, or any key while no pool is loaded, gets the table view's own handling.
  if (!key || !app_.skema.poolLoaded()) {
    QTableView::keyPressEvent(event);
    return;
  }
  app_.schedule.StringGrid_SkemaKeyPress(*key, typed);
  // The core may have moved the current cell, so the view follows it before telling the owner.
  followCurrentCell();
  emit changed();
}

// The base handler is not called, so Qt never moves the current index by itself; focus is taken
// here instead, and a click beside the cells only takes focus.
void SkemaView::mousePressEvent(QMouseEvent* event) {
  const QModelIndex at = indexAt(event->position().toPoint());
  setFocus(Qt::MouseFocusReason);
  if (!at.isValid()) return;
  // The cell is selected in the core before the click is reported, so the click acts on the new
  // cell.
  app_.schedule.StringGrid_SkemaSelectCell(at.column(), at.row());
  app_.schedule.StringGrid_SkemaClick();
  followCurrentCell();
  emit changed();
}

// Builds the tab bar, the grid and the bottom row of controls; unlike the other pages, it does not
// call refresh() here, and entered() fills it in.
ScheduleTab::ScheduleTab(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("TabSheet_Skema"));

  TabControl_Skema = named(new QTabBar(this), "TabControl_Skema");
  TabControl_Skema->setExpanding(false);
  TabControl_Skema->setUsesScrollButtons(true);
  TabControl_Skema->setFocusPolicy(Qt::NoFocus);
  // refresh() adds, removes and selects tabs, which emits currentChanged; refreshing_ keeps those
  // changes from reaching the core. An index below zero arrives when the last tab is removed.
  connect(TabControl_Skema, &QTabBar::currentChanged, this, [this](int index) {
    if (refreshing_ || index < 0) return;
    app_.schedule.TabControl_SkemaChange(index);
    emit changed();
  });

  model_ = new ScheduleGridModel(app_.skema, this);
  StringGrid_Skema = named(new SkemaView(app_, model_, this), "StringGrid_Skema");
  connect(StringGrid_Skema, &SkemaView::changed, this, &ScheduleTab::changed);

  Button_PrevPulje = named(new QPushButton(u("Foregå. Pulje")), "Button_PrevPulje");
  Button_NextPulje = named(new QPushButton(u("Næste Pulje")), "Button_NextPulje");
  Button_PrevPulje->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
  Button_NextPulje->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
  Button_PrevPulje->setToolTip(u("Ctrl+Page Up"));
  Button_NextPulje->setToolTip(u("Ctrl+Page Down"));
  connect(Button_PrevPulje, &QPushButton::clicked, this, [this] {
    app_.schedule.Button_PrevPuljeClick();
    emit changed();
    // Focus goes back to the grid, so arrow keys and typing keep going to the table after a click
    // on the button.
    StringGrid_Skema->setFocus();
  });
  connect(Button_NextPulje, &QPushButton::clicked, this, [this] {
    app_.schedule.Button_NextPuljeClick();
    emit changed();
    StringGrid_Skema->setFocus();
  });

  Button_ShowKampNr = named(new QPushButton(u("Vis KampNr")), "Button_ShowKampNr");
  connect(Button_ShowKampNr, &QPushButton::clicked, this, [this] {
    app_.matchNumbers.Button_ShowKampNrClick();
    emit changed();
  });

  CheckBox_ShowResultColumn = named(new QCheckBox(u("Vis")), "CheckBox_ShowResultColumn");
  CheckBox_ShowResultColumn->setToolTip(u("Vis placeringer, også før puljen er færdigspillet"));
  connect(CheckBox_ShowResultColumn, &QCheckBox::clicked, this, [this](bool on) {
    app_.schedule.CheckBox_ShowResultColumnClick(on);
    emit changed();
  });
  auto* placements = named(new QGroupBox(u(" Placering: ")), "GroupBox_ShowResultColumn");
  auto* placementsLayout = new QHBoxLayout(placements);
  placementsLayout->addWidget(CheckBox_ShowResultColumn);
  auto* placementsHelp = named(new QPushButton(u("Hjælp")), "Button_Help_Show_ResultColumn");
  connect(placementsHelp, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::ShowResultColumn)); });
  placementsLayout->addWidget(placementsHelp);

  auto* import = named(new QGroupBox(u("  Importer resultat  ")), "GroupBox_ImportResult");
  CheckBox_ImportResult = named(new QCheckBox(u("Importer")), "CheckBox_ImportResult");
  CheckBox_AutoTransfer_Result = named(new QCheckBox(u("Auto, returkampe")), "CheckBox_AutoTransfer_Result");
  connect(CheckBox_ImportResult, &QCheckBox::clicked, this, [this](bool on) {
    app_.schedule.CheckBox_ImportResultClick(on);
    emit changed();
  });
  connect(CheckBox_AutoTransfer_Result, &QCheckBox::clicked, this, [this](bool on) {
    app_.schedule.CheckBox_AutoTransfer_ResultClick(on);
    emit changed();
  });
  auto* importHelp = named(new QPushButton(u("Hjælp")), "Button_SkemaImport");
  connect(importHelp, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::SkemaImport)); });
  auto* importLayout = new QHBoxLayout(import);
  importLayout->addWidget(CheckBox_ImportResult);
  importLayout->addWidget(CheckBox_AutoTransfer_Result);
  importLayout->addWidget(importHelp);

  auto* winner = named(new QGroupBox(u(" Vinderinformation: ")), "GroupBox_WinnerInfo");
  Edit_WinnerInfo = named(new QLineEdit, "Edit_WinnerInfo");
  // textEdited fires only for the user's typing, not for setText in refresh(), so the core's text
  // is not echoed back; no changed is emitted for it.
  connect(Edit_WinnerInfo, &QLineEdit::textEdited, this,
          [this](const QString& text) { app_.schedule.Edit_WinnerInfoChange(fromQ(text)); });
  auto* winnerHelp = named(new QPushButton(u("Hjælp")), "Button_Winner_Information_Help");
  connect(winnerHelp, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::WinnerInformation)); });
  auto* winnerLayout = new QHBoxLayout(winner);
  winnerLayout->addWidget(Edit_WinnerInfo, 1);
  winnerLayout->addWidget(winnerHelp);

  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Button_PrevPulje);
  bottom->addWidget(Button_NextPulje);
  bottom->addWidget(Button_ShowKampNr);
  bottom->addWidget(placements);
  bottom->addWidget(import);
  bottom->addWidget(winner, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(TabControl_Skema);
  layout->addWidget(StringGrid_Skema, 1);
  layout->addLayout(bottom);
}

void ScheduleTab::entered() {
  // Refreshing before laying out means the widths are measured for the pool the core shows now.
  refresh();
  StringGrid_Skema->applyLayout();
  StringGrid_Skema->setFocus();
}

void ScheduleTab::refresh() {
  // The table changed behind the shown grid: show the pool as the table holds it now.
  if (isVisible() && app_.skema.unloadedByChange()) app_.schedule.TabSheet_SkemaShow();
  // Set until the end of refresh(), so every tab change made below stays out of the core.
  refreshing_ = true;
  const int tabs = static_cast<int>(app_.skema.TabControl_Skema_Tabs.size());
  // Captions are compared one by one, and the tabs are rebuilt only when the count or a caption
  // differs.
  bool same = TabControl_Skema->count() == tabs;
  for (int i = 0; same && i < tabs; ++i)
    same = TabControl_Skema->tabText(i) == toQ(app_.skema.TabControl_Skema_Tabs[i]);
  if (!same) {
    while (TabControl_Skema->count() > 0) TabControl_Skema->removeTab(0);
    for (const std::string& caption : app_.skema.TabControl_Skema_Tabs)
      TabControl_Skema->addTab(toQ(caption));
  }
  // A core index past the last tab is not applied, and the tab bar keeps its current tab.
  if (app_.skema.TabControl_Skema_TabIndex < TabControl_Skema->count()) {
    TabControl_Skema->setCurrentIndex(app_.skema.TabControl_Skema_TabIndex);
  }
  CheckBox_ShowResultColumn->setChecked(app_.skema.CheckBox_ShowResultColumn);
  CheckBox_ImportResult->setChecked(app_.skema.CheckBox_ImportResult);
  CheckBox_AutoTransfer_Result->setChecked(app_.skema.CheckBox_AutoTransfer_Result);
  CheckBox_AutoTransfer_Result->setEnabled(app_.skema.autoTransferEnabled());
  const QString winner = toQ(app_.skema.Edit_WinnerInfo);
  // The winner text is replaced only when it differs, so the cursor stays put while the user
  // types.
  if (Edit_WinnerInfo->text() != winner) Edit_WinnerInfo->setText(winner);
  Button_PrevPulje->setEnabled(app_.skema.poolLoaded());
  Button_NextPulje->setEnabled(app_.skema.poolLoaded());
  // The match number button is shown only when the core reports that match numbers exist.
  Button_ShowKampNr->setVisible(app_.kampNr.exist());
  StringGrid_Skema->followCurrentCell();
  refreshing_ = false;
}

}  // namespace turnova::ui

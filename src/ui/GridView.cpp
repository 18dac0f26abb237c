/*
 * Shows a text grid as a table whose leading fixed columns stay put while the rest scroll
 * sideways. It does this with a second frameless view, frozen_, laid over the left edge that shows
 * only the fixed columns. Both views share the model and the selection model, their vertical
 * scroll bars follow each other, and a resize of a fixed column in the main header is copied to
 * the overlay. applyWidths() sizes every column from its stored width, header and content, then
 * spreadSpareWidth() hands any free viewport width to the stretch columns. It runs again when the
 * model signals a layout reset, and the spare width is spread again on every resize.
 */
#include "ui/GridView.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

#include "ui/TextGridModel.h"

namespace turnova::ui {
namespace {

// Both views use this sheet so the overlay's cells and selection look the same as the main view's.
const QString kStyle = QStringLiteral(
    "QTableView { gridline-color: #c8c8c8; selection-background-color: rgb(0,0,192); "
    "selection-color: white; }");

void styleTable(QTableView* view) {
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setWordWrap(false);
  view->verticalHeader()->setVisible(false);
  // Rows are the font's height plus 6, for example 22 for a 16-pixel font.
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  view->horizontalHeader()->setHighlightSections(false);
  view->setStyleSheet(kStyle);
}

}  // namespace

GridView::GridView(TextGridModel* model, QWidget* parent) : QTableView(parent), model_(model) {
  setModel(model);
  styleTable(this);
  setupFrozenView();
  connect(model, &TextGridModel::layoutReset, this, &GridView::applyWidths);
  // Only a resize of a fixed column matters to the overlay; its width is copied and the overlay's
  // width recomputed to match.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int size) {
    if (col < fixedCols_) {
      frozen_->setColumnWidth(col, size);
      updateFrozenGeometry();
    }
  });
  applyWidths();
}

void GridView::setupFrozenView() {
  frozen_ = new QTableView(this);
  frozen_->setModel(model());
  // Sharing the selection model makes a selection made in either view show in both.
  frozen_->setSelectionModel(selectionModel());
  styleTable(frozen_);
  frozen_->setFocusPolicy(Qt::NoFocus);
  frozen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  frozen_->setFrameShape(QFrame::NoFrame);
  // Stacking the main viewport under frozen_ keeps the overlay drawn above the scrolled cells it
  // covers.
  viewport()->stackUnder(frozen_);
  // The link goes both ways without looping, because setValue emits valueChanged only when the
  // value actually changes.
  connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(),
          &QAbstractSlider::setValue);
  connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(),
          &QAbstractSlider::setValue);
  // A click on a fixed cell counts as a click on the grid.
  connect(frozen_, &QAbstractItemView::pressed, this, &QAbstractItemView::pressed);
  connect(frozen_, &QAbstractItemView::clicked, this, &QAbstractItemView::clicked);
}

// The width is the largest of three values: the stored width times a font scale, the header's text
// width plus 12, and the widest cell text plus 12 capped at kContentCap. For example, an average
// character width of 7 gives a scale of about 1.27, so a stored width of 60 becomes 76; a 150-wide
// name then wins, while a 400-wide text counts only as 280.
int GridView::shownWidth(int col) const {
  // The stored widths were made for a small 8-point font; the screen font is
  // usually wider. A header is never cut, nor a club name; a runaway text is
  // cut at the cap rather than widening the column past the screen.
  constexpr int kContentCap = 280;
  constexpr int kRowsMeasured = 1000;
  // The scale is clamped to between 1.0 and 1.6, so a character width of 4 gives 1.0 and a width
  // of 10 gives 1.6.
  const double scale = std::clamp(fontMetrics().averageCharWidth() / 5.5, 1.0, 1.6);
  const QString header = model_->headerData(col, Qt::Horizontal).toString();
  const int headerWidth = horizontalHeader()->fontMetrics().horizontalAdvance(header) + 12;
  const int stored = model_->grid().colWidth(col);
  // A column stored as zero or less stays zero wide, whatever its header or cells hold.
  if (stored <= 0) return 0;
  int content = 0;
  const int rows = std::min(model_->rowCount(), kRowsMeasured);
  const QFontMetrics metrics = fontMetrics();
  // At most 1000 rows are measured, and measuring stops as soon as one text reaches the cap.
  for (int row = 0; row < rows && content < kContentCap; ++row) {
    const QString text = model_->data(model_->index(row, col)).toString();
    if (!text.isEmpty()) content = std::max(content, metrics.horizontalAdvance(text) + 12);
  }
  return std::max({static_cast<int>(stored * scale), headerWidth, std::min(content, kContentCap)});
}

// The widths are recomputed at once, so the new choice of stretch columns takes effect without
// waiting for a resize.
void GridView::setStretchColumns(std::function<bool(int col)> stretches) {
  stretches_ = std::move(stretches);
  applyWidths();
}

void GridView::spreadSpareWidth() {
  // It does nothing without a predicate, or when fitted_ no longer matches the column count
  // because the model changed after the last applyWidths().
  if (!stretches_ || fitted_.size() != static_cast<std::size_t>(model_->columnCount())) return;
  int used = 0;
  std::vector<int> takers;
  for (int col = 0; col < model_->columnCount(); ++col) {
    used += fitted_[col];
    // Zero-width columns never stretch, even when the predicate selects them.
    if (fitted_[col] > 0 && stretches_(col)) takers.push_back(col);
  }
  const int spare = viewport()->width() - used;
  for (std::size_t i = 0; i < takers.size(); ++i) {
    const int col = takers[i];
    int width = fitted_[col];
    // The spare width is shared evenly, and the leftover pixels go one each to the first takers:
    // 10 spare over 3 takers gives 4, 3 and 3. When there is no spare width, the takers fall back
    // to their fitted widths.
    if (spare > 0) width += spare / static_cast<int>(takers.size()) + (i < spare % takers.size() ? 1 : 0);
    setColumnWidth(col, width);
    frozen_->setColumnWidth(col, width);
  }
  updateFrozenGeometry();
}

void GridView::applyWidths() {
  // The grid's fixed-column count is clamped to the model's column count, so the overlay never
  // claims columns the model lacks.
  fixedCols_ = std::min(model_->grid().fixedCols(), model_->columnCount());
  fitted_.assign(static_cast<std::size_t>(model_->columnCount()), 0);
  for (int col = 0; col < model_->columnCount(); ++col) {
    const int width = shownWidth(col);
    fitted_[static_cast<std::size_t>(col)] = width;
    setColumnWidth(col, width);
    frozen_->setColumnWidth(col, width);
    // The overlay keeps every column but hides the scrolling ones, so its column numbers stay the
    // same as the main view's.
    frozen_->setColumnHidden(col, col >= fixedCols_);
  }
  // With no fixed columns, the overlay is hidden entirely.
  frozen_->setVisible(fixedCols_ > 0);
  spreadSpareWidth();
  updateFrozenGeometry();
}

int GridView::frozenWidth() const {
  int width = 0;
  // The sum uses the main view's current widths, including any width added by stretching, so the
  // overlay covers exactly the fixed columns.
  for (int col = 0; col < fixedCols_; ++col) width += columnWidth(col);
  return width;
}

void GridView::updateFrozenGeometry() {
  // The overlay starts after the vertical header and the frame. Its height adds the horizontal
  // header so that its own header sits over the main one.
  frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                       viewport()->height() + horizontalHeader()->height());
}

void GridView::resizeEvent(QResizeEvent* event) {
  // The base class runs first so that the viewport already has its new width when the spare width
  // is worked out.
  QTableView::resizeEvent(event);
  spreadSpareWidth();
  updateFrozenGeometry();
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
  const QModelIndex current = QTableView::moveCursor(action, modifiers);
  // Keep the cell the cursor moves to out from under the fixed columns.
  if (action == MoveLeft && current.column() >= fixedCols_ &&
      visualRect(current).topLeft().x() < frozenWidth()) {
    const int newValue = horizontalScrollBar()->value() + visualRect(current).topLeft().x() - frozenWidth();
    horizontalScrollBar()->setValue(newValue);
  }
  return current;
}

void GridView::scrollTo(const QModelIndex& index, ScrollHint hint) {
  // Fixed columns are shown by the overlay, so scrolling to one would only shift the scrolling
  // columns for nothing.
  if (index.column() >= fixedCols_) QTableView::scrollTo(index, hint);
}

}  // namespace turnova::ui

/*
 * Shows the participant grid from app_.deltager.StringGrid_Deltager and passes cell selection,
 * right-click and dragging a row into another pool to app_.participants. The view counts rows from
 * 0 and the app from 1, so each call adds 1 and the scroll request subtracts 1. The viewport's
 * mouse events go through eventFilter, which keeps the drag state in dragPossible_, dragging_ and
 * pressPos_. refresh() repaints the grid and scrolls once for each new request counted in
 * app_.editing.scrollRequests.
 */
#include "ui/ParticipantsTab.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Application.h"
#include "core/HelpTexts.h"
#include "core/ParticipantColumns.h"
#include "ui/GridView.h"
#include "ui/TextGridModel.h"

namespace turnova::ui {

ParticipantsTab::ParticipantsTab(Application& app, QWidget* parent) : QWidget(parent), app_(app) {
  setObjectName(QStringLiteral("TabSheet_Deltager"));
  model_ = new TextGridModel(app_.deltager.StringGrid_Deltager, this);
  // Row colour comes from app_.editing.rowShade; when there is no shade, an invalid QColor leaves
  // the default background.
  model_->setBackground([this](int row, int) {
    const auto shade = app_.editing.rowShade(row);
    return shade ? QColor(shade->r, shade->g, shade->b) : QColor();
  });
  StringGrid_Deltager = new GridView(model_, this);
  StringGrid_Deltager->setObjectName(QStringLiteral("StringGrid_Deltager"));
  // Spare width goes to the players and clubs of the type, not to "Bane:".
  StringGrid_Deltager->setStretchColumns([this](int col) {
    const StaevneFormat type = app_.deltager.type();
    for (const Lc name : {Lc::SpillerA, Lc::Klub, Lc::SpillerB, Lc::KlubB, Lc::SpillerC, Lc::SpillerD}) {
      const int at = logicalColumn(type, static_cast<int>(name));
      // A column stretches when one of the six player or club names maps to it for the current
      // format, except the column dcol::kPuljePrint.
      if (at == col && at != dcol::kPuljePrint) return true;
    }
    return false;
  });
  StringGrid_Deltager->viewport()->installEventFilter(this);
  connect(StringGrid_Deltager->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (!current.isValid()) return;
            // Current changes to an invalid index, for example while the model resets, are
            // ignored; the model's row is one-based, so row + 1.
            app_.participants.StringGrid_DeltagerSelectCell(current.column(), current.row() + 1);
          });

  auto* hint =
      new QLabel(QString::fromUtf8("Højre musetast på en linje åbner redigeringsvinduet; træk en linje til "
                                   "en anden pulje for at flytte den."));
  auto* help = new QPushButton(QString::fromUtf8("Hjælp"));
  help->setObjectName(QStringLiteral("Button_HelpRediger"));
  connect(help, &QPushButton::clicked, this,
          [this] { app_.mainWindow.showHelp(static_cast<int>(HelpTopic::Rediger)); });
  auto* bar = new QHBoxLayout;
  bar->addWidget(hint, 1);
  bar->addWidget(help);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(StringGrid_Deltager);
  layout->addLayout(bar);
}

int ParticipantsTab::rowAt(const QPoint& viewportPos) const {
  const QModelIndex at = StringGrid_Deltager->indexAt(viewportPos);
  // -1 when the point is outside every cell, so callers can tell it apart from one-based rows.
  return at.isValid() ? at.row() + 1 : -1;
}

bool ParticipantsTab::eventFilter(QObject* watched, QEvent* event) {
  if (watched != StringGrid_Deltager->viewport()) return QWidget::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QModelIndex at = StringGrid_Deltager->indexAt(mouse->position().toPoint());
      if (!at.isValid()) break;
      StringGrid_Deltager->setCurrentIndex(at);
      const bool right = mouse->button() == Qt::RightButton;
      // A drag can begin only with the left button and only when the model accepts the press on
      // that row.
      dragPossible_ =
          app_.participants.StringGrid_DeltagerMouseDown(at.row() + 1, at.column(), right) && !right;
      dragging_ = false;
      pressPos_ = mouse->position().toPoint();
      emit changed();
      // A right press is consumed so the view does not act on it; a left press passes on and
      // selects as usual.
      return right;
    }
    case QEvent::MouseMove: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (!dragPossible_ || !(mouse->buttons() & Qt::LeftButton)) break;
      if (!dragging_ &&
          (mouse->position().toPoint() - pressPos_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
      }
      if (dragging_) {
        const bool accept = app_.participants.StringGrid_DeltagerDragOver(rowAt(mouse->position().toPoint()));
        StringGrid_Deltager->viewport()->setCursor(accept ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
        return true;
      }
      break;
    }
    case QEvent::MouseButtonRelease: {
      // A release with no drag was an ordinary click, and any possible drag ends here.
      if (!dragging_) {
        dragPossible_ = false;
        break;
      }
      auto* mouse = static_cast<QMouseEvent*>(event);
      const int row = rowAt(mouse->position().toPoint());
      StringGrid_Deltager->viewport()->unsetCursor();
      dragging_ = dragPossible_ = false;
      // row > 0 excludes a release outside the grid; the row is checked again at release, and when
      // it is refused the model's drag is cancelled with EndDrag.
      if (row > 0 && app_.participants.StringGrid_DeltagerDragOver(row)) {
        app_.participants.StringGrid_DeltagerDragDrop(row);
      } else {
        app_.participants.StringGrid_DeltagerEndDrag();
      }
      emit changed();
      return true;
    }
    default: break;
  }
  return QWidget::eventFilter(watched, event);
}

void ParticipantsTab::refresh() {
  StringGrid_Deltager->viewport()->update();
  // The counter only grows, so comparing it with the last value seen scrolls once per request and
  // not on every refresh.
  if (app_.editing.scrollRequests != scrollRequestsSeen_) {
    scrollRequestsSeen_ = app_.editing.scrollRequests;
    const QModelIndex hit = model_->index(app_.editing.scrollTopRow - 1, app_.editing.scrollLeftCol);
    if (hit.isValid()) {
      StringGrid_Deltager->setCurrentIndex(hit);
      StringGrid_Deltager->scrollTo(hit, QAbstractItemView::PositionAtTop);
    }
  }
}

}  // namespace turnova::ui

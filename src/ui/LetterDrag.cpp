#include "ui/LetterDrag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

#include "ui/BoardView.h"
#include "ui/StockAccessible.h"

TLetterDrag::TLetterDrag(QWidget* window, TBoardMoves& moves)
    : QObject(window), Window(window), Moves(moves) {}

TLetterDrag::~TLetterDrag() {
  End();
}

void TLetterDrag::Begin(QWidget* source, Qt::MouseButton button, QPoint point, TLetterPlace from) {
  End();
  Moves.PickUp(from);
  Source = source;
  Button = button;
  // Qt sends the mouse to the pressed control until the button comes up; the application's
  // filter sees that, and the Escape key wherever the focus is.
  qApp->installEventFilter(this);
  QApplication::setOverrideCursor(Qt::ForbiddenCursor);
  CursorOverridden = true;
  Track(WindowPoint(point));
}

void TLetterDrag::Cancel() {
  End();
  Moves.Forget();
}

void TLetterDrag::End() {
  if (qApp != nullptr)
    qApp->removeEventFilter(this);
  Source = nullptr;
  Button = Qt::NoButton;
  Accepted = false;
  if (CursorOverridden) {
    QApplication::restoreOverrideCursor();
    CursorOverridden = false;
  }
}

QPoint TLetterDrag::WindowPoint(QPoint sourcePoint) const {
  return Source ? Source->mapTo(Window, sourcePoint) : sourcePoint;
}

QWidget* TLetterDrag::TargetAt(QPoint windowPoint, QPoint& point) const {
  if (!Window->rect().contains(windowPoint))
    return nullptr;
  // Another of the program's windows in front of this one, the help say, takes no letters.
  const QWidget* front = QApplication::widgetAt(Window->mapToGlobal(windowPoint));
  if (front != nullptr && front->window() != Window)
    return nullptr;
  QWidget* target = Window->childAt(windowPoint);
  if (target != nullptr)
    point = target->mapFrom(Window, windowPoint);
  return target;
}

std::optional<TLetterPlace> TLetterDrag::PlaceAt(const QWidget* target, QPoint point) {
  if (target == nullptr)
    return std::nullopt;
  if (const auto* board = qobject_cast<const TBoardView*>(target)) {
    // The strip beside the grid is no cell.
    if (const auto cell = board->CellAt(point))
      return *cell;
    return std::nullopt;
  }
  const QVariant slot = target->property(StockPlaceProperty);
  if (!slot.isValid())
    return std::nullopt;
  return TStockPlace{slot.toInt()};
}

void TLetterDrag::Track(QPoint windowPoint) {
  QPoint point;
  const auto place = PlaceAt(TargetAt(windowPoint, point), point);
  Accepted = place && Moves.CanDrop(*place);
  if (CursorOverridden)
    QApplication::changeOverrideCursor(Accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void TLetterDrag::Drop(QPoint windowPoint) {
  QPoint point;
  QWidget* target = TargetAt(windowPoint, point);
  const auto place = PlaceAt(target, point);
  const bool accepted = place && Moves.CanDrop(*place);
  // The drag is over before the drop runs, so a drop that opens a box finds the mouse free.
  End();
  if (!accepted) {
    Moves.Forget();
    return;
  }
  // The move agrees with its Can… twin, so a refusal cannot come here, and the mouse would
  // have nothing to show for one but the letter where it was.
  auto* board = qobject_cast<TBoardView*>(target);
  if (Moves.Drop(*place) == TMoveOutcome::Done && board != nullptr) {
    // The hand, over the letter now under the mouse.
    const auto cell = std::get<TBoardPosition>(*place);
    board->UpdateBoardCursor(cell.Column, cell.Row);
  }
}

bool TLetterDrag::eventFilter(QObject* watched, QEvent* event) {
  if (!IsDragging())
    return false;
  if (IsKeyEvent(event))
    return InWindow(watched) && FilterKey(event);
  if (watched == Window && event->type() == QEvent::WindowDeactivate) {
    // Another window took the mouse; the button may come up where this window never sees it.
    Cancel();
    return false;
  }
  if (watched != Source.data())
    return false;
  switch (event->type()) {
    case QEvent::MouseMove:
      Track(WindowPoint(static_cast<QMouseEvent*>(event)->position().toPoint()));
      return true;
    case QEvent::MouseButtonRelease: {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Button)
        Drop(WindowPoint(mouse->position().toPoint()));
      return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      // Other buttons pressed during a drag change nothing.
      return true;
    case QEvent::Hide:
      Cancel();
      return false;
    default:
      return false;
  }
}

bool TLetterDrag::InWindow(const QObject* object) const {
  // Boxes that open meanwhile are windows of their own and keep their keys.
  if (object == static_cast<const QObject*>(Window->windowHandle()))
    return true;
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget != nullptr && widget->window() == Window;
}

bool TLetterDrag::IsKeyEvent(const QEvent* event) {
  const QEvent::Type type = event->type();
  return type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
}

bool TLetterDrag::FilterKey(QEvent* event) {
  // While a letter is on the way the keys do nothing but Escape, which ends the drag: a menu
  // shortcut must not start a new game under the dragged letter.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
    Cancel();
  return true;
}

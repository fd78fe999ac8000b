#include "ui/LetterDrag.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>

TLetterDrag::TLetterDrag(QWidget* window) : QObject(window), Window(window) {}

TLetterDrag::~TLetterDrag() {
  End();
}

void TLetterDrag::Begin(QWidget* source, Qt::MouseButton button, QPoint point) {
  End();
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

void TLetterDrag::Track(QPoint windowPoint) {
  QPoint point;
  QWidget* target = TargetAt(windowPoint, point);
  Accepted = target != nullptr && DragOver && DragOver(target, Source.data(), point);
  if (CursorOverridden)
    QApplication::changeOverrideCursor(Accepted ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
}

void TLetterDrag::Drop(QPoint windowPoint) {
  QPoint point;
  QWidget* target = TargetAt(windowPoint, point);
  QWidget* source = Source.data();
  const bool accepted = target != nullptr && DragOver && DragOver(target, source, point);
  // The drag is over before the drop runs, so a drop that opens a box finds the mouse free.
  End();
  if (accepted && DragDrop)
    DragDrop(target, source, point);
}

bool TLetterDrag::eventFilter(QObject* watched, QEvent* event) {
  if (!IsDragging())
    return false;
  if (IsKeyEvent(event))
    return InWindow(watched) && FilterKey(event);
  if (watched == Window && event->type() == QEvent::WindowDeactivate) {
    // Another window took the mouse; the button may come up where this window never sees it.
    End();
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
      End();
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
    End();
  return true;
}

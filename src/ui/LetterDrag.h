// A drag kept inside the program. The pressed control keeps the mouse until the button comes
// up, as Qt gives it the mouse anyway, and the target is whichever control lies under the
// cursor in the window. So a drag runs the same under a real mouse and under test events,
// and no nested drag loop ever blocks the window.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>

class TLetterDrag final : public QObject {
  Q_OBJECT

 public:
  // window holds every control a drag can reach.
  explicit TLetterDrag(QWidget* window);
  ~TLetterDrag() override;

  // Whether target would take what source drags at point, in target's own coordinates.
  std::function<bool(QWidget* target, QWidget* source, QPoint point)> DragOver;
  // The drop itself, once the drag has ended; only called where DragOver accepted.
  std::function<void(QWidget* target, QWidget* source, QPoint point)> DragDrop;

  // Starts at once; releasing button drops. point is where the press was, in source.
  void Begin(QWidget* source, Qt::MouseButton button, QPoint point);
  // Ends without a drop.
  void Cancel();

  bool IsDragging() const { return !Source.isNull(); }
  QWidget* DragSource() const { return Source.data(); }
  // What the last look under the cursor found.
  bool IsAccepted() const { return Accepted; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool InWindow(const QObject* object) const;
  static bool IsKeyEvent(const QEvent* event);
  bool FilterKey(QEvent* event);
  void Track(QPoint windowPoint);
  void Drop(QPoint windowPoint);
  void End();
  QWidget* TargetAt(QPoint windowPoint, QPoint& point) const;
  QPoint WindowPoint(QPoint sourcePoint) const;

  QWidget* Window;
  QPointer<QWidget> Source;
  Qt::MouseButton Button = Qt::NoButton;
  bool Accepted = false;
  bool CursorOverridden = false;
};

// A letter dragged with the mouse, kept inside the program. The pressed control keeps the mouse
// until the button comes up, as Qt gives it the mouse anyway, and the target is whichever
// control lies under the cursor in the window. So a drag runs the same under a real mouse and
// under test events, and no nested drag loop ever blocks the window. The point under the cursor
// becomes a board cell or a stock place once, and the move unit says whether the letter may go
// there and moves it.
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "ui/BoardMoves.h"

class TLetterDrag final : public QObject {
  Q_OBJECT

 public:
  // window holds every control a drag can reach: the board view and the stock places.
  TLetterDrag(QWidget* window, TBoardMoves& moves);
  ~TLetterDrag() override;

  // Starts at once with the letter at from; releasing button drops. point is where the press
  // was, in source.
  void Begin(QWidget* source, Qt::MouseButton button, QPoint point, TLetterPlace from);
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
  // The board cell or stock place at point of target, if any.
  static std::optional<TLetterPlace> PlaceAt(const QWidget* target, QPoint point);
  QPoint WindowPoint(QPoint sourcePoint) const;

  QWidget* Window;
  TBoardMoves& Moves;
  QPointer<QWidget> Source;
  Qt::MouseButton Button = Qt::NoButton;
  bool Accepted = false;
  bool CursorOverridden = false;
};

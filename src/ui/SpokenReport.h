// What the game reports after a move, for the screen reader to speak: a widget that nobody
// sees, shown for a moment with the report as its name. Screen readers speak a notification
// as it appears, wherever the focus is.
#pragma once

#include <QWidget>

class QTimer;

class TSpokenReport final : public QWidget {
  Q_OBJECT

 public:
  explicit TSpokenReport(QWidget* parent);

  // An empty report says nothing.
  void Say(const QString& report);
  const QString& LastReport() const { return Last; }

 signals:
  // Every report, as it is spoken: the status line shows the same.
  void Said(const QString& report);

 private:
  QTimer* HideTimer;
  QString Last;
};

#include "ui/BoardView.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPolygon>
#include <QTimer>
#include <algorithm>

#include "ui/BoardAccessible.h"
#include "ui/Fonts.h"
#include "ui/GameSpeech.h"
#include "ui/TileColours.h"

namespace {

void DrawLetterScore(QPainter& painter, const QRect& area, int score) {
  // A quarter of the cell, in the bottom right corner inside the frame, in the letter's colour.
  QFont small = painter.font();
  small.setPixelSize(std::max(6, area.height() / 4));
  small.setBold(false);
  painter.setFont(small);
  painter.drawText(area.adjusted(2, 2, -3, -2), Qt::AlignRight | Qt::AlignBottom,
                   QString::number(score));
}

}  // namespace

TBoardView::TBoardView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  // Only the grid is drawn; the strip beside it shows whatever lies behind the view.
  setAutoFillBackground(false);
  // Reached by Tab only: a click on the board is a drag and leaves the keys where they were.
  setFocusPolicy(Qt::TabFocus);
}

void TBoardView::ComputeCellSize(int columnsCount, int rowsCount) {
  Cells = ::ComputeCellSize(size(), columnsCount, rowsCount);
  QFont letters = font();
  if (Cells.FontPointSize() > 0)
    letters.setPointSize(Cells.FontPointSize());
  setFont(letters);
  if (Cursor && !Cells.Contains(*Cursor))
    SetCursorCell(TBoardPosition{std::min(Cursor->Column, columnsCount - 1),
                                 std::min(Cursor->Row, rowsCount - 1)});
  ReportBoardShape(this);
}

void TBoardView::PaintCell(int column, int row) {
  update(CellRect(column, row));
  ReportCellChanged(this, {column, row});
}

void TBoardView::SetCursorCell(std::optional<TBoardPosition> cell) {
  if (cell && !Cells.Contains(*cell))
    cell.reset();
  if (cell == Cursor)
    return;
  if (Cursor)
    update(CellRect(Cursor->Column, Cursor->Row));
  Cursor = cell;
  if (Cursor) {
    update(CellRect(Cursor->Column, Cursor->Row));
    if (hasFocus())
      ReportCursorCell(this);
  }
}

void TBoardView::SetTypingDirection(TTypingDirection direction) {
  Direction = direction;
  if (Cursor)
    update(CellRect(Cursor->Column, Cursor->Row));
}

void TBoardView::UpdateBoardCursor(int column, int row) {
  const bool movable = Board != nullptr && Board->Cell(column, row).IsLoose();
  setCursor(movable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TBoardView::paintEvent(QPaintEvent* event) {
  PaintedCellsCount = 0;
  QPainter painter(this);
  // Cell by cell, for just the parts asked for: separate changed cells stay separate.
  for (const QRect& area : event->region()) {
    const auto cells = Cells.CellsIn(area);
    if (!cells)
      continue;
    const auto& [first, last] = *cells;
    for (int row = first.Row; row <= last.Row; ++row) {
      for (int column = first.Column; column <= last.Column; ++column) {
        DrawCell(painter, column, row);
        ++PaintedCellsCount;
      }
    }
  }
}

void TBoardView::ShowLetterScores(bool shown) {
  if (shown == ScoresShown)
    return;
  ScoresShown = shown;
  update();
}

void TBoardView::DrawCell(QPainter& painter, int column, int row) const {
  const TBoardCell cell = Board != nullptr ? Board->Cell(column, row) : TBoardCell{};
  const QRect area = CellRect(column, row);
  // A letter placed this turn lies on a tile colour that stands well apart from the fixed
  // letters' cells, in a light palette and a dark one.
  const QColor background =
      cell.IsLoose() ? PlacedCellColour(palette()) : palette().color(QPalette::Button);
  painter.fillRect(area, background);
  if (!cell.IsEmpty()) {
    const QString letter(QChar::fromLatin1(cell.Letter));
    const QFontMetrics metrics(font());
    const int left = area.left() + (area.width() - metrics.horizontalAdvance(letter)) / 2;
    const int top = area.top() + (area.height() - metrics.height()) / 2;
    painter.save();
    painter.setClipRect(area);
    painter.setPen(cell.IsLoose() ? LetterColourOn(background) : palette().color(QPalette::Text));
    painter.drawText(left, top + metrics.ascent(), letter);
    if (ScoresShown && ScoreOf)
      DrawLetterScore(painter, area, ScoreOf(cell.Letter));
    painter.restore();
  }
  // The frame lies inside the cell's own rectangle, so neighbours' frames make a 2-pixel line.
  const QColor frame = Qt::black;
  painter.fillRect(area.left(), area.top(), area.width(), 1, frame);
  painter.fillRect(area.left(), area.bottom(), area.width(), 1, frame);
  painter.fillRect(area.left(), area.top(), 1, area.height(), frame);
  painter.fillRect(area.right(), area.top(), 1, area.height(), frame);
  if (Cursor == TBoardPosition{column, row})
    DrawCursor(painter, area);
}

void TBoardView::DrawCursor(QPainter& painter, const QRect& area) const {
  // A thick frame inside the cell's own, a twelfth of the cell but never under 2 pixels, and a
  // wedge on the side the next letter goes to. In the highlight colour while the board has the
  // keys, faded while they are elsewhere.
  const QColor colour =
      hasFocus() ? palette().color(QPalette::Highlight) : DimmedHighlight(palette());
  const int thickness = std::max(2, std::min(area.width(), area.height()) / 12);
  const QRect inner = area.adjusted(1, 1, -1, -1);
  painter.fillRect(inner.left(), inner.top(), inner.width(), thickness, colour);
  painter.fillRect(inner.left(), inner.bottom() - thickness + 1, inner.width(), thickness, colour);
  painter.fillRect(inner.left(), inner.top(), thickness, inner.height(), colour);
  painter.fillRect(inner.right() - thickness + 1, inner.top(), thickness, inner.height(), colour);
  const int reach = std::max(6, std::min(area.width(), area.height()) / 3);
  const QPoint middle = inner.center();
  QPolygon wedge;
  if (Direction == TTypingDirection::Across) {
    const int x = inner.right() - thickness;
    wedge = QPolygon({QPoint(x - reach / 2, middle.y() - reach / 2),
                      QPoint(x - reach / 2, middle.y() + reach / 2), QPoint(x, middle.y())});
  } else {
    const int y = inner.bottom() - thickness;
    wedge = QPolygon({QPoint(middle.x() - reach / 2, y - reach / 2),
                      QPoint(middle.x() + reach / 2, y - reach / 2), QPoint(middle.x(), y)});
  }
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawPolygon(wedge);
  painter.restore();
}

QString TBoardView::CellName(TBoardPosition cell) const {
  return Speech != nullptr ? Speech->CellName(cell) : QString();
}

void TBoardView::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  if (Cursor)
    update(CellRect(Cursor->Column, Cursor->Row));
}

void TBoardView::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  if (Cursor)
    update(CellRect(Cursor->Column, Cursor->Row));
  // The cursor comes with the keys: a window coming to the front brings none of its own.
  const bool keysBrought =
      event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
  if (!Cursor && keysBrought && Cells.ColumnsCount > 0 && Cells.RowsCount > 0)
    SetCursorCell(TBoardPosition{Cells.ColumnsCount / 2, Cells.RowsCount / 2});
  // After the board's own focus report, which Qt sends once this returns: a screen reader
  // takes the last one it hears as where the player is.
  QTimer::singleShot(0, this, [this] {
    if (hasFocus())
      ReportCursorCell(this);
  });
}

#include "ui/BoardView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "ui/Fonts.h"

TBoardView::TBoardView(QWidget* parent) : QWidget(parent) {
  setMouseTracking(true);
  // Only the grid is drawn; the strip beside it shows whatever lies behind the view.
  setAutoFillBackground(false);
}

void TBoardView::ComputeCellSize(int columnsCount, int rowsCount) {
  Cells = ::ComputeCellSize(size(), columnsCount, rowsCount);
  QFont letters = font();
  if (Cells.FontPointSize() > 0)
    letters.setPointSize(Cells.FontPointSize());
  setFont(letters);
}

void TBoardView::PaintCell(int column, int row) {
  update(CellRect(column, row));
}

void TBoardView::SetCursorCell(std::optional<TBoardPosition> cell) {
  if (cell && !Cells.Contains(*cell))
    cell.reset();
  if (cell == Cursor)
    return;
  if (Cursor)
    PaintCell(Cursor->Column, Cursor->Row);
  Cursor = cell;
  if (Cursor)
    PaintCell(Cursor->Column, Cursor->Row);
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

void TBoardView::DrawCell(QPainter& painter, int column, int row) const {
  const TBoardCell cell = Board != nullptr ? Board->Cell(column, row) : TBoardCell{};
  const QRect area = CellRect(column, row);
  painter.fillRect(area, palette().color(cell.IsLoose() ? QPalette::Base : QPalette::Button));
  if (!cell.IsEmpty()) {
    const QString letter(QChar::fromLatin1(cell.Letter));
    const QFontMetrics metrics(font());
    const int left = area.left() + (area.width() - metrics.horizontalAdvance(letter)) / 2;
    const int top = area.top() + (area.height() - metrics.height()) / 2;
    painter.save();
    painter.setClipRect(area);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(left, top + metrics.ascent(), letter);
    painter.restore();
  }
  // The frame lies inside the cell's own rectangle, so neighbours' frames make a 2-pixel line.
  const QColor frame = Qt::black;
  painter.fillRect(area.left(), area.top(), area.width(), 1, frame);
  painter.fillRect(area.left(), area.bottom(), area.width(), 1, frame);
  painter.fillRect(area.left(), area.top(), 1, area.height(), frame);
  painter.fillRect(area.right(), area.top(), 1, area.height(), frame);
  if (Cursor == TBoardPosition{column, row}) {
    painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
    painter.drawRect(area.adjusted(2, 2, -3, -3));
  }
}

void TBoardView::mouseMoveEvent(QMouseEvent* event) {
  if (OnMouseMove)
    OnMouseMove(CellAt(event->position().toPoint()));
  QWidget::mouseMoveEvent(event);
}

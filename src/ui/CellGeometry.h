// Where the cells of the board lie in the board view, and which cell lies under a point.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <utility>

#include "engine/Board.h"

struct TCellGeometry {
  int ColumnsCount = DefaultBoardSize;
  int RowsCount = DefaultBoardSize;
  int CellWidth = 0;
  int CellHeight = 0;

  // The board font's size in points: half a cell's height.
  int FontPointSize() const { return CellHeight / 2; }
  // The cell's own rectangle; its frame lies inside it.
  QRect CellRect(int column, int row) const;
  // The cell under a point of the view. The strip right of and below the grid lies on no
  // cell, and neither does anything left of or above it.
  std::optional<TBoardPosition> CellAt(QPoint point) const;
  bool Contains(TBoardPosition cell) const {
    return cell.Column >= 0 && cell.Row >= 0 && cell.Column < ColumnsCount && cell.Row < RowsCount;
  }
  // The cells a rectangle of the view touches: the first and the last, by column and row.
  std::optional<std::pair<TBoardPosition, TBoardPosition>> CellsIn(const QRect& area) const;
};

// Cells fill the view from its top-left corner; whatever does not divide evenly is left over
// as a strip on the right and at the bottom.
TCellGeometry ComputeCellSize(QSize viewSize, int columnsCount, int rowsCount);

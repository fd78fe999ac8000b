/*
 * Cell sizes are whole pixels, set once from the view and board sizes; the lookups then turn cells
 * into rectangles, and points or areas back into cells, finding none while a size is zero.
 */
#include "ui/CellGeometry.h"

#include <algorithm>

QRect TCellGeometry::CellRect(int column, int row) const {
  return {column * CellWidth, row * CellHeight, CellWidth, CellHeight};
}

std::optional<TBoardPosition> TCellGeometry::CellAt(QPoint point) const {
  // Negatives must go before the division, which rounds toward zero: -3 / 40 would give column 0.
  if (CellWidth <= 0 || CellHeight <= 0 || point.x() < 0 || point.y() < 0)
    return std::nullopt;
  const int column = point.x() / CellWidth;
  const int row = point.y() / CellHeight;
  if (!Contains({column, row}))
    return std::nullopt;
  return TBoardPosition{column, row};
}

std::optional<std::pair<TBoardPosition, TBoardPosition>> TCellGeometry::CellsIn(
    const QRect& area) const {
  if (CellWidth <= 0 || CellHeight <= 0 || area.isEmpty())
    return std::nullopt;
  const TBoardPosition first{std::max(0, area.left() / CellWidth),
                             std::max(0, area.top() / CellHeight)};
  // QRect's right edge is inclusive: 40 pixels from x 0 end at 39, still column 0.
  const TBoardPosition last{std::min(ColumnsCount - 1, area.right() / CellWidth),
                            std::min(RowsCount - 1, area.bottom() / CellHeight)};
  // An area wholly in the leftover strip ends here: with 10 columns of 40, x 405 gives first 10,
  // last 9.
  if (first.Column > last.Column || first.Row > last.Row)
    return std::nullopt;
  return std::pair{first, last};
}

TCellGeometry ComputeCellSize(QSize viewSize, int columnsCount, int rowsCount) {
  TCellGeometry geometry;
  geometry.ColumnsCount = columnsCount;
  geometry.RowsCount = rowsCount;
  if (columnsCount > 0)
    geometry.CellWidth = viewSize.width() / columnsCount;
  if (rowsCount > 0)
    geometry.CellHeight = viewSize.height() / rowsCount;
  return geometry;
}

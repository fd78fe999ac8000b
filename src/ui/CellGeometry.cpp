#include "ui/CellGeometry.h"

#include <algorithm>

QRect TCellGeometry::CellRect(int column, int row) const {
  return {column * CellWidth, row * CellHeight, CellWidth, CellHeight};
}

std::optional<TBoardPosition> TCellGeometry::CellAt(QPoint point) const {
  if (CellWidth <= 0 || CellHeight <= 0 || point.x() < 0 || point.y() < 0)
    return std::nullopt;
  const int column = point.x() / CellWidth;
  const int row = point.y() / CellHeight;
  if (column >= ColumnsCount || row >= RowsCount)
    return std::nullopt;
  return TBoardPosition{column, row};
}

bool TCellGeometry::CellsIn(const QRect& area, TBoardPosition& first, TBoardPosition& last) const {
  if (CellWidth <= 0 || CellHeight <= 0 || area.isEmpty())
    return false;
  first = {std::max(0, area.left() / CellWidth), std::max(0, area.top() / CellHeight)};
  last = {std::min(ColumnsCount - 1, area.right() / CellWidth),
          std::min(RowsCount - 1, area.bottom() / CellHeight)};
  return first.Column <= last.Column && first.Row <= last.Row;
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

/*
 * Checks positions against the board in play and clears or scans the array behind it.
 */
#include "engine/Board.h"

#include <algorithm>

bool TBoard::Contains(int column, int row) const {
  return column >= 0 && column < ColumnsCount && row >= 0 && row < RowsCount;
}

TBoardCell TBoard::Cell(int column, int row) const {
  // Without this test, column 20 of a 15-column board would return a cell outside play.
  if (!Contains(column, row))
    return {};
  return Cells[column][row];
}

bool TBoard::HasNoFixedLetters(int columns, int rows) const {
  // Clamped to the array: 40 columns scan 30, -1 none.
  const int lastColumn = std::clamp(columns, 0, MaxBoardSize);
  const int lastRow = std::clamp(rows, 0, MaxBoardSize);
  for (int column = 0; column < lastColumn; ++column) {
    for (int row = 0; row < lastRow; ++row) {
      if (Cells[column][row].IsFixed())
        return false;
    }
  }
  return true;
}

void TBoard::Clear() {
  for (auto& column : Cells)
    column.fill(TBoardCell{});
}

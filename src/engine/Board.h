// The board: a fixed 30 x 30 array of cells, of which the top-left ColumnsCount x RowsCount
// are in play.
#pragma once

#include <array>

inline constexpr int MinBoardSize = 10;
inline constexpr int MaxBoardSize = 30;
inline constexpr int DefaultBoardSize = 15;

// Letter 0 is an empty cell; otherwise a letter, normally 'A'..'Z' (a damaged game file may
// bring others). Loose is true while the letter was placed this turn and may still move.
struct TBoardCell {
  char Letter = 0;
  bool Loose = false;

  bool IsEmpty() const { return Letter == 0; }
  bool IsLoose() const { return Letter != 0 && Loose; }
  bool IsFixed() const { return Letter != 0 && !Loose; }
  bool operator==(const TBoardCell&) const = default;
};

struct TBoardPosition {
  int Column = 0;
  int Row = 0;

  bool operator==(const TBoardPosition&) const = default;
};

// A plain value, so a caller may copy it and try placements on the copy.
class TBoard final {
 public:
  // Cells[column][row]: the cells of one column lie next to each other.
  std::array<std::array<TBoardCell, MaxBoardSize>, MaxBoardSize> Cells{};
  int ColumnsCount = DefaultBoardSize;
  int RowsCount = DefaultBoardSize;

  // Inside the board in play, not merely inside the array.
  bool Contains(int column, int row) const;
  bool Contains(TBoardPosition position) const { return Contains(position.Column, position.Row); }
  // Any position is allowed; outside the board in play the cell reads as empty.
  TBoardCell Cell(int column, int row) const;
  TBoardCell Cell(TBoardPosition position) const { return Cell(position.Column, position.Row); }
  bool HoldsLetter(int column, int row) const { return !Cell(column, row).IsEmpty(); }

  // Precondition: Contains(column, row).
  TBoardCell& At(int column, int row) { return Cells[column][row]; }

  // False as soon as one cell with column < columns and row < rows holds a fixed letter.
  bool HasNoFixedLetters(int columns, int rows) const;
  // Every cell of the whole array becomes empty, also those outside the board in play.
  void Clear();
};

/*
 * Turns text pictures into boards, game states and stock slots for the tests, and reads loose
 * cells and stock back. The overloads for a TGameState write in place; those for a TGame reuse
 * them inside ChangeState, so the game takes over the edited state as a whole. A picture is
 * indexed by row first, but Cells by column first.
 */
#include "BoardPicture.h"

#include <cctype>

namespace {

TBoardCell CellOf(char c) {
  if (c == '.')
    return {};
  const bool loose = std::islower(static_cast<unsigned char>(c)) != 0;
  return {static_cast<char>(std::toupper(static_cast<unsigned char>(c))), loose};
}

}  // namespace

TBoard BoardFromPicture(const TPicture& picture) {
  TBoard board;
  board.RowsCount = static_cast<int>(picture.size());
  // The first row sets the width, so the picture needs at least one row and none shorter than the
  // first.
  board.ColumnsCount = static_cast<int>(picture.front().size());
  for (int row = 0; row < board.RowsCount; ++row) {
    for (int column = 0; column < board.ColumnsCount; ++column) {
      board.Cells[column][row] = CellOf(picture[row][column]);
    }
  }
  return board;
}

std::vector<TBoardPosition> LooseCells(const TBoard& board) {
  std::vector<TBoardPosition> loose;
  // Scans the whole array, not just the board's size, so a loose letter left outside the board is
  // found too.
  for (int row = 0; row < MaxBoardSize; ++row) {
    for (int column = 0; column < MaxBoardSize; ++column) {
      if (board.Cells[column][row].IsLoose())
        loose.push_back({column, row});
    }
  }
  return loose;
}

void LayOut(TGameState& state, const TPicture& picture) {
  for (int row = 0; row < static_cast<int>(picture.size()); ++row) {
    for (int column = 0; column < static_cast<int>(picture[row].size()); ++column) {
      if (picture[row][column] != '.')
        state.SetCell(column, row, CellOf(picture[row][column]));
    }
  }
}

void LayOut(TGame& game, const TPicture& picture) {
  ChangeState(game, [&](TGameState& state) { LayOut(state, picture); });
}

void SetStock(TGameState& state, const std::string& letters) {
  for (int slot = 0; slot < StockSize; ++slot) {
    // Slots past the end of the text are emptied: "RST" fills slots 0 to 2 and clears the others.
    const char c = slot < static_cast<int>(letters.size()) ? letters[slot] : '.';
    state.SetStockLetter(slot, c == '.' ? 0 : c);
  }
}

void SetStock(TGame& game, const std::string& letters) {
  ChangeState(game, [&](TGameState& state) { SetStock(state, letters); });
}

std::string StockText(const TGame& game) {
  std::string text;
  for (int slot = 0; slot < StockSize; ++slot) {
    const char letter = game.StockLetter(slot);
    text += letter == 0 ? '.' : letter;
  }
  return text;
}

// Boards drawn as text, one string per row: "." empty, a capital a fixed letter, a small
// letter a loose one.
#pragma once

#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/Game.h"

using TPicture = std::vector<std::string>;

// A board exactly as wide and as high as the picture.
TBoard BoardFromPicture(const TPicture& picture);
// The loose cells, row by row.
std::vector<TBoardPosition> LooseCells(const TBoard& board);
// Lays the picture's letters on the board from the top-left cell; the other cells stay.
void LayOut(TGameState& state, const TPicture& picture);
void LayOut(TGame& game, const TPicture& picture);
// The stock slots from the first, one letter each; a "." leaves a slot empty.
void SetStock(TGameState& state, const std::string& letters);
void SetStock(TGame& game, const std::string& letters);
std::string StockText(const TGame& game);

// Edits a copy of the game's state and hands it back whole, as a stored game comes.
template <class Edit>
void ChangeState(TGame& game, Edit edit) {
  TGameState state = game.State();
  edit(state);
  game.TakeState(state);
}

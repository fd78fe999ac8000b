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
// Lays the picture's letters on the game's board from the top-left cell.
void LayOut(TGame& game, const TPicture& picture);
// The stock slots from the first, one letter each; a "." leaves a slot empty.
void SetStock(TGame& game, const std::string& letters);
std::string StockText(const TGame& game);

// The word rules, as pure functions of a board and the positions of its loose letters, so that
// they serve the live game and any trial placement alike.
#pragma once

#include <span>
#include <string>

#include "engine/Board.h"
#include "engine/Dictionary.h"

// The one word that the loose letters form together with the letters they join in their line,
// read top to bottom or left to right; empty when they form no single acceptable word.
// Needs at least two loose letters, all in one column or one row, no gap, no loose letter
// touching a letter sideways, and a fixed letter in the word unless the board has none yet.
std::string FindLooseWord(const TBoard& board, std::span<const TBoardPosition> loose);

// The letter scores of the loose letters plus the bonus for their number. Fixed letters of
// the word add nothing, and neither the word nor its direction matters.
int ScoreLooseLetters(const TBoard& board, std::span<const TBoardPosition> loose,
                      const TDictionary& dictionary);

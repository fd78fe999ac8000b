// What the screen reader says about the board, the stock and the keys' moves. Short, with the
// letter first: a player who hears many of them wants the news at the start.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "foundation/Translate.h"

// "H8: E, fixed", "H9: S, placed this turn, scores 1", or for an empty cell only its
// coordinate, "H10": the short name the player hears most.
std::string SpokenCell(TBoardPosition position, TBoardCell cell, int letterScore);
// "C, scores 3" or "empty".
std::string SpokenStockPlace(char letter, int letterScore);
// "Stock letters: C, A, empty, ..."
std::string SpokenStock(std::span<const char> letters);
// "Word CAT", or "No word" for none.
std::string SpokenWord(const std::string& word);
std::string SpokenTypingDirection(bool across);
// "Cursor on H8: C, fixed. Typing across"
std::string SpokenCursor(const std::string& cellName, bool across);
// The words through a cell: "Across from F8: CATS. Down from H6: ACE", or that there is none.
std::string SpokenWordsAt(const TBoard& board, TBoardPosition cell);
// "Placed this turn: C at H8, A at I8", or that none is.
std::string SpokenPlaced(const TBoard& board, const std::vector<TBoardPosition>& loose);

// Why a key's move was refused.
std::string NoStockLetterSpoken(char letter);
std::string CannotPlaceSpoken(char letter);
inline const std::string CannotMoveSpoken = TR_NOOP("Speech", "The letter cannot move there");
inline const std::string NoLooseLetterSpoken = TR_NOOP("Speech", "No loose letter here");
inline const std::string NothingToTakeBackSpoken =
    TR_NOOP("Speech", "No loose letter to take back");
inline const std::string NoRoomInStockSpoken = TR_NOOP("Speech", "No empty stock place");
inline const std::string NoLetterHereSpoken = TR_NOOP("Speech", "No letter in this stock place");
inline const std::string CannotChangeLetterSpoken =
    TR_NOOP("Speech", "No letter change for this place");

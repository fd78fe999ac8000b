// The end of a game: it is over once the stock can lay no word that "Put word on board" or
// "Put flipped word" would accept and no letter change is left to bring other letters. The
// check is asked after every change of the stock or the board; the summary is what the box at
// the end shows.
#pragma once

#include <span>
#include <string>

#include "engine/Board.h"
#include "engine/Dictionary.h"
#include "engine/Game.h"
#include "engine/GameState.h"
#include "engine/Lexicon.h"

// Whether the stock can lay some placement the put-word buttons would accept, with this turn's
// loose letters taken back into it first. With unknown words allowed any placement that forms
// one word counts; without, only a word the lexicon holds. The lexicon must hold the words list
// as the game has it now.
bool CanPutAnyWord(const TGameState& state, const TDictionary& dictionary, const TLexicon& lexicon);
// Any placement that forms one word, whatever its letters: two stock letters are enough.
bool CanFormAnyWord(const TBoard& board, int stockLettersCount);
bool IsGameOver(const TGameState& state, const TDictionary& dictionary, const TLexicon& lexicon);

// What the box at the end of a game shows, and what a row of the best scores keeps.
struct TGameSummary {
  int Score = 0;
  int WordsCount = 0;
  std::string BestWord;  // empty when no word was put
  int BestWordScore = 0;
  std::string LongestWord;
  int HintsCount = 0;
  int UndosCount = 0;

  bool operator==(const TGameSummary&) const = default;
};
TGameSummary SummaryOf(const TGameState& state);

// Marks the game as finished and counted, so that a finished game loaded again is not counted
// a second time; the game counts as modified, so that the mark is offered for saving.
void MarkGameFinished(TGame& game);

// The best words a stock can lay on a board: placements that "Put word on board" or "Put
// flipped word" would accept as they stand, with unknown words refused, best first.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/Dictionary.h"
#include "engine/GameState.h"
#include "engine/Lexicon.h"

struct TPlacedLetter {
  TBoardPosition Position;
  char Letter = 0;
  int Slot = 0;  // the stock slot the letter comes from

  bool operator==(const TPlacedLetter&) const = default;
};

struct TPlacement {
  // In reading order on the board: top to bottom or left to right.
  std::vector<TPlacedLetter> Letters;
  // The word reads right to left or bottom to top: "Put flipped word" takes it.
  bool Flipped = false;
  // As the words list holds it, in capitals: for a flipped placement, the board's letters
  // backwards.
  std::string Word;
  int Score = 0;

  bool operator==(const TPlacement&) const = default;
};

// Better first: the higher score, then more letters laid, then the word that comes first in
// the alphabet, then a plain word before a flipped one, a row before a column, and the
// placement nearer the top left.
bool IsBetterPlacement(const TPlacement& first, const TPlacement& second);

// The best placement of each of the count best words, best first; empty when no word can be
// laid at all. The letters the board holds loose are taken as not there: a hint starts the
// turn afresh, so their letters belong in stock. Slots holding 0, or anything but 'A'..'Z',
// lay nothing. The lexicon must hold the words list as the game has it now; the dictionary
// gives only the scores.
std::vector<TPlacement> FindBestPlacements(const TBoard& board, std::span<const char> stock,
                                           const TDictionary& dictionary, const TLexicon& lexicon,
                                           int count);
std::optional<TPlacement> FindBestPlacement(const TBoard& board, std::span<const char> stock,
                                            const TDictionary& dictionary, const TLexicon& lexicon);

// Whether the stock can lay any word at all, known to the lexicon: the search stops at the
// first it finds.
bool CanLayAnyWord(const TBoard& board, std::span<const char> stock, const TDictionary& dictionary,
                   const TLexicon& lexicon);

// The first stock slot without a letter; -1 when every slot holds one.
int FirstEmptySlot(const TGameState& state);
// The state with this turn's loose letters back in the stock, each, in the order the state
// lists them, in the first empty slot. A hint starts the turn afresh from here.
TGameState WithLooseLettersInStock(TGameState state);
// The best placements for the state's letters, its loose letters taken back first; the slots
// are those of WithLooseLettersInStock(state). Nothing when a loose letter finds no empty
// slot, which only a damaged game file can bring about.
std::vector<TPlacement> FindBestPlacements(const TGameState& state, const TDictionary& dictionary,
                                           const TLexicon& lexicon, int count);

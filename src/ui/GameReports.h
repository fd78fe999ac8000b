// The game's reports, as the status line shows them and the screen reader speaks them: why a
// move was refused, what a put word, new stock letters, a letter change, a hint, a save, a load
// and a dictionary change came to. One text for both, so a player who sees and a player who
// listens learn the same. Cells are named by their coordinate: the column as a letter (A, B,
// ... Z, AA, ...) and the row as a number from 1, as "H8".
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/BestWords.h"
#include "engine/Board.h"
#include "engine/Game.h"

std::string CellCoordinate(TBoardPosition cell);
std::string ColumnName(int column);

// Why putting the word was refused; looseLetters is how many lie on the board, word the word
// that was looked up. Empty for a word put.
std::string PutWordRefusalText(const TPutWordResult& result, int looseLetters,
                               const std::string& word);
std::string CellTakenText(TBoardPosition cell);
// The pattern with %1 as "A, B, C", with "empty" for an empty place: "Letters: %1".
std::string LettersText(const std::string& pattern, std::span<const char> letters);

// "CAT put for 9 points. Score 21. New stock letters: E, R, T"
std::string WordPutText(const std::string& word, int points, int score,
                        const std::vector<char>& newLetters);
// "New stock letters: A, B, C, D, E, F, G. Available letter changes 9"
std::string NewStockLettersText(std::span<const char> letters, int letterChanges);
// "E changed to X. Available letter changes 9"
std::string LetterChangedText(char from, char to, int letterChanges);
// The unbroken run of letters through a cell, across or down, and where it starts: a single
// letter or none is no word.
struct TBoardWord {
  TBoardPosition Start;
  std::string Letters;
};
std::optional<TBoardWord> WordThrough(const TBoard& board, TBoardPosition cell, bool across);
// "H8 across: CATS"
std::string BoardWordText(const TBoardWord& word, bool across);

// "Hint: TACT at H8 across for 14 points", for the hint as laid on board, and how to put it
// when it reads backwards.
std::string HintText(const TPlacement& hint, const TBoard& board);
std::string NoHintText(bool canChangeLetters);

// fileName is the file's own name, without its folder.
std::string SavedText(const std::string& fileName);
std::string LoadedText(const std::string& fileName, int score, int columns, int rows);
std::string DictionaryLoadedText(const std::string& name, int wordsCount);

// A key whose character the dictionary's folding writes with no letter at all.
std::string NoLetterForKeyText(const std::string& character);

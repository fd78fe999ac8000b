// What a dictionary gives a game: the draw weights, the scores and the words list.
#pragma once

#include <array>

#include "engine/WordsList.h"

inline constexpr int LettersCount = 26;
inline constexpr int MaxLooseLetters = 7;

// A letter 'A'..'Z' as an index into the letter tables, or -1 for anything else.
int LetterIndex(char letter);

class TDictionary final {
 public:
  // Indexed by letter - 'A'; each 0..1000.
  std::array<int, LettersCount> LetterProbabilities{};
  // The sum of LetterProbabilities as they were read.
  int LetterProbabilitiesSum = 0;
  std::array<int, LettersCount> LetterScores{};
  // Entry n - 1 is the bonus for a turn that laid n letters.
  std::array<int, MaxLooseLetters> LengthScores{};
  TWordsList WordsList;
  // Words were added since the list was read.
  bool WordsListModified = false;

  // All tables and the sum 0, the words list empty and not modified.
  void Clear();

  // LetterProbabilitiesSum div the letter's weight; 0 for a weight of 0 or a non-letter.
  // The reader calls it while the sum still covers only 'A' up to this letter.
  int DefaultLetterScore(char letter) const;
  // 0 for anything but 'A'..'Z', so no damaged letter reads outside the table.
  int LetterScore(char letter) const;
  // The bonus for looseCount letters laid; 0 outside 1..7.
  int LengthScore(int looseCount) const;
};

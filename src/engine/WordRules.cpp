/*
 * Turns the positions of loose letters into the word they form and into a score, only reading the
 * board. FindLooseWord picks the direction; ReadLine then stretches the span over adjoining
 * letters and applies the remaining rules. Each refusal gives the same empty text, so a caller
 * cannot tell which rule failed. Scoring stands apart and does not check that there is a word.
 */
#include "engine/WordRules.h"

#include <algorithm>

namespace {

TBoardPosition operator+(TBoardPosition a, TBoardPosition b) {
  return {a.Column + b.Column, a.Row + b.Row};
}

TBoardPosition operator-(TBoardPosition a, TBoardPosition b) {
  return {a.Column - b.Column, a.Row - b.Row};
}

// Needs at least one position, as the first one sets the column or row that the others must share.
bool AllInLine(std::span<const TBoardPosition> loose, TBoardPosition step) {
  const TBoardPosition first = loose.front();
  return std::all_of(loose.begin(), loose.end(), [&](TBoardPosition p) {
    return step.Row != 0 ? p.Column == first.Column : p.Row == first.Row;
  });
}

// How far along the reading direction a position lies.
int Along(TBoardPosition p, TBoardPosition step) {
  return step.Row != 0 ? p.Row : p.Column;
}

bool TouchesSideways(const TBoard& board, std::span<const TBoardPosition> loose,
                     TBoardPosition step) {
  // Swapping the parts turns the step sideways: (0, 1) becomes (1, 0). Only loose letters are
  // tested, so fixed letters of the word may have neighbours beside them.
  const TBoardPosition across{step.Row, step.Column};
  return std::any_of(loose.begin(), loose.end(), [&](TBoardPosition p) {
    return board.Cell(p - across).Letter != 0 || board.Cell(p + across).Letter != 0;
  });
}

// The word through the loose letters along step, which is (0, 1) for a column and (1, 0) for
// a row.
std::string ReadLine(const TBoard& board, std::span<const TBoardPosition> loose,
                     TBoardPosition step) {
  const auto [lowest, highest] = std::minmax_element(
      loose.begin(), loose.end(),
      [&](TBoardPosition a, TBoardPosition b) { return Along(a, step) < Along(b, step); });
  TBoardPosition start = *lowest;
  while (board.HoldsLetter((start - step).Column, (start - step).Row))
    start = start - step;
  TBoardPosition end = *highest;
  while (board.HoldsLetter((end + step).Column, (end + step).Row))
    end = end + step;
  if (TouchesSideways(board, loose, step))
    return {};

  std::string word;
  bool joinsFixedLetter = false;
  // With loose letters in rows 3 and 5 of a column and fixed ones in rows 2 and 4, the walk reads
  // rows 2 to 5. Were row 4 empty, it would stop there with no word.
  for (TBoardPosition p = start;; p = p + step) {
    const TBoardCell cell = board.Cell(p);
    if (cell.IsEmpty())
      return {};
    word += cell.Letter;
    joinsFixedLetter = joinsFixedLetter || cell.IsFixed();
    if (p == end)
      break;
  }
  // The first word of a game may lie anywhere; every later one must join the others.
  if (!joinsFixedLetter && !board.HasNoFixedLetters(board.ColumnsCount, board.RowsCount))
    return {};
  return word;
}

}  // namespace

std::string FindLooseWord(const TBoard& board, std::span<const TBoardPosition> loose) {
  // A single letter would pass both line tests below, which would leave its direction undecided.
  if (loose.size() < 2)
    return {};
  constexpr TBoardPosition down{0, 1};
  constexpr TBoardPosition right{1, 0};
  if (AllInLine(loose, down))
    return ReadLine(board, loose, down);
  if (AllInLine(loose, right))
    return ReadLine(board, loose, right);
  return {};
}

int ScoreLooseLetters(const TBoard& board, std::span<const TBoardPosition> loose,
                      const TDictionary& dictionary) {
  if (loose.empty())
    return 0;
  // The bonus goes by the letters laid, not by the word's length: two loose letters joined to
  // three fixed ones count as 2.
  int score = dictionary.LengthScore(static_cast<int>(loose.size()));
  for (const TBoardPosition p : loose)
    score += dictionary.LetterScore(board.Cell(p).Letter);
  return score;
}

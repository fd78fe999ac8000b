#include "engine/GameEnd.h"

#include <array>
#include <utility>

#include "engine/BestWords.h"

namespace {

// A cell a stock letter may take in a line: empty, with no fixed letter beside it across.
bool IsOpen(const TBoard& board, TBoardPosition p, TBoardPosition across) {
  return board.Cell(p).IsEmpty() &&
         !board.Cell(p.Column - across.Column, p.Row - across.Row).IsFixed() &&
         !board.Cell(p.Column + across.Column, p.Row + across.Row).IsFixed();
}

// Two letters laid at open cells a < b of one line, with only fixed letters between them, form
// one word when the word takes in a fixed letter: between them or just beyond either. Any
// longer placement holds such a pair, so looking for pairs is enough.
bool LineTakesTwoLetters(const TBoard& board, TBoardPosition first, TBoardPosition step,
                         int length) {
  const TBoardPosition across{step.Row, step.Column};
  const auto at = [&](int i) {
    return TBoardPosition{first.Column + step.Column * i, first.Row + step.Row * i};
  };
  const auto fixed = [&](int i) { return board.Cell(at(i)).IsFixed(); };
  for (int a = 0; a < length; ++a) {
    if (!IsOpen(board, at(a), across))
      continue;
    int b = a + 1;
    while (b < length && fixed(b))
      ++b;
    if (b < length && IsOpen(board, at(b), across) && (b > a + 1 || fixed(a - 1) || fixed(b + 1)))
      return true;
  }
  return false;
}

}  // namespace

bool CanFormAnyWord(const TBoard& board, int stockLettersCount) {
  if (stockLettersCount < 2)
    return false;
  // The first word may lie anywhere, and every board has room for two letters.
  if (board.HasNoFixedLetters(board.ColumnsCount, board.RowsCount))
    return true;
  for (int row = 0; row < board.RowsCount; ++row) {
    if (LineTakesTwoLetters(board, {0, row}, {1, 0}, board.ColumnsCount))
      return true;
  }
  for (int column = 0; column < board.ColumnsCount; ++column) {
    if (LineTakesTwoLetters(board, {column, 0}, {0, 1}, board.RowsCount))
      return true;
  }
  return false;
}

bool CanPutAnyWord(const TGameState& state, const TDictionary& dictionary,
                   const TLexicon& lexicon) {
  const TGameState start = WithLooseLettersInStock(state);
  // Only a damaged game file leaves a loose letter no slot to go back to; it can still be put.
  if (start.LooseLettersCount() != 0)
    return true;
  if (state.AllowUnknownWords())
    return CanFormAnyWord(start.Board(), start.StockLettersCount());
  return CanLayAnyWord(start.Board(), start.StockLetters(), dictionary, lexicon);
}

bool IsGameOver(const TGameState& state, const TDictionary& dictionary, const TLexicon& lexicon) {
  return state.LetterChangesCount() <= 0 && !CanPutAnyWord(state, dictionary, lexicon);
}

void MarkGameFinished(TGame& game) {
  TGameState state = game.State();
  state.SetFinished(true);
  state.SetGameModified(true);
  game.TakeState(std::move(state));
}

TGameSummary SummaryOf(const TGameState& state) {
  const TWordsRecord& record = state.WordsRecord();
  return {state.Score(),      record.WordsCount,  record.BestWord,   record.BestWordScore,
          record.LongestWord, state.HintsCount(), state.UndosCount()};
}

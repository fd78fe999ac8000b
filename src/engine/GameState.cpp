#include "engine/GameState.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "foundation/Error.h"

namespace {

bool IsSlot(int slot) {
  return slot >= 0 && slot < StockSize;
}

// Removing a letter fills its place from the end of the list, so the same letters can end up
// listed in different orders. Comparing sorted copies evens this out and leaves both states
// untouched.
std::vector<TBoardPosition> SortedPositions(std::span<const TBoardPosition> positions) {
  std::vector<TBoardPosition> sorted(positions.begin(), positions.end());
  std::sort(sorted.begin(), sorted.end(), [](TBoardPosition a, TBoardPosition b) {
    return std::tie(a.Column, a.Row) < std::tie(b.Column, b.Row);
  });
  return sorted;
}

}  // namespace

std::span<const TBoardPosition> TGameState::LooseLetters() const {
  return std::span(Loose).first(LooseCount);
}

char TGameState::StockLetter(int slot) const {
  return IsSlot(slot) ? Stock[slot] : 0;
}

int TGameState::StockLettersCount() const {
  return static_cast<int>(
      std::count_if(Stock.begin(), Stock.end(), [](char letter) { return letter != 0; }));
}

int TGameState::InitialLetterChangesCount() const {
  // The division rounds down: 15 by 15 is 225 cells and grants 11 changes, and the smallest board,
  // 10 by 10, grants 5.
  return ColumnsCount() * RowsCount() / 20;
}

bool TGameState::operator==(const TGameState& other) const {
  return GameBoard.Cells == other.GameBoard.Cells && ColumnsCount() == other.ColumnsCount() &&
         RowsCount() == other.RowsCount() &&
         SortedPositions(LooseLetters()) == SortedPositions(other.LooseLetters()) &&
         Stock == other.Stock && GameScore == other.GameScore &&
         LetterChanges == other.LetterChanges && Modified == other.Modified &&
         UnknownWordsAllowed == other.UnknownWordsAllowed &&
         UnknownWordsAdded == other.UnknownWordsAdded && Hints == other.Hints &&
         Undos == other.Undos && Record == other.Record && Day == other.Day &&
         GameFinished == other.GameFinished;
}

void TWordsRecord::Add(const std::string& word, int score) {
  ++WordsCount;
  if (BestWord.empty() || score > BestWordScore) {
    BestWord = word;
    BestWordScore = score;
  }
  if (word.size() > LongestWord.size())
    LongestWord = word;
}

void TGameState::ForgetRecords() {
  Hints = 0;
  Undos = 0;
  Record = {};
  Day.reset();
  GameFinished = false;
}

void TGameState::SetBoardSize(int columns, int rows) {
  GameBoard.ColumnsCount = std::clamp(columns, MinBoardSize, MaxBoardSize);
  GameBoard.RowsCount = std::clamp(rows, MinBoardSize, MaxBoardSize);
  // Contains already judges by the new size here. Counting down means that the last entry, which
  // fills the hole, has been checked before.
  for (int i = LooseCount - 1; i >= 0; --i) {
    if (!GameBoard.Contains(Loose[i]))
      Loose[i] = Loose[--LooseCount];
  }
  // Nothing may linger off the board, where no one would ever see or clear it: the columns
  // beyond it go whole, and each column in play loses the rows below it.
  for (int column = 0; column < MaxBoardSize; ++column) {
    auto& cells = GameBoard.Cells[column];
    if (column < GameBoard.ColumnsCount)
      std::fill(cells.begin() + GameBoard.RowsCount, cells.end(), TBoardCell{});
    else
      cells = {};
  }
}

void TGameState::SetCell(int column, int row, TBoardCell cell) {
  if (!GameBoard.Contains(column, row))
    return;
  cell.Loose = cell.Letter != 0 && cell.Loose;
  const bool wasLoose = GameBoard.Cells[column][row].IsLoose();
  if (cell.Loose && !wasLoose && LooseCount >= MaxLooseLetters)
    AddLooseLetter(column, row);  // raises before the cell is touched
  // This also empties the cell, so it must come before the new value is written. It frees an entry
  // too, so replacing one loose letter by another works even when seven are listed.
  if (wasLoose)
    RemoveLooseLetter(column, row);
  GameBoard.Cells[column][row] = cell;
  if (cell.Loose)
    AddLooseLetter(column, row);
}

void TGameState::SetStockLetter(int slot, char letter) {
  if (IsSlot(slot))
    Stock[slot] = letter;
}

void TGameState::ClearBoard() {
  GameBoard.Clear();
  ForgetLooseLetters();
}

void TGameState::AddLooseLetter(int column, int row) {
  if (LooseCount >= MaxLooseLetters)
    RAISE_ERR("Too many loose letters.");
  Loose[LooseCount++] = {column, row};
}

void TGameState::RemoveLooseLetter(int column, int row) {
  const TBoardPosition removed{column, row};
  for (int i = 0; i < LooseCount;) {
    if (Loose[i] == removed) {
      // The last entry takes this slot and is looked at next.
      Loose[i] = Loose[--LooseCount];
      GameBoard.Cells[column][row] = {};
    } else {
      ++i;
    }
  }
}

void TGameState::MoveLooseLetter(int fromColumn, int fromRow, int toColumn, int toRow) {
  for (TBoardPosition& p : std::span(Loose).first(LooseCount)) {
    if (p == TBoardPosition{fromColumn, fromRow})
      p = {toColumn, toRow};
  }
}

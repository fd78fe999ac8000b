#include "engine/Game.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/WordRules.h"
#include "foundation/Error.h"
#include "foundation/MyMath.h"
#include "foundation/Text.h"

namespace {

bool IsSlot(int slot) {
  return slot >= 0 && slot < StockSize;
}

}  // namespace

TGame::TGame(IGameView* view) : View(view) {}

std::span<const TBoardPosition> TGame::LooseLetters() const {
  return std::span(State.LooseLetters).first(State.LooseLettersCount);
}

char TGame::StockLetter(int slot) const {
  return IsSlot(slot) ? State.StockLetters[slot] : 0;
}

int TGame::StockLettersCount() const {
  return static_cast<int>(std::count_if(State.StockLetters.begin(), State.StockLetters.end(),
                                        [](char letter) { return letter != 0; }));
}

int TGame::InitialLetterChangesCount() const {
  return ColumnsCount() * RowsCount() / 20;
}

// --- Setting values

void TGame::SetBoardSize(int columns, int rows) {
  TBoard& board = State.Board;
  board.ColumnsCount = std::clamp(columns, MinBoardSize, MaxBoardSize);
  board.RowsCount = std::clamp(rows, MinBoardSize, MaxBoardSize);
  for (int i = State.LooseLettersCount - 1; i >= 0; --i) {
    const TBoardPosition p = State.LooseLetters[i];
    if (!board.Contains(p))
      State.LooseLetters[i] = State.LooseLetters[--State.LooseLettersCount];
  }
  // Nothing may linger off the board, where no one would ever see or clear it.
  for (int column = 0; column < MaxBoardSize; ++column) {
    for (int row = 0; row < MaxBoardSize; ++row) {
      if (!board.Contains(column, row))
        board.Cells[column][row] = {};
    }
  }
  if (View)
    View->BoardSizeChanged();
  ShowPutWordButtons();
}

void TGame::SetStockLetter(int slot, char letter) {
  if (IsSlot(slot))
    PutStockLetter(slot, letter);
}

void TGame::SetCell(int column, int row, TBoardCell cell) {
  if (!State.Board.Contains(column, row))
    return;
  cell.Loose = cell.Letter != 0 && cell.Loose;
  const bool wasLoose = State.Board.Cells[column][row].IsLoose();
  if (cell.Loose && !wasLoose && State.LooseLettersCount >= MaxLooseLetters) {
    AddLooseLetter(column, row);  // raises before the cell is touched
  }
  if (wasLoose)
    RemoveLooseLetter(column, row);
  SetBoardCell(column, row, cell);
  if (cell.Loose)
    AddLooseLetter(column, row);
}

void TGame::StartGame(int columns, int rows) {
  ClearGame();
  SetBoardSize(columns, rows);
  ClearBoard();
  State.LetterChangesCount = InitialLetterChangesCount();
  ShowLetterChanges();
  State.Score = 0;
  ShowScore(0);
  ShowLetterScore(0);
}

// --- Elementary operations

void TGame::ClearGame() {
  State.GameModified = false;
  ShowLabel(TGameLabel::WordsCount, {});
  ShowLabel(TGameLabel::ValidWord, {});
  State.LetterChangesCount = 0;
  ShowLetterChanges();
  State.Score = 0;
  ShowLabel(TGameLabel::Score, {});
  ShowLetterScore(0);
}

void TGame::ClearBoard() {
  for (int column = 0; column < MaxBoardSize; ++column) {
    for (int row = 0; row < MaxBoardSize; ++row) {
      if (!State.Board.Cells[column][row].IsEmpty())
        SetBoardCell(column, row, {});
    }
  }
  ForgetLooseLetters();
}

void TGame::ForgetLooseLetters() {
  State.LooseLettersCount = 0;
  ShowPutWordButtons();
}

bool TGame::BoardHasNoFixedLetters(int columns, int rows) const {
  return State.Board.HasNoFixedLetters(columns, rows);
}

void TGame::AddLooseLetter(int column, int row) {
  if (State.LooseLettersCount >= MaxLooseLetters)
    RAISE_ERR("Too many loose letters.");
  State.LooseLetters[State.LooseLettersCount++] = {column, row};
  ShowPutWordButtons();
}

void TGame::RemoveLooseLetter(int column, int row) {
  const TBoardPosition removed{column, row};
  for (int i = 0; i < State.LooseLettersCount;) {
    if (State.LooseLetters[i] == removed) {
      // The last entry takes this slot and is looked at next.
      State.LooseLetters[i] = State.LooseLetters[--State.LooseLettersCount];
      SetBoardCell(column, row, {});
    } else {
      ++i;
    }
  }
  ShowPutWordButtons();
}

void TGame::MoveLooseLetter(int fromColumn, int fromRow, int toColumn, int toRow) {
  for (TBoardPosition& p : std::span(State.LooseLetters).first(State.LooseLettersCount)) {
    if (p == TBoardPosition{fromColumn, fromRow})
      p = {toColumn, toRow};
  }
}

void TGame::FixLooseLetters() {
  for (const TBoardPosition p : LooseLetters()) {
    TBoardCell cell = State.Board.Cell(p);
    cell.Loose = false;
    SetBoardCell(p.Column, p.Row, cell);
  }
  ForgetLooseLetters();
}

// --- The stock

void TGame::ClearStockLetters() {
  for (int slot = 0; slot < StockSize; ++slot)
    PutStockLetter(slot, 0);
}

std::optional<char> TGame::DrawLetter() const {
  const int index =
      GetWeightedRandomIndex(LettersCount, State.Dictionary.LetterProbabilities.data());
  if (index < 0)
    return std::nullopt;
  return static_cast<char>('A' + index);
}

void TGame::FillStockLetters() {
  State.GameModified = true;
  for (int slot = 0; slot < StockSize; ++slot) {
    if (State.StockLetters[slot] != 0)
      continue;
    if (const auto letter = DrawLetter())
      PutStockLetter(slot, *letter);
  }
}

void TGame::ShowLetterChanges() {
  const int count = State.LetterChangesCount;
  if (View)
    View->EnableNewStockLetters(count > 0);
  ShowLabel(TGameLabel::LetterChanges, "Available letter changes " + IntToStr(std::max(count, 0)));
}

TMoveOutcome TGame::NewStockLetters() {
  if (State.LetterChangesCount <= 0)
    return TMoveOutcome::Refused;
  // The discarded letters are gone; the stock gets seven fresh ones.
  for (const TBoardPosition p : LooseLetters())
    SetBoardCell(p.Column, p.Row, {});
  ClearStockLetters();
  FillStockLetters();
  ForgetLooseLetters();
  --State.LetterChangesCount;
  ShowLetterChanges();
  ShowScore(0);
  return TMoveOutcome::Done;
}

bool TGame::CanChangeLetter(int slot) const {
  return State.LetterChangesCount > 0 && StockLetter(slot) != 0;
}

TMoveOutcome TGame::ChangeLetter(int slot, char letter) {
  if (!CanChangeLetter(slot) || LetterIndex(letter) < 0)
    return TMoveOutcome::Refused;
  State.GameModified = true;
  PutStockLetter(slot, letter);
  --State.LetterChangesCount;
  ShowLetterChanges();
  return TMoveOutcome::Done;
}

// --- Moving letters

bool TGame::CanPlaceStockLetter(int slot, int column, int row) const {
  return StockLetter(slot) != 0 && State.Board.Contains(column, row) &&
         Cell(column, row).IsEmpty() && State.LooseLettersCount < MaxLooseLetters;
}

TMoveOutcome TGame::PlaceStockLetter(int slot, int column, int row) {
  if (!CanPlaceStockLetter(slot, column, row))
    return TMoveOutcome::Refused;
  SetBoardCell(column, row, {State.StockLetters[slot], true});
  AddLooseLetter(column, row);
  PutStockLetter(slot, 0);
  ShowScore(LooseWordScore());
  State.GameModified = true;
  return TMoveOutcome::Done;
}

bool TGame::CanMoveBoardLetter(int fromColumn, int fromRow, int toColumn, int toRow) const {
  return Cell(fromColumn, fromRow).IsLoose() && State.Board.Contains(toColumn, toRow) &&
         Cell(toColumn, toRow).IsEmpty();
}

TMoveOutcome TGame::MoveBoardLetter(int fromColumn, int fromRow, int toColumn, int toRow) {
  if (!CanMoveBoardLetter(fromColumn, fromRow, toColumn, toRow))
    return TMoveOutcome::Refused;
  SetBoardCell(toColumn, toRow, Cell(fromColumn, fromRow));
  SetBoardCell(fromColumn, fromRow, {});
  MoveLooseLetter(fromColumn, fromRow, toColumn, toRow);
  State.GameModified = true;
  return TMoveOutcome::Done;
}

bool TGame::CanReturnBoardLetter(int column, int row, int slot) const {
  return Cell(column, row).IsLoose() && IsSlot(slot) && StockLetter(slot) == 0;
}

TMoveOutcome TGame::ReturnBoardLetter(int column, int row, int slot) {
  if (!CanReturnBoardLetter(column, row, slot))
    return TMoveOutcome::Refused;
  PutStockLetter(slot, Cell(column, row).Letter);
  RemoveLooseLetter(column, row);
  ShowScore(LooseWordScore());
  return TMoveOutcome::Done;
}

bool TGame::CanMoveStockLetter(int fromSlot, int toSlot) const {
  return StockLetter(fromSlot) != 0 && IsSlot(toSlot) && fromSlot != toSlot;
}

TMoveOutcome TGame::MoveStockLetter(int fromSlot, int toSlot) {
  if (!CanMoveStockLetter(fromSlot, toSlot))
    return TMoveOutcome::Refused;
  const char moved = State.StockLetters[fromSlot];
  PutStockLetter(fromSlot, State.StockLetters[toSlot]);
  PutStockLetter(toSlot, moved);
  return TMoveOutcome::Done;
}

// --- The word and its score

std::string TGame::GetLooseWord() const {
  return FindLooseWord(State.Board, LooseLetters());
}

TPutWordOutcome TGame::PutWord(bool flipped) {
  std::string word = GetLooseWord();
  if (word.empty())
    return TPutWordOutcome::NoWord;
  if (flipped)
    word = ReverseText(word);
  TDictionary& dictionary = State.Dictionary;
  const bool known = dictionary.WordsList.Contains(word);
  ShowWordLookUp(word, known);
  if (!known) {
    if (!State.AllowUnknownWords)
      return TPutWordOutcome::UnknownWordRefused;
    if (State.AddToWordsList) {
      dictionary.WordsList.Add(word);
      dictionary.WordsListModified = true;
      ShowWordsCount();
    }
  }
  AddToScore(LooseWordScore());
  ShowScore(0);
  ShowLetterScore(0);
  FixLooseLetters();
  FillStockLetters();
  return TPutWordOutcome::Accepted;
}

int TGame::LooseWordScore() const {
  return ScoreLooseLetters(State.Board, LooseLetters(), State.Dictionary);
}

void TGame::ShowScore(int possible) {
  std::string text = "Score " + IntToStr(State.Score);
  if (possible > 0)
    text += "; possible score now " + IntToStr(possible);
  ShowLabel(TGameLabel::Score, text);
}

void TGame::ShowLetterScore(char letter) {
  if (letter == 0) {
    ShowLabel(TGameLabel::LetterScore, {});
    return;
  }
  ShowLabel(TGameLabel::LetterScore,
            "Letter score " + IntToStr(State.Dictionary.LetterScore(letter)));
}

void TGame::ShowWordsCount() {
  const TDictionary& dictionary = State.Dictionary;
  ShowLabel(TGameLabel::WordsCount, "There are " + IntToStr(dictionary.WordsList.Count()) +
                                        " words in the word list" +
                                        (dictionary.WordsListModified ? "; new words." : "."));
}

// --- Private helpers

void TGame::SetBoardCell(int column, int row, TBoardCell cell) {
  State.Board.Cells[column][row] = cell;
  PaintCell(column, row);
}

void TGame::PutStockLetter(int slot, char letter) {
  if (State.StockLetters[slot] == letter)
    return;
  State.StockLetters[slot] = letter;
  if (View)
    View->StockLetterChanged(slot);
}

void TGame::ShowPutWordButtons() {
  if (View)
    View->EnablePutWordButtons(PutWordEnabled());
}

void TGame::ShowWordLookUp(const std::string& word, bool known) {
  const std::string lead =
      known ? "Last word is in the words list: " : "Last word was NOT in the words list: ";
  ShowLabel(TGameLabel::ValidWord, lead + "\"" + word + "\"");
}

void TGame::AddToScore(int gain) {
  // A stored game may start the score near the top of the range; it stops there.
  const long long total = static_cast<long long>(State.Score) + gain;
  State.Score = static_cast<int>(std::min<long long>(total, INT_MAX));
}

void TGame::PaintCell(int column, int row) {
  if (View && State.Board.Contains(column, row))
    View->PaintCell(column, row);
}

void TGame::ShowLabel(TGameLabel label, const std::string& text) {
  if (View)
    View->ShowLabel(label, text);
}

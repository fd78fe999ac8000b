// Everything one game is, as a plain value: the board, this turn's loose letters, the stock,
// the score, the letter changes left, whether it changed since it was saved, and the two word
// options. A copy is a trial game or a snapshot; the dictionary is no part of it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <utility>

#include "engine/Board.h"
#include "engine/DayLetters.h"
#include "engine/Dictionary.h"

inline constexpr int StockSize = 7;

// What a game keeps of the words it put, for the box at its end and the best scores.
struct TWordsRecord {
  int WordsCount = 0;
  // The word that scored most, the first of equals; empty before the first word.
  std::string BestWord;
  int BestWordScore = 0;
  // The longest word, the first of equals.
  std::string LongestWord;

  void Add(const std::string& word, int score);
  bool operator==(const TWordsRecord&) const = default;
};

class TGameState final {
 public:
  // --- Reading; none of these changes anything.

  const TBoard& Board() const { return GameBoard; }
  int ColumnsCount() const { return GameBoard.ColumnsCount; }
  int RowsCount() const { return GameBoard.RowsCount; }
  // Any position is allowed; off the board in play it reads as an empty cell.
  TBoardCell Cell(int column, int row) const { return GameBoard.Cell(column, row); }
  // The positions of this turn's loose letters, in no meaningful order.
  std::span<const TBoardPosition> LooseLetters() const;
  int LooseLettersCount() const { return LooseCount; }
  // Slot 0..6; 0 for an empty slot and for any other slot number.
  char StockLetter(int slot) const;
  // The seven slots in order, 0 for an empty one.
  std::span<const char> StockLetters() const { return Stock; }
  int StockLettersCount() const;
  int Score() const { return GameScore; }
  int LetterChangesCount() const { return LetterChanges; }
  bool GameModified() const { return Modified; }
  bool AllowUnknownWords() const { return UnknownWordsAllowed; }
  bool AddToWordsList() const { return UnknownWordsAdded; }
  // The hints the game has given: a score reached with them says so.
  int HintsCount() const { return Hints; }
  // The turns taken back: a score reached with them says so too.
  int UndosCount() const { return Undos; }
  const TWordsRecord& WordsRecord() const { return Record; }
  // The game came to its end and was counted in the best scores; it is only looked at now.
  bool Finished() const { return GameFinished; }
  // Set for a game of the day, whose draws take the day's letters in turn.
  const std::optional<TDayLetters>& DayLetters() const { return Day; }
  // What a new game on the current board size grants: one change per 20 cells.
  int InitialLetterChangesCount() const;

  // Two states are the same game when every value matches; the order in which the loose
  // letters were laid is no part of it.
  bool operator==(const TGameState& other) const;

  // --- Building a state, as a stored game or a test gives it. Each keeps the loose letters
  // listed exactly where loose cells are.

  // Clamped to 10..30. Letters that would lie off the smaller board are dropped.
  void SetBoardSize(int columns, int rows);
  // A loose letter is recorded as this turn's; an eighth one raises "Too many loose letters."
  // before anything changes. A cell without a letter is empty whatever its flag says.
  // Positions off the board in play are ignored.
  void SetCell(int column, int row, TBoardCell cell);
  // Any char; 0 empties the slot. Slots other than 0..6 are ignored.
  void SetStockLetter(int slot, char letter);
  void SetScore(int score) { GameScore = score; }
  void SetLetterChangesCount(int count) { LetterChanges = count; }
  void SetGameModified(bool modified) { Modified = modified; }
  void SetAllowUnknownWords(bool allow) { UnknownWordsAllowed = allow; }
  void SetAddToWordsList(bool add) { UnknownWordsAdded = add; }
  void SetHintsCount(int count) { Hints = count; }
  void SetUndosCount(int count) { Undos = count; }
  void SetWordsRecord(TWordsRecord record) { Record = std::move(record); }
  void SetDayLetters(std::optional<TDayLetters> day) { Day = std::move(day); }
  void SetFinished(bool finished) { GameFinished = finished; }

 private:
  // The game plays on its own state through these steps, and announces what they change.
  friend class TGame;

  void ClearBoard();
  // Records a letter already made loose in its cell. Raises when seven are recorded.
  void AddLooseLetter(int column, int row);
  // Empties the cell of that loose letter and forgets it; other cells are never touched.
  void RemoveLooseLetter(int column, int row);
  // Only the record moves; the caller moves the letter itself.
  void MoveLooseLetter(int fromColumn, int fromRow, int toColumn, int toRow);
  void ForgetLooseLetters() { LooseCount = 0; }
  // A new game remembers nothing of the one before.
  void ForgetRecords();

  TBoard GameBoard;
  std::array<TBoardPosition, MaxLooseLetters> Loose{};
  int LooseCount = 0;
  std::array<char, StockSize> Stock{};
  int GameScore = 0;
  int LetterChanges = 0;
  bool Modified = false;
  bool UnknownWordsAllowed = true;
  bool UnknownWordsAdded = true;
  int Hints = 0;
  int Undos = 0;
  TWordsRecord Record;
  std::optional<TDayLetters> Day;
  bool GameFinished = false;
};

// One game in memory: the board, the loose letters of this turn, the stock, the score and the
// letter changes, with every move the player can make. The window reads it through the const
// accessors and learns of each change through IGameView.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>

#include "engine/Board.h"
#include "engine/Dictionary.h"
#include "engine/GameView.h"

inline constexpr int StockSize = 7;

// What became of a move the player asked for. A refused move changed nothing.
enum class TMoveOutcome { Done, Refused };

enum class TPutWordOutcome {
  NoWord,              // the loose letters form no single word; nothing changed
  UnknownWordRefused,  // not in the words list and unknown words are not allowed
  Accepted,            // scored, fixed, and the stock refilled
};

class TGame final {
 public:
  // view may be nullptr: the game then runs unseen.
  explicit TGame(IGameView* view = nullptr);
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  void SetView(IGameView* view) { View = view; }

  // --- Reading the game; none of these changes anything.

  const TBoard& Board() const { return State.Board; }
  int ColumnsCount() const { return State.Board.ColumnsCount; }
  int RowsCount() const { return State.Board.RowsCount; }
  // Any position is allowed; off the board in play it reads as an empty cell.
  TBoardCell Cell(int column, int row) const { return State.Board.Cell(column, row); }
  // The positions of this turn's loose letters, in no meaningful order.
  std::span<const TBoardPosition> LooseLetters() const;
  int LooseLettersCount() const { return State.LooseLettersCount; }
  // Slot 0..6; 0 for an empty slot and for any other slot number.
  char StockLetter(int slot) const;
  int StockLettersCount() const;
  int Score() const { return State.Score; }
  int LetterChangesCount() const { return State.LetterChangesCount; }
  bool GameModified() const { return State.GameModified; }
  bool AllowUnknownWords() const { return State.AllowUnknownWords; }
  bool AddToWordsList() const { return State.AddToWordsList; }
  bool PutWordEnabled() const { return State.LooseLettersCount >= 2; }
  // What a new game on the current board size grants: one change per 20 cells.
  int InitialLetterChangesCount() const;

  // The dictionary loader fills it in place; play only reads it and adds words.
  const TDictionary& Dictionary() const { return State.Dictionary; }
  TDictionary& Dictionary() { return State.Dictionary; }

  // --- Setting values from a stored game or from the options.

  // Clamped to 10..30. Letters that would lie off the smaller board are dropped.
  void SetBoardSize(int columns, int rows);
  void SetScore(int score) { State.Score = score; }
  void SetLetterChangesCount(int count) { State.LetterChangesCount = count; }
  void SetGameModified(bool modified) { State.GameModified = modified; }
  void SetAllowUnknownWords(bool allow) { State.AllowUnknownWords = allow; }
  void SetAddToWordsList(bool add) { State.AddToWordsList = add; }
  // Any char; 0 empties the slot. Slots other than 0..6 are ignored.
  void SetStockLetter(int slot, char letter);
  // A cell as a stored game gives it. A loose letter is recorded as this turn's; an eighth
  // one raises "Too many loose letters." before anything changes. A cell without a letter is
  // empty whatever its flag says. Positions off the board in play are ignored.
  void SetCell(int column, int row, TBoardCell cell);

  // The reset of a new game before its dictionary is read: ClearGame, the board size, an
  // empty board, the initial letter changes and the cleared labels.
  void StartGame(int columns, int rows);

  // --- The elementary operations.

  void ClearGame();
  void ClearBoard();
  void ForgetLooseLetters();
  bool BoardHasNoFixedLetters(int columns, int rows) const;
  // Records a letter the caller has already made loose in its cell. Raises
  // "Too many loose letters." when seven are recorded.
  void AddLooseLetter(int column, int row);
  // Empties the cell of that loose letter and forgets it; other cells are never touched.
  void RemoveLooseLetter(int column, int row);
  // Only the record moves; the caller moves the letter itself.
  void MoveLooseLetter(int fromColumn, int fromRow, int toColumn, int toRow);
  void FixLooseLetters();

  // --- The stock.

  void ClearStockLetters();
  // A letter chosen by the dictionary's weights; nothing when every weight is 0.
  std::optional<char> DrawLetter() const;
  // Draws a letter for each empty slot, first to last. Marks the game modified.
  void FillStockLetters();
  void ShowLetterChanges();
  // "New stock letters": discards the loose letters and redraws all seven, for one change.
  TMoveOutcome NewStockLetters();
  // The change-letter menu: slot's letter becomes letter ('A'..'Z'), for one change.
  bool CanChangeLetter(int slot) const;
  TMoveOutcome ChangeLetter(int slot, char letter);

  // --- Moving letters; each refuses exactly the drops the board and stock do not accept.

  bool CanPlaceStockLetter(int slot, int column, int row) const;
  TMoveOutcome PlaceStockLetter(int slot, int column, int row);
  bool CanMoveBoardLetter(int fromColumn, int fromRow, int toColumn, int toRow) const;
  TMoveOutcome MoveBoardLetter(int fromColumn, int fromRow, int toColumn, int toRow);
  bool CanReturnBoardLetter(int column, int row, int slot) const;
  TMoveOutcome ReturnBoardLetter(int column, int row, int slot);
  // Swaps two slots; onto an empty slot that is a move.
  bool CanMoveStockLetter(int fromSlot, int toSlot) const;
  TMoveOutcome MoveStockLetter(int fromSlot, int toSlot);

  // --- The word and its score.

  std::string GetLooseWord() const;
  // flipped reads the letters right to left or bottom to top.
  TPutWordOutcome PutWord(bool flipped);
  int LooseWordScore() const;
  int DefaultLetterScore(char letter) const { return State.Dictionary.DefaultLetterScore(letter); }
  // possible > 0 adds the score the loose letters would bring.
  void ShowScore(int possible);
  // letter 0 empties the label.
  void ShowLetterScore(char letter);
  void ShowWordsCount();

 private:
  struct TState {
    TBoard Board;
    std::array<TBoardPosition, MaxLooseLetters> LooseLetters{};
    int LooseLettersCount = 0;
    std::array<char, StockSize> StockLetters{};
    int Score = 0;
    int LetterChangesCount = 0;
    bool GameModified = false;
    bool AllowUnknownWords = true;
    bool AddToWordsList = true;
    TDictionary Dictionary;
  };

  void SetBoardCell(int column, int row, TBoardCell cell);
  void PutStockLetter(int slot, char letter);
  void ShowPutWordButtons();
  void ShowWordLookUp(const std::string& word, bool known);
  void AddToScore(int gain);

  void PaintCell(int column, int row);
  void ShowLabel(TGameLabel label, const std::string& text);

  TState State;
  IGameView* View = nullptr;
};

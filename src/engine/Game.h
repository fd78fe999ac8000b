// One game in play: its state, the dictionary it is played with, and every move the player
// can make. The window reads it through the const accessors and learns of each change through
// IGameView. Each move returns an outcome its caller must look at, and has a Can… twin that
// tells, without changing anything, whether the move would be made.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/BestWords.h"
#include "engine/Board.h"
#include "engine/Dictionary.h"
#include "engine/GameState.h"
#include "engine/GameView.h"

// What became of a move the player asked for. A refused move changed nothing.
enum class TMoveOutcome { Done, Refused };

enum class TPutWordOutcome {
  NoWord,              // the loose letters form no single word; nothing changed
  UnknownWordRefused,  // not in the words list and unknown words are not allowed
  Accepted,            // scored, fixed, and the stock refilled
};

// Why the loose letters form no word: the first of the word rules they break, in the order
// the rules are tried.
enum class TNoWordReason {
  TooFewLetters,    // fewer than two loose letters
  NotInOneLine,     // neither all in one column nor all in one row
  LetterAlongside,  // a loose letter has a letter beside it across the line
  GapInLine,        // an empty cell lies between two of them
  NotJoined,        // the board holds fixed letters and the word takes in none of them
};

// What became of putting the word, and for no word, why.
struct TPutWordResult {
  TPutWordOutcome Outcome = TPutWordOutcome::NoWord;
  // Only with NoWord.
  std::optional<TNoWordReason> NoWordReason;

  // Compares and switches as its outcome, for a caller that needs no more.
  constexpr operator TPutWordOutcome() const { return Outcome; }
};

class TGame final {
 public:
  // view may be nullptr: the game then runs unseen.
  explicit TGame(IGameView* view = nullptr);
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  void SetView(IGameView* view) { View = view; }

  // --- Reading the game; none of these changes anything.

  const TGameState& State() const { return GameState; }
  const TBoard& Board() const { return GameState.Board(); }
  int ColumnsCount() const { return GameState.ColumnsCount(); }
  int RowsCount() const { return GameState.RowsCount(); }
  TBoardCell Cell(int column, int row) const { return GameState.Cell(column, row); }
  std::span<const TBoardPosition> LooseLetters() const { return GameState.LooseLetters(); }
  int LooseLettersCount() const { return GameState.LooseLettersCount(); }
  char StockLetter(int slot) const { return GameState.StockLetter(slot); }
  int StockLettersCount() const { return GameState.StockLettersCount(); }
  int Score() const { return GameState.Score(); }
  int LetterChangesCount() const { return GameState.LetterChangesCount(); }
  bool GameModified() const { return GameState.GameModified(); }
  bool AllowUnknownWords() const { return GameState.AllowUnknownWords(); }
  bool AddToWordsList() const { return GameState.AddToWordsList(); }
  bool PutWordEnabled() const { return LooseLettersCount() >= 2; }
  int InitialLetterChangesCount() const { return GameState.InitialLetterChangesCount(); }
  bool BoardHasNoFixedLetters(int columns, int rows) const;
  // The one word the loose letters form, or the empty text.
  std::string GetLooseWord() const;
  // Why the loose letters form no word now; none while they form one.
  std::optional<TNoWordReason> WhyNoLooseWord() const;
  // What the loose letters would score now, word or not.
  int LooseWordScore() const;
  int DefaultLetterScore(char letter) const { return Words.DefaultLetterScore(letter); }

  // The dictionary loader fills it in place; play only reads it and adds words.
  const TDictionary& Dictionary() const { return Words; }
  TDictionary& Dictionary() { return Words; }

  // --- The moves; each refuses exactly the drops the board and stock do not accept.

  bool CanPlaceStockLetter(int slot, int column, int row) const;
  [[nodiscard]] TMoveOutcome PlaceStockLetter(int slot, int column, int row);
  bool CanMoveBoardLetter(int fromColumn, int fromRow, int toColumn, int toRow) const;
  [[nodiscard]] TMoveOutcome MoveBoardLetter(int fromColumn, int fromRow, int toColumn, int toRow);
  bool CanReturnBoardLetter(int column, int row, int slot) const;
  [[nodiscard]] TMoveOutcome ReturnBoardLetter(int column, int row, int slot);
  // Swaps two slots; onto an empty slot that is a move.
  bool CanMoveStockLetter(int fromSlot, int toSlot) const;
  [[nodiscard]] TMoveOutcome MoveStockLetter(int fromSlot, int toSlot);

  // --- The commands.

  // "New stock letters": discards the loose letters and redraws all seven, for one change.
  bool CanNewStockLetters() const { return LetterChangesCount() > 0; }
  [[nodiscard]] TMoveOutcome NewStockLetters();
  // The change-letter menu: slot's letter becomes letter ('A'..'Z'), for one change.
  bool CanChangeLetter(int slot) const;
  [[nodiscard]] TMoveOutcome ChangeLetter(int slot, char letter);
  // flipped reads the letters right to left or bottom to top.
  bool CanPutWord() const { return PutWordEnabled(); }
  [[nodiscard]] TPutWordResult PutWord(bool flipped);

  // A hint: this turn's loose letters go back to the stock as WithLooseLettersInStock puts
  // them, and the placement's letters are laid loose where it says, each as a drop from its
  // slot would lay it; the hint is counted. Refused, changing nothing, unless every letter
  // can be laid so.
  bool CanLayHint(const TPlacement& placement) const;
  [[nodiscard]] TMoveOutcome LayHint(const TPlacement& placement);

  // The player's word options take effect at the next word.
  void SetAllowUnknownWords(bool allow) { GameState.SetAllowUnknownWords(allow); }
  void SetAddToWordsList(bool add) { GameState.SetAddToWordsList(add); }

  // --- What the game files need to start, load and store a game.

  // The reset of a new game before its dictionary is read: every label emptied, the board
  // size, an empty board and stock, the initial letter changes and a score of 0.
  void StartGame(int columns, int rows);
  // Seven letters drawn from the dictionary for a new game, which then counts as unchanged.
  void DealNewStock();
  // The game becomes state at once, and every cell, slot and button is shown anew, with the
  // letter changes. The score and the word labels are the caller's to show, since what they
  // say may hang on a dictionary still to be read.
  void TakeState(TGameState state);
  // The size of the next game, from the options; letters off the smaller board are dropped.
  void SetBoardSize(int columns, int rows);
  // A saved game counts as unchanged.
  void SetGameModified(bool modified) { GameState.SetGameModified(modified); }

  // --- The labels, on demand.

  // possible > 0 adds the score the loose letters would bring.
  void ShowScore(int possible);
  // The letter under the mouse; letter 0 empties the label.
  void ShowLetterScore(char letter);
  void ShowWordsCount();

 private:
  void ClearGame();
  void ClearBoard();
  void AddLooseLetter(int column, int row);
  void RemoveLooseLetter(int column, int row);
  void FixLooseLetters();
  void ForgetLooseLetters();
  void ClearStockLetters();
  // A letter chosen by the dictionary's weights; nothing when every weight is 0.
  std::optional<char> DrawLetter();
  // Draws a letter for each empty slot, first to last. Marks the game modified.
  void FillStockLetters();
  void ShowLetterChanges();
  void ShowHintsCount();
  void SetBoardCell(int column, int row, TBoardCell cell);
  void PutStockLetter(int slot, char letter);
  void ShowPutWordButtons();
  void AddToScore(int gain);
  void PaintCell(int column, int row);

  TGameState GameState;
  TDictionary Words;
  IGameView* View = nullptr;
};

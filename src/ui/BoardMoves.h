// The one way a letter moves in play, whoever asks: the mouse, the keys or the hint. Each input
// turns its own coordinates into a stock place or a board cell once and hands the move here;
// the move runs the game's one move for it and returns what became of it. The mouse and the
// keys agree because they run the same code, not because one imitates the other. It also keeps
// what a move needs between two events: where a drag started, and which stock letter the
// change-letter menu replaces. The moves that end a turn are kept in the game's history of
// turns, so that any of them can be taken back and brought back, whichever input made it; and
// once the game is finished, every move is refused.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/BestWords.h"
#include "engine/Board.h"
#include "engine/Game.h"
#include "engine/TurnHistory.h"

class IFormValues;

// A stock place, 0..6.
struct TStockPlace {
  int Slot = 0;
  bool operator==(const TStockPlace&) const = default;
};

// Where a letter lies, or goes to.
using TLetterPlace = std::variant<TStockPlace, TBoardPosition>;

// What a move that was made changed.
enum class TMoveKind {
  Letter,  // letters moved within the turn, or laid by the hint
  Turn,    // a turn ended, or was taken back or brought back
};

class TBoardMoves final {
 public:
  // form is told when the first letter of a game reaches the board.
  TBoardMoves(TGame& game, IFormValues& form);
  TBoardMoves(const TBoardMoves&) = delete;
  TBoardMoves& operator=(const TBoardMoves&) = delete;

  const TGame& Game() const { return PlayedGame; }

  // Told of each move that was made, once the game has announced what it changed.
  std::function<void(TMoveKind)> Moved;
  // Where the moves say what became of them: a word put or refused and why, new stock letters,
  // a letter changed. The same text, whichever input asked.
  using TReport = std::function<void(const std::string&)>;
  void SetReport(TReport report) { Report = std::move(report); }

  // A stock letter to a board cell or another stock place (a swap, or a move onto an empty
  // one), a loose letter to another cell or to an empty stock place.
  bool CanMove(TLetterPlace from, TLetterPlace to) const;
  [[nodiscard]] TMoveOutcome Move(TLetterPlace from, TLetterPlace to);

  // A drag: the letter is picked up where it starts and dropped where it ends.
  void PickUp(TLetterPlace from) { Picked = from; }
  void Forget() { Picked.reset(); }
  bool CanDrop(TLetterPlace to) const;
  // Whatever becomes of it, the letter is no longer picked up.
  [[nodiscard]] TMoveOutcome Drop(TLetterPlace to);

  // The change-letter menu is open for slot while it is the target.
  bool CanChangeLetter(int slot) const { return InPlay() && PlayedGame.CanChangeLetter(slot); }
  void AimChangeLetter(int slot) { ChangeLetterTarget = slot; }
  std::optional<int> ChangeLetterSlot() const { return ChangeLetterTarget; }
  [[nodiscard]] TMoveOutcome ChangeLetter(char letter);

  [[nodiscard]] TMoveOutcome LayHint(const TPlacement& placement);
  [[nodiscard]] TPutWordResult PutWord(bool flipped);
  [[nodiscard]] TMoveOutcome NewStockLetters();

  // The last turn taken back, loose letters as they were laid, or brought back again.
  bool CanUndoTurn() const { return History.CanUndo(PlayedGame.State()); }
  bool CanRedoTurn() const { return History.CanRedo(PlayedGame.State()); }
  [[nodiscard]] TMoveOutcome UndoTurn();
  [[nodiscard]] TMoveOutcome RedoTurn();
  // A new or loaded game has no turns of the game before to take back.
  void ForgetTurns() { History.Clear(); }

  // The letter score line for the letter at a place, as the mouse or the board cursor points
  // at it; none empties it.
  void ShowLetterScoreAt(std::optional<TLetterPlace> place);

 private:
  // Every way a stock letter reaches the board ends the choice of dictionary for the game.
  TMoveOutcome Laid(TMoveOutcome outcome);
  // A finished game is only looked at.
  bool InPlay() const { return !PlayedGame.State().Finished(); }
  TMoveOutcome Made(TMoveOutcome outcome, TMoveKind kind);
  void Tell(const std::string& text) const;

  TGame& PlayedGame;
  IFormValues& Form;
  std::optional<TLetterPlace> Picked;
  std::optional<int> ChangeLetterTarget;
  TTurnHistory History;
  TReport Report;
};

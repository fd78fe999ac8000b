// The one way a letter moves in play, whoever asks: the mouse, the keys or the hint. Each input
// turns its own coordinates into a stock place or a board cell once and hands the move here;
// the move runs the game's one move for it and returns what became of it. The mouse and the
// keys agree because they run the same code, not because one imitates the other. It also keeps
// what a move needs between two events: where a drag started, and which stock letter the
// change-letter menu replaces.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/BestWords.h"
#include "engine/Board.h"
#include "engine/Game.h"

class IFormValues;

// A stock place, 0..6.
struct TStockPlace {
  int Slot = 0;
  bool operator==(const TStockPlace&) const = default;
};

// Where a letter lies, or goes to.
using TLetterPlace = std::variant<TStockPlace, TBoardPosition>;

class TBoardMoves final {
 public:
  // form is told when the first letter of a game reaches the board.
  TBoardMoves(TGame& game, IFormValues& form);
  TBoardMoves(const TBoardMoves&) = delete;
  TBoardMoves& operator=(const TBoardMoves&) = delete;

  const TGame& Game() const { return PlayedGame; }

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
  bool CanChangeLetter(int slot) const { return PlayedGame.CanChangeLetter(slot); }
  void AimChangeLetter(int slot) { ChangeLetterTarget = slot; }
  std::optional<int> ChangeLetterSlot() const { return ChangeLetterTarget; }
  [[nodiscard]] TMoveOutcome ChangeLetter(char letter);

  [[nodiscard]] TMoveOutcome LayHint(const TPlacement& placement);
  [[nodiscard]] TPutWordResult PutWord(bool flipped);
  [[nodiscard]] TMoveOutcome NewStockLetters();

  // The letter score line for the letter at a place, as the mouse or the board cursor points
  // at it; none empties it.
  void ShowLetterScoreAt(std::optional<TLetterPlace> place);

 private:
  // Every way a stock letter reaches the board ends the choice of dictionary for the game.
  TMoveOutcome Laid(TMoveOutcome outcome);
  void Tell(const std::string& text) const;
  std::vector<char> StockLetters() const;

  TGame& PlayedGame;
  IFormValues& Form;
  std::optional<TLetterPlace> Picked;
  std::optional<int> ChangeLetterTarget;
  TReport Report;
};

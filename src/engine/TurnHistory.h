// Undo and redo of whole turns: a put word, new stock letters or a letter change is one step,
// kept as the game before and after it. Undo takes the game back to where the step began,
// loose letters and all; redo brings the step's outcome back, with the very letters it drew.
// Letters moved within a turn are no step: the board and the stock take them back themselves.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/Game.h"
#include "engine/GameState.h"

class TTurnHistory final {
 public:
  // A new or loaded game has no turns to take back.
  void Clear();

  // Makes a turn-ending move, move(game), as a step that Undo can take back; a move that changed
  // nothing is no step. A step made after an undo drops the steps that Redo would bring back.
  // Returns what the move returns.
  template <class Move>
  decltype(auto) MakeTurn(TGame& game, Move&& move) {
    TGameState before = game.State();
    decltype(auto) outcome = std::forward<Move>(move)(game);
    Record(std::move(before), game.State());
    return outcome;
  }
  // The same for a caller that made the move itself.
  void Record(TGameState before, const TGameState& after);

  // Never once the game is finished: its score is counted.
  bool CanUndo(const TGameState& now) const { return Done > 0 && !now.Finished(); }
  // Only while the game is as the last undo or redo left it: a letter moved since starts the
  // turn anew, and what Redo would bring back is dropped at the next step.
  bool CanRedo(const TGameState& now) const;
  // The game takes the state before the last step, counts the undo, and counts as modified.
  // The hints and undos counted so far stay: they tell how the score was made.
  TMoveOutcome Undo(TGame& game);
  TMoveOutcome Redo(TGame& game);

  // How many steps Undo and Redo could go.
  int UndoSteps() const { return static_cast<int>(Done); }
  int RedoSteps() const { return static_cast<int>(Steps.size() - Done); }

 private:
  struct TStep {
    TGameState Before;
    TGameState After;
  };

  // The state to take, with the counters and the modified mark of the game now.
  static TGameState Restored(TGameState state, const TGameState& now, int undos);
  void Take(TGame& game, TGameState state);

  std::vector<TStep> Steps;
  // Steps[0 .. Done) are made; the rest wait for Redo.
  std::size_t Done = 0;
  // What the last undo or redo left; redo goes on only from there.
  TGameState Taken;
};

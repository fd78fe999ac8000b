// The end of a game, and the turns taken back on the way there: what the window does after
// every move and every game it takes.
#include "ui/CorvellineForm.h"
#include "ui/TurnCommands.h"

void TCorvellineForm::BuildGameEnd() {
  Turns = new TTurnCommands(*WorkMenu, HideMenu, Moves, *Speech, *HintsCountLabel, this);
  Moves.Moved = [this](TMoveKind kind) { GameChanged(kind); };
}

void TCorvellineForm::ReplaceGame(const std::function<void()>& replace) {
  const TGameState before = Game.State();
  const auto replaced = [&] {
    if (Game.State() == before)
      return;
    Moves.ForgetTurns();
    GameChanged(TMoveKind::Turn);
  };
  try {
    replace();
  } catch (...) {
    replaced();
    throw;
  }
  replaced();
}

void TCorvellineForm::GameChanged(TMoveKind) {
  Turns->Update();
}

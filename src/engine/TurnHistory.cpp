#include "engine/TurnHistory.h"

#include <climits>

void TTurnHistory::Clear() {
  Steps.clear();
  Done = 0;
}

void TTurnHistory::Record(TGameState before, const TGameState& after) {
  if (before == after)
    return;
  Steps.resize(Done);
  Steps.push_back({std::move(before), after});
  Done = Steps.size();
}

bool TTurnHistory::CanRedo(const TGameState& now) const {
  return Done < Steps.size() && now == Taken && !now.Finished();
}

TGameState TTurnHistory::Restored(TGameState state, const TGameState& now, int undos) {
  state.SetHintsCount(now.HintsCount());
  state.SetUndosCount(undos);
  state.SetGameModified(true);
  return state;
}

void TTurnHistory::Take(TGame& game, TGameState state) {
  Taken = state;
  game.TakeState(std::move(state));
  game.ShowScore(game.LooseWordScore());
  game.ShowLetterScore(0);
}

TMoveOutcome TTurnHistory::Undo(TGame& game) {
  if (!CanUndo(game.State()))
    return TMoveOutcome::Refused;
  const TGameState& now = game.State();
  const int undos = now.UndosCount() < INT_MAX ? now.UndosCount() + 1 : now.UndosCount();
  --Done;
  Take(game, Restored(Steps[Done].Before, now, undos));
  return TMoveOutcome::Done;
}

TMoveOutcome TTurnHistory::Redo(TGame& game) {
  if (!CanRedo(game.State()))
    return TMoveOutcome::Refused;
  const TGameState& now = game.State();
  Take(game, Restored(Steps[Done].After, now, now.UndosCount()));
  ++Done;
  return TMoveOutcome::Done;
}

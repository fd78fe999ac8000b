#include "engine/DayGame.h"

void StartGameOfTheDay(TGame& game, const std::string& date, const std::string& dictionary) {
  game.StartGame(DefaultBoardSize, DefaultBoardSize);
  TGameState state = game.State();
  state.SetDayLetters(TDayLetters{date, dictionary, 0});
  game.TakeState(std::move(state));
  game.DealNewStock();
  game.ShowWordsCount();
}

// A game on a 15 x 15 board whose every announcement is recorded.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "BoardPicture.h"
#include "RecordingView.h"
#include "engine/Game.h"

class GameFixture : public testing::Test {
 protected:
  GameFixture() {
    // The view is attached first, so that it also records what StartGame announces.
    Game.SetView(&View);
    Game.StartGame(DefaultBoardSize, DefaultBoardSize);
  }

  // Only the given letters can be drawn.
  void UseWeights(const std::map<char, int>& weights) {
    auto& probabilities = Game.Dictionary().LetterProbabilities;
    // Clears the weights of letters the caller leaves out; UseScores, by contrast, keeps the
    // scores it is not given.
    probabilities.fill(0);
    for (const auto& [letter, weight] : weights)
      probabilities[letter - 'A'] = weight;
  }
  void UseScores(const std::map<char, int>& letterScores, const std::map<int, int>& lengthScores) {
    for (const auto& [letter, score] : letterScores) {
      Game.Dictionary().LetterScores[letter - 'A'] = score;
    }
    for (const auto& [count, score] : lengthScores) {
      // The key is the number of loose letters, counted from 1: {3, 10} sets entry 2.
      Game.Dictionary().LengthScores[count - 1] = score;
    }
  }
  void SetScore(int score) {
    ChangeState(Game, [&](TGameState& state) { state.SetScore(score); });
  }
  void SetLetterChanges(int count) {
    ChangeState(Game, [&](TGameState& state) { state.SetLetterChangesCount(count); });
  }
  // A state that was never announced counts as off.
  bool PutWordButtonsOn() const { return View.PutWordButtonsEnabled.value_or(false); }
  bool NewStockLettersOn() const { return View.NewStockLettersEnabled.value_or(false); }

  TGame Game;
  // Declared after Game because it is built from it; it is also destroyed before Game.
  TRecordingView View{Game};
};

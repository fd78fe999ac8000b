// Stands in for the main window: records what the game announces and keeps its own copy of
// the board and the stock, built only from those announcements.
#pragma once

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Game.h"

class TRecordingView final : public IGameView {
 public:
  explicit TRecordingView(const TGame& game) : Game(game) {}

  std::vector<TBoardPosition> Painted;
  std::vector<int> ChangedSlots;
  std::optional<bool> PutWordButtonsEnabled;
  std::optional<bool> NewStockLettersEnabled;
  int BoardSizeChanges = 0;

  // The last value of each label; nothing while it is empty or was never shown.
  std::optional<TScoreValue> Score;
  std::optional<int> LetterScore;
  std::optional<int> LetterChanges;
  std::optional<TWordLookUp> LookUp;
  std::optional<TWordsCount> WordsCount;
  std::optional<int> HintsCount;

  // What a window that repaints only on these calls would now show.
  TBoard ShownBoard;
  std::array<char, StockSize> ShownStock{};

  void PaintCell(int column, int row) override;
  void StockLetterChanged(int slot) override;
  void BoardSizeChanged() override;
  void EnablePutWordButtons(bool enabled) override { PutWordButtonsEnabled = enabled; }
  void EnableNewStockLetters(bool enabled) override { NewStockLettersEnabled = enabled; }
  void ShowScore(std::optional<TScoreValue> score) override { Score = score; }
  void ShowLetterScore(std::optional<int> score) override { LetterScore = score; }
  void ShowLetterChanges(int count) override { LetterChanges = count; }
  void ShowWordLookUp(std::optional<TWordLookUp> lookUp) override { LookUp = std::move(lookUp); }
  void ShowWordsCount(std::optional<TWordsCount> count) override { WordsCount = count; }
  void ShowHintsCount(int count) override { HintsCount = count; }

  // Forgets the logs (not the shown board, stock or labels).
  void ForgetCalls();

 private:
  const TGame& Game;
};

std::ostream& operator<<(std::ostream& out, const TScoreValue& score);
std::ostream& operator<<(std::ostream& out, const TWordLookUp& lookUp);
std::ostream& operator<<(std::ostream& out, const TWordsCount& count);

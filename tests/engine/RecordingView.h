// Stands in for the main window: records what the game announces and keeps its own copy of
// the board and the stock, built only from those announcements.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Game.h"

class TRecordingView final : public IGameView {
 public:
  explicit TRecordingView(const TGame& game) : Game(game) {}

  std::vector<TBoardPosition> Painted;
  std::vector<int> ChangedSlots;
  std::map<TGameLabel, std::string> Labels;  // the last text of each label shown
  std::optional<bool> PutWordButtonsEnabled;
  std::optional<bool> NewStockLettersEnabled;
  int BoardSizeChanges = 0;

  // What a window that repaints only on these calls would now show.
  TBoard ShownBoard;
  std::array<char, StockSize> ShownStock{};

  void PaintCell(int column, int row) override;
  void StockLetterChanged(int slot) override;
  void BoardSizeChanged() override;
  void ShowLabel(TGameLabel label, const std::string& text) override;
  void EnablePutWordButtons(bool enabled) override { PutWordButtonsEnabled = enabled; }
  void EnableNewStockLetters(bool enabled) override { NewStockLettersEnabled = enabled; }

  // The label's last text; nothing when it was never shown.
  std::optional<std::string> Label(TGameLabel label) const;
  // Forgets the logs (not the shown board, stock or labels).
  void ForgetCalls();

 private:
  const TGame& Game;
};

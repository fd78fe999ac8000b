// How the game tells its window what changed. The window mirrors each change into its
// controls; tests record them.
#pragma once

#include <string>

enum class TGameLabel {
  Score,
  LetterScore,
  LetterChanges,
  ValidWord,
  WordsCount,
};

class IGameView {
 public:
  virtual ~IGameView() = default;

  // One cell changed; repaint just that cell. Column and row lie inside the board in play.
  virtual void PaintCell(int column, int row) = 0;
  // The letter of stock slot 0..6 changed (it may now be empty).
  virtual void StockLetterChanged(int slot) = 0;
  // The board size changed: cell sizes and the whole board need redoing.
  virtual void BoardSizeChanged() = 0;
  virtual void ShowLabel(TGameLabel label, const std::string& text) = 0;
  // Both put-word buttons together.
  virtual void EnablePutWordButtons(bool enabled) = 0;
  virtual void EnableNewStockLetters(bool enabled) = 0;
};

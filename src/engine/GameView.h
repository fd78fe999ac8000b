// How the game tells its window what changed. The window mirrors each change into its
// controls; tests record them. The game announces values; the window words them.
#pragma once

#include <optional>
#include <string>

// The score line: the game's total and what the loose letters would add now (0 for nothing).
struct TScoreValue {
  int Score = 0;
  int Possible = 0;
  bool operator==(const TScoreValue&) const = default;
};

// The last word put to the words list, read as it was looked up.
struct TWordLookUp {
  std::string Word;
  bool Known = false;
  bool operator==(const TWordLookUp&) const = default;
};

struct TWordsCount {
  int Count = 0;
  // Words were added since the list was read.
  bool Modified = false;
  bool operator==(const TWordsCount&) const = default;
};

class IGameView {
 public:
  virtual ~IGameView() = default;

  // One cell changed; repaint just that cell. Column and row lie inside the board in play.
  virtual void PaintCell(int column, int row) = 0;
  // The letter of stock slot 0..6 changed (it may now be empty).
  virtual void StockLetterChanged(int slot) = 0;
  // The board size changed, or the whole board did: cell sizes and the board need redoing.
  virtual void BoardSizeChanged() = 0;
  // Both put-word buttons together.
  virtual void EnablePutWordButtons(bool enabled) = 0;
  virtual void EnableNewStockLetters(bool enabled) = 0;

  // The values the game's labels show; nothing empties the label.
  virtual void ShowScore(std::optional<TScoreValue> score) = 0;
  virtual void ShowLetterScore(std::optional<int> score) = 0;
  // The letter changes left, as counted; the label is never empty.
  virtual void ShowLetterChanges(int count) = 0;
  virtual void ShowWordLookUp(std::optional<TWordLookUp> lookUp) = 0;
  virtual void ShowWordsCount(std::optional<TWordsCount> count) = 0;
  // The hints given in this game.
  virtual void ShowHintsCount(int count) = 0;
};

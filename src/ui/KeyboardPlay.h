// The whole game from the keyboard. The board cursor types, moves and takes back letters, the
// stock places move theirs and open the change-letter menu, and on the board the letters and
// Space are the board's rather than the bare-key shortcuts'. Each key makes its move through
// the move unit with the cursor's cell or the stock place, as the mouse makes the same move, so
// a key can do what the mouse can and nothing more; a refused move beeps once, changes nothing
// and is spoken with why. The speech speaks what a key's move reports at once.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Board.h"
#include "engine/GameState.h"
#include "ui/BoardMoves.h"

class QKeyEvent;
class QLabel;
class QMenu;
class TBoardView;
class TGameSpeech;

class TKeyboardPlay final : public QObject {
 public:
  // stock is the seven stock places; the change-letter menu is opened on them.
  TKeyboardPlay(TBoardView& board, const std::array<QLabel*, StockSize>& stock,
                QMenu& changeLetterMenu, TBoardMoves& moves, TGameSpeech& speech, QObject* parent);

  // Whether the dictionary in play writes ä, ö and ü as AE, OE and UE, as German crosswords
  // do, rather than dropping the accent.
  std::function<bool()> UmlautsWithE;

  bool BoardTakesKey(const QKeyEvent& key) const;
  bool BoardKeyPress(const QKeyEvent& key);
  bool StockKeyPress(int slot, const QKeyEvent& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A letter typed this turn and the stock place it came from, for taking it back there.
  struct TTypedLetter {
    TBoardPosition Cell;
    int Slot = 0;
  };

  TBoardPosition Cursor() const;
  void MoveCursorTo(TBoardPosition cell);
  void MoveCursorBy(int columns, int rows);
  void TypeLetter(char letter);
  // A key beyond A to Z lays the letters the dictionary writes it with: é as E, ß as S and S.
  void TypeFolded(const QString& typed);
  // The stock place's letter to the cursor's cell, and the cursor on; false when refused.
  bool LayAtCursor(int slot);
  void StepOn(TBoardPosition from);
  void MoveLooseLetterBy(int columns, int rows);
  void TakeBackLast();
  void TakeBackUnderCursor();
  void TakeBackAll();
  void TakeBack(TBoardPosition cell);
  void PutWord(bool flipped);
  void ToggleTypingDirection();
  void ReadAloud(int key);

  std::optional<int> StockSlotOf(char letter) const;
  std::optional<int> ReturnSlotFor(TBoardPosition cell) const;
  void ForgetStaleTypedLetters();

  void FocusStockPlace(int slot);
  void ShowStockFocus(QLabel* panel, bool focused);
  void OpenChangeLetterMenu(int slot);
  bool ChangeLetterMenuKey(const QKeyEvent& key);

  // A beep, and why.
  void Refuse(const std::string& why);

  const TGame& Game() const { return Moves.Game(); }

  TBoardView& Board;
  std::array<QLabel*, StockSize> Stock;
  QMenu& ChangeLetterMenu;
  TBoardMoves& Moves;
  TGameSpeech& Speech;
  std::vector<TTypedLetter> TypedLetters;
  // Whether the player has used the keys on the board or the stock yet.
  bool KeysUsed = false;
};

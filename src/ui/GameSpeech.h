// What the screen reader hears of the game: the game's reports, the names of the board's cells
// and of the stock's places, and what the keys say of their moves. It is told the same values
// the window's labels are made of, as the window is told them, and words them with the same
// texts; nothing is read back from a control. A report holds each spoken line once, as it is
// at the end of the event that changed it, in one order: the word looked up, the letter
// changes, the score. What a move or a command came to is a report of its own, spoken alone.
// Reports of the mouse and the menus are spoken once their event is done with; the keys have
// theirs spoken at once.
#pragma once

#include <QObject>
#include <QString>
#include <array>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/GameView.h"

class QLabel;
class QWidget;
class TSpokenReport;

class TGameSpeech final : public QObject, public IGameView {
 public:
  // places are the stock's seven panels, named for the screen reader by their letters.
  TGameSpeech(const TGame& game, const std::array<QLabel*, StockSize>& places, QWidget* window);

  // What the game announces; only the spoken values matter here.
  void PaintCell(int, int) override {}
  void StockLetterChanged(int slot) override;
  void BoardSizeChanged() override {}
  void EnablePutWordButtons(bool) override {}
  void EnableNewStockLetters(bool) override {}
  void ShowScore(std::optional<TScoreValue> score) override;
  void ShowLetterScore(std::optional<int>) override {}
  void ShowLetterChanges(int count) override;
  void ShowWordLookUp(std::optional<TWordLookUp> lookUp) override;
  void ShowWordsCount(std::optional<TWordsCount>) override {}
  void ShowHintsCount(int) override {}

  QString CellName(TBoardPosition cell) const;

  // What the keys say. Each speaks at once.
  // The lines that changed since they were last spoken.
  void SayNow();
  // Those, then words.
  void Say(const std::string& words);
  // Words, then the lines that changed: news of the whole game, such as a turn taken back.
  void Announce(const std::string& words);
  // Only the report: the lines that changed are dropped unspoken, since it says all of them
  // that matter. A refusal and its reason, or what a command came to.
  void Report(const std::string& report);
  void Refuse(const std::string& why) { Report(why); }
  // Every report, as it is spoken, goes on to this too.
  TSpokenReport& Notifications() { return *Notification; }
  // The stock, the word the loose letters form, and the score line, read out.
  void ReadStock();
  void ReadWord();
  void ReadScore();
  // Where the cursor is and which way letters run; the words through it, across and down; the
  // letters placed this turn, where they lie; and the whole turn: stock, placed letters, the
  // word or why there is none, the score and the possible score.
  void ReadCursor(TBoardPosition cell, bool across);
  void ReadWordsAt(TBoardPosition cell);
  void ReadPlaced();
  void ReadTurn();

 private:
  enum TLine { WordLookUpLine, LetterChangesLine, ScoreLine, LinesCount };

  void Show(TLine line, std::string text);
  // The changed lines, in their order; they then count as heard.
  std::vector<std::string> TakeChanged();
  void Speak(const std::vector<std::string>& parts);
  std::string StockPlaceName(int slot) const;
  std::string PlacedText() const;

  const TGame& Game;
  std::array<QLabel*, StockSize> Places;
  TSpokenReport* Notification;
  // Each line as shown now, and as last heard.
  std::array<std::string, LinesCount> Shown;
  std::array<std::string, LinesCount> Heard;
  bool Queued = false;
};

// The check for the end of a game, asked after every change of the stock or the board. It runs
// once the window has painted the change, so the player never waits for it. When the answer
// hangs on the words list, it takes the hint's tree of words, and if that is not made yet it
// has it made off the window's thread and checks the game as it is once the tree is there.
#pragma once

#include <QObject>
#include <functional>

#include "engine/Lexicon.h"

class QEvent;
class TGame;
class THintSearch;

class TGameOverCheck final : public QObject {
  Q_OBJECT

 public:
  // over runs when a check finds the game, not yet finished, over.
  TGameOverCheck(const TGame& game, THintSearch& search, std::function<void()> over,
                 QObject* parent);

  // Asked again before it ran, it runs once.
  void Ask();
  // A check is still to run, or waits for the tree of words.
  bool IsPending() const { return Asked || WaitingForWords; }

 protected:
  bool event(QEvent* event) override;

 private:
  void Run();

  const TGame& Game;
  THintSearch& Search;
  std::function<void()> Over;
  bool Asked = false;
  bool WaitingForWords = false;
  // What the check takes for words when it never looks at them.
  TLexicon NoWords;
};

#include "ui/GameOverCheck.h"

#include <QCoreApplication>
#include <QEvent>

#include "engine/Game.h"
#include "engine/GameEnd.h"
#include "ui/HintSearch.h"

namespace {

// Posted to the check alone, so no other event of this type can reach it.
constexpr QEvent::Type CheckEvent = QEvent::User;

// Qt posts the repaint of a changed widget at low priority; the check comes after it.
constexpr int AfterRepaint = Qt::LowEventPriority - 1;

}  // namespace

TGameOverCheck::TGameOverCheck(const TGame& game, THintSearch& search, std::function<void()> over,
                               QObject* parent)
    : QObject(parent), Game(game), Search(search), Over(std::move(over)) {
  setObjectName("GameOverCheck");
}

void TGameOverCheck::Ask() {
  if (Asked)
    return;
  Asked = true;
  QCoreApplication::postEvent(this, new QEvent(CheckEvent), AfterRepaint);
}

bool TGameOverCheck::event(QEvent* event) {
  if (event->type() != CheckEvent)
    return QObject::event(event);
  Asked = false;
  Run();
  return true;
}

void TGameOverCheck::Run() {
  const TGameState& state = Game.State();
  // A finished game was counted when it ended; and while a letter change is left, the game
  // goes on whatever the board holds.
  if (state.Finished() || state.LetterChangesCount() > 0)
    return;
  // With unknown words allowed any word the letters form counts, and the words list is never
  // looked at.
  const TLexicon* words = &NoWords;
  if (!state.AllowUnknownWords()) {
    if (!Search.IsReadyFor(Game.Dictionary().WordsList)) {
      WaitingForWords = true;
      Search.Prepare(
          Game.Dictionary().WordsList,
          [this] {
            WaitingForWords = false;
            Ask();
          },
          this);
      return;
    }
    words = &Search.Lexicon();
  }
  if (IsGameOver(state, Game.Dictionary(), *words) && Over)
    Over();
}

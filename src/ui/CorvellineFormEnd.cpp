// The end of a game, and the turns taken back on the way there: what the window does after
// every move and every game it takes.
#include <QAction>
#include <QCheckBox>
#include <QString>

#include "engine/GameEnd.h"
#include "foundation/Error.h"
#include "game/BestScores.h"
#include "ui/CorvellineForm.h"
#include "ui/GameEndTexts.h"
#include "ui/GameOverCheck.h"
#include "ui/GameSpeech.h"
#include "ui/TurnCommands.h"

namespace {

std::string Trimmed(const std::string& text) {
  return QString::fromLocal8Bit(text).trimmed().toLocal8Bit().toStdString();
}

}  // namespace

void TCorvellineForm::BuildGameEnd() {
  Turns = new TTurnCommands(*WorkMenu, HideMenu, Moves, *Speech, *HintsCountLabel, this);
  EndCheck = new TGameOverCheck(
      Game, *HintSearch, [this] { GameOver(); }, this);
  Moves.Moved = [this](TMoveKind kind) { GameChanged(kind); };
  // Without unknown words the stock may have no word left to put.
  connect(AllowUnknownWordsCheckBox, &QCheckBox::toggled, this, [this] { EndCheck->Ask(); });
}

void TCorvellineForm::ReplaceGame(const std::function<void()>& replace) {
  const TGameState before = Game.State();
  const auto replaced = [&] {
    if (Game.State() == before)
      return;
    Moves.ForgetTurns();
    GameChanged(TMoveKind::Turn);
  };
  try {
    replace();
  } catch (...) {
    replaced();
    throw;
  }
  replaced();
}

void TCorvellineForm::GameChanged(TMoveKind kind) {
  Turns->Update();
  HintMenu->setEnabled(!Game.State().Finished());
  if (kind == TMoveKind::Turn)
    EndCheck->Ask();
}

void TCorvellineForm::GameOver() {
  GuardReport(ERR_SITE, "Failed to count the finished game.", [&] {
    // Counted once: the moves, the hint and the undo stop here, and a load of the finished
    // game later only shows it.
    MarkGameFinished(Game);
    GameChanged(TMoveKind::Letter);
    const TGameSummary summary = SummaryOf(Game.State());
    const TScoreTableKey key = ScoreTableKeyOf(Game.State(), Files.Dictionary.DictionaryName);
    TBestScores scores;
    scores.Load();
    const std::optional<int> place = scores.RankOf(key, summary.Score);
    const std::vector<std::string> lines = GameOverLines(summary, place);
    std::vector<std::string> spoken = lines;
    spoken.insert(spoken.begin(), GameOverCaption);
    Speech->Announce(SpokenLines(spoken));
    const bool newGame =
        ShowBox(GameOverCaption, JoinTexts(lines, "\n"),
                TBoxButtons::NewGameClose | TBoxIcon::Information) == TBoxAnswer::Yes;
    const std::string name = place ? AskPlayerName() : DefaultPlayerName();
    scores.AddFinishedGame(key, ScoreRowOf(summary, TodayText(), name), summary.LongestWord);
    scores.Save();
    if (newGame)
      NewGameMenuClick();
  });
}

std::string TCorvellineForm::AskPlayerName() {
  const std::string offered = DefaultPlayerName();
  const std::optional<std::string> name =
      ShowTextQuery(BestScoresCaption, PlayerNameQuestion, offered, MaxPlayerNameLength);
  // A row always has a name: cancelled or left empty, it is the login's.
  const std::string given = name ? Trimmed(*name) : std::string();
  return given.empty() ? offered : given;
}

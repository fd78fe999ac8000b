// The end of a game, and the turns taken back on the way there: what the window does after
// every move and every game it takes.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QString>

#include "engine/DayGame.h"
#include "engine/GameEnd.h"
#include "foundation/Error.h"
#include "foundation/Translate.h"
#include "game/BestScores.h"
#include "ui/BestScoresWindow.h"
#include "ui/BoardView.h"
#include "ui/CorvellineForm.h"
#include "ui/GameEndTexts.h"
#include "ui/GameOverCheck.h"
#include "ui/GameSpeech.h"
#include "ui/TurnCommands.h"

namespace {

std::string Trimmed(const std::string& text) {
  return QString::fromLocal8Bit(text).trimmed().toLocal8Bit().toStdString();
}

QAction* AddItem(QMenu* menu, QAction* before, const char* name, const std::string& caption) {
  auto* item = new QAction(QString::fromStdString(caption), menu);
  item->setObjectName(name);
  menu->insertAction(before, item);
  return item;
}

}  // namespace

void TCorvellineForm::BuildGameEnd() {
  Turns = new TTurnCommands(*WorkMenu, HideMenu, Moves, *Speech, *HintsCountLabel, this);
  EndCheck = new TGameOverCheck(
      Game, *HintSearch, [this] { GameOver(); }, this);
  GameOfTheDayMenu =
      AddItem(WorkMenu, HideMenu, "GameOfTheDayMenu", Tr("MainWindow", "Game of the day"));
  BestScoresMenu = AddItem(WorkMenu, HideMenu, "BestScoresMenu", Tr("MainWindow", "Best scores"));
  WorkMenu->insertSeparator(HideMenu);
  connect(GameOfTheDayMenu, &QAction::triggered, this, &TCorvellineForm::GameOfTheDayMenuClick);
  connect(BestScoresMenu, &QAction::triggered, this, &TCorvellineForm::BestScoresMenuClick);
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
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to count the finished game."), [&] {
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
    const std::string caption = Tr("GameEnd", GameOverCaption.c_str());
    std::vector<std::string> spoken = lines;
    spoken.insert(spoken.begin(), caption);
    Speech->Announce(SpokenLines(spoken));
    const bool newGame =
        ShowBox(caption, JoinTexts(lines, "\n"),
                TBoxButtons::NewGameClose | TBoxIcon::Information) == TBoxAnswer::Yes;
    const std::string name = place ? AskPlayerName() : DefaultPlayerName();
    scores.AddFinishedGame(key, ScoreRowOf(summary, TodayText(), name), summary.LongestWord);
    scores.Save();
    // A window of best scores left open beside the game shows the new row at once.
    if (ScoresWindow != nullptr && ScoresWindow->isVisible())
      ScoresWindow->ShowScores(scores, key);
    if (newGame)
      NewGameMenuClick();
  });
}

std::string TCorvellineForm::AskPlayerName() {
  const std::string offered = DefaultPlayerName();
  const std::optional<std::string> name =
      ShowTextQuery(Tr("GameEnd", BestScoresCaption.c_str()),
                    Tr("GameEnd", PlayerNameQuestion.c_str()), offered, MaxPlayerNameLength);
  // A row always has a name: cancelled or left empty, it is the login's.
  const std::string given = name ? Trimmed(*name) : std::string();
  return given.empty() ? offered : given;
}

void TCorvellineForm::GameOfTheDayMenuClick() {
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to start the game of the day."), [&] {
    ReplaceGame([&] {
      // Without its dictionary the day has no letters to deal; the new game has said why.
      if (!Files.NewGame() || Files.Dictionary.DictionaryName.empty())
        return;
      const std::string today = TodayText();
      StartGameOfTheDay(Game, today, Files.Dictionary.DictionaryName);
      // Another dictionary would draw other letters than every other player's.
      EnableLoadDictionary(false);
      //: The window's title; %1 is the date.
      ShowGameTitle(WithArgs(Tr("MainWindow", "Game of the day %1"), {today}));
    });
  });
}

void TCorvellineForm::BestScoresMenuClick() {
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to show best scores."), [&] {
    // A damaged file is reported and kept aside here; the window then shows a fresh start.
    TBestScores scores;
    scores.Load();
    if (ScoresWindow == nullptr)
      ScoresWindow = new TBestScoresWindow(this);
    std::optional<TScoreTableKey> shown;
    if (BoardPaintBox->isVisible())
      shown = ScoreTableKeyOf(Game.State(), Files.Dictionary.DictionaryName);
    ScoresWindow->ShowScores(scores, shown);
    ScoresWindow->show();
    ScoresWindow->raise();
    ScoresWindow->activateWindow();
  });
}

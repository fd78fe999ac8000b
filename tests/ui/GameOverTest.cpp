// The end of a game in the window: reached by the last word a nearly finished game can put,
// checked after the change is shown, the "Game over" box with its texts and its offer of the
// next game, the finished board left to look at, and the score entered in the best scores
// with the player's name.
#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include "GameEndFixture.h"
#include "ui/SpokenReport.h"

namespace {

class GameOverTest : public TGameEndFixture {
 protected:
  std::string Spoken() const {
    return Form->findChild<TSpokenReport*>("SpokenReport")->LastReport().toStdString();
  }
};

TEST_F(GameOverTest, TheLastWordEndsTheGameWithTheBoxAndTheScoreEntersTheTable) {
  StartGame("CAT....", NearlyFull, 0);
  Dialogs.TextAnswers = {"Ann"};
  DragPanelToCell(0, 0, 0);
  DragPanelToCell(1, 1, 0);
  DragPanelToCell(2, 2, 0);
  Button("PutWordButton")->click();
  ASSERT_EQ(Board()[0], "CATS.QQQQQ");
  EXPECT_TRUE(GameOverBoxes().empty()) << "the check waits for the board to be shown";
  WaitForCheck();

  ASSERT_EQ(GameOverBoxes().size(), 1u);
  const TAskedBox box = GameOverBoxes()[0];
  EXPECT_EQ(box.Text,
            "No word can be put on the board and no letter change is left.\n"
            "Final score: 9\n"
            "Words put: 1\n"
            "Best word: CATS for 9 points\n"
            "Your score takes place 1 in the best scores.");
  EXPECT_TRUE(box.Style == (TBoxStyle{TBoxButtons::NewGameClose, TBoxIcon::Information, true}));
  EXPECT_EQ(Spoken(),
            "Game over. No word can be put on the board and no letter change is left. "
            "Final score: 9. Words put: 1. Best word: CATS for 9 points. "
            "Your score takes place 1 in the best scores.");
  ASSERT_EQ(Dialogs.TextRequests.size(), 1u);
  EXPECT_EQ(Dialogs.TextRequests[0].Caption, "Best scores");
  EXPECT_EQ(Dialogs.TextRequests[0].Text, "Your name for the best scores:");
  EXPECT_EQ(Dialogs.TextRequests[0].Initial, DefaultPlayerName());
  EXPECT_EQ(Dialogs.TextRequests[0].MaxLength, MaxPlayerNameLength);

  TBestScores scores;
  EXPECT_TRUE(scores.Load());
  ASSERT_NE(scores.Table(Key()), nullptr);
  ASSERT_EQ(scores.Table(Key())->Rows.size(), 1u);
  const TScoreRow& row = scores.Table(Key())->Rows[0];
  EXPECT_EQ(row.Score, 9);
  EXPECT_EQ(row.BestWord, "CATS");
  EXPECT_EQ(row.PlayerName, "Ann");
  EXPECT_EQ(row.Date, TodayText());
  ASSERT_NE(scores.StatisticsOf("English.cvd"), nullptr);
  EXPECT_EQ(scores.StatisticsOf("English.cvd")->GamesFinished, 1);
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(GameOverTest, TheFinishedBoardStaysToLookAtAndTakesNoMoreMoves) {
  FinishGame();
  const std::vector<std::string> board = Board();
  const std::string stock = Stock();
  EXPECT_TRUE(Game().GameModified()) << "the finished mark is offered for saving";
  EXPECT_NE(DragPanelToCell(0, 4, 0), Qt::DragMoveCursor);
  EXPECT_EQ(Board(), board);
  EXPECT_EQ(Stock(), stock);
  EXPECT_FALSE(Button("PutWordButton")->isEnabled());
  EXPECT_FALSE(Button("NewStockLettersButton")->isEnabled());
  EXPECT_FALSE(Action("UndoTurnMenu")->isEnabled());
  EXPECT_FALSE(Action("HintMenu")->isEnabled());
  Action("UndoTurnMenu")->trigger();
  EXPECT_EQ(Board(), board);

  // Saved and loaded again, it is only shown: no second box, no second count.
  Dialogs.FileAnswers.push_back(GamePath("over.cvg"));
  Action("SaveGameMenu")->trigger();
  Dialogs.FileAnswers.push_back(GamePath("over.cvg"));
  Action("LoadGameMenu")->trigger();
  WaitForCheck();
  EXPECT_EQ(Board(), board);
  EXPECT_EQ(GameOverBoxes().size(), 1u);
  EXPECT_FALSE(Button("PutWordButton")->isEnabled());
  EXPECT_FALSE(Action("HintMenu")->isEnabled());
  TBestScores scores;
  scores.Load();
  EXPECT_EQ(scores.StatisticsOf("English.cvd")->GamesFinished, 1);
}

TEST_F(GameOverTest, TheKeysOnAFinishedBoardSayTheGameIsOver) {
  OpenActiveWindow();
  FinishGame();
  TabToBoard();
  GoTo({4, 0});
  const std::vector<std::string> board = Board();
  Type(std::string(1, Game().StockLetter(0)));
  EXPECT_EQ(Board(), board);
  EXPECT_EQ(Spoken(), "The game is over.");
  EXPECT_FALSE(Dialogs.Beeps.empty());
}

TEST_F(GameOverTest, NewGameInTheBoxStartsTheNextGameAndACancelledNameIsTheLogins) {
  StartGame("CAT....", NearlyFull, 0);
  Dialogs.BoxAnswers = {TBoxAnswer::Yes};
  Dialogs.TextAnswers = {std::nullopt};
  PutCats();
  WaitForCheck();
  ASSERT_EQ(GameOverBoxes().size(), 1u);
  EXPECT_FALSE(Game().State().Finished());
  EXPECT_EQ(Board()[0], "..........");
  EXPECT_EQ(Game().LetterChangesCount(), 5);
  EXPECT_TRUE(Action("HintMenu")->isEnabled());
  EXPECT_TRUE(Button("NewStockLettersButton")->isEnabled());
  TBestScores scores;
  scores.Load();
  ASSERT_NE(scores.Table(Key()), nullptr);
  EXPECT_EQ(scores.Table(Key())->Rows[0].PlayerName, DefaultPlayerName());
}

TEST_F(GameOverTest, TheGameIsOverOnlyWithNoWordToPutAndNoLetterChangeLeft) {
  // Laid after the put of CATS: nothing but letters the words list has no word of.
  const std::vector<std::string> open = {"..........", "..........", "...CATS..."};
  const struct {
    const char* Name;
    std::vector<std::string> Rows;
    const char* Stock;
    bool AllowUnknownWords;
    int LetterChanges;
    bool Over;
  } cases[] = {
      {"no room for two letters",
       {"CATS.QQQQQ", "...QQQQQQQ", "QQQQQQQQQQ"},
       "CATSRAT",
       true,
       0,
       false},  // the rows below the third are empty: room everywhere
      {"any letters, room for them", open, "QQQQQQQ", true, 0, false},
      {"no known word of these letters", open, "QQQQQQQ", false, 0, true},
      {"one letter change left", open, "QQQQQQQ", false, 1, false},
      {"a known word across the A of CATS", open, "QQQQQRT", false, 0, false},
      {"the board full but one cell", NearlyFull, "CAT....", false, 0, false},
  };
  OpenWindow();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Find<QCheckBox>("AllowUnknownWordsCheckBox")->setChecked(c.AllowUnknownWords);
    const std::size_t boxes = GameOverBoxes().size();
    StartGame(c.Stock, c.Rows, c.LetterChanges);
    WaitForCheck();
    EXPECT_EQ(GameOverBoxes().size() - boxes, c.Over ? 1u : 0u);
    EXPECT_EQ(Game().State().Finished(), c.Over);
  }
}

TEST_F(GameOverTest, WithoutUnknownWordsTheLastWordTheListKnowsEndsTheGame) {
  OpenWindow();
  Find<QCheckBox>("AllowUnknownWordsCheckBox")->setChecked(false);
  StartGame("CAT....", NearlyFull, 0);
  WaitForCheck();
  EXPECT_TRUE(GameOverBoxes().empty());
  PutCats();
  WaitForCheck();
  ASSERT_EQ(GameOverBoxes().size(), 1u);
  TBestScores scores;
  scores.Load();
  EXPECT_EQ(scores.Table(Key(true)), nullptr) << "a game of known words is ranked apart";
  ASSERT_NE(scores.Table(Key(false)), nullptr);
  EXPECT_EQ(scores.Table(Key(false))->Rows[0].Score, 9);
}

}  // namespace

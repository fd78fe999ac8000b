// Work > "Game of the day" in the window: a 15 x 15 game whose letters come from the day's
// sequence, the same for every start that day and for the same plays, and a saved game of the
// day that goes on with the same letters once it is loaded again.
#include <QAction>
#include <QPushButton>

#include "PlayFixture.h"
#include "game/BestScores.h"

namespace {

class GameOfTheDayTest : public TPlayFixture {
 protected:
  // The stock after the start and after each of two redraws.
  std::vector<std::string> PlayTheDay() {
    Action("GameOfTheDayMenu")->trigger();
    std::vector<std::string> stocks = {Stock()};
    for (int redraw = 0; redraw < 2; ++redraw) {
      Click(Button("NewStockLettersButton"));
      stocks.push_back(Stock());
    }
    return stocks;
  }
};

TEST_F(GameOfTheDayTest, TwoStartsOnOneDayDealTheSameLettersForTheSamePlays) {
  StartNewGame();
  EXPECT_EQ(Action("GameOfTheDayMenu")->text(), "Game of the day");
  const std::vector<std::string> first = PlayTheDay();
  EXPECT_EQ(Game().ColumnsCount(), 15);
  EXPECT_EQ(Game().RowsCount(), 15);
  ASSERT_TRUE(Game().State().DayLetters().has_value());
  EXPECT_EQ(Game().State().DayLetters()->Date, TodayText());
  EXPECT_EQ(Game().State().DayLetters()->Dictionary, "English.cvd");
  EXPECT_EQ(Form->windowTitle().toStdString(), "Corvelline - Game of the day " + TodayText());
  EXPECT_FALSE(Action("LoadDictionaryMenu")->isEnabled())
      << "another dictionary would deal other letters";
  EXPECT_EQ(first[0].find('.'), std::string::npos);

  // Given up unsaved, and started again: the same letters, draw for draw.
  Dialogs.BoxAnswers = {TBoxAnswer::No};
  EXPECT_EQ(PlayTheDay(), first);

  // An undone redraw brought back draws the very letters it drew.
  Action("UndoTurnMenu")->trigger();
  EXPECT_EQ(Stock(), first[1]);
  Action("RedoTurnMenu")->trigger();
  EXPECT_EQ(Stock(), first[2]);
}

TEST_F(GameOfTheDayTest, ASavedGameOfTheDayGoesOnWithTheSameLettersOnceLoaded) {
  StartNewGame();
  Action("GameOfTheDayMenu")->trigger();
  Click(Button("NewStockLettersButton"));
  Dialogs.FileAnswers.push_back(GamePath("day.cvg"));
  Action("SaveGameMenu")->trigger();
  const TGameState saved = Game().State();
  Click(Button("NewStockLettersButton"));
  const std::string next = Stock();

  Action("NewGameMenu")->trigger();
  EXPECT_FALSE(Game().State().DayLetters().has_value()) << "a new game is no game of the day";
  Dialogs.FileAnswers.push_back(GamePath("day.cvg"));
  Action("LoadGameMenu")->trigger();
  EXPECT_EQ(Game().State(), saved);
  Click(Button("NewStockLettersButton"));
  EXPECT_EQ(Stock(), next);
}

}  // namespace

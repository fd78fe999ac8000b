// Work > "Best scores" in the window: the row a finished game made, its table chosen by its
// title among the others, each dictionary's statistics, and a damaged file reported and kept
// aside while the window starts afresh.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <fstream>

#include "GameEndFixture.h"
#include "ui/BestScoresWindow.h"

namespace {

class BestScoresWindowTest : public TGameEndFixture {
 protected:
  TBestScoresWindow* OpenScores() {
    Action("BestScoresMenu")->trigger();
    auto* window = Form->findChild<TBestScoresWindow*>("BestScoresWindow");
    EXPECT_TRUE(window != nullptr && window->isVisible());
    return window;
  }
  static std::vector<std::string> Row(const QTableWidget* table, int row) {
    std::vector<std::string> cells;
    for (int column = 0; column < table->columnCount(); ++column) {
      const QTableWidgetItem* item = table->item(row, column);
      cells.push_back(item != nullptr ? item->text().toStdString() : "(none)");
    }
    return cells;
  }
  static std::vector<std::string> Headers(const QTableWidget* table) {
    std::vector<std::string> headers;
    for (int column = 0; column < table->columnCount(); ++column)
      headers.push_back(table->horizontalHeaderItem(column)->text().toStdString());
    return headers;
  }
  static std::vector<std::string> Titles(const QComboBox* box) {
    std::vector<std::string> titles;
    for (int index = 0; index < box->count(); ++index)
      titles.push_back(box->itemText(index).toStdString());
    return titles;
  }
};

TEST_F(BestScoresWindowTest, TheRowTheFinishedGameMadeAndTheStatistics) {
  Dialogs.TextAnswers = {"Ann"};
  FinishGame();
  TBestScoresWindow* window = OpenScores();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->windowTitle(), "Best scores");
  EXPECT_FALSE(window->isModal()) << "it stays open beside the game";
  EXPECT_FALSE(window->findChild<QLabel*>("NoScoresLabel")->isVisible());

  const auto* tables = window->findChild<QComboBox*>("TableComboBox");
  EXPECT_EQ(Titles(tables), std::vector<std::string>{"English, 10 x 10, any words"});
  const auto* scores = window->findChild<QTableWidget*>("ScoresTable");
  EXPECT_EQ(Headers(scores), (std::vector<std::string>{"Place", "Score", "Words", "Best word",
                                                       "Date", "Hints", "Undos", "Name"}));
  ASSERT_EQ(scores->rowCount(), 1);
  EXPECT_EQ(Row(scores, 0),
            (std::vector<std::string>{"1", "9", "1", "CATS (9)", TodayText(), "0", "0", "Ann"}));
  const auto* statistics = window->findChild<QTableWidget*>("StatisticsTable");
  EXPECT_EQ(Headers(statistics),
            (std::vector<std::string>{"Dictionary", "Games finished", "Average score", "Best score",
                                      "Best word ever", "Longest word ever"}));
  ASSERT_EQ(statistics->rowCount(), 1);
  EXPECT_EQ(Row(statistics, 0),
            (std::vector<std::string>{"English", "1", "9.0", "9", "CATS (9)", "CATS"}));
}

TEST_F(BestScoresWindowTest, EachTableHasItsTitleAndTheGameInPlayShowsItsOwnFirst) {
  FinishGame();
  Dialogs.TextAnswers = {"Bo"};
  Find<QCheckBox>("AllowUnknownWordsCheckBox")->setChecked(false);
  FinishGame();
  // A game of the known words only, on the board: its table comes up first.
  TBestScoresWindow* window = OpenScores();
  ASSERT_NE(window, nullptr);
  auto* tables = window->findChild<QComboBox*>("TableComboBox");
  EXPECT_EQ(Titles(tables), (std::vector<std::string>{"English, 10 x 10, any words",
                                                      "English, 10 x 10, known words only"}));
  const auto* scores = window->findChild<QTableWidget*>("ScoresTable");
  EXPECT_EQ(tables->currentIndex(), 1);
  ASSERT_EQ(scores->rowCount(), 1);
  EXPECT_EQ(Row(scores, 0).back(), "Bo");
  tables->setCurrentIndex(0);
  ASSERT_EQ(scores->rowCount(), 1);
  EXPECT_EQ(Row(scores, 0).back(), DefaultPlayerName());
  const auto* statistics = window->findChild<QTableWidget*>("StatisticsTable");
  ASSERT_EQ(statistics->rowCount(), 1) << "the statistics are the dictionary's";
  EXPECT_EQ(Row(statistics, 0)[1], "2");

  // Left open beside the game, the window shows the next finished game as it ends.
  window->move(Form->frameGeometry().right() + 10, 0);
  // The pointer comes back into the game's window, as the player's hand would.
  MoveTo(Form.get(), Form->rect().center());
  FinishGame();
  EXPECT_EQ(Row(statistics, 0)[1], "3");
  EXPECT_EQ(tables->currentIndex(), 1);
  EXPECT_EQ(scores->rowCount(), 2);
}

TEST_F(BestScoresWindowTest, ADamagedFileIsReportedAndKeptAsideAndTheWindowStartsAfresh) {
  OpenWindow();
  const std::string path = Program() + "CorvellineScores.ini";
  std::ofstream(path, std::ios::binary) << "[CorvellineScores]\r\nTablesCount=many\r\n";
  TBestScoresWindow* window = OpenScores();
  ASSERT_NE(window, nullptr);
  ASSERT_EQ(Presenter.Reports.size(), 1u);
  EXPECT_EQ(Presenter.Reports[0].FinalMessage, "Failed to load best scores.");
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path + ".damaged")));
  EXPECT_TRUE(window->findChild<QLabel*>("NoScoresLabel")->isVisible());
  EXPECT_EQ(window->findChild<QComboBox*>("TableComboBox")->count(), 0);
  EXPECT_EQ(window->findChild<QTableWidget*>("ScoresTable")->rowCount(), 0);

  // The next finished game starts the new file; the damaged one stays beside it.
  window->move(Form->frameGeometry().right() + 10, 0);
  MoveTo(Form.get(), Form->rect().center());
  FinishGame();
  TBestScores scores;
  EXPECT_TRUE(scores.Load());
  EXPECT_NE(scores.Table(Key()), nullptr);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(path + ".damaged")));
}

}  // namespace

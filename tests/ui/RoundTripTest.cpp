// A game played, saved and closed comes back whole in the next run through "Load last game".
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "PlayFixture.h"
#include "QtPrinters.h"
#include "ui/BoardView.h"

namespace {

class RoundTripTest : public TPlayFixture {
 protected:
  // What the labels say, beside the game itself.
  struct TShown {
    std::string ScoreText;
    std::string LetterChangesText;
    int WordsCount = 0;
  };

  TShown Shown() const {
    return {Text(Label("ScoreLabel")), Text(Label("LetterChangesLabel")),
            Game().Dictionary().WordsList.Count()};
  }

  void ChangeLetter(int slot, const QString& letter) {
    Click(Panel(slot), {20, 20}, Qt::RightButton);
    QMenu* menu = Find<QMenu>("ChangeLetterMenu");
    for (QAction* item : menu->actions()) {
      if (item->text() == letter)
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
  }
};

}  // namespace

TEST_F(RoundTripTest, TwoWordsSavedClosedAndLoadedAgainComeBackIdentical) {
  StartGame("CATRATS");
  DragPanelToCell(0, 2, 4);
  DragPanelToCell(1, 3, 4);
  DragPanelToCell(2, 4, 4);
  QTest::mouseClick(Button("PutWordButton"), Qt::LeftButton);
  ASSERT_EQ(Board()[4], "..CAT.....");

  ChangeLetter(3, "S");
  ASSERT_EQ(Stock().substr(3), "SATS");
  // Down from the T: T, A, S, a word the list learns.
  DragPanelToCell(4, 4, 5);
  DragPanelToCell(3, 4, 6);
  QTest::mouseClick(Button("PutWordButton"), Qt::LeftButton);
  ASSERT_EQ(Text(Label("ValidWordLabel")), "Last word was NOT in the words list: \"TAS\"");
  // And two letters left loose for the next turn.
  DragPanelToCell(5, 7, 8);
  DragPanelToCell(6, 8, 8);

  Dialogs.FileAnswers.push_back(GamePath("round.cvg"));
  Action("SaveGameMenu")->trigger();
  // The whole game as saved, so no longer modified.
  const TGameState played = Game().State();
  const TShown playedShown = Shown();
  ASSERT_EQ(played.Score(), 9 + 3);  // CAT, then A 1 + S 1 and 1 for two letters
  ASSERT_EQ(played.LetterChangesCount(), 4);
  ASSERT_EQ(played.LooseLettersCount(), 2);
  ASSERT_FALSE(played.GameModified());
  const std::vector<std::string> playedBoard = Board();
  CloseWindow();
  EXPECT_TRUE(Dialogs.Boxes.empty());  // saved, so closing asked nothing

  OpenWindow();
  EXPECT_TRUE(Find<TBoardView>("BoardPaintBox")->isHidden());
  Action("LoadLastGameMenu")->trigger();
  EXPECT_TRUE(Game().State() == played)
      << "board, loose letters, stock, score, changes and word options come back whole";
  EXPECT_EQ(Board(), playedBoard);
  EXPECT_EQ(Shown().ScoreText, playedShown.ScoreText);
  EXPECT_EQ(Shown().LetterChangesText, playedShown.LetterChangesText);
  EXPECT_EQ(Shown().WordsCount, playedShown.WordsCount);  // the added word was saved with it
  EXPECT_TRUE(Find<TBoardView>("BoardPaintBox")->isVisible());
  EXPECT_TRUE(Button("PutWordButton")->isEnabled());
  EXPECT_FALSE(Game().GameModified());
  EXPECT_EQ(Form->windowTitle().toStdString(), "Corvelline - " + GamePath("round.cvg"));
  EXPECT_TRUE(Presenter.Reports.empty());

  // The turn goes on where it stopped.
  DragCellToCell(8, 8, 9, 8);
  EXPECT_EQ(Board()[8], ".......t.s");
}

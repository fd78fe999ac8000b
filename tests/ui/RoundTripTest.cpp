// A game played, saved and closed comes back whole in the next run through "Load last game".
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "PlayFixture.h"
#include "QtPrinters.h"
#include "ui/BoardView.h"

namespace {

class RoundTripTest : public TPlayFixture {
 protected:
  struct TSnapshot {
    std::vector<std::string> Board;
    std::string Stock;
    int Score = 0;
    int LetterChanges = 0;
    std::vector<std::pair<int, int>> LooseLetters;
    std::string ScoreText;
    std::string LetterChangesText;
    int WordsCount = 0;
  };

  TSnapshot Snapshot() const {
    TSnapshot snapshot;
    snapshot.Board = Board();
    snapshot.Stock = Stock();
    snapshot.Score = Game().Score();
    snapshot.LetterChanges = Game().LetterChangesCount();
    for (const TBoardPosition p : Game().LooseLetters())
      snapshot.LooseLetters.emplace_back(p.Column, p.Row);
    std::sort(snapshot.LooseLetters.begin(), snapshot.LooseLetters.end());
    snapshot.ScoreText = Text(Label("ScoreLabel"));
    snapshot.LetterChangesText = Text(Label("LetterChangesLabel"));
    snapshot.WordsCount = Game().Dictionary().WordsList.Count();
    return snapshot;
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

  const TSnapshot played = Snapshot();
  ASSERT_EQ(played.Score, 9 + 3);  // CAT, then A 1 + S 1 and 1 for two letters
  ASSERT_EQ(played.LetterChanges, 4);
  ASSERT_EQ(played.LooseLetters.size(), 2u);

  Dialogs.FileAnswers.push_back(GamePath("round.cvg"));
  Action("SaveGameMenu")->trigger();
  CloseWindow();
  EXPECT_TRUE(Dialogs.Boxes.empty());  // saved, so closing asked nothing

  OpenWindow();
  EXPECT_TRUE(Find<TBoardView>("BoardPaintBox")->isHidden());
  Action("LoadLastGameMenu")->trigger();
  const TSnapshot loaded = Snapshot();
  EXPECT_EQ(loaded.Board, played.Board);
  EXPECT_EQ(loaded.Stock, played.Stock);
  EXPECT_EQ(loaded.Score, played.Score);
  EXPECT_EQ(loaded.LetterChanges, played.LetterChanges);
  EXPECT_EQ(loaded.LooseLetters, played.LooseLetters);
  EXPECT_EQ(loaded.ScoreText, played.ScoreText);
  EXPECT_EQ(loaded.LetterChangesText, played.LetterChangesText);
  EXPECT_EQ(loaded.WordsCount, played.WordsCount);  // the added word was saved with the game
  EXPECT_TRUE(Find<TBoardView>("BoardPaintBox")->isVisible());
  EXPECT_TRUE(Button("PutWordButton")->isEnabled());
  EXPECT_FALSE(Game().GameModified());
  EXPECT_EQ(Form->windowTitle().toStdString(), "Corvelline - " + GamePath("round.cvg"));
  EXPECT_TRUE(Presenter.Reports.empty());

  // The turn goes on where it stopped.
  DragCellToCell(8, 8, 9, 8);
  EXPECT_EQ(Board()[8], ".......t.s");
}

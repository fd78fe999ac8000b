// Work > "Undo turn" and "Redo turn" in the window: each kind of turn, made with the mouse, the
// keys or a button, taken back and brought back whole; the items on only when they can be
// made; the count of undos shown, spoken, saved and loaded.
#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "KeyboardFixture.h"
#include "foundation/WholeFile.h"
#include "ui/SpokenReport.h"

namespace {

class TurnCommandsTest : public TKeyboardFixture {
 protected:
  QAction* Undo() const { return Action("UndoTurnMenu"); }
  QAction* Redo() const { return Action("RedoTurnMenu"); }
  std::string UndosCount() const { return Text(Label("UndosCountLabel")); }
  std::string Spoken() const {
    return Form->findChild<TSpokenReport*>("SpokenReport")->LastReport().toStdString();
  }

  void LayCatAcross() {
    DragPanelToCell(0, 2, 4);
    DragPanelToCell(1, 3, 4);
    DragPanelToCell(2, 4, 4);
  }
  void PutCatAcross() {
    LayCatAcross();
    Click(Button("PutWordButton"));
  }
  void ChangeLetter(int slot, char letter) {
    Click(Panel(slot), {20, 20}, Qt::RightButton);
    QMenu* menu = Find<QMenu>("ChangeLetterMenu");
    for (QAction* item : menu->actions()) {
      if (item->text() == QString(QChar::fromLatin1(letter)))
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }
  }

  // The same game, whatever the counters of undos and the modified mark say.
  static bool SamePlay(const TGameState& expected, TGameState actual) {
    actual.SetUndosCount(expected.UndosCount());
    actual.SetGameModified(expected.GameModified());
    return actual == expected;
  }
};

TEST_F(TurnCommandsTest, TheItemsStandAfterTheHintWithTheDesktopsOtherUndoKeys) {
  OpenWindow();
  const QList<QAction*> work = Find<QMenu>("WorkMenu")->actions();
  const auto at = work.indexOf(Undo());
  ASSERT_GT(at, 0);
  EXPECT_EQ(work[at - 1]->isSeparator(), true);
  EXPECT_EQ(work[at - 2], Action("HintMenu"));
  EXPECT_EQ(work[at + 1], Redo());
  EXPECT_TRUE(work[at + 2]->isSeparator());
  EXPECT_EQ(Undo()->text(), "Undo turn");
  EXPECT_EQ(Undo()->shortcut(), QKeySequence(Qt::AltModifier | Qt::Key_Backspace));
  EXPECT_EQ(Redo()->text(), "Redo turn");
  EXPECT_EQ(Redo()->shortcut(),
            QKeySequence(Qt::ShiftModifier | Qt::AltModifier | Qt::Key_Backspace));
  EXPECT_EQ(Action("LoadLastGameMenu")->shortcut(), QKeySequence("Ctrl+Z"));
  EXPECT_FALSE(Undo()->isEnabled());
  EXPECT_FALSE(Redo()->isEnabled());
  EXPECT_EQ(UndosCount(), "");
}

TEST_F(TurnCommandsTest, EachKindOfTurnIsTakenBackWholeAndBroughtBackFromTheMenu) {
  StartGame("CATSRAT");
  LayCatAcross();
  std::vector<TGameState> states = {Game().State()};
  Click(Button("PutWordButton"));
  ASSERT_EQ(Board()[4], "..CAT.....");
  states.push_back(Game().State());
  ChangeLetter(3, 'C');
  ASSERT_EQ(Game().StockLetter(3), 'C');
  states.push_back(Game().State());
  // A letter laid loose before the new stock letters, which takes it back into the draw.
  DragPanelToCell(3, 2, 5);
  states.push_back(Game().State());
  Click(Button("NewStockLettersButton"));
  states.push_back(Game().State());
  ASSERT_EQ(Game().LetterChangesCount(), 3);
  EXPECT_TRUE(Undo()->isEnabled());
  EXPECT_FALSE(Redo()->isEnabled());

  // Back over the three turns: the new stock letters back to the loose letter as it lay.
  const std::vector<std::size_t> back = {3, 1, 0};
  for (std::size_t step = 0; step < back.size(); ++step) {
    Undo()->trigger();
    EXPECT_TRUE(SamePlay(states[back[step]], Game().State())) << step;
    EXPECT_EQ(UndosCount(), "Turns undone: " + std::to_string(step + 1));
    EXPECT_TRUE(Redo()->isEnabled());
  }
  EXPECT_EQ(Board()[4], "..cat.....");
  EXPECT_EQ(Text(Label("ScoreLabel")), "Score 0; possible score now 9");
  EXPECT_EQ(Text(Label("LetterChangesLabel")), "Available letter changes 5");
  EXPECT_FALSE(Undo()->isEnabled());

  const std::vector<std::size_t> forth = {1, 2, 4};
  for (std::size_t step = 0; step < forth.size(); ++step) {
    Redo()->trigger();
    EXPECT_TRUE(SamePlay(states[forth[step]], Game().State())) << step;
  }
  EXPECT_FALSE(Redo()->isEnabled());
  EXPECT_EQ(UndosCount(), "Turns undone: 3") << "a redo takes no undo back";
  EXPECT_TRUE(Game().GameModified());
}

TEST_F(TurnCommandsTest, AMoveAfterAnUndoEndsTheRedo) {
  StartGame("CATSRAT");
  PutCatAcross();
  Undo()->trigger();
  EXPECT_TRUE(Redo()->isEnabled());
  // A letter moved within the turn is no turn, but the game is no longer the one undone to.
  DragCellToCell(4, 4, 4, 5);
  EXPECT_FALSE(Redo()->isEnabled());
  DragCellToCell(4, 5, 4, 4);
  Click(Button("PutWordButton"));
  EXPECT_EQ(Board()[4], "..CAT.....");
  EXPECT_FALSE(Redo()->isEnabled()) << "the new turn drops the one undone";
  EXPECT_TRUE(Undo()->isEnabled());
}

TEST_F(TurnCommandsTest, TheKeysTakeATurnBackAndBringItBackAndAreHeard) {
  NewKeyboardGame("CATSRAT");
  TabToBoard();
  GoTo({2, 4});
  Type("CAT");
  Keys({Qt::Key_Return});
  ASSERT_EQ(Board()[4], "..CAT.....");

  Keys({Qt::AltModifier | Qt::Key_Backspace});
  EXPECT_EQ(Board()[4], "..cat.....");
  EXPECT_EQ(Spoken(), "Turn undone. Score 0; possible score now 9.");
  EXPECT_EQ(UndosCount(), "Turns undone: 1");
  Keys({Qt::AltModifier | Qt::Key_Backspace});
  EXPECT_EQ(Board()[4], "..cat.....") << "no turn is left to take back";
  Keys({Qt::ShiftModifier | Qt::AltModifier | Qt::Key_Backspace});
  EXPECT_EQ(Board()[4], "..CAT.....");
  EXPECT_EQ(Spoken(), "Turn redone. Score 9.");
  EXPECT_EQ(Text(Label("ScoreLabel")), "Score 9");

  // The letters typed are the board's again: the last goes back to the stock, and what the
  // redo would bring back is gone with the turn as it was.
  Keys({Qt::AltModifier | Qt::Key_Backspace});
  Keys({Qt::Key_Backspace});
  EXPECT_EQ(Board()[4], "..ca......");
  EXPECT_FALSE(Redo()->isEnabled());
  Keys({Qt::ShiftModifier | Qt::AltModifier | Qt::Key_Backspace});
  EXPECT_EQ(Board()[4], "..ca......");
  Type("T");
  Keys({Qt::Key_Return});
  EXPECT_EQ(Board()[4], "..CAT.....");
  EXPECT_EQ(UndosCount(), "Turns undone: 2");
}

TEST_F(TurnCommandsTest, TheUndosAreSavedWithTheGameAndALoadedGameHasNoTurnsToTakeBack) {
  StartGame("CATSRAT");
  PutCatAcross();
  Undo()->trigger();
  Redo()->trigger();
  Dialogs.FileAnswers.push_back(GamePath("undone.cvg"));
  Action("SaveGameMenu")->trigger();
  EXPECT_NE(ReadWholeFile(GamePath("undone.cvg")).find("\r\nUndosCount=1\r\n"), std::string::npos);
  EXPECT_TRUE(Undo()->isEnabled()) << "saving keeps the turns";

  Action("NewGameMenu")->trigger();
  EXPECT_EQ(UndosCount(), "");
  EXPECT_FALSE(Undo()->isEnabled());
  Dialogs.FileAnswers.push_back(GamePath("undone.cvg"));
  Action("LoadGameMenu")->trigger();
  EXPECT_EQ(Board()[4], "..CAT.....");
  EXPECT_EQ(UndosCount(), "Turns undone: 1");
  EXPECT_FALSE(Undo()->isEnabled());
  EXPECT_FALSE(Redo()->isEnabled());
}

}  // namespace

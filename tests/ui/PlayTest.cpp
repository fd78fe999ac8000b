// Whole turns played with the mouse: letters dragged between stock and board, refused drops,
// letter changes through the right-click menu, and the word put on the board.
#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "PlayFixture.h"
#include "QtPrinters.h"
#include "ui/BoardView.h"
#include "ui/LetterDrag.h"

namespace {

using Rows = std::vector<std::string>;

// Adds nothing to the fixture but a suite name. GoogleTest makes a new object for each test, so
// folder, scripted dialogs and window are never shared between tests.
class PlayTest : public TPlayFixture {};

// Compares the whole caption, case included, and gives null when no item has it, so a caller has
// to have found the item before asking the menu for its geometry.
QAction* MenuItem(QMenu* menu, const QString& caption) {
  for (QAction* action : menu->actions()) {
    if (action->text() == caption)
      return action;
  }
  return nullptr;
}

}  // namespace

// Follows two letters through each kind of accepted drop that involves the board, checking after
// each that board, stock, buttons and score line agree.
TEST_F(PlayTest, StockToBoardToBoardAndBackToStock) {
  StartNewGame();
  EXPECT_FALSE(Game().GameModified());
  EXPECT_TRUE(Action("LoadDictionaryMenu")->isEnabled());
  DragPanelToCell(0, 2, 3);
  EXPECT_TRUE(Game().GameModified());
  EXPECT_FALSE(Action("LoadDictionaryMenu")->isEnabled());

  // The drop above left the game modified, so loading another one raises the save question. Its
  // answer has to be waiting before StartGame runs.
  Dialogs.BoxAnswers = {TBoxAnswer::No};
  StartGame("CATSRAT");
  Dialogs.Boxes.clear();
  EXPECT_EQ(DragPanelToCell(0, 2, 3), Qt::DragMoveCursor);
  // Rows and columns count from 0: column 2 of row 3 is the third character of the fourth text,
  // small because the letter is loose.
  EXPECT_EQ(Board()[3], "..c.......");
  EXPECT_EQ(Stock(), ".ATSRAT");
  EXPECT_TRUE(Game().GameModified());
  EXPECT_FALSE(Button("PutWordButton")->isEnabled());
  // A lone C counts its own 3 with nothing added for length, and one letter is not yet enough for
  // the put buttons.
  EXPECT_EQ(Text(Label("ScoreLabel")), "Score 0; possible score now 3");

  DragPanelToCell(1, 3, 3);
  EXPECT_EQ(Board()[3], "..ca......");
  EXPECT_TRUE(Button("PutWordButton")->isEnabled());
  EXPECT_TRUE(Button("PutFlippedWordButton")->isEnabled());
  // C 3 + A 1, and 1 for two letters.
  EXPECT_EQ(Text(Label("ScoreLabel")), "Score 0; possible score now 5");

  // A loose letter moved keeps the count and the possible score.
  EXPECT_EQ(DragCellToCell(3, 3, 5, 6), Qt::DragMoveCursor);
  EXPECT_EQ(Board()[3], "..c.......");
  EXPECT_EQ(Board()[6], ".....a....");
  EXPECT_EQ(Game().LooseLettersCount(), 2);
  // The two letters no longer share a row or a column, yet the sum is the same: it depends on
  // which letters are loose, not on where they lie.
  EXPECT_EQ(Text(Label("ScoreLabel")), "Score 0; possible score now 5");

  // Slot 1 is free because the A came from it. An occupied slot would refuse the letter.
  EXPECT_EQ(DragCellToPanel(5, 6, 1), Qt::DragMoveCursor);
  EXPECT_EQ(Board()[6], "..........");
  EXPECT_EQ(Stock(), ".ATSRAT");
  EXPECT_FALSE(Button("PutWordButton")->isEnabled());
  EXPECT_FALSE(Button("PutFlippedWordButton")->isEnabled());
  EXPECT_EQ(Text(Label("ScoreLabel")), "Score 0; possible score now 3");
  // Every drag gives the cursor back when it ends.
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_TRUE(Presenter.Reports.empty());
}

// An occupied target swaps: C and A change places in slots 0 and 1. An empty target takes the
// letter: the A goes from slot 0 to slot 3 and leaves slot 0 empty.
TEST_F(PlayTest, StockToStockSwapsOrMoves) {
  StartGame("CAT.RAS");
  EXPECT_EQ(DragPanelToPanel(0, 1), Qt::DragMoveCursor);
  EXPECT_EQ(Stock(), "ACT.RAS");
  EXPECT_EQ(DragPanelToPanel(0, 3), Qt::DragMoveCursor);
  EXPECT_EQ(Stock(), ".CTARAS");
  // Only drops on the board change the game.
  EXPECT_FALSE(Game().GameModified());
  // The cursor follows the letters, not the slots: slot 0 has just been emptied and slot 3 filled.
  EXPECT_EQ(Panel(0)->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(Panel(3)->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PlayTest, RefusedDropsChangeNothingAndShowTheNoDropCursor) {
  // Empty texts stand for empty rows, so the sixth text puts a fixed X at column 5, row 5.
  StartGame("CATSRAT", {"", "", "", "", "", ".....X"});
  // Gives the cases below a loose C at (2, 2) and an empty slot 0. Slot 1 still holds the A that
  // the stock cases drag.
  DragPanelToCell(0, 2, 2);
  const Rows board = Board();
  const std::string stock = Stock();
  // The width of ten columns in pixels, so that grid + 1 is a point just right of the last cell.
  const int grid = 10 * Find<TBoardView>("BoardPaintBox")->Geometry().CellWidth;

  struct Case {
    const char* Name;
    // Kept as a function so that the drag runs inside the loop, under its own trace, and not while
    // the table is being built.
    std::function<Qt::CursorShape()> DragIt;
  };
  const std::vector<Case> cases = {
      {"stock letter onto a fixed letter", [&] { return DragPanelToCell(1, 5, 5); }},
      {"stock letter onto a loose letter", [&] { return DragPanelToCell(1, 2, 2); }},
      {"stock letter onto its own panel", [&] { return DragPanelToPanel(1, 1); }},
      {"loose letter onto its own cell", [&] { return DragCellToCell(2, 2, 2, 2); }},
      {"loose letter onto a fixed letter", [&] { return DragCellToCell(2, 2, 5, 5); }},
      {"loose letter onto an occupied panel", [&] { return DragCellToPanel(2, 2, 1); }},
      {"loose letter beside the grid",
       [&] {
         return Drag(BoardWidget(), CellPoint(2, 2), BoardWidget(), {grid + 1, 5});
       }},
      {"loose letter onto a label",
       [&] {
         return Drag(BoardWidget(), CellPoint(2, 2), Label("DragTipLabel"), {5, 5});
       }},
      {"loose letter out of the window",
       [&] {
         return Drag(BoardWidget(), CellPoint(2, 2), Form.get(), {-30, -30});
       }},
      {"stock letter out of the window",
       [&] {
         return Drag(Panel(1), {5, 5}, Form.get(), {Form->width() + 40, 10});
       }},
  };
  // The cases share one window and one position. Each relies on the refusal before it having left
  // everything in place, which is why the whole state is compared after every drag.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(c.DragIt(), Qt::ForbiddenCursor);
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Stock(), stock);
    EXPECT_EQ(Game().LooseLettersCount(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  }
}

// Slot 6 is the empty panel, (5, 5) the fixed X and (1, 1) an empty cell. Each press is let go
// again, so the next one begins with no button held.
TEST_F(PlayTest, NoDragStartsFromAFixedLetterAnEmptyCellOrAnEmptyPanel) {
  StartGame("CATSRA.", {"", "", "", "", "", ".....X"});
  const std::vector<std::pair<QWidget*, QPoint>> presses = {
      {BoardWidget(), CellPoint(5, 5)}, {BoardWidget(), CellPoint(1, 1)}, {Panel(6), {20, 20}}};
  for (const auto& [widget, point] : presses) {
    Press(widget, point);
    EXPECT_FALSE(Form->LetterDrag().IsDragging());
    Release(widget, point);
  }
  // And the press that starts one starts it at once, before the mouse has moved.
  Press(Panel(0), {20, 20});
  EXPECT_TRUE(Form->LetterDrag().IsDragging());
  EXPECT_EQ(OverrideCursorShape(), Qt::ForbiddenCursor);  // over its own panel
  Release(Panel(0), {20, 20});
  EXPECT_FALSE(Form->LetterDrag().IsDragging());
}

TEST_F(PlayTest, KeysDoNothingDuringADragButEscapeEndsItWithoutADrop) {
  StartGame("CATSRAT");
  // A loose letter on the board makes a new game visible: it would clear row 6.
  DragPanelToCell(1, 6, 6);
  Press(Panel(0), {20, 20});
  MoveTo(BoardWidget(), CellPoint(4, 4));
  EXPECT_EQ(OverrideCursorShape(), Qt::DragMoveCursor);
  // Not even a menu shortcut: a new game would take the board from under the letter.
  QTest::keyClick(Form->windowHandle(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Board()[6], "......a...");
  EXPECT_TRUE(Form->LetterDrag().IsDragging());
  QTest::keyClick(Form->windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(Form->LetterDrag().IsDragging());
  // Escape ended the drag while the button was still down. This late release over an empty cell
  // must not drop the C there.
  Release(BoardWidget(), CellPoint(4, 4));
  EXPECT_EQ(Board()[4], "..........");
  // Slot 1 is empty from the A laid earlier; the C never left slot 0.
  EXPECT_EQ(Stock(), "C.TSRAT");
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
  // With the drag over, the shortcut works again.
  QTest::keyClick(Form->windowHandle(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Board()[6], "..........");
}

TEST_F(PlayTest, ALooseLetterMovesWithTheRightButtonToo) {
  StartGame("CATSRAT");
  DragPanelToCell(0, 2, 2);
  EXPECT_EQ(DragCellToCell(2, 2, 7, 8, Qt::RightButton), Qt::DragMoveCursor);
  EXPECT_EQ(Board()[2], "..........");
  EXPECT_EQ(Board()[8], ".......c..");
  // The right button on a stock letter is for the menu, not for dragging.
  Press(Panel(1), {20, 20}, Qt::RightButton);
  EXPECT_FALSE(Form->LetterDrag().IsDragging());
  // The press has opened the menu, and a popup left open would go on taking the mouse and keys.
  Find<QMenu>("ChangeLetterMenu")->close();
}

TEST_F(PlayTest, RightClickChangesALetterThroughTheMenu) {
  StartGame("CATSRAT");
  EXPECT_EQ(Text(Label("LetterChangesLabel")), "Available letter changes 5");
  Click(Panel(2), {20, 20}, Qt::RightButton);
  QMenu* menu = Find<QMenu>("ChangeLetterMenu");
  ASSERT_TRUE(menu->isVisible());
  // The menu hangs from the panel's lower left corner. Both positions are in screen coordinates.
  EXPECT_EQ(menu->pos(), Panel(2)->mapToGlobal(QPoint(0, Panel(2)->height())));
  QAction* q = MenuItem(menu, "Q");
  ASSERT_NE(q, nullptr);
  // The item's rectangle is in the menu's own coordinates, so the click goes to the menu at the
  // centre of that rectangle, as a real choice would.
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(q).center());
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(Stock(), "CAQSRAT");
  EXPECT_EQ(Text(Label("LetterChangesLabel")), "Available letter changes 4");
  EXPECT_TRUE(Game().GameModified());
}

TEST_F(PlayTest, TheLastLetterChangeClosesTheMenuForGood) {
  StartGame("CATSRA.", {}, 1);
  Click(Panel(0), {20, 20}, Qt::RightButton);
  QMenu* menu = Find<QMenu>("ChangeLetterMenu");
  ASSERT_TRUE(menu->isVisible());
  QAction* z = MenuItem(menu, "Z");
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(z).center());
  EXPECT_EQ(Stock(), "ZATSRA.");
  EXPECT_EQ(Text(Label("LetterChangesLabel")), "Available letter changes 0");
  // New stock letters cost a change as well, so with none left the button is off.
  EXPECT_FALSE(Button("NewStockLettersButton")->isEnabled());
  // Neither a letter without changes left nor an empty panel opens the menu.
  Click(Panel(1), {20, 20}, Qt::RightButton);
  EXPECT_FALSE(menu->isVisible());
  // The change of C to Z modified the game, so the load asks first. The new game has 3 changes
  // left, which leaves the empty slot as the only reason for the menu to stay shut.
  Dialogs.BoxAnswers = {TBoxAnswer::No};
  StartGame("ZATSRA.", {}, 3);
  Click(Panel(6), {20, 20}, Qt::RightButton);
  EXPECT_FALSE(menu->isVisible());
}

TEST_F(PlayTest, HoverShowsLetterScoresAndTheHandOverWhatCanMove) {
  StartGame("CATSRA.", {"", "", "", "", "", ".....T"});
  MoveTo(Panel(0), {20, 20});
  EXPECT_EQ(Text(Label("LetterScoreLabel")), "Letter score 3");
  EXPECT_EQ(Panel(0)->cursor().shape(), Qt::PointingHandCursor);
  MoveTo(Panel(6), {20, 20});
  EXPECT_EQ(Text(Label("LetterScoreLabel")), "");
  EXPECT_EQ(Panel(6)->cursor().shape(), Qt::ArrowCursor);
  MoveTo(BoardWidget(), CellPoint(5, 5));
  EXPECT_EQ(Text(Label("LetterScoreLabel")), "Letter score 2");  // fixed letters show theirs too
  // A fixed letter has a score to show but cannot be dragged, so there is no hand over it.
  EXPECT_EQ(BoardWidget()->cursor().shape(), Qt::ArrowCursor);
  DragPanelToCell(1, 2, 2);
  MoveTo(BoardWidget(), CellPoint(2, 2));
  EXPECT_EQ(BoardWidget()->cursor().shape(), Qt::PointingHandCursor);
}

// Plays two words on one board: CAT across row 4, then two letters below its T, first refused in
// one direction and then accepted in the other.
TEST_F(PlayTest, PutWordAndPutFlippedWordEndToEnd) {
  StartGame("CATRAT.");
  DragPanelToCell(0, 2, 4);
  DragPanelToCell(1, 3, 4);
  DragPanelToCell(2, 4, 4);
  QTest::mouseClick(Button("PutWordButton"), Qt::LeftButton);
  EXPECT_EQ(Text(Label("ValidWordLabel")), "Last word is in the words list: \"CAT\"");
  EXPECT_EQ(Text(Label("ScoreLabel")), "Score 9");  // C 3 + A 1 + T 2, and 3 for three letters
  EXPECT_EQ(Board()[4], "..CAT.....");
  EXPECT_FALSE(Button("PutWordButton")->isEnabled());
  // Only the emptied slots are drawn again.
  const std::string refilled = Stock();
  EXPECT_EQ(refilled.find('.'), std::string::npos) << refilled;
  // The R, A and T in slots 3 to 5 were not played, so they stay. The other slots are drawn by
  // chance and can only be checked for being filled.
  EXPECT_EQ(refilled.substr(3, 3), "RAT");

  // Down from the T: T, A, R reads TAR, which the list does not know.
  QTest::mouseClick(Find<QCheckBox>("AllowUnknownWordsCheckBox"), Qt::LeftButton);
  ASSERT_FALSE(Find<QCheckBox>("AllowUnknownWordsCheckBox")->isChecked());
  DragPanelToCell(4, 4, 5);
  DragPanelToCell(3, 4, 6);
  QTest::mouseClick(Button("PutWordButton"), Qt::LeftButton);
  EXPECT_EQ(Text(Label("ValidWordLabel")), "Last word was NOT in the words list: \"TAR\"");
  // A 1 + R 2, and 1 for two letters, makes 4. The T already on the board is not counted again,
  // and the refused word adds nothing to the 9.
  EXPECT_EQ(Text(Label("ScoreLabel")), "Score 9; possible score now 4");
  // A refused word leaves its letters loose, so the flipped button can try the same two at once.
  EXPECT_EQ(Game().LooseLettersCount(), 2);

  // Read the other way it is RAT.
  QTest::mouseClick(Button("PutFlippedWordButton"), Qt::LeftButton);
  EXPECT_EQ(Text(Label("ValidWordLabel")), "Last word is in the words list: \"RAT\"");
  EXPECT_EQ(Text(Label("ScoreLabel")), "Score 13");  // A 1 + R 2, and 1 for two letters
  EXPECT_EQ(Board()[5], "....A.....");
  EXPECT_EQ(Board()[6], "....R.....");
  // The refused TAR was not added to the list.
  EXPECT_EQ(Game().Dictionary().WordsList.Count(), static_cast<int>(TestWords.size()));
}

TEST_F(PlayTest, AWordLineTooLongForItsBoxShowsWholeInItsHint) {
  // A 30-letter word fits a 30-column board but not the width of the word box: 28 fixed
  // letters in the top row, and the last two laid.
  std::string text =
      "[CorvellineGame]\r\nColumnsCount=30\r\n[StockLetters]\r\n1=W\r\n2=W\r\n[Map]\r\n";
  // Keys L0 to L27 fill columns 0 to 27 of the top row, leaving 28 and 29 for the two stock
  // letters.
  for (int column = 0; column < 28; ++column)
    text += "L" + std::to_string(column) + "=W\r\n";
  LoadGame("long.cvg", text);
  DragPanelToCell(0, 28, 0);
  DragPanelToCell(1, 29, 0);
  Click(Button("PutWordButton"));
  EXPECT_EQ(Label("ValidWordLabel")->toolTip().toStdString(),
            "Last word was NOT in the words list: \"" + std::string(30, 'W') + "\"");
  StartGame("CAT....");
  DragPanelToCell(0, 1, 1);
  DragPanelToCell(1, 2, 1);
  DragPanelToCell(2, 3, 1);
  Click(Button("PutWordButton"));
  EXPECT_EQ(Text(Label("ValidWordLabel")), "Last word is in the words list: \"CAT\"");
  // The short word fits its box, so the hint left by the long one has to be gone.
  EXPECT_TRUE(Label("ValidWordLabel")->toolTip().isEmpty());
}

TEST_F(PlayTest, AnUnknownWordIsAddedWhenAllowed) {
  StartGame("TAR....");
  DragPanelToCell(0, 1, 1);
  DragPanelToCell(1, 2, 1);
  DragPanelToCell(2, 3, 1);
  QTest::mouseClick(Button("PutWordButton"), Qt::LeftButton);
  EXPECT_EQ(Text(Label("ValidWordLabel")), "Last word was NOT in the words list: \"TAR\"");
  // T 2 + A 1 + R 2, and 3 for three letters: an unknown word scores like a known one.
  EXPECT_EQ(Text(Label("ScoreLabel")), "Score 8");
  EXPECT_EQ(Board()[1], ".TAR......");
  // The six test words and TAR.
  EXPECT_EQ(Text(Label("WordsInDictionaryLabel")),
            "There are 7 words in the word list; new words.");
}

TEST_F(PlayTest, NewStockLettersTakesTheLooseLettersAway) {
  StartGame("CATSRAT");
  DragPanelToCell(0, 2, 2);
  DragPanelToCell(1, 3, 2);
  QTest::mouseClick(Button("NewStockLettersButton"), Qt::LeftButton);
  EXPECT_EQ(Board()[2], "..........");
  // Laying two letters had emptied slots 0 and 1; the new stock fills all seven.
  EXPECT_EQ(Stock().find('.'), std::string::npos);
  EXPECT_EQ(Text(Label("LetterChangesLabel")), "Available letter changes 4");
  EXPECT_FALSE(Button("PutWordButton")->isEnabled());
}

TEST_F(PlayTest, AGameWithEveryLooseLetterTakesNoMoreFromTheStock) {
  // A game file may hold all seven loose letters of a turn and still stock letters.
  std::ofstream(GamePath("full.cvg")) << "[CorvellineGame]\nColumnsCount=10\nRowsCount=10\n"
                                         "LastDictionaryName=English.cvd\n"
                                         "[StockLetters]\n1=C\n2=A\n"
                                         "[Map]\nL0=C\nS0=TRUE\nL1=A\nS1=TRUE\nL2=T\nS2=TRUE\n"
                                         "L3=S\nS3=TRUE\nL4=R\nS4=TRUE\nL5=A\nS5=TRUE\n"
                                         "L6=T\nS6=TRUE\n";
  OpenWindow();
  // Queued before the menu action, which asks for the file name while it runs.
  Dialogs.FileAnswers.push_back(GamePath("full.cvg"));
  Action("LoadGameMenu")->trigger();
  ASSERT_EQ(Game().LooseLettersCount(), 7);
  // The cell is empty and would take a letter in another game, so the refusal comes from the seven
  // already loose.
  EXPECT_EQ(DragPanelToCell(0, 4, 4), Qt::ForbiddenCursor);
  EXPECT_EQ(Board()[4], "..........");
  EXPECT_EQ(Stock(), "CA.....");
  // The loose letters still move about and back to the stock.
  EXPECT_EQ(DragCellToCell(6, 0, 6, 1), Qt::DragMoveCursor);
  // Slot 2 is the first empty one, and the T that began at column 6 of the top row lands there.
  EXPECT_EQ(DragCellToPanel(6, 1, 2), Qt::DragMoveCursor);
  EXPECT_EQ(Stock(), "CAT....");
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(PlayTest, AWindowInFrontOfTheBoardTakesNoLetter) {
  StartGame("CATSRAT");
  QWidget cover(nullptr, Qt::Window);
  // A square of 60 pixels with its centre on the target cell, in screen coordinates because the
  // cover has no parent.
  cover.setGeometry(
      QRect(BoardWidget()->mapToGlobal(CellPoint(4, 4)) - QPoint(30, 30), QSize(60, 60)));
  cover.show();
  // Until the cover is really on the screen, the board could still be found under the mouse.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&cover));
  EXPECT_EQ(DragPanelToCell(0, 4, 4), Qt::ForbiddenCursor);
  EXPECT_EQ(Board()[4], "..........");
  cover.hide();
  // The same drag succeeds once the cover is hidden, so nothing else was refusing it.
  EXPECT_EQ(DragPanelToCell(0, 4, 4), Qt::DragMoveCursor);
  EXPECT_EQ(Board()[4], "....c.....");
}

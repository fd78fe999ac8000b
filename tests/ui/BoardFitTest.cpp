// The board follows the window: square cells as large as the board area holds, the board
// centred in it, and the panels beside it whole at every size down to the window's smallest.
#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>

#include "KeyboardFixture.h"
#include "QtPrinters.h"

namespace {

class BoardFitTest : public TKeyboardFixture {
 protected:
  void ResizeTo(QSize size) {
    Form->resize(size);
    QApplication::processEvents();
  }
  QScrollArea* Area() const { return Named<QScrollArea>("BoardScrollArea"); }

  void ExpectBoardFits(const std::string& where) {
    SCOPED_TRACE(where);
    const TBoardView* board = BoardView();
    const TCellGeometry& cells = board->Geometry();
    EXPECT_EQ(cells.CellWidth, cells.CellHeight);
    EXPECT_EQ(board->size(),
              QSize(cells.ColumnsCount * cells.CellWidth, cells.RowsCount * cells.CellHeight));
    // Centred within a pixel, and the area as large as the group box leaves it.
    const QSize shown = Area()->viewport()->size();
    if (board->width() <= shown.width() && board->height() <= shown.height()) {
      EXPECT_LE(std::abs(2 * board->x() + board->width() - shown.width()), 1);
      EXPECT_LE(std::abs(2 * board->y() + board->height() - shown.height()), 1);
      // Nothing is left to scroll to, and a cell more would not fit.
      EXPECT_FALSE(Area()->verticalScrollBar()->isVisible());
      EXPECT_TRUE(board->width() + cells.ColumnsCount > shown.width() ||
                  board->height() + cells.RowsCount > shown.height());
    }
    const QRect client = Form->centralWidget()->rect();
    for (const char* name : {"MainPanel", "LettersPanel", "BoardGroupBox", "HintsCountLabel"}) {
      const QWidget* control = Named<QWidget>(name);
      EXPECT_TRUE(
          client.contains(QRect(control->mapTo(Form->centralWidget(), QPoint()), control->size())))
          << name;
    }
  }
};

TEST_F(BoardFitTest, EveryResizeRefitsTheBoard) {
  OpenActiveWindow();
  StartNewGame();
  const QSize smallest = Form->minimumSize();
  for (const QSize size : {smallest, QSize(1024, 768), QSize(1920, 1080), QSize(2560, 1440),
                           QSize(1000, 1400), QSize(1024, 768)}) {
    ResizeTo(size);
    ExpectBoardFits(std::to_string(size.width()) + "x" + std::to_string(size.height()));
  }
  ResizeTo({2560, 1440});
  const int large = BoardView()->Geometry().CellWidth;
  ResizeTo({1024, 768});
  EXPECT_LT(BoardView()->Geometry().CellWidth, large) << "a smaller window has smaller cells";
}

TEST_F(BoardFitTest, TheSmallestWindowShowsAWholeThirtyByThirtyBoardOfReadableCells) {
  OpenActiveWindow();
  ResizeTo({100, 100});
  EXPECT_EQ(Form->size(), Form->minimumSize());
  NewKeyboardGame("CATSRAT", 30, 30);
  ExpectBoardFits("30 x 30 at the smallest");
  EXPECT_GE(BoardView()->Geometry().CellWidth, 16);
  EXPECT_FALSE(Area()->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(Area()->viewport()->rect().contains(BoardView()->geometry()));
}

TEST_F(BoardFitTest, AnAreaTooSmallForReadableCellsScrollsInsteadOfCutting) {
  OpenActiveWindow();
  NewKeyboardGame("CATSRAT", 30, 30);
  // As a window manager that ignores the smallest size would leave it.
  Area()->resize(300, 200);
  Named<QComboBox>("ColumnsCountComboBox")->setCurrentText("30");
  Keys({Qt::ControlModifier | Qt::Key_N});
  QApplication::processEvents();
  EXPECT_EQ(BoardView()->Geometry().CellWidth, 16);
  EXPECT_EQ(BoardView()->size(), QSize(480, 480));
  EXPECT_TRUE(Area()->verticalScrollBar()->isVisible());
  EXPECT_TRUE(Area()->horizontalScrollBar()->isVisible());
}

}  // namespace

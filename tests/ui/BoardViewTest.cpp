#include "ui/BoardView.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "PlayFixture.h"
#include "QtPrinters.h"

#include "support/RecordingPresenter.h"
#include "ui/CorvellineForm.h"
#include "ui/Fonts.h"
#include "ui/TileColours.h"

namespace {

// Never a colour the board uses, so whatever keeps it was left unpainted.
const QColor Untouched(255, 0, 255);

class BoardViewTest : public testing::Test {
 protected:
  BoardViewTest() {
    View.setFont(TahomaFont(DesignFontHeight, true));
    View.resize(415, 480);
    View.SetBoard(&Board);
    View.ComputeCellSize(15, 15);
    Board.At(0, 0) = {'W', true};   // loose
    Board.At(1, 0) = {'M', false};  // fixed
  }

  QImage Paint() {
    QImage image(View.size(), QImage::Format_RGB32);
    image.fill(Untouched);
    // Without the background the view would otherwise get, only what it paints itself shows.
    View.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  }

  QColor Role(QPalette::ColorRole role) const { return View.palette().color(role); }

  TBoard Board;
  TBoardView View;
};

// The letter's ink within a cell, as a bounding box.
QRect InkIn(const QImage& image, QRect cell, QColor background) {
  QRect ink;
  for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
    for (int x = cell.left() + 1; x < cell.right(); ++x) {
      if (image.pixelColor(x, y) != background)
        ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

}  // namespace

TEST_F(BoardViewTest, CellBackgroundsFollowTheirState) {
  const QImage image = Paint();
  // Loose: a tile colour that stands well apart from the fixed letters' button face.
  EXPECT_EQ(image.pixelColor(2, 2), PlacedCellColour(View.palette()));
  EXPECT_EQ(image.pixelColor(29, 2), Role(QPalette::Button));  // fixed: the button face
  EXPECT_EQ(image.pixelColor(56, 2), Role(QPalette::Button));  // empty
  EXPECT_GE(ContrastRatio(image.pixelColor(2, 2), image.pixelColor(29, 2)), 3.0);
}

TEST_F(BoardViewTest, LettersAreCentredInTheBoardFont) {
  EXPECT_EQ(View.font().pointSize(), 16);
  EXPECT_TRUE(View.font().bold());
  const QImage image = Paint();
  for (const QRect cell : {View.CellRect(0, 0), View.CellRect(1, 0)}) {
    const QColor background = image.pixelColor(cell.left() + 2, cell.top() + 2);
    const QRect ink = InkIn(image, cell, background);
    ASSERT_FALSE(ink.isEmpty());
    // Centred by the text's advance and line height, so the ink sits near the middle.
    EXPECT_LE(std::abs(ink.center().x() - cell.center().x()), 2) << cell.x();
    EXPECT_LE(std::abs(ink.center().y() - cell.center().y()), 3) << cell.x();
  }
  EXPECT_EQ(InkIn(image, View.CellRect(2, 0), Role(QPalette::Button)), QRect());
}

TEST_F(BoardViewTest, FramesLieInsideEachCellSoNeighboursMakeTwoPixels) {
  const QImage image = Paint();
  // Cells 0 and 1 meet between x = 26 and x = 27; rows 0 and 1 between y = 31 and y = 32.
  const int y = 10;
  EXPECT_NE(image.pixelColor(25, y), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(26, y), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(27, y), QColor(Qt::black));
  EXPECT_NE(image.pixelColor(28, y), QColor(Qt::black));
  const int x = 60;
  EXPECT_NE(image.pixelColor(x, 30), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(x, 31), QColor(Qt::black));
  EXPECT_EQ(image.pixelColor(x, 32), QColor(Qt::black));
  EXPECT_NE(image.pixelColor(x, 33), QColor(Qt::black));
  // The outer edge of the grid is one pixel.
  EXPECT_EQ(image.pixelColor(0, y), QColor(Qt::black));
  EXPECT_NE(image.pixelColor(1, y), QColor(Qt::black));
}

TEST_F(BoardViewTest, StripOutsideTheGridIsLeftUnpainted) {
  const QImage image = Paint();
  // The grid ends at x = 405; 480 divides evenly, so there is no strip at the bottom.
  EXPECT_EQ(image.pixelColor(404, 100), QColor(Qt::black));
  for (int x = 405; x < 415; ++x) {
    EXPECT_EQ(image.pixelColor(x, 100), Untouched) << x;
    EXPECT_EQ(image.pixelColor(x, 479), Untouched) << x;
  }
  EXPECT_EQ(image.pixelColor(200, 479), QColor(Qt::black));
}

TEST_F(BoardViewTest, CursorIsTheHandOverLooseLettersOnly) {
  View.UpdateBoardCursor(0, 0);
  EXPECT_EQ(View.cursor().shape(), Qt::PointingHandCursor);
  View.UpdateBoardCursor(1, 0);
  EXPECT_EQ(View.cursor().shape(), Qt::ArrowCursor);
  View.UpdateBoardCursor(2, 0);
  EXPECT_EQ(View.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(BoardViewTest, BoardCursorIsMarkedInsideItsCell) {
  View.SetCursorCell(TBoardPosition{2, 0});
  const QImage image = Paint();
  const auto marked = [&](QRect cell) {
    int ink = 0;
    for (int x = cell.left() + 2; x < cell.right() - 2; ++x) {
      // Faded: the view has not got the keys.
      if (image.pixelColor(x, cell.top() + 2) == DimmedHighlight(View.palette()))
        ++ink;
    }
    return ink;
  };
  EXPECT_GT(marked(View.CellRect(2, 0)), 3);
  EXPECT_EQ(marked(View.CellRect(3, 0)), 0);
  // The frame stays as it is.
  EXPECT_EQ(image.pixelColor(54, 10), QColor(Qt::black));
  // Off the board there is no cell to put it on.
  View.SetCursorCell(TBoardPosition{15, 0});
  EXPECT_FALSE(View.CursorCell().has_value());
}

TEST_F(BoardViewTest, TheCursorIsAThickFrameAtEveryCellSizeAndPointsWhereLettersRun) {
  for (const int size : {10, 15, 30}) {
    SCOPED_TRACE(size);
    View.ComputeCellSize(size, size);
    const TBoardPosition cell{size - 1, size / 2};
    View.SetCursorCell(cell);
    const QRect area = View.CellRect(cell.Column, cell.Row);
    const QPoint middle = area.adjusted(1, 1, -1, -1).center();
    const auto lit = [&](const QImage& image, int x, int y) {
      return image.pixelColor(x, y) == DimmedHighlight(View.palette());
    };
    for (const TTypingDirection direction : {TTypingDirection::Across, TTypingDirection::Down}) {
      View.SetTypingDirection(direction);
      const QImage image = Paint();
      // Two pixels deep on every side, inside the black frame.
      for (const int depth : {1, 2}) {
        EXPECT_TRUE(lit(image, middle.x(), area.top() + depth));
        EXPECT_TRUE(lit(image, middle.x(), area.bottom() - depth));
        EXPECT_TRUE(lit(image, area.left() + depth, middle.y()));
        EXPECT_TRUE(lit(image, area.right() - depth, middle.y()));
      }
      EXPECT_EQ(image.pixelColor(area.left(), middle.y()), QColor(Qt::black));
      // The wedge sits inside the frame on the side the next letter goes to.
      const int thickness = std::max(2, std::min(area.width(), area.height()) / 12);
      const bool across = direction == TTypingDirection::Across;
      EXPECT_EQ(lit(image, area.right() - thickness - 2, middle.y()), across);
      EXPECT_EQ(lit(image, middle.x(), area.bottom() - thickness - 2), !across);
    }
  }
}

TEST_F(BoardViewTest, MovingTheBoardCursorRepaintsItsOldAndNewCellOnly) {
  View.show();
  QApplication::processEvents();
  View.SetCursorCell(TBoardPosition{1, 1});
  QApplication::processEvents();
  EXPECT_EQ(View.LastPaintedCellsCount(), 1);
  View.SetCursorCell(TBoardPosition{4, 6});
  QApplication::processEvents();
  EXPECT_EQ(View.LastPaintedCellsCount(), 2);
}

using BoardViewFormTest = TPlayFixture;

TEST_F(BoardViewFormTest, CellChangesRepaintOnlyTheirCell) {
  StartGame("QI.....");
  TBoardView* board = Find<TBoardView>("BoardPaintBox");
  QApplication::processEvents();
  EXPECT_EQ(board->LastPaintedCellsCount(), 10 * 10);

  DragPanelToCell(0, 3, 4);
  QApplication::processEvents();
  EXPECT_EQ(board->LastPaintedCellsCount(), 1);

  // Loose letters that become fixed keep their letters and take the button face.
  const QImage before = board->grab().toImage();
  const QRect cell = board->CellRect(3, 4);
  const QPalette colours = board->palette();
  EXPECT_EQ(before.pixelColor(cell.topLeft() + QPoint(2, 2)), PlacedCellColour(colours));
  DragPanelToCell(1, 3, 5);
  QApplication::processEvents();
  Click(Button("PutWordButton"));
  QApplication::processEvents();
  EXPECT_EQ(board->LastPaintedCellsCount(), 2) << "the two letters of the word";
  const QImage after = board->grab().toImage();
  EXPECT_EQ(after.pixelColor(cell.topLeft() + QPoint(2, 2)), colours.color(QPalette::Button));
  EXPECT_EQ(Board()[4], "...Q......");
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(BoardViewFormTest, MouseOffTheGridShowsNoLetterScore) {
  StartGame("CATSRA.", {"q"});
  TBoardView* board = Find<TBoardView>("BoardPaintBox");
  MoveTo(board, CellPoint(0, 0));
  EXPECT_EQ(board->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(Text(Label("LetterScoreLabel")), "Letter score 0");
  const int grid = 10 * board->Geometry().CellWidth;
  // The view is its cells and no more, so beside the grid is beside the view.
  ASSERT_EQ(grid, board->width());
  MoveTo(board, {grid + 1, 5});
  EXPECT_EQ(board->cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(Text(Label("LetterScoreLabel")), "");
}

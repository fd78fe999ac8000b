/*
 * Checks the grid arithmetic: cell and font size from the view and the board size, then the way
 * from a point to its cell and from a cell to its rectangle.
 */
#include "ui/CellGeometry.h"

#include <gtest/gtest.h>

#include "QtPrinters.h"

TEST(CellGeometryTest, CellSizeAndFontFollowViewAndBoardSize) {
  struct TCase {
    QSize View;
    int Columns, Rows;
    int CellWidth, CellHeight, FontPoints;
  };
  // Cells are whole pixels, rounded down: 415 / 15 gives 27 and 480 / 15 gives 32. The font here
  // is half the cell height, even for a cell 41 wide and 16 high. Nine pixels for ten cells give
  // size 0, not an error.
  const TCase cases[] = {
      {{415, 480}, 15, 15, 27, 32, 16},
      {{415, 480}, 30, 30, 13, 16, 8},
      {{415, 480}, 10, 30, 41, 16, 8},
      {{9, 9}, 10, 10, 0, 0, 0},
  };
  for (const TCase& c : cases) {
    const TCellGeometry geometry = ComputeCellSize(c.View, c.Columns, c.Rows);
    EXPECT_EQ(geometry.CellWidth, c.CellWidth) << c.Columns << "x" << c.Rows;
    EXPECT_EQ(geometry.CellHeight, c.CellHeight) << c.Columns << "x" << c.Rows;
    EXPECT_EQ(geometry.FontPointSize(), c.FontPoints) << c.Columns << "x" << c.Rows;
  }
}

TEST(CellGeometryTest, PointsMapToCellsAndTheStripLiesOnNone) {
  // 15 x 15 on 415 x 480: cells of 27 x 32, a 10-pixel strip on the right, none at the bottom.
  const TCellGeometry geometry = ComputeCellSize({415, 480}, 15, 15);
  struct TCase {
    QPoint Point;
    std::optional<TBoardPosition> Cell;
  };
  // A cell owns its left and top edge: x = 26 is still column 0 and 27 starts column 1. Since -1 /
  // 27 is 0 in integer division, negative points need a check of their own.
  const TCase cases[] = {
      {{0, 0}, TBoardPosition{0, 0}},   {{26, 31}, TBoardPosition{0, 0}},
      {{27, 32}, TBoardPosition{1, 1}}, {{404, 479}, TBoardPosition{14, 14}},
      {{405, 10}, std::nullopt},                                    // the strip on the right
      {{414, 479}, std::nullopt},       {{10, 480}, std::nullopt},  // below the view
      {{-1, 10}, std::nullopt},         {{10, -1}, std::nullopt},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(geometry.CellAt(c.Point), c.Cell) << c.Point.x() << "," << c.Point.y();
  }
  // 14 * 27 = 378 and 2 * 32 = 64.
  EXPECT_EQ(geometry.CellRect(14, 2), QRect(378, 64, 27, 32));
}

#include "FormControls.h"
#include "ui/WindowPlace.h"

#include <gtest/gtest.h>
#include <QGroupBox>
#include <QMenuBar>
#include <QStatusBar>

#include "QtPrinters.h"

#include "support/RecordingPresenter.h"
#include "ui/BoardView.h"
#include "ui/CorvellineForm.h"

TEST(WindowPlaceTest, NinetyFivePercentOfTheWorkAreaCentred) {
  struct TCase {
    QSize WorkArea;
    QRect Place;
  };
  const TCase cases[] = {
      {{1024, 738}, {26, 18, 972, 701}},
      // The factor lies just below 0.95, so a multiple of 20 loses a pixel.
      {{1000, 1000}, {25, 25, 949, 949}},
      {{1920, 1080}, {48, 27, 1823, 1025}},
      // Never smaller than 760 x 540, even when that runs past the screen's edge.
      {{700, 500}, {-30, -20, 760, 540}},
      {{800, 560}, {20, 10, 760, 540}},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(MainWindowPlace(c.WorkArea), c.Place)
        << c.WorkArea.width() << "x" << c.WorkArea.height();
  }
}

TEST(WindowPlaceTest, PlacingTheWindowFitsTheBoardAreaToIt) {
  TRecordingPresenter presenter;
  TCorvellineForm form;
  form.PlaceMainWindow(QSize(1024, 738));
  EXPECT_EQ(form.pos(), QPoint(26, 18));
  EXPECT_EQ(form.size(), QSize(972, 701));
  const int clientHeight =
      701 - form.menuBar()->sizeHint().height() - form.statusBar()->sizeHint().height();
  EXPECT_EQ(FindControl<QGroupBox>(form, "BoardGroupBox")->geometry(),
            QRect(330, 0, 972 - 330 - 5, clientHeight - 5));
  const QWidget* area = FindControl<QWidget>(form, "BoardScrollArea");
  EXPECT_EQ(area->geometry(),
            QRect(5, 20, FindControl<QGroupBox>(form, "BoardGroupBox")->width() - 10,
                  FindControl<QGroupBox>(form, "BoardGroupBox")->height() - 25));
  // Square cells as large as the area holds, the board centred in it.
  const auto* board = FindControl<TBoardView>(form, "BoardPaintBox");
  const int cell = std::min(area->width(), area->height()) / 15;
  EXPECT_EQ(board->Geometry().CellWidth, cell);
  EXPECT_EQ(board->Geometry().CellHeight, cell);
  EXPECT_EQ(board->size(), QSize(15 * cell, 15 * cell));
  EXPECT_EQ(board->geometry().center(), QRect(QPoint(), area->size()).center());
  // The stock and word panels keep their design place.
  EXPECT_EQ(FindControl<QFrame>(form, "LettersPanel")->geometry(), QRect(5, 125, 320, 340));
  EXPECT_TRUE(presenter.Reports.empty());
}

// The game window's board area: its size and place on the desktop, and the board view in it.
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "ui/BoardView.h"
#include "ui/CorvellineForm.h"
#include "ui/GameSpeech.h"
#include "ui/WindowPlace.h"

void TCorvellineForm::PlaceMainWindow() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  PlaceMainWindow(screen != nullptr ? screen->availableGeometry().size() : DesignClientSize);
}

int TCorvellineForm::ClientHeightFor(int windowHeight) const {
  return windowHeight - BarsHeight();
}

void TCorvellineForm::PlaceMainWindow(QSize workArea) {
  const QRect place = MainWindowPlace(workArea);
  // Never below the window's own minimum, which a 30 x 30 board needs.
  const QSize size = place.size().expandedTo(minimumSize());
  resize(size);
  move((workArea.width() - size.width()) / 2, (workArea.height() - size.height()) / 2);
  FitBoardArea({size.width(), ClientHeightFor(size.height())});
}

void TCorvellineForm::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FitBoardArea({event->size().width(), ClientHeightFor(event->size().height())});
}

void TCorvellineForm::FitBoardArea(QSize clientSize) {
  const QRect box = BoardGroupBox->geometry();
  BoardGroupBox->resize(std::max(0, clientSize.width() - box.left() - 5),
                        std::max(0, clientSize.height() - box.top() - 5));
  const QRect view = BoardScrollArea->geometry();
  BoardScrollArea->resize(std::max(0, BoardGroupBox->width() - 10),
                          std::max(0, BoardGroupBox->height() - view.top() - 5));
  ComputeCellSize();
}

void TCorvellineForm::ComputeCellSize() {
  const int columns = std::max(1, Game.ColumnsCount());
  const int rows = std::max(1, Game.RowsCount());
  // What the area shows without scrolling, scroll bars or not.
  const QSize shown = BoardScrollArea->size();
  const int cell =
      std::max(MinReadableCell, std::min(shown.width() / columns, shown.height() / rows));
  const QSize grid(columns * cell, rows * cell);
  const bool scrolls = grid.width() > shown.width() || grid.height() > shown.height();
  const Qt::ScrollBarPolicy policy = scrolls ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  BoardScrollArea->setHorizontalScrollBarPolicy(policy);
  BoardScrollArea->setVerticalScrollBarPolicy(policy);
  QWidget* area = BoardScrollArea->widget();
  area->resize(grid.expandedTo(shown));
  BoardPaintBox->setGeometry((area->width() - grid.width()) / 2,
                             (area->height() - grid.height()) / 2, grid.width(), grid.height());
  BoardPaintBox->ComputeCellSize(Game.ColumnsCount(), Game.RowsCount());
}

void TCorvellineForm::UpdateBoardCursor(int column, int row) {
  BoardPaintBox->UpdateBoardCursor(column, row);
}

void TCorvellineForm::PaintCell(int column, int row) {
  BoardPaintBox->PaintCell(column, row);
  Speech->PaintCell(column, row);
}

void TCorvellineForm::BoardSizeChanged() {
  ComputeCellSize();
  BoardPaintBox->update();
  Speech->BoardSizeChanged();
}

// The game window's board area: its size and place on the desktop, and the board view in it.
#include <QGroupBox>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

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
  setFixedSize(place.size());
  move(place.topLeft());
  const int clientWidth = place.width();
  const int clientHeight = ClientHeightFor(place.height());
  const QRect box = BoardGroupBox->geometry();
  BoardGroupBox->resize(clientWidth - box.left() - 5, clientHeight - box.top() - 5);
  const QRect view = BoardPaintBox->geometry();
  BoardPaintBox->resize(BoardGroupBox->width() - 10, BoardGroupBox->height() - view.top() - 5);
  ComputeCellSize();
}

void TCorvellineForm::ComputeCellSize() {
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

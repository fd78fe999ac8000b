// The mouse over the game window's board and stock. The drag and drop of letters attaches here.
#include <QWidget>

#include "ui/BoardView.h"
#include "ui/CorvellineForm.h"

void TCorvellineForm::BoardPaintBoxMouseMove(std::optional<TBoardPosition> position) {
  // Off the grid there is no cell: no letter score and the plain cursor.
  if (!position) {
    Game.ShowLetterScore(0);
    BoardPaintBox->unsetCursor();
    return;
  }
  Game.ShowLetterScore(Game.Cell(position->Column, position->Row).Letter);
  UpdateBoardCursor(position->Column, position->Row);
}

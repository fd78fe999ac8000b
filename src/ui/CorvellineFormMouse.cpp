// The mouse over the game window's stock and board: letters are dragged between them, and a
// right click on a stock letter opens the change-letter menu. The mouse turns a press into a
// stock place or a board cell once; the drag and the move unit do the rest.
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "ui/BoardView.h"
#include "ui/CorvellineForm.h"
#include "ui/LetterDrag.h"

void TCorvellineForm::ConnectMouse() {
  Drag = new TLetterDrag(this, Moves);
  for (QLabel* panel : StockLetterPanels) {
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
  }
  BoardPaintBox->installEventFilter(this);
}

bool TCorvellineForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // A quick second press arrives as a double click; it starts a drag all the same.
  const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  if (watched == BoardPaintBox) {
    if (pressed || type == QEvent::MouseMove) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint point = mouse->position().toPoint();
      if (pressed) {
        BoardPaintBoxMouseDown(mouse->button(), point);
        return true;
      }
      BoardPaintBoxMouseMove(BoardPaintBox->CellAt(point));
    } else if (type == QEvent::Leave) {
      // The board is its cells and no more: beside it is on no cell.
      BoardPaintBoxMouseMove(std::nullopt);
    }
  } else if (const auto slot = SlotOf(watched)) {
    if (pressed) {
      StockLetterPanelMouseDown(*slot, static_cast<QMouseEvent*>(event)->button());
      return true;
    }
    if (type == QEvent::MouseMove)
      StockLetterPanelMouseMove(*slot);
  }
  return QMainWindow::eventFilter(watched, event);
}

// Gives no value for an object that isn't a stock panel, which is how the drag handlers tell a
// stock source from the board. Handlers that dereference the result at once rely on being given a
// stock panel.
std::optional<int> TCorvellineForm::SlotOf(const QObject* panel) const {
  for (int slot = 0; slot < StockSize; ++slot) {
    if (StockLetterPanels[slot] == panel)
      return slot;
  }
  return std::nullopt;
}

// --- The stock

void TCorvellineForm::StockLetterPanelMouseDown(int slot, Qt::MouseButton button) {
  QLabel* panel = StockLetterPanels[slot];
  if (button == Qt::LeftButton && Game.StockLetter(slot) != 0) {
    Drag->Begin(panel, button, panel->rect().center(), TStockPlace{slot});
  } else if (button == Qt::RightButton && Moves.CanChangeLetter(slot)) {
    Moves.AimChangeLetter(slot);
    ChangeLetterMenu->popup(panel->mapToGlobal(QPoint(0, panel->height())));
  }
}

void TCorvellineForm::StockLetterPanelMouseMove(int slot) {
  Moves.ShowLetterScoreAt(TStockPlace{slot});
}

void TCorvellineForm::UpdateStockCursor(int slot) {
  const bool holdsLetter = Game.StockLetter(slot) != 0;
  StockLetterPanels[slot]->setCursor(holdsLetter ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// --- The board

void TCorvellineForm::BoardPaintBoxMouseDown(Qt::MouseButton button, QPoint point) {
  const auto position = BoardPaintBox->CellAt(point);
  if (position && Game.Cell(position->Column, position->Row).IsLoose())
    Drag->Begin(BoardPaintBox, button, point, *position);
}

void TCorvellineForm::BoardPaintBoxMouseMove(std::optional<TBoardPosition> position) {
  // Off the grid there is no cell: no letter score and the plain cursor.
  if (!position) {
    Moves.ShowLetterScoreAt(std::nullopt);
    BoardPaintBox->unsetCursor();
    return;
  }
  Moves.ShowLetterScoreAt(*position);
  UpdateBoardCursor(position->Column, position->Row);
}

// The mouse over the game window's stock and board: letters are dragged between them, and a
// right click on a stock letter opens the change-letter menu.
#include <QAction>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "ui/BoardView.h"
#include "ui/CorvellineForm.h"
#include "ui/LetterDrag.h"

void TCorvellineForm::ConnectMouse() {
  Drag = new TLetterDrag(this);
  Drag->DragOver = [this](QWidget* target, QWidget* source, QPoint point) {
    if (target == BoardPaintBox)
      return BoardPaintBoxDragOver(source, point);
    if (IsStockPanel(target))
      return StockLetterPanelDragOver(static_cast<QLabel*>(target), source);
    return false;
  };
  Drag->DragDrop = [this](QWidget* target, QWidget* source, QPoint point) {
    if (target == BoardPaintBox) {
      BoardPaintBoxDragDrop(source, point);
    } else if (IsStockPanel(target)) {
      StockLetterPanelDragDrop(static_cast<QLabel*>(target), source);
    }
  };
  for (QLabel* panel : StockLetterPanels) {
    panel->setMouseTracking(true);
    panel->installEventFilter(this);
  }
  BoardPaintBox->installEventFilter(this);
  BoardPaintBox->OnMouseMove = [this](std::optional<TBoardPosition> position) {
    BoardPaintBoxMouseMove(position);
  };
}

bool TCorvellineForm::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // A quick second press arrives as a double click; it starts a drag all the same.
  const bool pressed = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick;
  if (pressed && watched == BoardPaintBox) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    BoardPaintBoxMouseDown(mouse->button(), mouse->position().toPoint());
    return true;
  }
  if (IsStockPanel(watched)) {
    auto* panel = static_cast<QLabel*>(watched);
    if (pressed) {
      StockLetterPanelMouseDown(panel, static_cast<QMouseEvent*>(event)->button());
      return true;
    }
    if (type == QEvent::MouseMove)
      StockLetterPanelMouseMove(panel);
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TCorvellineForm::IsStockPanel(const QObject* object) const {
  return SlotOf(object).has_value();
}

std::optional<int> TCorvellineForm::SlotOf(const QObject* panel) const {
  for (int slot = 0; slot < StockSize; ++slot) {
    if (StockLetterPanels[slot] == panel)
      return slot;
  }
  return std::nullopt;
}

// --- The stock

void TCorvellineForm::StockLetterPanelMouseDown(QLabel* panel, Qt::MouseButton button) {
  const int slot = *SlotOf(panel);
  if (button == Qt::LeftButton && Game.StockLetter(slot) != 0) {
    DragOrigin.reset();
    Drag->Begin(panel, button, panel->rect().center());
  } else if (button == Qt::RightButton && Game.CanChangeLetter(slot)) {
    ChangeLetterTarget = slot;
    ChangeLetterMenu->popup(panel->mapToGlobal(QPoint(0, panel->height())));
  }
}

void TCorvellineForm::StockLetterPanelMouseMove(QLabel* panel) {
  Game.ShowLetterScore(Game.StockLetter(*SlotOf(panel)));
  UpdateStockCursor(panel);
}

bool TCorvellineForm::StockLetterPanelDragOver(QLabel* panel, QObject* source) {
  const int slot = *SlotOf(panel);
  if (const auto from = SlotOf(source))
    return Game.CanMoveStockLetter(*from, slot);
  if (source == BoardPaintBox && DragOrigin)
    return Game.CanReturnBoardLetter(DragOrigin->Column, DragOrigin->Row, slot);
  return false;
}

void TCorvellineForm::StockLetterPanelDragDrop(QLabel* panel, QObject* source) {
  if (const auto from = SlotOf(source)) {
    auto* other = StockLetterPanels[*from];
    SwapTexts(panel, other);
    UpdateStockCursor(other);
  } else if (source == BoardPaintBox && DragOrigin) {
    // A letter the game refused stays where it lay, and so does the cursor over it.
    if (Game.ReturnBoardLetter(DragOrigin->Column, DragOrigin->Row, *SlotOf(panel)) ==
        TMoveOutcome::Refused)
      return;
  }
  UpdateStockCursor(panel);
}

void TCorvellineForm::SwapTexts(QLabel* panel, QLabel* other) {
  const auto slot = SlotOf(panel);
  const auto otherSlot = SlotOf(other);
  // The captions mirror the game's stock, so the exchange goes through the game.
  if (slot && otherSlot)
    (void)Game.MoveStockLetter(*otherSlot, *slot);
}

void TCorvellineForm::UpdateStockCursor(QLabel* panel) {
  const bool holdsLetter = Game.StockLetter(*SlotOf(panel)) != 0;
  panel->setCursor(holdsLetter ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// --- The board

void TCorvellineForm::BoardPaintBoxMouseDown(Qt::MouseButton button, QPoint point) {
  const auto position = BoardPaintBox->CellAt(point);
  if (position && Game.Cell(position->Column, position->Row).IsLoose()) {
    DragOrigin = position;
    Drag->Begin(BoardPaintBox, button, point);
    return;
  }
  DragOrigin.reset();
}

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

bool TCorvellineForm::BoardPaintBoxDragOver(QObject* source, QPoint point) {
  const auto position = BoardPaintBox->CellAt(point);
  if (!position || position == DragOrigin)
    return false;
  if (source == BoardPaintBox && DragOrigin)
    return Game.CanMoveBoardLetter(DragOrigin->Column, DragOrigin->Row, position->Column,
                                   position->Row);
  // The game also refuses a letter beyond the most a turn can hold, which only a crafted
  // game file can bring about.
  if (const auto slot = SlotOf(source))
    return Game.CanPlaceStockLetter(*slot, position->Column, position->Row);
  return false;
}

void TCorvellineForm::BoardPaintBoxDragDrop(QObject* source, QPoint point) {
  const auto position = BoardPaintBox->CellAt(point);
  if (!position)
    return;
  const auto [column, row] = *position;
  if (const auto slot = SlotOf(source)) {
    if (Game.PlaceStockLetter(*slot, column, row) == TMoveOutcome::Done)
      EnableLoadDictionary(false);
    UpdateStockCursor(StockLetterPanels[*slot]);
  } else if (source == BoardPaintBox && DragOrigin) {
    (void)Game.MoveBoardLetter(DragOrigin->Column, DragOrigin->Row, column, row);
  }
  UpdateBoardCursor(column, row);
}

#include "ui/BoardAccessible.h"

#include <QAccessibleTableCellInterface>

#include "foundation/Text.h"
#include "foundation/Translate.h"
#include "ui/BoardView.h"

namespace {

class TBoardCellAccessible final : public QAccessibleInterface,
                                   public QAccessibleTableCellInterface {
 public:
  TBoardCellAccessible(TBoardView* view, TBoardPosition cell) : View(view), Position(cell) {}

  bool isValid() const override { return View && View->Geometry().Contains(Position); }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return View ? View->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override {
    return View ? QAccessible::queryAccessibleInterface(View.data()) : nullptr;
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text type) const override {
    if (type != QAccessible::Name || !View)
      return {};
    return View->CellName(Position);
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override {
    if (!View)
      return {};
    const QRect area = View->CellRect(Position.Column, Position.Row);
    return {View->mapToGlobal(area.topLeft()), area.size()};
  }
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.focusable = true;
    state.selectable = true;
    if (!View || !View->isVisible()) {
      state.invisible = true;
      return state;
    }
    if (Current()) {
      state.selected = true;
      state.focused = View->hasFocus();
    }
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::TableCellInterface
               ? static_cast<QAccessibleTableCellInterface*>(this)
               : nullptr;
  }

  // QAccessibleTableCellInterface
  bool isSelected() const override { return Current(); }
  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnIndex() const override { return Position.Column; }
  int rowIndex() const override { return Position.Row; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }

 private:
  // The static cast relies on the accessible factory giving every TBoardView a TBoardAccessible.
  // The parent is null once the view is gone.
  bool Current() const {
    auto* board = static_cast<TBoardAccessible*>(parent());
    return board != nullptr && board->CurrentCell() == Position;
  }

  QPointer<TBoardView> View;
  TBoardPosition Position;
};

// The activity test comes before the query, because the query would itself make the table
// interface when nobody is listening.
TBoardAccessible* BoardOf(TBoardView* view) {
  if (!QAccessible::isActive())
    return nullptr;
  return dynamic_cast<TBoardAccessible*>(QAccessible::queryAccessibleInterface(view));
}

}  // namespace

TBoardAccessible::TBoardAccessible(TBoardView* view)
    : QAccessibleWidget(view, QAccessible::Table, "Board") {}

TBoardAccessible::~TBoardAccessible() {
  for (const auto& [key, id] : Cells)
    QAccessible::deleteAccessibleInterface(id);
}

TBoardView* TBoardAccessible::View() const {
  return static_cast<TBoardView*>(widget());
}

void* TBoardAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TableInterface)
    return static_cast<QAccessibleTableInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

QString TBoardAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Name)
    return QString::fromStdString(Tr("Speech", "Board"));
  return QAccessibleWidget::text(type);
}

bool TBoardAccessible::OnBoard(TBoardPosition cell) const {
  return View()->Geometry().Contains(cell);
}

// On a board 15 cells wide the middle column is 15 / 2 = 7, counted from 0.
TBoardPosition TBoardAccessible::CurrentCell() const {
  const TCellGeometry& cells = View()->Geometry();
  return View()->CursorCell().value_or(TBoardPosition{cells.ColumnsCount / 2, cells.RowsCount / 2});
}

bool TBoardAccessible::HasCell(TBoardPosition cell) const {
  return Cells.count(Key(cell)) != 0;
}

// An off-board position is replaced before the lookup, so the cache is searched and filled under
// the position really used. Registering the new interface gives it the id by which later calls
// find the same one.
QAccessibleInterface* TBoardAccessible::Cell(TBoardPosition cell) const {
  if (!OnBoard(cell))
    cell = CurrentCell();
  if (const auto found = Cells.find(Key(cell)); found != Cells.end())
    return QAccessible::accessibleInterface(found->second);
  auto* made = new TBoardCellAccessible(View(), cell);
  Cells[Key(cell)] = QAccessible::registerAccessibleInterface(made);
  return made;
}

int TBoardAccessible::columnCount() const {
  return View()->Geometry().ColumnsCount;
}

int TBoardAccessible::rowCount() const {
  return View()->Geometry().RowsCount;
}

QString TBoardAccessible::columnDescription(int column) const {
  return QString::fromStdString(WithArgs(Tr("Speech", "Column %1"), {IntToStr(column + 1)}));
}

QString TBoardAccessible::rowDescription(int row) const {
  return QString::fromStdString(WithArgs(Tr("Speech", "Row %1"), {IntToStr(row + 1)}));
}

int TBoardAccessible::childCount() const {
  return columnCount() * rowCount();
}

// Cells are numbered row by row: with 15 columns, index 33 is column 3, row 2. An index out of
// range gives the current cell, and the test on columns keeps the division from meeting zero.
QAccessibleInterface* TBoardAccessible::child(int index) const {
  const int columns = columnCount();
  if (index < 0 || index >= childCount() || columns <= 0)
    return Cell(CurrentCell());
  return Cell({index % columns, index / columns});
}

// The reverse of child: row 2, column 3 on 15 columns gives 2 * 15 + 3 = 33. The parent test turns
// away cells of another table, whose row and column would mean nothing here.
int TBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  const auto* cell =
      child != nullptr ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
  if (cell == nullptr || child->parent() != this)
    return -1;
  return cell->rowIndex() * columnCount() + cell->columnIndex();
}

// Takes a screen position. Unlike cellAt, a point that hits no cell gives nullptr, not the current
// cell.
QAccessibleInterface* TBoardAccessible::childAt(int x, int y) const {
  const auto cell = View()->CellAt(View()->mapFromGlobal(QPoint(x, y)));
  return cell ? Cell(*cell) : nullptr;
}

QAccessibleInterface* TBoardAccessible::focusChild() const {
  return Cell(CurrentCell());
}

// Qt passes the row first, while a board position starts with the column.
QAccessibleInterface* TBoardAccessible::cellAt(int row, int column) const {
  return Cell({column, row});
}

QList<QAccessibleInterface*> TBoardAccessible::selectedCells() const {
  return {Cell(CurrentCell())};
}

void TBoardAccessible::modelChange(QAccessibleTableModelChangeEvent*) {
  // Cells off a smaller board are gone; the rest keep their interfaces.
  for (auto cell = Cells.begin(); cell != Cells.end();) {
    // Undoes Key, which holds as long as rows stay below MaxBoardSize: were that 20, key 47 would
    // be column 2, row 7.
    const TBoardPosition position{cell->first / MaxBoardSize, cell->first % MaxBoardSize};
    if (OnBoard(position)) {
      ++cell;
    } else {
      // The interface is deleted while its id is still at hand; erase then returns the next entry,
      // so the loop does not step on by itself.
      QAccessible::deleteAccessibleInterface(cell->second);
      cell = Cells.erase(cell);
    }
  }
}

void ReportCursorCell(TBoardView* view) {
  TBoardAccessible* board = BoardOf(view);
  if (board == nullptr)
    return;
  // The event names the cell's interface rather than the view, so the screen reader speaks the
  // cell and not the whole board.
  QAccessibleEvent event(board->Cell(board->CurrentCell()), QAccessible::Focus);
  QAccessible::updateAccessibility(&event);
}

void ReportCellChanged(TBoardView* view, TBoardPosition cell) {
  TBoardAccessible* board = BoardOf(view);
  // A cell nobody has asked about yet has no name to take back.
  if (board == nullptr || !board->HasCell(cell))
    return;
  QAccessibleEvent event(board->Cell(cell), QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void ReportBoardShape(TBoardView* view) {
  TBoardAccessible* board = BoardOf(view);
  if (board == nullptr)
    return;
  // For a table model event Qt also calls the table's modelChange, and that is how cells off the
  // new shape are dropped.
  QAccessibleTableModelChangeEvent event(board, QAccessibleTableModelChangeEvent::ModelReset);
  QAccessible::updateAccessibility(&event);
}

// The board as a screen reader sees it: a grid of cells, each named by its coordinate, letter
// and state, whose current cell is the board cursor.
#pragma once

#include <QAccessibleWidget>
#include <QPointer>
#include <unordered_map>

#include "engine/Board.h"

class TBoardView;

class TBoardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  explicit TBoardAccessible(TBoardView* view);
  ~TBoardAccessible() override;

  // The cell's interface, made once and kept while the cell is on the board. Never nullptr:
  // a position off the board gives the current cell, as screen readers ask for (-1, -1).
  QAccessibleInterface* Cell(TBoardPosition cell) const;
  // The board cursor, or the middle cell before there is one.
  TBoardPosition CurrentCell() const;
  bool HasCell(TBoardPosition cell) const;

  void* interface_cast(QAccessible::InterfaceType type) override;
  // Still a table to ask for rows and columns, but not by its role: screen readers read a whole
  // table row aloud whenever the row changes, and a board's rows are mostly empty cells. Each
  // cell says where it lies itself.
  QAccessible::Role role() const override { return BoardRole; }
  static constexpr QAccessible::Role BoardRole = QAccessible::Pane;
  QString text(QAccessible::Text type) const override;
  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;

  // QAccessibleTableInterface
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  QAccessibleInterface* cellAt(int row, int column) const override;
  int selectedCellCount() const override { return 1; }
  QList<QAccessibleInterface*> selectedCells() const override;
  int columnCount() const override;
  QString columnDescription(int column) const override;
  int selectedColumnCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  int rowCount() const override;
  QString rowDescription(int row) const override;
  int selectedRowCount() const override { return 0; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectColumn(int) override { return false; }
  bool selectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent* event) override;

  TBoardView* View() const;

 private:
  static int Key(TBoardPosition cell) { return cell.Column * MaxBoardSize + cell.Row; }
  bool OnBoard(TBoardPosition cell) const;

  mutable std::unordered_map<int, QAccessible::Id> Cells;
};

// What the view tells the screen reader; nothing happens while no screen reader listens.
void ReportCursorCell(TBoardView* view);
void ReportCellChanged(TBoardView* view, TBoardPosition cell);
void ReportBoardShape(TBoardView* view);

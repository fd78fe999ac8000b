// The board on the screen: draws the cells of a board it only reads, and maps points to cells.
// It knows no rules; what a click or a drag means is decided by the window around it.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "engine/Board.h"
#include "ui/CellGeometry.h"

class TGameSpeech;

// Which way typed letters run from the board cursor.
enum class TTypingDirection { Across, Down };

class TBoardView final : public QWidget {
  Q_OBJECT

 public:
  explicit TBoardView(QWidget* parent = nullptr);

  // The board to draw; it must outlive the view.
  void SetBoard(const TBoard* board) { Board = board; }

  const TCellGeometry& Geometry() const { return Cells; }
  // Cell sizes and the letter font from the view's size and the board's size.
  void ComputeCellSize(int columnsCount, int rowsCount);

  std::optional<TBoardPosition> CellAt(QPoint point) const { return Cells.CellAt(point); }
  QRect CellRect(int column, int row) const { return Cells.CellRect(column, row); }
  // Asks for one cell to be drawn again; the rest of the board is left alone.
  void PaintCell(int column, int row);
  // The mouse cursor for the cell under it: the hand over a letter that can still move.
  void UpdateBoardCursor(int column, int row);

  // The board cursor: the one cell that keyboard play and screen readers work on. None until
  // something puts it on the board; it is marked inside the cell's frame, with a pointer to
  // the side typed letters run to.
  std::optional<TBoardPosition> CursorCell() const { return Cursor; }
  void SetCursorCell(std::optional<TBoardPosition> cell);
  TTypingDirection TypingDirection() const { return Direction; }
  void SetTypingDirection(TTypingDirection direction);

  // Each letter's score, drawn small in its cell's corner as on a letter tile, while shown.
  void SetLetterScores(std::function<int(char)> scoreOf) { ScoreOf = std::move(scoreOf); }
  void ShowLetterScores(bool shown);
  bool LetterScoresShown() const { return ScoresShown; }

  // The cells drawn by the last paint event, for checking that a change redraws only its cell.
  int LastPaintedCellsCount() const { return PaintedCellsCount; }

  // What the screen reader calls a cell: the speech's name for it, once there is a speech.
  void SetSpeech(const TGameSpeech* speech) { Speech = speech; }
  QString CellName(TBoardPosition cell) const;
  const TBoard* ShownBoard() const { return Board; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void DrawCell(class QPainter& painter, int column, int row) const;
  void DrawCursor(class QPainter& painter, const QRect& area) const;

  const TBoard* Board = nullptr;
  const TGameSpeech* Speech = nullptr;
  TCellGeometry Cells;
  std::optional<TBoardPosition> Cursor;
  TTypingDirection Direction = TTypingDirection::Across;
  int PaintedCellsCount = 0;
  std::function<int(char)> ScoreOf;
  bool ScoresShown = true;
};

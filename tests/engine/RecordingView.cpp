#include "RecordingView.h"

#include <gtest/gtest.h>

void TRecordingView::PaintCell(int column, int row) {
  EXPECT_TRUE(Game.Board().Contains(column, row)) << column << ", " << row;
  Painted.push_back({column, row});
  ShownBoard.Cells[column][row] = Game.Cell(column, row);
}

void TRecordingView::StockLetterChanged(int slot) {
  EXPECT_TRUE(slot >= 0 && slot < StockSize) << slot;
  ChangedSlots.push_back(slot);
  ShownStock[slot] = Game.StockLetter(slot);
}

void TRecordingView::BoardSizeChanged() {
  ++BoardSizeChanges;
  // The window redoes its cells and repaints the whole board.
  ShownBoard = Game.Board();
}

void TRecordingView::ShowLabel(TGameLabel label, const std::string& text) {
  Labels[label] = text;
}

std::optional<std::string> TRecordingView::Label(TGameLabel label) const {
  const auto found = Labels.find(label);
  if (found == Labels.end())
    return std::nullopt;
  return found->second;
}

void TRecordingView::ForgetCalls() {
  Painted.clear();
  ChangedSlots.clear();
  BoardSizeChanges = 0;
}

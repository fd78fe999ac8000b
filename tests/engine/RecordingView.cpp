/*
 * Every announced cell, slot or board size is logged and then copied from the game's current state
 * into a private picture, so a test that compares this picture with the game finds a change that
 * was never announced.
 */
#include "RecordingView.h"

#include <gtest/gtest.h>

void TRecordingView::PaintCell(int column, int row) {
  // A failed check is reported but does not end the method, so the indexing below still runs with
  // the same values.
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

void TRecordingView::ForgetCalls() {
  Painted.clear();
  ChangedSlots.clear();
  BoardSizeChanges = 0;
}

std::ostream& operator<<(std::ostream& out, const TScoreValue& score) {
  return out << "score " << score.Score << " possible " << score.Possible;
}

std::ostream& operator<<(std::ostream& out, const TWordLookUp& lookUp) {
  return out << '"' << lookUp.Word << '"' << (lookUp.Known ? " known" : " unknown");
}

std::ostream& operator<<(std::ostream& out, const TWordsCount& count) {
  return out << count.Count << " words" << (count.Modified ? ", new ones" : "");
}

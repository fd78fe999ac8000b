#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "foundation/Error.h"
#include "support/RecordingPresenter.h"

namespace {

using BoardStateTest = GameFixture;

std::vector<TBoardPosition> Sorted(std::span<const TBoardPosition> positions) {
  std::vector<TBoardPosition> sorted(positions.begin(), positions.end());
  std::sort(sorted.begin(), sorted.end(), [](TBoardPosition a, TBoardPosition b) {
    return a.Column != b.Column ? a.Column < b.Column : a.Row < b.Row;
  });
  return sorted;
}

TEST_F(BoardStateTest, PutWordButtonsComeOnWithTheSecondLooseLetter) {
  LayOut(Game, {"a"});
  EXPECT_EQ(Game.LooseLettersCount(), 1);
  EXPECT_FALSE(PutWordButtonsOn());
  LayOut(Game, {".b"});
  EXPECT_EQ(Game.LooseLettersCount(), 2);
  EXPECT_TRUE(PutWordButtonsOn());
}

TEST_F(BoardStateTest, EighthLooseLetterRaisesAndKeepsSeven) {
  LayOut(Game, {"abcdefg"});
  const auto before = Sorted(Game.LooseLetters());
  TRecordingPresenter presenter;
  GuardReport(ERR_SITE, "Failed to load file.", [&] { Game.AddLooseLetter(3, 3); });
  ASSERT_EQ(presenter.Messages(), std::vector<std::string>{"Failed to load file."});
  EXPECT_NE(presenter.Reports[0].ContextText.find("* Function: \"TGame::AddLooseLetter\""),
            std::string::npos);
  EXPECT_NE(presenter.Reports[0].ContextText.find("* Description: \"Too many loose letters.\""),
            std::string::npos);
  EXPECT_EQ(Game.LooseLettersCount(), 7);
  EXPECT_EQ(Sorted(Game.LooseLetters()), before);
}

TEST_F(BoardStateTest, EighthLooseCellFromAStoredGameLeavesTheCellEmpty) {
  LayOut(Game, {"abcdefg"});
  View.ForgetCalls();
  TRecordingPresenter presenter;
  GuardReport(ERR_SITE, "Failed to load file.", [&] { Game.SetCell(3, 3, {'H', true}); });
  EXPECT_EQ(Err.Description, "Too many loose letters.");
  EXPECT_EQ(presenter.Reports.size(), 1u);
  EXPECT_TRUE(Game.Cell(3, 3).IsEmpty()) << "a loose cell must never be missing from the list";
  EXPECT_TRUE(View.Painted.empty());
  EXPECT_EQ(Game.LooseLettersCount(), 7);
}

TEST_F(BoardStateTest, StoredCellWithoutALetterIsEmptyWhateverItsFlag) {
  Game.SetCell(2, 2, {0, true});
  EXPECT_EQ(Game.LooseLettersCount(), 0);
  EXPECT_EQ(Game.Cell(2, 2), TBoardCell{});
}

TEST_F(BoardStateTest, RemovingAnEarlierEntryMovesTheLastIntoItsSlot) {
  LayOut(Game, {".abc"});
  ASSERT_EQ(std::vector(Game.LooseLetters().begin(), Game.LooseLetters().end()),
            (std::vector<TBoardPosition>{{1, 0}, {2, 0}, {3, 0}}));
  View.ForgetCalls();
  Game.RemoveLooseLetter(1, 0);
  EXPECT_EQ(std::vector(Game.LooseLetters().begin(), Game.LooseLetters().end()),
            (std::vector<TBoardPosition>{{3, 0}, {2, 0}}));
  EXPECT_TRUE(Game.Cell(1, 0).IsEmpty());
  EXPECT_EQ(View.Painted, (std::vector<TBoardPosition>{{1, 0}}));
  EXPECT_TRUE(PutWordButtonsOn());
  Game.RemoveLooseLetter(3, 0);
  EXPECT_FALSE(PutWordButtonsOn()) << "one loose letter left";
}

TEST_F(BoardStateTest, RemovingAPositionThatIsNotLooseTouchesNothing) {
  LayOut(Game, {"Xa"});
  Game.RemoveLooseLetter(0, 0);
  Game.RemoveLooseLetter(5, 5);
  EXPECT_EQ(Game.Cell(0, 0), (TBoardCell{'X', false}));
  EXPECT_EQ(Game.LooseLettersCount(), 1);
  Game.RemoveLooseLetter(1, 0);
  Game.RemoveLooseLetter(1, 0);
  EXPECT_EQ(Game.LooseLettersCount(), 0);
  EXPECT_EQ(Game.Cell(0, 0), (TBoardCell{'X', false})) << "a stale entry must not empty a cell";
}

TEST_F(BoardStateTest, FixLooseLettersKeepsTheLettersAndForgetsThem) {
  LayOut(Game, {"..", ".ab"});
  View.ForgetCalls();
  Game.FixLooseLetters();
  EXPECT_EQ(Game.Cell(1, 1), (TBoardCell{'A', false}));
  EXPECT_EQ(Game.Cell(2, 1), (TBoardCell{'B', false}));
  EXPECT_EQ(Game.LooseLettersCount(), 0);
  EXPECT_FALSE(PutWordButtonsOn());
  EXPECT_EQ(Sorted(View.Painted), (std::vector<TBoardPosition>{{1, 1}, {2, 1}}));
  EXPECT_EQ(View.ShownBoard.Cells, Game.Board().Cells);
}

TEST_F(BoardStateTest, MoveLooseLetterMovesOnlyTheRecord) {
  LayOut(Game, {"ab"});
  Game.MoveLooseLetter(0, 0, 4, 4);
  EXPECT_EQ(Sorted(Game.LooseLetters()), (std::vector<TBoardPosition>{{1, 0}, {4, 4}}));
  EXPECT_EQ(Game.Cell(0, 0), (TBoardCell{'A', true}));
  EXPECT_TRUE(Game.Cell(4, 4).IsEmpty());
}

TEST_F(BoardStateTest, ClearBoardEmptiesTheWholeArray) {
  Game.SetBoardSize(30, 30);
  LayOut(Game, {"Ab"});
  Game.SetCell(29, 29, {'Z', false});
  Game.SetCell(29, 0, {'Y', true});
  Game.ClearBoard();
  for (const auto& column : Game.Board().Cells) {
    for (const TBoardCell& cell : column)
      EXPECT_EQ(cell, TBoardCell{});
  }
  EXPECT_EQ(Game.LooseLettersCount(), 0);
  EXPECT_FALSE(PutWordButtonsOn());
  EXPECT_EQ(View.ShownBoard.Cells, Game.Board().Cells);
}

TEST_F(BoardStateTest, SmallerBoardDropsWhatLiesOffIt) {
  Game.SetBoardSize(30, 30);
  Game.SetCell(29, 29, {'Z', false});
  Game.SetCell(20, 3, {'Y', true});
  Game.SetCell(3, 3, {'X', true});
  Game.SetBoardSize(15, 12);
  EXPECT_EQ(Game.ColumnsCount(), 15);
  EXPECT_EQ(Game.RowsCount(), 12);
  EXPECT_EQ(Game.Board().Cells[29][29], TBoardCell{});
  EXPECT_EQ(Game.Board().Cells[20][3], TBoardCell{});
  EXPECT_EQ(std::vector(Game.LooseLetters().begin(), Game.LooseLetters().end()),
            (std::vector<TBoardPosition>{{3, 3}}));
  EXPECT_EQ(Game.Cell(20, 3), TBoardCell{});
}

TEST_F(BoardStateTest, BoardSizeStaysWithinTenToThirty) {
  Game.SetBoardSize(9, 31);
  EXPECT_EQ(Game.ColumnsCount(), 10);
  EXPECT_EQ(Game.RowsCount(), 30);
  EXPECT_GT(View.BoardSizeChanges, 0);
}

TEST_F(BoardStateTest, CellsOffTheBoardReadAsEmpty) {
  for (const auto& [column, row] : {std::pair{-1, 0}, {0, -1}, {15, 0}, {0, 15}, {30, 30}}) {
    EXPECT_EQ(Game.Cell(column, row), TBoardCell{});
    Game.SetCell(column, row, {'A', true});
    EXPECT_EQ(Game.LooseLettersCount(), 0);
  }
}

TEST_F(BoardStateTest, FixedLettersOnlyCountInsideTheGivenSize) {
  EXPECT_TRUE(Game.BoardHasNoFixedLetters(15, 15)) << "empty board";
  LayOut(Game, {"ab", "cd"});
  EXPECT_TRUE(Game.BoardHasNoFixedLetters(15, 15)) << "only loose letters";
  Game.SetCell(5, 7, {'X', false});
  EXPECT_FALSE(Game.BoardHasNoFixedLetters(15, 15));
  EXPECT_TRUE(Game.BoardHasNoFixedLetters(5, 15));
  EXPECT_TRUE(Game.BoardHasNoFixedLetters(15, 7));
  EXPECT_FALSE(Game.BoardHasNoFixedLetters(6, 8));
}

TEST_F(BoardStateTest, ClearGameEmptiesTheLabelsAndTheCounts) {
  Game.SetScore(40);
  Game.SetLetterChangesCount(3);
  Game.SetGameModified(true);
  Game.ShowScore(5);
  Game.ClearGame();
  EXPECT_EQ(Game.Score(), 0);
  EXPECT_EQ(Game.LetterChangesCount(), 0);
  EXPECT_FALSE(Game.GameModified());
  EXPECT_EQ(LabelText(TGameLabel::Score), "");
  EXPECT_EQ(LabelText(TGameLabel::LetterScore), "");
  EXPECT_EQ(LabelText(TGameLabel::ValidWord), "");
  EXPECT_EQ(LabelText(TGameLabel::WordsCount), "");
  EXPECT_EQ(LabelText(TGameLabel::LetterChanges), "Available letter changes 0");
  EXPECT_FALSE(NewStockLettersOn());
}

}  // namespace

#include <gtest/gtest.h>

#include "GameFixture.h"

namespace {

class MovesTest : public GameFixture {
 protected:
  MovesTest() {
    UseScores({{'C', 3}, {'A', 1}, {'T', 1}, {'X', 8}}, {{1, 4}, {2, 6}});
    // The two slots not given stay empty: the stock reads CAT.X.. with slots 0 to 6.
    SetStock(Game, "CAT.X");
    LayOut(Game, {"..", "..Q"});  // one fixed letter at (2, 1)
    // The setup itself changes the game and calls the view, so both traces are wiped before the
    // test's own moves.
    Game.SetGameModified(false);
    View.ForgetCalls();
  }
};

TEST_F(MovesTest, StockLetterOnAnEmptyCellLiesThereLoose) {
  EXPECT_TRUE(Game.CanPlaceStockLetter(0, 5, 5));
  EXPECT_EQ(Game.PlaceStockLetter(0, 5, 5), TMoveOutcome::Done);
  EXPECT_EQ(Game.Cell(5, 5), (TBoardCell{'C', true}));
  EXPECT_EQ(StockText(Game), ".AT.X..");
  EXPECT_EQ(Game.LooseLettersCount(), 1);
  // C counts 3 and one loose letter brings 4. The letter needs no neighbour and no word for this.
  EXPECT_EQ(View.Score, (TScoreValue{0, 7}));
  EXPECT_TRUE(Game.GameModified());
  EXPECT_EQ(View.Painted, (std::vector<TBoardPosition>{{5, 5}}));
  EXPECT_EQ(View.ChangedSlots, (std::vector<int>{0}));
  EXPECT_FALSE(PutWordButtonsOn());
  EXPECT_EQ(Game.PlaceStockLetter(1, 6, 5), TMoveOutcome::Done);
  EXPECT_TRUE(PutWordButtonsOn());
  // With A the sum is 3 + 1, and the bonus for two letters, 6, replaces the 4.
  EXPECT_EQ(View.Score, (TScoreValue{0, 10}));
}

TEST_F(MovesTest, StockLetterDropsThatAreRefused) {
  ASSERT_EQ(Game.PlaceStockLetter(0, 5, 5), TMoveOutcome::Done);
  View.ForgetCalls();
  Game.SetGameModified(false);
  const struct {
    int Slot, Column, Row;
    const char* Why;
  } refused[] = {
      {1, 5, 5, "a loose letter there"}, {1, 2, 1, "a fixed letter there"},
      {3, 7, 7, "an empty slot"},        {7, 7, 7, "no such slot"},
      {1, 15, 0, "right of the board"},  {1, 0, 15, "below the board"},
      {1, -1, 0, "left of the board"},   {1, 30, 30, "off the whole array"},
  };
  for (const auto& drop : refused) {
    EXPECT_FALSE(Game.CanPlaceStockLetter(drop.Slot, drop.Column, drop.Row)) << drop.Why;
    EXPECT_EQ(Game.PlaceStockLetter(drop.Slot, drop.Column, drop.Row), TMoveOutcome::Refused)
        << drop.Why;
  }
  EXPECT_EQ(StockText(Game), ".AT.X..");
  EXPECT_EQ(Game.LooseLettersCount(), 1);
  EXPECT_FALSE(Game.GameModified());
  EXPECT_TRUE(View.Painted.empty());
  EXPECT_TRUE(View.ChangedSlots.empty());
}

TEST_F(MovesTest, StockLetterOntoAnotherSlotSwapsOrMoves) {
  // Slot 2 is occupied, so C and T change places.
  EXPECT_EQ(Game.MoveStockLetter(0, 2), TMoveOutcome::Done);
  EXPECT_EQ(StockText(Game), "TAC.X..");
  // Slot 6 is empty, so X simply moves there and leaves slot 4 empty.
  EXPECT_EQ(Game.MoveStockLetter(4, 6), TMoveOutcome::Done);
  EXPECT_EQ(StockText(Game), "TAC...X");
  // Both ends of each move are announced, as both slots look different afterwards.
  EXPECT_EQ(View.ChangedSlots, (std::vector<int>{0, 2, 4, 6}));
  EXPECT_FALSE(Game.GameModified()) << "drops on the stock do not modify the game";
  // In turn: the same slot, an empty source, a target past the end and a source before the start.
  for (const auto& [from, to] : {std::pair{1, 1}, {3, 1}, {1, 7}, {-1, 1}}) {
    EXPECT_EQ(Game.MoveStockLetter(from, to), TMoveOutcome::Refused) << from << " -> " << to;
  }
  EXPECT_EQ(StockText(Game), "TAC...X");
}

TEST_F(MovesTest, LooseLetterGoesBackOnlyToAnEmptySlot) {
  ASSERT_EQ(Game.PlaceStockLetter(0, 5, 5), TMoveOutcome::Done);
  ASSERT_EQ(Game.PlaceStockLetter(1, 6, 5), TMoveOutcome::Done);
  Game.SetGameModified(false);
  EXPECT_EQ(Game.ReturnBoardLetter(5, 5, 2), TMoveOutcome::Refused) << "occupied slot";
  EXPECT_EQ(Game.ReturnBoardLetter(2, 1, 3), TMoveOutcome::Refused) << "fixed letter";
  EXPECT_EQ(Game.ReturnBoardLetter(7, 5, 3), TMoveOutcome::Refused) << "empty cell";
  EXPECT_EQ(Game.ReturnBoardLetter(5, 5, 7), TMoveOutcome::Refused) << "no such slot";
  EXPECT_EQ(StockText(Game), "..T.X..");

  View.ForgetCalls();
  EXPECT_EQ(Game.ReturnBoardLetter(5, 5, 3), TMoveOutcome::Done);
  EXPECT_EQ(StockText(Game), "..TCX..");
  EXPECT_TRUE(Game.Cell(5, 5).IsEmpty());
  EXPECT_EQ(View.Painted, (std::vector<TBoardPosition>{{5, 5}}));
  EXPECT_EQ(View.Score, (TScoreValue{0, 5}));
  EXPECT_FALSE(PutWordButtonsOn()) << "one loose letter left";
  EXPECT_FALSE(Game.GameModified());

  EXPECT_EQ(Game.ReturnBoardLetter(6, 5, 0), TMoveOutcome::Done);
  EXPECT_EQ(View.Score, (TScoreValue{0, 0})) << "no loose letters, no possible score";
}

TEST_F(MovesTest, LooseLetterMovesToAnotherEmptyCell) {
  ASSERT_EQ(Game.PlaceStockLetter(0, 5, 5), TMoveOutcome::Done);
  ASSERT_EQ(Game.PlaceStockLetter(1, 6, 5), TMoveOutcome::Done);
  Game.SetGameModified(false);
  const auto score = View.Score;
  View.ForgetCalls();
  EXPECT_EQ(Game.MoveBoardLetter(5, 5, 9, 9), TMoveOutcome::Done);
  EXPECT_TRUE(Game.Cell(5, 5).IsEmpty());
  EXPECT_EQ(Game.Cell(9, 9), (TBoardCell{'C', true}));
  EXPECT_EQ(Game.LooseLettersCount(), 2);
  EXPECT_EQ(View.Score, score);
  EXPECT_EQ(Game.LooseWordScore(), 10);
  EXPECT_TRUE(Game.GameModified());
  EXPECT_EQ(View.ShownBoard.Cells, Game.Board().Cells);

  const struct {
    int FromColumn, FromRow, ToColumn, ToRow;
    const char* Why;
  } refused[] = {
      {9, 9, 9, 9, "its own cell"},        {9, 9, 6, 5, "onto a loose letter"},
      {9, 9, 2, 1, "onto a fixed letter"}, {2, 1, 3, 3, "a fixed letter"},
      {3, 3, 4, 4, "an empty cell"},       {9, 9, 15, 9, "off the board"},
  };
  for (const auto& move : refused) {
    EXPECT_EQ(Game.MoveBoardLetter(move.FromColumn, move.FromRow, move.ToColumn, move.ToRow),
              TMoveOutcome::Refused)
        << move.Why;
  }
  EXPECT_EQ(Game.Cell(9, 9), (TBoardCell{'C', true}));
  EXPECT_EQ(Game.Cell(2, 1), (TBoardCell{'Q', false}));
}

}  // namespace

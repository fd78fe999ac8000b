#include <gtest/gtest.h>

#include "GameFixture.h"
#include "foundation/MyMath.h"

namespace {

using StockTest = GameFixture;

TEST_F(StockTest, OnlyWeightedLettersAreDrawn) {
  UseWeights({{'A', 1}});
  for (int i = 0; i < 200; ++i)
    ASSERT_EQ(Game.DrawLetter(), 'A');
  UseWeights({{'Q', 5}, {'Z', 1000}});
  for (int i = 0; i < 200; ++i) {
    const auto letter = Game.DrawLetter();
    ASSERT_TRUE(letter == 'Q' || letter == 'Z');
  }
}

TEST_F(StockTest, WithAllWeightsZeroNoLetterIsDrawnAndSlotsStayEmpty) {
  UseWeights({});
  EXPECT_EQ(Game.DrawLetter(), std::nullopt);
  SetStock(Game, "A.B");
  Game.FillStockLetters();
  EXPECT_EQ(StockText(Game), "A.B....");
}

TEST_F(StockTest, RefillDrawsForTheEmptySlotsFirstToLast) {
  UseWeights({{'B', 1}, {'D', 1}, {'F', 1}, {'H', 1}, {'J', 1}, {'L', 1}, {'N', 1}, {'P', 1}});
  Math.Seed(2026);
  std::string drawn;
  for (int i = 0; i < 3; ++i)
    drawn += *Game.DrawLetter();
  SetStock(Game, "K.L.M.N");
  Game.SetGameModified(false);
  View.ForgetCalls();
  Math.Seed(2026);
  Game.FillStockLetters();
  const std::string expected{'K', drawn[0], 'L', drawn[1], 'M', drawn[2], 'N'};
  EXPECT_EQ(StockText(Game), expected);
  EXPECT_EQ(View.ChangedSlots, (std::vector<int>{1, 3, 5}));
  EXPECT_TRUE(Game.GameModified());
}

TEST_F(StockTest, NewStockLettersDiscardsTheLooseLettersForOneChange) {
  UseWeights({{'E', 1}});
  SetStock(Game, "QRST");
  LayOut(Game, {"....", ".cat"});
  Game.SetScore(12);
  const int changes = Game.LetterChangesCount();
  View.ForgetCalls();
  EXPECT_EQ(Game.NewStockLetters(), TMoveOutcome::Done);
  EXPECT_EQ(StockText(Game), "EEEEEEE");
  EXPECT_EQ(Game.LooseLettersCount(), 0);
  EXPECT_TRUE(Game.BoardHasNoFixedLetters(15, 15));
  EXPECT_EQ(View.ShownBoard.Cells, Game.Board().Cells) << "the discarded cells are repainted";
  EXPECT_EQ(View.Painted.size(), 3u);
  EXPECT_FALSE(PutWordButtonsOn());
  EXPECT_EQ(Game.LetterChangesCount(), changes - 1);
  EXPECT_EQ(LabelText(TGameLabel::LetterChanges),
            "Available letter changes " + std::to_string(changes - 1));
  EXPECT_EQ(LabelText(TGameLabel::Score), "Score 12");
  EXPECT_TRUE(Game.GameModified());
}

TEST_F(StockTest, NewStockLettersWithoutChangesLeftDoesNothing) {
  UseWeights({{'E', 1}});
  SetStock(Game, "QRST");
  LayOut(Game, {"abc"});
  Game.SetLetterChangesCount(0);
  View.ForgetCalls();
  EXPECT_EQ(Game.NewStockLetters(), TMoveOutcome::Refused);
  EXPECT_EQ(StockText(Game), "QRST...");
  EXPECT_EQ(Game.LooseLettersCount(), 3);
  EXPECT_TRUE(View.Painted.empty());
}

TEST_F(StockTest, LastLetterChangeDisablesFurtherChanges) {
  SetStock(Game, "QRST");
  Game.SetLetterChangesCount(1);
  Game.ShowLetterChanges();
  EXPECT_TRUE(NewStockLettersOn());
  ASSERT_TRUE(Game.CanChangeLetter(1));
  EXPECT_EQ(Game.ChangeLetter(1, 'E'), TMoveOutcome::Done);
  EXPECT_EQ(StockText(Game), "QEST...");
  EXPECT_EQ(Game.LetterChangesCount(), 0);
  EXPECT_FALSE(NewStockLettersOn());
  EXPECT_EQ(LabelText(TGameLabel::LetterChanges), "Available letter changes 0");
  EXPECT_TRUE(Game.GameModified());
  EXPECT_FALSE(Game.CanChangeLetter(0)) << "the menu can no longer be opened";
  EXPECT_EQ(Game.ChangeLetter(0, 'E'), TMoveOutcome::Refused);
  EXPECT_EQ(StockText(Game), "QEST...");
}

TEST_F(StockTest, LetterChangeNeedsALetterOnBothSides) {
  SetStock(Game, "QRST");
  Game.SetLetterChangesCount(5);
  EXPECT_FALSE(Game.CanChangeLetter(4)) << "an empty slot";
  for (const auto& [slot, letter] :
       {std::pair{4, 'E'}, {-1, 'E'}, {7, 'E'}, {0, '\0'}, {0, 'e'}, {0, '['}}) {
    EXPECT_EQ(Game.ChangeLetter(slot, letter), TMoveOutcome::Refused) << slot << letter;
  }
  EXPECT_EQ(StockText(Game), "QRST...");
  EXPECT_EQ(Game.LetterChangesCount(), 5);
  EXPECT_FALSE(Game.GameModified());
}

TEST_F(StockTest, NewGameGrantsOneChangePerTwentyCells) {
  for (const auto& [columns, rows, changes] :
       {std::tuple{10, 10, 5}, {15, 15, 11}, {30, 30, 45}, {30, 20, 30}, {11, 13, 7}}) {
    Game.StartGame(columns, rows);
    EXPECT_EQ(Game.LetterChangesCount(), changes) << columns << " x " << rows;
    EXPECT_EQ(LabelText(TGameLabel::LetterChanges),
              "Available letter changes " + std::to_string(changes));
    EXPECT_TRUE(NewStockLettersOn());
  }
}

TEST_F(StockTest, NegativeChangesShowAsZero) {
  Game.SetLetterChangesCount(-3);
  Game.ShowLetterChanges();
  EXPECT_EQ(LabelText(TGameLabel::LetterChanges), "Available letter changes 0");
  EXPECT_FALSE(NewStockLettersOn());
}

}  // namespace

/*
 * Checks how the stock is dealt, refilled and exchanged, and how letter changes are granted and
 * spent. The tests fix the letter weights or the random seed to make the draws predictable, set up
 * stock and board through the fixture, act on the game, and then compare the game's state with
 * what the view was told. View.ForgetCalls separates the announcements of the setup from those of
 * the step under test.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "foundation/MyMath.h"

namespace {

using StockTest = GameFixture;

TEST_F(StockTest, OnlyWeightedLettersAreDrawn) {
  UseWeights({{'A', 1}});
  for (int i = 0; i < 30; ++i) {
    Game.DealNewStock();
    ASSERT_EQ(StockText(Game), "AAAAAAA");
  }
  // With weights this far apart Q may not turn up at all, so the loop only rules out other
  // letters.
  UseWeights({{'Q', 5}, {'Z', 1000}});
  for (int i = 0; i < 30; ++i) {
    Game.DealNewStock();
    for (int slot = 0; slot < StockSize; ++slot) {
      const char letter = Game.StockLetter(slot);
      ASSERT_TRUE(letter == 'Q' || letter == 'Z') << letter;
    }
  }
  EXPECT_FALSE(Game.GameModified()) << "a new game's stock is no change to it";
}

TEST_F(StockTest, WithAllWeightsZeroNoLetterIsDrawnAndSlotsStayEmpty) {
  UseWeights({});
  Game.DealNewStock();
  EXPECT_EQ(StockText(Game), ".......");
  SetStock(Game, "A.B");
  LayOut(Game, {"cd"});
  // Putting a word also refills the stock. With nothing to draw, slot 1 and slots 3 to 6 stay
  // empty, and A and B keep their places.
  ASSERT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  EXPECT_EQ(StockText(Game), "A.B....");
}

TEST_F(StockTest, RefillDrawsForTheEmptySlotsFirstToLast) {
  UseWeights({{'B', 1}, {'D', 1}, {'F', 1}, {'H', 1}, {'J', 1}, {'L', 1}, {'N', 1}, {'P', 1}});
  Math.Seed(2026);
  Game.DealNewStock();
  const std::string drawn = StockText(Game);
  SetStock(Game, "K.L.M.N");
  LayOut(Game, {"cat"});
  // Cleared here so that the flag checked at the end can only come from putting the word.
  Game.SetGameModified(false);
  View.ForgetCalls();
  // The same seed again makes the refill repeat the draws of the deal, so slots 1, 3 and 5 get
  // drawn[0], drawn[1] and drawn[2]. A random number drawn for anything else in between would
  // break the match.
  Math.Seed(2026);
  ASSERT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  const std::string expected{'K', drawn[0], 'L', drawn[1], 'M', drawn[2], 'N'};
  EXPECT_EQ(StockText(Game), expected);
  EXPECT_EQ(View.ChangedSlots, (std::vector<int>{1, 3, 5}));
  EXPECT_TRUE(Game.GameModified());
}

TEST_F(StockTest, NewStockLettersDiscardsTheLooseLettersForOneChange) {
  UseWeights({{'E', 1}});
  SetStock(Game, "QRST");
  LayOut(Game, {"....", ".cat"});
  SetScore(12);
  const int changes = Game.LetterChangesCount();
  View.ForgetCalls();
  EXPECT_EQ(Game.NewStockLetters(), TMoveOutcome::Done);
  EXPECT_EQ(StockText(Game), "EEEEEEE");
  EXPECT_EQ(Game.LooseLettersCount(), 0);
  EXPECT_TRUE(Game.BoardHasNoFixedLetters(15, 15));
  EXPECT_EQ(View.ShownBoard.Cells, Game.Board().Cells) << "the discarded cells are repainted";
  // One repaint for each of the discarded letters c, a and t.
  EXPECT_EQ(View.Painted.size(), 3u);
  EXPECT_FALSE(PutWordButtonsOn());
  EXPECT_EQ(Game.LetterChangesCount(), changes - 1);
  EXPECT_EQ(View.LetterChanges, changes - 1);
  EXPECT_EQ(View.Score, (TScoreValue{12, 0}));
  EXPECT_TRUE(Game.GameModified());
}

TEST_F(StockTest, NewStockLettersWithoutChangesLeftDoesNothing) {
  UseWeights({{'E', 1}});
  SetStock(Game, "QRST");
  LayOut(Game, {"abc"});
  SetLetterChanges(0);
  View.ForgetCalls();
  EXPECT_EQ(Game.NewStockLetters(), TMoveOutcome::Refused);
  EXPECT_EQ(StockText(Game), "QRST...");
  EXPECT_EQ(Game.LooseLettersCount(), 3);
  EXPECT_TRUE(View.Painted.empty());
}

TEST_F(StockTest, LastLetterChangeDisablesFurtherChanges) {
  SetStock(Game, "QRST");
  SetLetterChanges(1);
  EXPECT_TRUE(NewStockLettersOn());
  ASSERT_TRUE(Game.CanChangeLetter(1));
  EXPECT_EQ(Game.ChangeLetter(1, 'E'), TMoveOutcome::Done);
  EXPECT_EQ(StockText(Game), "QEST...");
  EXPECT_EQ(Game.LetterChangesCount(), 0);
  EXPECT_FALSE(NewStockLettersOn());
  EXPECT_EQ(View.LetterChanges, 0);
  EXPECT_TRUE(Game.GameModified());
  EXPECT_FALSE(Game.CanChangeLetter(0)) << "the menu can no longer be opened";
  EXPECT_EQ(Game.ChangeLetter(0, 'E'), TMoveOutcome::Refused);
  EXPECT_EQ(StockText(Game), "QEST...");
}

TEST_F(StockTest, LetterChangeNeedsALetterOnBothSides) {
  SetStock(Game, "QRST");
  SetLetterChanges(5);
  EXPECT_FALSE(Game.CanChangeLetter(4)) << "an empty slot";
  // Slot 4 is empty, -1 and 7 lie outside the seven slots, and the other three values are not
  // capitals. '[' comes right after 'Z' in ASCII, so it finds an upper bound that is off by one.
  for (const auto& [slot, letter] :
       {std::pair{4, 'E'}, {-1, 'E'}, {7, 'E'}, {0, '\0'}, {0, 'e'}, {0, '['}}) {
    EXPECT_EQ(Game.ChangeLetter(slot, letter), TMoveOutcome::Refused) << slot << letter;
  }
  EXPECT_EQ(StockText(Game), "QRST...");
  EXPECT_EQ(Game.LetterChangesCount(), 5);
  EXPECT_FALSE(Game.GameModified());
}

TEST_F(StockTest, NewGameGrantsOneChangePerTwentyCells) {
  // The cells are divided by twenty and rounded down: 15 x 15 is 225 cells and gives 11, 11 x 13
  // is 143 and gives 7.
  for (const auto& [columns, rows, changes] :
       {std::tuple{10, 10, 5}, {15, 15, 11}, {30, 30, 45}, {30, 20, 30}, {11, 13, 7}}) {
    Game.StartGame(columns, rows);
    EXPECT_EQ(Game.LetterChangesCount(), changes) << columns << " x " << rows;
    EXPECT_EQ(View.LetterChanges, changes);
    EXPECT_TRUE(NewStockLettersOn());
  }
}

TEST_F(StockTest, NegativeChangesAllowNoChange) {
  SetLetterChanges(-3);
  // The count is passed on as it stands, not raised to 0, while the button and the game's own
  // query treat it as none left.
  EXPECT_EQ(View.LetterChanges, -3) << "the window words it";
  EXPECT_FALSE(NewStockLettersOn());
  EXPECT_FALSE(Game.CanNewStockLetters());
}

}  // namespace

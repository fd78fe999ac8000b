// A hint laid in a game: the turn starts afresh from the whole stock, and the hint's letters
// lie loose as drops would leave them.
#include <gtest/gtest.h>

#include <functional>

#include "GameFixture.h"
#include "engine/BestWords.h"

namespace {

// Prepares a small scoring table and word list for the hint search. The lexicon is built from the
// list, so it has to follow Assign.
class HintTest : public GameFixture {
 protected:
  HintTest() {
    UseScores({{'C', 3}, {'A', 1}, {'T', 1}, {'S', 1}}, {{2, 4}, {3, 10}, {4, 20}});
    Game.Dictionary().WordsList.Assign({"cat", "cats", "act"});
    Lexicon.Build(Game.Dictionary().WordsList);
  }

  std::vector<TPlacement> Best() {
    // Asks for a single placement, the best one for the current state.
    return FindBestPlacements(Game.State(), Game.Dictionary(), Lexicon, 1);
  }

  TLexicon Lexicon;
};

TEST_F(HintTest, LooseLettersGoBackToTheFirstEmptySlots) {
  LayOut(Game, {".....", "..A..", "....."});
  SetStock(Game, "TSQ.C..");
  ASSERT_EQ(Game.PlaceStockLetter(0, 1, 1), TMoveOutcome::Done);
  ASSERT_EQ(Game.PlaceStockLetter(4, 4, 4), TMoveOutcome::Done);
  // T left slot 0 and C left slot 4, so the stock is now .SQ.... with both letters on the board.
  const TGameState start = WithLooseLettersInStock(Game.State());
  EXPECT_EQ(start.LooseLettersCount(), 0);
  EXPECT_TRUE(start.Cell(1, 1).IsEmpty());
  EXPECT_TRUE(start.Cell(4, 4).IsEmpty());
  std::string stock;
  for (int slot = 0; slot < StockSize; ++slot)
    stock += start.StockLetter(slot) == 0 ? '.' : start.StockLetter(slot);
  // T returns to slot 0, but C takes slot 3, the first empty one, and not its old slot 4.
  EXPECT_EQ(stock, "TSQC...");
  EXPECT_EQ(FirstEmptySlot(start), 4);
  // The game's own state is a value apart.
  EXPECT_EQ(Game.LooseLettersCount(), 2);
}

TEST_F(HintTest, TheHintTakesBackTheTurnAndLaysItsLetters) {
  LayOut(Game, {"...............", "..A............"});
  SetStock(Game, "TSQ.C..");
  ASSERT_EQ(Game.PlaceStockLetter(1, 9, 9), TMoveOutcome::Done);  // S somewhere useless
  SetScore(17);
  const int changes = Game.LetterChangesCount();
  // The search counts the loose S as stock: CATS needs it, though it lies at (9, 9).
  const std::vector<TPlacement> best = Best();
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(best[0].Word, "CATS");
  // C, T and S are laid around the fixed A. The bonus is the 10 for three laid letters, not the 20
  // for four.
  EXPECT_EQ(best[0].Score, 3 + 1 + 1 + 10);

  ASSERT_EQ(Game.LayHint(best[0]), TMoveOutcome::Done);
  // The stray S was taken back before the hint was laid, and then went to (4, 1).
  EXPECT_TRUE(Game.Cell(9, 9).IsEmpty());
  EXPECT_EQ(Game.Cell(1, 1), (TBoardCell{'C', true}));
  EXPECT_EQ(Game.Cell(3, 1), (TBoardCell{'T', true}));
  EXPECT_EQ(Game.Cell(4, 1), (TBoardCell{'S', true}));
  EXPECT_EQ(StockText(Game), "..Q....");
  EXPECT_EQ(Game.State().HintsCount(), 1);
  EXPECT_EQ(View.HintsCount, 1);
  EXPECT_EQ(View.Score, (TScoreValue{17, 15})) << "the score line as after any drop";
  EXPECT_TRUE(PutWordButtonsOn());
  EXPECT_EQ(Game.Score(), 17);
  // A hint costs neither points nor letter changes; only its own count goes up.
  EXPECT_EQ(Game.LetterChangesCount(), changes);
  EXPECT_EQ(Game.Dictionary().WordsList.Count(), 3);

  // The placement says which way its word reads, so its flag goes straight to PutWord. The score
  // becomes 17 + 15 = 32.
  EXPECT_EQ(Game.PutWord(best[0].Flipped), TPutWordOutcome::Accepted);
  EXPECT_EQ(Game.Score(), 17 + best[0].Score);
  EXPECT_EQ(Game.State().HintsCount(), 1);
  Game.StartGame(DefaultBoardSize, DefaultBoardSize);
  EXPECT_EQ(View.HintsCount, 0) << "a new game has had no hints";
}

TEST_F(HintTest, APlacementThatDoesNotFitChangesNothing) {
  LayOut(Game, {"..A.."});
  SetStock(Game, "CT.....");
  // Leaves a loose C on the board, so that a refusal which had already taken the turn back would
  // show in the state.
  ASSERT_EQ(Game.PlaceStockLetter(0, 5, 5), TMoveOutcome::Done);
  TPlacement placement = Best().front();
  const TGameState before = Game.State();
  for (const auto& spoil : std::vector<std::function<void(TPlacement&)>>{
           [](TPlacement& p) { p.Letters[0].Slot = 1; },  // the slot holds another
           [](TPlacement& p) {
             p.Letters[0].Position = {2, 0};
           },  // onto the fixed A
           [](TPlacement& p) {
             p.Letters[0].Position = {40, 0};
           },  // off the board
           [](TPlacement& p) { p.Letters[1].Slot = p.Letters[0].Slot; },
           [](TPlacement& p) { p.Letters[1].Position = p.Letters[0].Position; },
           [](TPlacement& p) { p.Letters.clear(); },
       }) {
    // Each change is made to a fresh copy, so just one thing is wrong at a time.
    TPlacement spoilt = placement;
    spoil(spoilt);
    EXPECT_FALSE(Game.CanLayHint(spoilt));
    EXPECT_EQ(Game.LayHint(spoilt), TMoveOutcome::Refused);
    EXPECT_EQ(Game.State(), before);
  }
  // The untouched placement still fits, which shows that the refusals above came from the changes
  // made to the copies.
  EXPECT_EQ(Game.LayHint(placement), TMoveOutcome::Done);
}

}  // namespace

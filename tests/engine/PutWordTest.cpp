#include <gtest/gtest.h>

#include <climits>

#include "GameFixture.h"

namespace {

class PutWordTest : public GameFixture {
 protected:
  PutWordTest() {
    UseWeights({{'E', 1}});
    UseScores({{'C', 3}, {'A', 1}, {'T', 1}, {'R', 2}, {'S', 1}}, {{2, 4}, {3, 10}});
  }
  void KnowWords(std::vector<std::string> words) {
    Game.Dictionary().WordsList.Assign(std::move(words));
  }
};

TEST_F(PutWordTest, CatScoresItsLettersAndTheLengthBonus) {
  SetStock(Game, "CATQ");
  Game.SetScore(20);
  Game.PlaceStockLetter(0, 4, 4);
  Game.PlaceStockLetter(1, 5, 4);
  Game.PlaceStockLetter(2, 6, 4);
  EXPECT_EQ(Game.LooseWordScore(), 15);
  EXPECT_EQ(LabelText(TGameLabel::Score), "Score 20; possible score now 15");
  Game.ShowLetterScore('C');
  EXPECT_EQ(LabelText(TGameLabel::LetterScore), "Letter score 3");
  KnowWords({"cat"});

  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  EXPECT_EQ(Game.Score(), 35);
  EXPECT_EQ(LabelText(TGameLabel::Score), "Score 35");
  EXPECT_EQ(LabelText(TGameLabel::LetterScore), "");
  EXPECT_EQ(LabelText(TGameLabel::ValidWord), "Last word is in the words list: \"CAT\"");
  EXPECT_EQ(Game.Dictionary().WordsList.Count(), 1);
  EXPECT_EQ(Game.Cell(4, 4), (TBoardCell{'C', false}));
  EXPECT_EQ(Game.Cell(6, 4), (TBoardCell{'T', false}));
  EXPECT_EQ(Game.LooseLettersCount(), 0);
  EXPECT_FALSE(PutWordButtonsOn());
  EXPECT_EQ(StockText(Game), "EEEQEEE") << "only the emptied slots are refilled";
  EXPECT_TRUE(Game.GameModified());
  EXPECT_EQ(View.ShownBoard.Cells, Game.Board().Cells);
}

TEST_F(PutWordTest, FixedLettersOfTheWordAddNothing) {
  LayOut(Game, {"cATs"});
  // C and S, and the bonus for two letters laid: the word's length does not count.
  EXPECT_EQ(Game.LooseWordScore(), 3 + 1 + 4);
  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  EXPECT_EQ(Game.Score(), 8);
}

TEST_F(PutWordTest, WithoutLooseLettersOnlyTheTotalShows) {
  Game.ShowScore(Game.LooseWordScore());
  EXPECT_EQ(LabelText(TGameLabel::Score), "Score 0");
  Game.SetScore(7);
  Game.ShowScore(Game.LooseWordScore());
  EXPECT_EQ(LabelText(TGameLabel::Score), "Score 7");
}

TEST_F(PutWordTest, LetterScoreOfNothingOrOfADamagedLetter) {
  Game.ShowLetterScore('R');
  EXPECT_EQ(LabelText(TGameLabel::LetterScore), "Letter score 2");
  Game.ShowLetterScore(0);
  EXPECT_EQ(LabelText(TGameLabel::LetterScore), "");
  Game.ShowLetterScore('1');
  EXPECT_EQ(LabelText(TGameLabel::LetterScore), "Letter score 0");
}

TEST_F(PutWordTest, FlippedRatIsTarAndScoresTheSame) {
  LayOut(Game, {"rat"});
  const int plainScore = Game.LooseWordScore();
  EXPECT_EQ(Game.PutWord(true), TPutWordOutcome::Accepted);
  EXPECT_EQ(LabelText(TGameLabel::ValidWord), "Last word was NOT in the words list: \"TAR\"");
  EXPECT_EQ(Game.Dictionary().WordsList.Items(), std::vector<std::string>{"TAR"});
  EXPECT_TRUE(Game.Dictionary().WordsListModified);
  EXPECT_EQ(LabelText(TGameLabel::WordsCount), "There are 1 words in the word list; new words.");
  EXPECT_EQ(Game.Score(), plainScore);
  EXPECT_EQ(plainScore, 2 + 1 + 1 + 10);
}

TEST_F(PutWordTest, FlippedWordIsLookedUpReversed) {
  KnowWords({"rat", "Tar"});
  LayOut(Game, {"r", "a", "t"});
  EXPECT_EQ(Game.PutWord(true), TPutWordOutcome::Accepted);
  EXPECT_EQ(LabelText(TGameLabel::ValidWord), "Last word is in the words list: \"TAR\"");
  EXPECT_EQ(Game.Dictionary().WordsList.Count(), 2);
  EXPECT_FALSE(Game.Dictionary().WordsListModified);
}

TEST_F(PutWordTest, UnknownWordRefusedLeavesTheTurnOpen) {
  Game.SetAllowUnknownWords(false);
  SetStock(Game, "...Q");
  LayOut(Game, {"cat"});
  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::UnknownWordRefused);
  EXPECT_EQ(LabelText(TGameLabel::ValidWord), "Last word was NOT in the words list: \"CAT\"");
  EXPECT_EQ(Game.Score(), 0);
  EXPECT_EQ(Game.LooseLettersCount(), 3);
  EXPECT_EQ(Game.Cell(0, 0), (TBoardCell{'C', true}));
  EXPECT_TRUE(PutWordButtonsOn());
  EXPECT_EQ(StockText(Game), "...Q...");
  EXPECT_EQ(Game.Dictionary().WordsList.Count(), 0);
}

TEST_F(PutWordTest, UnknownWordAllowedButNotAdded) {
  Game.SetAddToWordsList(false);
  LayOut(Game, {"cat"});
  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  EXPECT_EQ(LabelText(TGameLabel::ValidWord), "Last word was NOT in the words list: \"CAT\"");
  EXPECT_EQ(Game.Score(), 15);
  EXPECT_EQ(Game.Cell(0, 0), (TBoardCell{'C', false}));
  EXPECT_EQ(Game.Dictionary().WordsList.Count(), 0);
  EXPECT_FALSE(Game.Dictionary().WordsListModified);
  EXPECT_EQ(LabelText(TGameLabel::WordsCount), "");
}

TEST_F(PutWordTest, PlacementThatFormsNoWordChangesNothing) {
  KnowWords({"ca"});
  LayOut(Game, {"ca"});
  Game.PutWord(false);
  LayOut(Game, {"..", "..", "r.t"});
  const std::string lastLookUp = LabelText(TGameLabel::ValidWord);
  View.ForgetCalls();
  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::NoWord);
  EXPECT_EQ(LabelText(TGameLabel::ValidWord), lastLookUp);
  EXPECT_EQ(Game.LooseLettersCount(), 2);
  EXPECT_TRUE(View.Painted.empty());
  EXPECT_TRUE(View.ChangedSlots.empty());
}

TEST_F(PutWordTest, ScoreStopsAtTheTopOfItsRange) {
  Game.SetScore(INT_MAX - 3);
  LayOut(Game, {"cat"});
  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  EXPECT_EQ(Game.Score(), INT_MAX);
}

TEST_F(PutWordTest, WordsCountCountsEveryEntry) {
  KnowWords({"one", "", "one"});
  Game.ShowWordsCount();
  EXPECT_EQ(LabelText(TGameLabel::WordsCount), "There are 3 words in the word list.");
}

}  // namespace

#include <gtest/gtest.h>

#include <climits>

#include "GameFixture.h"

namespace {

class PutWordTest : public GameFixture {
 protected:
  PutWordTest() {
    // Only E can be drawn, so refilled slots are easy to tell from the letters a test puts in.
    UseWeights({{'E', 1}});
    UseScores({{'C', 3}, {'A', 1}, {'T', 1}, {'R', 2}, {'S', 1}}, {{2, 4}, {3, 10}});
  }
  void KnowWords(std::vector<std::string> words) {
    Game.Dictionary().WordsList.Assign(std::move(words));
  }
};

TEST_F(PutWordTest, CatScoresItsLettersAndTheLengthBonus) {
  SetStock(Game, "CATQ");
  SetScore(20);
  ASSERT_EQ(Game.PlaceStockLetter(0, 4, 4), TMoveOutcome::Done);
  ASSERT_EQ(Game.PlaceStockLetter(1, 5, 4), TMoveOutcome::Done);
  ASSERT_EQ(Game.PlaceStockLetter(2, 6, 4), TMoveOutcome::Done);
  EXPECT_EQ(Game.LooseWordScore(), 15);
  EXPECT_EQ(View.Score, (TScoreValue{20, 15}));
  Game.ShowLetterScore('C');
  EXPECT_EQ(View.LetterScore, 3);
  KnowWords({"cat"});

  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  EXPECT_EQ(Game.Score(), 35);
  EXPECT_EQ(View.Score, (TScoreValue{35, 0}));
  EXPECT_EQ(View.LetterScore, std::nullopt);
  EXPECT_EQ(View.LookUp, (TWordLookUp{"CAT", true}));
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
  // Small letters are laid loose and capitals fixed.
  LayOut(Game, {"cATs"});
  // C and S, and the bonus for two letters laid: the word's length does not count.
  EXPECT_EQ(Game.LooseWordScore(), 3 + 1 + 4);
  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  EXPECT_EQ(Game.Score(), 8);
}

TEST_F(PutWordTest, WithoutLooseLettersOnlyTheTotalShows) {
  // ShowScore takes the possible score from its caller and adds the total itself.
  Game.ShowScore(Game.LooseWordScore());
  EXPECT_EQ(View.Score, (TScoreValue{0, 0}));
  SetScore(7);
  Game.ShowScore(Game.LooseWordScore());
  EXPECT_EQ(View.Score, (TScoreValue{7, 0}));
}

TEST_F(PutWordTest, LetterScoreOfNothingOrOfADamagedLetter) {
  Game.ShowLetterScore('R');
  EXPECT_EQ(View.LetterScore, 2);
  // 0 is how an empty slot or cell reads, so no score is shown; a character outside A to Z shows 0
  // instead.
  Game.ShowLetterScore(0);
  EXPECT_EQ(View.LetterScore, std::nullopt);
  Game.ShowLetterScore('1');
  EXPECT_EQ(View.LetterScore, 0);
}

TEST_F(PutWordTest, FlippedRatIsTarAndScoresTheSame) {
  LayOut(Game, {"rat"});
  const int plainScore = Game.LooseWordScore();
  EXPECT_EQ(Game.PutWord(true), TPutWordOutcome::Accepted);
  EXPECT_EQ(View.LookUp, (TWordLookUp{"TAR", false}));
  // The word joins the list as it was read, reversed and in capitals.
  EXPECT_EQ(Game.Dictionary().WordsList.Items(), std::vector<std::string>{"TAR"});
  EXPECT_TRUE(Game.Dictionary().WordsListModified);
  EXPECT_EQ(View.WordsCount, (TWordsCount{1, true}));
  EXPECT_EQ(Game.Score(), plainScore);
  EXPECT_EQ(plainScore, 2 + 1 + 1 + 10);
}

TEST_F(PutWordTest, FlippedWordIsLookedUpReversed) {
  KnowWords({"rat", "Tar"});
  // One letter in each row makes a word that runs down a column.
  LayOut(Game, {"r", "a", "t"});
  EXPECT_EQ(Game.PutWord(true), TPutWordOutcome::Accepted);
  EXPECT_EQ(View.LookUp, (TWordLookUp{"TAR", true}));
  // TAR matches Tar whatever the case, so no second entry is added and the list stays unmodified.
  EXPECT_EQ(Game.Dictionary().WordsList.Count(), 2);
  EXPECT_FALSE(Game.Dictionary().WordsListModified);
}

TEST_F(PutWordTest, UnknownWordRefusedLeavesTheTurnOpen) {
  // Unknown words are accepted unless this is switched off, as the other tests here rely on.
  Game.SetAllowUnknownWords(false);
  SetStock(Game, "...Q");
  LayOut(Game, {"cat"});
  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::UnknownWordRefused);
  // The failed look-up is still announced, so the player can see which word was refused.
  EXPECT_EQ(View.LookUp, (TWordLookUp{"CAT", false}));
  EXPECT_EQ(Game.Score(), 0);
  EXPECT_EQ(Game.LooseLettersCount(), 3);
  EXPECT_EQ(Game.Cell(0, 0), (TBoardCell{'C', true}));
  EXPECT_TRUE(PutWordButtonsOn());
  // A refused word draws no letters: the empty slots stay empty.
  EXPECT_EQ(StockText(Game), "...Q...");
  EXPECT_EQ(Game.Dictionary().WordsList.Count(), 0);
}

TEST_F(PutWordTest, UnknownWordAllowedButNotAdded) {
  Game.SetAddToWordsList(false);
  LayOut(Game, {"cat"});
  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  EXPECT_EQ(View.LookUp, (TWordLookUp{"CAT", false}));
  EXPECT_EQ(Game.Score(), 15);
  EXPECT_EQ(Game.Cell(0, 0), (TBoardCell{'C', false}));
  EXPECT_EQ(Game.Dictionary().WordsList.Count(), 0);
  EXPECT_FALSE(Game.Dictionary().WordsListModified);
  // The count is announced only when the list grows, so here the view never hears of one.
  EXPECT_EQ(View.WordsCount, std::nullopt);
}

TEST_F(PutWordTest, PlacementThatFormsNoWordChangesNothing) {
  KnowWords({"ca"});
  LayOut(Game, {"ca"});
  ASSERT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  LayOut(Game, {"..", "..", "r.t"});
  const auto lastLookUp = View.LookUp;
  View.ForgetCalls();
  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::NoWord);
  EXPECT_EQ(View.LookUp, lastLookUp);
  EXPECT_EQ(Game.LooseLettersCount(), 2);
  EXPECT_TRUE(View.Painted.empty());
  EXPECT_TRUE(View.ChangedSlots.empty());
}

TEST_F(PutWordTest, ALetterLaidWrongSaysWhichRuleItBreaks) {
  struct Case {
    const char* Name;
    TPicture Picture;
    TNoWordReason Why;
  };
  const std::vector<Case> cases = {
      {"one loose letter", {"CAT", "...", "r.."}, TNoWordReason::TooFewLetters},
      {"in no one line", {"c.", ".a"}, TNoWordReason::NotInOneLine},
      {"a letter below one of a row", {"ca", ".T"}, TNoWordReason::LetterAlongside},
      {"a letter beside one of a column", {"c.", "aT"}, TNoWordReason::LetterAlongside},
      {"a gap in the row", {"c.a"}, TNoWordReason::GapInLine},
      {"a gap in the column", {"c", ".", "a"}, TNoWordReason::GapInLine},
      {"beside and gapped: beside is tried first", {"c.a", "T.."}, TNoWordReason::LetterAlongside},
      {"apart from the fixed letters", {"CAT", "...", "ra."}, TNoWordReason::NotJoined},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TGame game;
    game.StartGame(DefaultBoardSize, DefaultBoardSize);
    game.Dictionary().WordsList.Assign({"CA", "RA", "CAT"});
    LayOut(game, c.Picture);
    const TGameState before = game.State();
    const TPutWordResult result = game.PutWord(false);
    EXPECT_EQ(result.Outcome, TPutWordOutcome::NoWord);
    EXPECT_EQ(result.NoWordReason, c.Why);
    EXPECT_EQ(game.State(), before);
  }
  // A word that is put, or refused as unknown, has no such reason.
  KnowWords({"ca"});
  LayOut(Game, {"ca"});
  EXPECT_EQ(Game.PutWord(false).NoWordReason, std::nullopt);
}

TEST_F(PutWordTest, ScoreStopsAtTheTopOfItsRange) {
  // Only 3 points of room are left and the word brings 15; a plain signed addition would overflow,
  // which is undefined.
  SetScore(INT_MAX - 3);
  LayOut(Game, {"cat"});
  EXPECT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  EXPECT_EQ(Game.Score(), INT_MAX);
}

TEST_F(PutWordTest, WordsCountCountsEveryEntry) {
  KnowWords({"one", "", "one"});
  Game.ShowWordsCount();
  // The empty entry and the repeated one both count, and filling the list by Assign does not mark
  // it as modified.
  EXPECT_EQ(View.WordsCount, (TWordsCount{3, false}));
}

}  // namespace

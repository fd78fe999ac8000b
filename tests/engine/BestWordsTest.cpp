#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "BoardPicture.h"
#include "engine/BestWords.h"

namespace {

class BestWordsTest : public testing::Test {
 protected:
  BestWordsTest() {
    Scores.LetterScores.fill(1);
    Scores.LengthScores = {0, 2, 5, 9, 14, 20, 30};
  }

  void KnowWords(const std::vector<std::string>& words) {
    List.Assign(words);
    Lexicon.Build(List);
  }
  std::vector<TPlacement> Find(const TPicture& picture, const std::string& stock, int count = 1) {
    return FindBestPlacements(BoardFromPicture(picture), stock, Scores, Lexicon, count);
  }

  TDictionary Scores;
  TWordsList List;
  TLexicon Lexicon;
};

// The letters a placement lays, as "letter column row slot" each.
std::vector<std::string> Laid(const TPlacement& placement) {
  std::vector<std::string> laid;
  for (const TPlacedLetter& letter : placement.Letters) {
    laid.push_back(std::string(1, letter.Letter) + " " + std::to_string(letter.Position.Column) +
                   " " + std::to_string(letter.Position.Row) + " " + std::to_string(letter.Slot));
  }
  return laid;
}

const TPicture EmptyBoard(10, "..........");

TEST_F(BestWordsTest, TheFirstWordLiesAcrossTheMiddle) {
  Scores.LetterScores['C' - 'A'] = 3;
  KnowWords({"at", "cat", "act", "tact", "zoo"});
  const std::vector<TPlacement> best = Find(EmptyBoard, "TAQC", 3);
  ASSERT_EQ(best.size(), 3u);
  // CAT and ACT score alike; the alphabet decides. TACT needs a second T.
  EXPECT_EQ(best[0].Word, "ACT");
  EXPECT_EQ(Laid(best[0]), (std::vector<std::string>{"A 3 5 1", "C 4 5 3", "T 5 5 0"}));
  EXPECT_FALSE(best[0].Flipped);
  EXPECT_EQ(best[0].Score, 1 + 3 + 1 + 5);
  EXPECT_EQ(best[1].Word, "CAT");
  EXPECT_EQ(best[2].Word, "AT");
  EXPECT_EQ(Laid(best[2]), (std::vector<std::string>{"A 4 5 1", "T 5 5 0"}));
}

TEST_F(BestWordsTest, EqualScoresGoToMoreLettersThenToTheAlphabet) {
  Scores.LetterScores['A' - 'A'] = 2;
  Scores.LetterScores['B' - 'A'] = 2;
  Scores.LetterScores['C' - 'A'] = 2;
  Scores.LengthScores = {0, 4, 2, 0, 0, 0, 0};
  KnowWords({"ba", "cab", "ab"});
  const std::vector<TPlacement> best = Find(EmptyBoard, "ABC", 5);
  ASSERT_EQ(best.size(), 3u);
  EXPECT_EQ(best[0].Word, "CAB");
  EXPECT_EQ(best[1].Word, "AB");
  EXPECT_EQ(best[2].Word, "BA");
  EXPECT_EQ(best[0].Score, best[2].Score);
}

TEST_F(BestWordsTest, AWordTakesInAFixedLetter) {
  KnowWords({"cat", "ct"});
  const std::vector<TPlacement> best = Find({".....", ".....", "..A..", ".....", "....."}, "TC");
  ASSERT_EQ(best.size(), 1u);
  // Across and down score alike; across comes first.
  EXPECT_EQ(best[0].Word, "CAT");
  EXPECT_EQ(Laid(best[0]), (std::vector<std::string>{"C 1 2 1", "T 3 2 0"}));
  EXPECT_EQ(best[0].Score, 1 + 1 + 2);
}

TEST_F(BestWordsTest, AWordReadBackwardsIsAFlippedPlacement) {
  // STAR reads A before T only backwards; the stock has no T for a column through A.
  KnowWords({"star"});
  const std::vector<TPlacement> best = Find({"......", "..AT..", "......"}, "SR");
  ASSERT_EQ(best.size(), 1u);
  EXPECT_TRUE(best[0].Flipped);
  EXPECT_EQ(best[0].Word, "STAR");
  EXPECT_EQ(Laid(best[0]), (std::vector<std::string>{"R 1 1 1", "S 4 1 0"}));
}

TEST_F(BestWordsTest, ALetterBesideTheLineBlocksThePlacement) {
  // Round the first A, the X stands beside C across and beside C down; only the second A
  // is free.
  KnowWords({"cat"});
  const std::vector<TPlacement> best = Find(
      {".........", ".X.......", "..A......", ".........", ".........", "......A..", "........."},
      "CT");
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(Laid(best[0]), (std::vector<std::string>{"C 5 5 0", "T 7 5 1"}));
}

TEST_F(BestWordsTest, TheBoardsEdgeEndsTheLine) {
  // CAT would need a cell before the corner; ATS runs to the last cell of the row.
  KnowWords({"cat", "ats"});
  const std::vector<TPlacement> best = Find({"A..", "...", "..."}, "CTS", 5);
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(best[0].Word, "ATS");
  EXPECT_EQ(Laid(best[0]), (std::vector<std::string>{"T 1 0 1", "S 2 0 2"}));
}

TEST_F(BestWordsTest, NothingFits) {
  KnowWords({"cat", "dog"});
  const TPicture picture = {"..X.X..", "..XAX..", "..X.X.."};
  EXPECT_TRUE(Find(picture, "CTDG", 5).empty());
  EXPECT_FALSE(FindBestPlacement(BoardFromPicture(picture), "CTDG", Scores, Lexicon));
  // One stock letter never makes a word, nor does a stock of empty or damaged slots.
  EXPECT_TRUE(Find(EmptyBoard, std::string("C\0\0", 3)).empty());
  EXPECT_TRUE(Find(EmptyBoard, "C1T").empty());
  KnowWords({"ct"});
  EXPECT_EQ(Find(EmptyBoard, "C1T").size(), 1u);
}

TEST_F(BestWordsTest, LooseLettersAreTakenBackFirst) {
  // The loose c and x stand where CAT goes across; the search sees the cells empty.
  KnowWords({"cat"});
  const std::vector<TPlacement> best = Find({".....", ".x...", ".cA..", "....."}, "CT");
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(Laid(best[0]), (std::vector<std::string>{"C 1 2 0", "T 3 2 1"}));
}

TEST_F(BestWordsTest, AWordAddedInPlayCountsAtOnce) {
  KnowWords({"cat"});
  List.Add("Tact");
  Lexicon.Update(List);
  EXPECT_EQ(Lexicon.EntriesCount(), 2);
  const std::vector<TPlacement> best = Find({".....", ".....", "..A..", "....."}, "TCT");
  ASSERT_EQ(best.size(), 1u);
  EXPECT_EQ(best[0].Word, "TACT");
}

}  // namespace

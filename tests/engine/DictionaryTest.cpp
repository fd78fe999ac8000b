/*
 * Checks the dictionary's default letter scores, the bounds of its score tables and its reset.
 * Default scores depend on a running sum of weights, so the helper asks for each letter's score
 * between two additions to that sum. The other tests first fill the tables with non-zero values,
 * so that a stray read or a field left uncleared shows up.
 */
#include "engine/Dictionary.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Fills the weights the way the dictionary reader does, taking each default score while the
// sum covers only the letters up to it.
std::map<char, int> DefaultScoresFor(const std::map<char, int>& weights) {
  TDictionary dictionary;
  std::map<char, int> scores;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    const auto found = weights.find(letter);
    const int weight = found == weights.end() ? 0 : found->second;
    dictionary.LetterProbabilities[letter - 'A'] = weight;
    dictionary.LetterProbabilitiesSum += weight;
    // Must follow this letter's addition and precede the next one. With A 10 and B 5, A is weighed
    // against 10 and gives 1, then B against 15 and gives 15 / 5 = 3.
    if (const int score = dictionary.DefaultLetterScore(letter); score != 0)
      scores[letter] = score;
  }
  return scores;
}

TEST(DictionaryTest, DefaultScoresFavourRareLetters) {
  EXPECT_EQ(DefaultScoresFor({{'A', 10}, {'B', 5}}), (std::map<char, int>{{'A', 1}, {'B', 3}}));
  EXPECT_EQ(DefaultScoresFor({{'A', 80}, {'B', 20}}), (std::map<char, int>{{'A', 1}, {'B', 5}}));
  EXPECT_EQ(DefaultScoresFor({{'E', 100}, {'Z', 1}}), (std::map<char, int>{{'E', 1}, {'Z', 101}}));
  EXPECT_TRUE(DefaultScoresFor({}).empty()) << "all weights 0 give every letter 0";
}

TEST(DictionaryTest, NoTableIsReadOutsideItsRange) {
  TDictionary dictionary;
  dictionary.LetterScores.fill(7);
  dictionary.LetterProbabilities.fill(3);
  dictionary.LetterProbabilitiesSum = 78;
  dictionary.LengthScores = {1, 2, 3, 4, 5, 6, 7};
  // '@' and '[' are the ASCII neighbours of 'A' and 'Z'; '\xC9' is negative where char is signed.
  for (const char letter : {'\0', 'a', '@', '[', '1', '\xC9'}) {
    EXPECT_EQ(dictionary.LetterScore(letter), 0) << int(letter);
    EXPECT_EQ(dictionary.DefaultLetterScore(letter), 0) << int(letter);
  }
  EXPECT_EQ(dictionary.LetterScore('Z'), 7);
  // A count n reads entry n - 1, so 0 and 8 fall just outside the seven entries.
  EXPECT_EQ(dictionary.LengthScore(0), 0);
  EXPECT_EQ(dictionary.LengthScore(1), 1);
  EXPECT_EQ(dictionary.LengthScore(7), 7);
  EXPECT_EQ(dictionary.LengthScore(8), 0);
}

TEST(DictionaryTest, ClearEmptiesEverything) {
  TDictionary dictionary;
  dictionary.LetterProbabilities.fill(3);
  dictionary.LetterProbabilitiesSum = 78;
  dictionary.LetterScores.fill(7);
  dictionary.LengthScores.fill(9);
  dictionary.WordsList.Add("word");
  dictionary.WordsListModified = true;
  dictionary.Clear();
  EXPECT_EQ(dictionary.LetterProbabilities, (std::array<int, LettersCount>{}));
  EXPECT_EQ(dictionary.LetterProbabilitiesSum, 0);
  EXPECT_EQ(dictionary.LetterScores, (std::array<int, LettersCount>{}));
  EXPECT_EQ(dictionary.LengthScores, (std::array<int, MaxLooseLetters>{}));
  EXPECT_EQ(dictionary.WordsList.Count(), 0);
  // Asked besides the count, so that a look-up cannot still find the word in an emptied list.
  EXPECT_FALSE(dictionary.WordsList.Contains("word"));
  EXPECT_FALSE(dictionary.WordsListModified);
}

}  // namespace

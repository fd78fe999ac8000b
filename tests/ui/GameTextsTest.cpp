/*
 * Compares the sentences made for the window's labels, about score, letters and words, with the
 * exact text expected.
 */
#include <gtest/gtest.h>

#include <climits>

#include "ui/GameTexts.h"

namespace {

TEST(GameTextsTest, EachValueReadsAsTheLabelShowsIt) {
  // An absent value gives an empty label. The possible score is added for 15 but left out for 0
  // and -4, and a negative number of letter changes reads as 0. The count of words does not change
  // the grammar: one word still reads "There are 1 words".
  const std::pair<std::string, std::string> cases[] = {
      {ScoreText(std::nullopt), ""},
      {ScoreText(TScoreValue{0, 0}), "Score 0"},
      {ScoreText(TScoreValue{35, 0}), "Score 35"},
      {ScoreText(TScoreValue{20, 15}), "Score 20; possible score now 15"},
      {ScoreText(TScoreValue{INT_MAX, -4}), "Score 2147483647"},
      {LetterScoreText(std::nullopt), ""},
      {LetterScoreText(0), "Letter score 0"},
      {LetterScoreText(3), "Letter score 3"},
      {LetterChangesText(11), "Available letter changes 11"},
      {LetterChangesText(0), "Available letter changes 0"},
      {LetterChangesText(-3), "Available letter changes 0"},
      {WordLookUpText(std::nullopt), ""},
      {WordLookUpText(TWordLookUp{"CAT", true}), "Last word is in the words list: \"CAT\""},
      {WordLookUpText(TWordLookUp{"TAR", false}), "Last word was NOT in the words list: \"TAR\""},
      {WordsCountText(std::nullopt), ""},
      {WordsCountText(TWordsCount{3, false}), "There are 3 words in the word list."},
      {WordsCountText(TWordsCount{1, true}), "There are 1 words in the word list; new words."},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(text, expected);
}

}  // namespace

// The texts of the end of a game: the box's lines, the tables' titles and the statistics' values.
#include "ui/GameEndTexts.h"

#include <gtest/gtest.h>

namespace {

TEST(GameEndTextsTest, TheBoxSaysWhyWithTheScoreTheWordsAndThePlace) {
  const TGameSummary summary{120, 14, "QUARTZ", 42, "QUARTZES", 2, 1};
  EXPECT_EQ(GameOverLines(summary, 3),
            (std::vector<std::string>{
                "No word can be put on the board and no letter change is left.", "Final score: 120",
                "Words put: 14", "Best word: QUARTZ for 42 points",
                "Your score takes place 3 in the best scores."}));
  EXPECT_EQ(
      GameOverLines(TGameSummary{}, std::nullopt),
      (std::vector<std::string>{"No word can be put on the board and no letter change is left.",
                                "Final score: 0", "Words put: 0", "Best word: none"}));
  EXPECT_EQ(SpokenLines({"Game over", "No word is left.", "Final score: 0"}),
            "Game over. No word is left. Final score: 0");
}

TEST(GameEndTextsTest, EachTableIsTitledByWhatKeepsItApart) {
  EXPECT_EQ(ScoreTableTitle({"English Large.cvd", 30, 12, true, ""}),
            "English Large, 30 x 12, any words");
  EXPECT_EQ(ScoreTableTitle({"French.cvd", 15, 15, false, ""}),
            "French, 15 x 15, known words only");
  EXPECT_EQ(ScoreTableTitle({"English.cvd", 15, 15, true, "2026-12-31"}),
            "Game of the day 2026-12-31, English, any words");
}

TEST(GameEndTextsTest, AveragesHaveOneDecimalAndWordsTheirPoints) {
  EXPECT_EQ(AverageText(0), "0.0");
  EXPECT_EQ(AverageText(12.25), "12.3");
  EXPECT_EQ(AverageText(99.96), "100.0");
  EXPECT_EQ(AverageText(2147483647.0), "2147483647.0");
  EXPECT_EQ(WordAndPoints("CATS", 9), "CATS (9)");
  EXPECT_EQ(WordAndPoints("", 0), "");
}

}  // namespace

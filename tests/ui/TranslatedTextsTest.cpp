// The game's texts with a translation in place: each sentence is looked up whole, and the
// translator's order of its parts is kept.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "foundation/Translate.h"
#include "ui/GameEndTexts.h"
#include "ui/GameReports.h"
#include "ui/GameTexts.h"
#include "ui/SpokenTexts.h"

namespace {

// Sources the translation knows, with the context they were looked up in; others stay English.
const std::map<std::pair<std::string, std::string>, std::string>& Translation() {
  static const std::map<std::pair<std::string, std::string>, std::string> texts = {
      {{"MainWindow", "Score %1; possible score now %2"}, "Possible %2, score %1"},
      {{"GameReports", "%1 put for %2 points. Score %3. New stock letters: %4"},
       "[%4] after %1 (+%2 = %3)"},
      {{"GameReports", "empty"}, "vide"},
      {{"Speech", "%1: %2, fixed"}, "%2 fixe en %1"},
      {{"Speech", "Stock letters: %1"}, "Lettres : %1"},
      {{"GameEnd", "Final score: %1"}, "Score final : %1"},
  };
  return texts;
}

std::string Translated(const char* context, const char* source) {
  const auto found = Translation().find({context, source});
  return found != Translation().end() ? found->second : std::string(source);
}

class TTranslatedTextsTest : public ::testing::Test {
 protected:
  TTranslatedTextsTest() { SetTranslateHook(Translated); }
  ~TTranslatedTextsTest() override { SetTranslateHook(nullptr); }
};

}  // namespace

TEST_F(TTranslatedTextsTest, ASentenceIsTranslatedWholeWithItsPartsReordered) {
  EXPECT_EQ(ScoreText(TScoreValue{20, 15}), "Possible 15, score 20");
  EXPECT_EQ(WordPutText("CAT", 9, 21, {'E', 0, 'T'}), "[E, vide, T] after CAT (+9 = 21)");
  EXPECT_EQ(SpokenCell({7, 7}, TBoardCell{'C', false}, 3), "C fixe en H8");
  EXPECT_EQ(SpokenStock(std::vector<char>{'A', 0}), "Lettres : A, vide");
  TGameSummary summary;
  summary.Score = 40;
  EXPECT_EQ(GameOverLines(summary, std::nullopt).at(1), "Score final : 40");
}

TEST_F(TTranslatedTextsTest, ATextWithoutATranslationStaysEnglish) {
  EXPECT_EQ(LetterScoreText(3), "Letter score 3");
  EXPECT_EQ(WordPutText("CAT", 9, 21, {}), "CAT put for 9 points. Score 21");
  EXPECT_EQ(CellTakenText({0, 0}), "A1 is taken");
}

// The game of the day: its letters come from the date and the dictionary alone, so the same plays
// give the same letters on every machine and in every run.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "BoardPicture.h"
#include "GameFixture.h"
#include "engine/BestWords.h"
#include "engine/DayGame.h"
#include "engine/DayLetters.h"
#include "foundation/MyMath.h"

namespace {

class DayLettersTest : public GameFixture {
 protected:
  DayLettersTest() {
    UseWeights({{'A', 8}, {'E', 12}, {'I', 7}, {'N', 6}, {'R', 6}, {'S', 6}, {'T', 9}, {'Q', 1}});
    Game.Dictionary().WordsList.Assign(
        {"at",    "an",    "as",    "in",    "is",    "it",    "sat",    "tan",    "ten",  "tin",
         "net",   "rat",   "tar",   "art",   "ear",   "era",   "are",    "set",    "sit",  "tie",
         "tea",   "eat",   "ate",   "ant",   "nit",   "rate",  "tear",   "site",   "rest", "sent",
         "tent",  "test",  "seat",  "east",  "star",  "rats",  "near",   "earn",   "rain", "stain",
         "train", "saint", "treat", "stare", "tears", "inset", "insert", "entries"});
    Lexicon.Build(Game.Dictionary().WordsList);
  }

  TLexicon Lexicon;

  std::string FirstStock(const std::string& date, const std::string& dictionary) {
    StartGameOfTheDay(Game, date, dictionary);
    return StockText(Game);
  }

  // A run of plays that the game's own state decides, with the ordinary generator seeded as
  // given: the day's letters must not hang on it. The game after each play.
  std::vector<TGameState> Play(std::uint32_t seed) {
    Math.Seed(seed);
    std::mt19937 choices(7);
    const auto pick = [&](int count) {
      return std::uniform_int_distribution<int>(0, count - 1)(choices);
    };
    StartGameOfTheDay(Game, "2026-12-31", "English.cvd");
    std::vector<TGameState> states{Game.State()};
    for (int play = 0; play < 300; ++play) {
      switch (pick(8)) {
        case 0:
          static_cast<void>(Game.NewStockLetters());
          break;
        case 1:
          static_cast<void>(Game.ChangeLetter(pick(StockSize), 'S'));
          break;
        case 2:
        case 3:
        case 4: {
          const auto best = FindBestPlacements(Game.State(), Game.Dictionary(), Lexicon, 1);
          if (!best.empty()) {
            EXPECT_EQ(Game.LayHint(best.front()), TMoveOutcome::Done);
          }
          static_cast<void>(Game.PutWord(!best.empty() && best.front().Flipped));
          break;
        }
        default:
          static_cast<void>(
              Game.PlaceStockLetter(pick(StockSize), 3 + Game.LooseLettersCount() + play % 5, 7));
          break;
      }
      states.push_back(Game.State());
    }
    return states;
  }
};

TEST_F(DayLettersTest, TheSamePlaysOnTheSameDayGiveTheSameGameAtEveryStep) {
  const std::vector<TGameState> first = Play(1);
  const std::vector<TGameState> second = Play(2);
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t n = 0; n < first.size(); ++n)
    ASSERT_EQ(first[n], second[n]) << "play " << n;
  EXPECT_GT(first.back().DayLetters()->Drawn, 40) << "the plays drew few letters";
  EXPECT_GT(first.back().WordsRecord().WordsCount, 5);
}

TEST_F(DayLettersTest, TheFirstStockHangsOnTheDateAndTheDictionaryAlone) {
  const std::string today = FirstStock("2026-12-31", "English.cvd");
  // The generator is the game's own: these letters are the same on every machine, for ever.
  EXPECT_EQ(today, "INATITE");
  EXPECT_EQ(Game.ColumnsCount(), DefaultBoardSize);
  EXPECT_EQ(Game.RowsCount(), DefaultBoardSize);
  EXPECT_FALSE(Game.GameModified());
  EXPECT_EQ(Game.State().DayLetters(), (TDayLetters{"2026-12-31", "English.cvd", StockSize}));
  EXPECT_EQ(FirstStock("2026-12-31", "English.cvd"), today);
  EXPECT_NE(FirstStock("2027-01-01", "English.cvd"), today);
  EXPECT_NE(FirstStock("2026-12-31", "French.cvd"), today);
  EXPECT_NE(FirstStock("2026-12-3", "1English.cvd"), today) << "the date and the name run together";
  // An ordinary new game draws from the ordinary generator again.
  Game.StartGame(DefaultBoardSize, DefaultBoardSize);
  EXPECT_FALSE(Game.State().DayLetters());
}

TEST_F(DayLettersTest, AStateTakenOverGoesOnWithTheSameLetters) {
  StartGameOfTheDay(Game, "2026-12-31", "English.cvd");
  ASSERT_EQ(Game.NewStockLetters(), TMoveOutcome::Done);
  const TGameState saved = Game.State();
  ASSERT_EQ(Game.NewStockLetters(), TMoveOutcome::Done);
  const std::string next = StockText(Game);

  TGame resumed;
  resumed.Dictionary().LetterProbabilities = Game.Dictionary().LetterProbabilities;
  resumed.TakeState(saved);
  ASSERT_EQ(resumed.NewStockLetters(), TMoveOutcome::Done);
  EXPECT_EQ(StockText(resumed), next);
  EXPECT_EQ(resumed.State(), Game.State());
}

TEST(DayRandomTest, NumbersSpreadOverTheWholeRange) {
  int high = 0;
  for (int n = 0; n < 1000; ++n) {
    const int random = DayRandom("2026-12-31", "English.cvd", n);
    ASSERT_GE(random, 0);
    high += random >= (1 << 30) ? 1 : 0;
  }
  EXPECT_GT(high, 400);
  EXPECT_LT(high, 600);
}

}  // namespace

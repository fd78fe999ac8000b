// What a game file keeps of the play beyond the board: the turns taken back, the words put and
// where a game of the day stands. Only games that have them carry the keys.
#include <string>

#include "GameFilesFixture.h"
#include "engine/DayGame.h"

namespace {

class TPlayRecordsFileTest : public TGameFilesTest {
 protected:
  TPlayRecordsFileTest() {
    WriteFile("CorvellineDictionaries/English.cvd",
              Lines({"[LetterProbabilities]", "A=5", "E=9", "R=3", "S=4", "T=6"}));
    WriteFile("CorvellineDictionaries/English.txt", Lines({"EAT", "TEA"}));
  }

  std::string GamePath(const std::string& name) { return PathOf("CorvellineGames/" + name); }
  bool Holds(const std::string& name, const std::string& line) {
    return ReadFile("CorvellineGames/" + name).find("\r\n" + line + "\r\n") != std::string::npos;
  }
  std::string Stock() const {
    std::string stock;
    for (int slot = 0; slot < StockSize; ++slot)
      stock += Game.StockLetter(slot);
    return stock;
  }
};

TEST_F(TPlayRecordsFileTest, UndosWordsAndTheDayComeBackAndTheDayGoesOnWithTheSameLetters) {
  Files.NewGame();
  StartGameOfTheDay(Game, "2026-12-31", Files.Dictionary.DictionaryName);
  ASSERT_EQ(Game.NewStockLetters(), TMoveOutcome::Done);
  ChangeGame([](TGameState& state) {
    state.SetUndosCount(2);
    state.SetWordsRecord({3, "TEAS", 9, "EATERS"});
    state.SetFinished(true);
  });
  ASSERT_TRUE(Files.SaveGameTo(GamePath("Day.cvg")));
  for (const char* line : {"UndosCount=2", "GameFinished=TRUE", "WordsPutCount=3", "BestWord=TEAS",
                           "BestWordScore=9", "LongestWord=EATERS", "DayDate=2026-12-31",
                           "DayDictionaryName=English.cvd", "DayLettersDrawn=14"}) {
    EXPECT_TRUE(Holds("Day.cvg", line)) << line;
  }
  const TGameState saved = Game.State();
  ASSERT_EQ(Game.NewStockLetters(), TMoveOutcome::Done);
  const std::string next = Stock();

  Files.NewGame();
  Files.LoadGameFrom(GamePath("Day.cvg"));
  EXPECT_EQ(Game.State(), saved);
  ASSERT_EQ(Game.NewStockLetters(), TMoveOutcome::Done);
  EXPECT_EQ(Stock(), next);
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(TPlayRecordsFileTest, AnOlderFileReadsWithoutThemAndAGameWithoutThemWritesNone) {
  WriteFile("CorvellineGames/Old.cvg", Lines({"[CorvellineGame]", "Score=5"}));
  Files.LoadGameFrom(GamePath("Old.cvg"));
  EXPECT_EQ(Game.Score(), 5);
  EXPECT_EQ(Game.State().UndosCount(), 0);
  EXPECT_EQ(Game.State().WordsRecord(), TWordsRecord{});
  EXPECT_FALSE(Game.State().DayLetters());

  // Saved over a file that had them, a game without them leaves none behind.
  WriteFile("CorvellineGames/Had.cvg",
            Lines({"[CorvellineGame]", "UndosCount=4", "GameFinished=TRUE", "WordsPutCount=2",
                   "BestWord=EAT", "DayDate=2026-12-30", "DayLettersDrawn=9"}));
  Files.LoadGameFrom(GamePath("Had.cvg"));
  EXPECT_EQ(Game.State().DayLetters(), (TDayLetters{"2026-12-30", "English.cvd", 9}))
      << "the day's dictionary is the game's own unless the file names another";
  Files.NewGame();
  ASSERT_TRUE(Files.SaveGameTo(GamePath("Had.cvg")));
  for (const char* key :
       {"UndosCount", "GameFinished", "WordsPutCount", "BestWord", "DayDate", "DayLettersDrawn"})
    EXPECT_EQ(ReadFile("CorvellineGames/Had.cvg").find(key), std::string::npos) << key;
}

TEST_F(TPlayRecordsFileTest, OutOfRangeCountsAreReportedAndReadAsNone) {
  WriteFile("CorvellineGames/Bad.cvg",
            Lines({"[CorvellineGame]", "UndosCount=-1", "WordsPutCount=-3",
                   "BestWord=" + std::string(31, 'A'), "DayDate=2026-12-31", "DayLettersDrawn=x"}));
  Files.LoadGameFrom(GamePath("Bad.cvg"));
  EXPECT_EQ(Game.State().UndosCount(), 0);
  EXPECT_EQ(Game.State().WordsRecord(), TWordsRecord{});
  EXPECT_EQ(Presenter.Messages(),
            (std::vector<std::string>{"Invalid limits.", "Invalid limits.", "Invalid length."}));
  EXPECT_EQ(Game.State().DayLetters(), (TDayLetters{"2026-12-31", "English.cvd", 0}));
}

}  // namespace

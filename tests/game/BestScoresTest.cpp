// The best scores and statistics file: what it keeps, how it is written, and what becomes of a
// file that does not read as one.
#include "game/BestScores.h"

#include <sys/resource.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameFilesFixture.h"
#include "game/GamePaths.h"
#include "support/TempHome.h"

namespace {

class TBestScoresTest : public TGameFilesTest {
 protected:
  std::string ScoresPath() const { return PathOf("CorvellineScores.ini"); }

  static TScoreRow Row(int score, const std::string& name = "Ann") {
    return {score, 3, "QUIZ", score / 2, "2026-12-31", 1, 2, name};
  }
};

const TScoreTableKey English15{"English.cvd", 15, 15, false, ""};
const TScoreTableKey English15Unknown{"English.cvd", 15, 15, true, ""};
const TScoreTableKey English30{"English.cvd", 30, 30, false, ""};
const TScoreTableKey French15{"French.cvd", 15, 15, false, ""};
const TScoreTableKey EnglishDay{"English.cvd", 15, 15, false, "2026-12-31"};

TEST_F(TBestScoresTest, TablesAndStatisticsComeBackAndEachTableKeepsItsOwnGames) {
  TBestScores scores(ScoresPath());
  ASSERT_TRUE(scores.Load());
  EXPECT_TRUE(scores.Tables().empty()) << "no file yet, no tables";
  scores.AddFinishedGame(English15, Row(120), "QUIZZES");
  scores.AddFinishedGame(English15Unknown, Row(300, "Bo"), "AB");
  scores.AddFinishedGame(English30, Row(80), "ZAX");
  scores.AddFinishedGame(French15, Row(95, "Zoé, la reine"), "ÉTÉ");
  scores.AddFinishedGame(EnglishDay, Row(60), "CAT");
  scores.AddFinishedGame(English15, Row(150), "CAT");
  ASSERT_TRUE(scores.Save());

  TBestScores read(ScoresPath());
  ASSERT_TRUE(read.Load());
  EXPECT_EQ(read.Tables(), scores.Tables());
  EXPECT_EQ(read.Statistics(), scores.Statistics());
  ASSERT_EQ(read.Tables().size(), 5u);
  EXPECT_EQ(read.Table(English15)->Rows, (std::vector<TScoreRow>{Row(150), Row(120)}));
  EXPECT_EQ(read.Table(English15Unknown)->Rows, (std::vector<TScoreRow>{Row(300, "Bo")}));
  EXPECT_EQ(read.Table(English30)->Rows, (std::vector<TScoreRow>{Row(80)}));
  EXPECT_EQ(read.Table(EnglishDay)->Rows, (std::vector<TScoreRow>{Row(60)}));
  EXPECT_EQ(read.Table(French15)->Rows[0].PlayerName, "Zoé, la reine");
  EXPECT_EQ(read.Table({"English.cvd", 15, 20, false, ""}), nullptr);

  const TDictionaryStatistics* english = read.StatisticsOf("English.cvd");
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(english->GamesFinished, 5);
  EXPECT_DOUBLE_EQ(english->AverageScore(), (120 + 300 + 80 + 60 + 150) / 5.0);
  EXPECT_EQ(english->BestScore, 300);
  EXPECT_EQ(english->BestWordScore, 150);
  EXPECT_EQ(english->LongestWord, "QUIZZES");
  EXPECT_EQ(read.StatisticsOf("French.cvd")->GamesFinished, 1);
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(TBestScoresTest, TenBestAreKeptAndAnEqualScoreComesAfterTheEarlierOne) {
  TBestScores scores(ScoresPath());
  scores.Load();
  // Each better than all before it.
  for (int n = 1; n <= 10; ++n)
    EXPECT_EQ(scores.AddFinishedGame(English15, Row(n * 10, "P" + std::to_string(n)), ""), 1);
  EXPECT_EQ(scores.RankOf(English15, 5), std::nullopt);
  EXPECT_EQ(scores.RankOf(English15, 10), std::nullopt) << "an equal score ranks below";
  EXPECT_EQ(scores.RankOf(English15, 11), 10);
  EXPECT_EQ(scores.RankOf(English30, 0), 1) << "a table without games takes any";
  EXPECT_EQ(scores.AddFinishedGame(English15, Row(50, "Late"), ""), 7);
  EXPECT_EQ(scores.AddFinishedGame(English15, Row(1, "Low"), ""), std::nullopt);
  const std::vector<TScoreRow>& rows = scores.Table(English15)->Rows;
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(rows.front().PlayerName, "P10");
  EXPECT_EQ(rows[5].PlayerName, "P5");
  EXPECT_EQ(rows[6].PlayerName, "Late");
  EXPECT_EQ(rows.back().PlayerName, "P2");
  EXPECT_EQ(scores.StatisticsOf("English.cvd")->GamesFinished, 12) << "every finished game counts";
}

TEST_F(TBestScoresTest, ANameIsStoredOnOneLine) {
  TBestScores scores(ScoresPath());
  scores.Load();
  scores.AddFinishedGame(English15, Row(1, "Ann\r\nB" + std::string(200, 'x')), "");
  ASSERT_TRUE(scores.Save());
  TBestScores read(ScoresPath());
  ASSERT_TRUE(read.Load());
  EXPECT_EQ(read.Table(English15)->Rows[0].PlayerName,
            ("Ann  B" + std::string(200, 'x')).substr(0, MaxPlayerNameLength));
  const std::string login = DefaultPlayerName();
  EXPECT_FALSE(login.empty());
  EXPECT_EQ(login.find_first_of(",\r\n"), std::string::npos);
}

TEST_F(TBestScoresTest, ADamagedFileIsReportedAndKeptAsideWhole) {
  TBestScores good(ScoresPath());
  good.Load();
  good.AddFinishedGame(English15, Row(42), "QUIZ");
  ASSERT_TRUE(good.Save());
  const std::string valid = ReadFile("CorvellineScores.ini");
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = valid;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct TCase {
    const char* Name;
    std::string Text;
  };
  const TCase cases[] = {
      {"no scores at all",
       "\x7f"
       "ELF\x01\x02 binary\n"},
      {"another store", Lines({"[CorvellineGame]", "Score=5"})},
      {"a score below 0", replaced("Score1=42", "Score1=-42")},
      {"a table that is not there", replaced("TablesCount=1", "TablesCount=2")},
      {"a count that is no number", replaced("GamesFinished=1", "GamesFinished=one")},
      {"a key gone", replaced("Date1=", "Data1=")},
      {"too many rows", replaced("EntriesCount=1", "EntriesCount=11")},
      {"a sum that is no number", replaced("ScoresSum=42", "ScoresSum=4x2")},
  };
  int kept = 0;
  for (const TCase& c : cases) {
    WriteFile("CorvellineScores.ini", c.Text);
    TBestScores scores(ScoresPath());
    EXPECT_FALSE(scores.Load()) << c.Name;
    EXPECT_TRUE(scores.Tables().empty()) << c.Name;
    ASSERT_FALSE(Presenter.Reports.empty()) << c.Name;
    EXPECT_EQ(Presenter.Reports.back().FinalMessage, "Failed to load best scores.") << c.Name;
    EXPECT_EQ(Err.Description, "The best scores file is damaged.") << c.Name;
    const std::string aside =
        "CorvellineScores.ini.damaged" + (kept == 0 ? std::string() : std::to_string(kept + 1));
    EXPECT_EQ(Err.Parameter2, "Kept as " + PathOf(aside)) << c.Name;
    EXPECT_EQ(ReadFile(aside), c.Text) << c.Name << ": kept whole";
    ++kept;
    EXPECT_FALSE(Exists("CorvellineScores.ini")) << c.Name;
    // The next game starts a fresh file in its place.
    scores.AddFinishedGame(French15, Row(7), "");
    ASSERT_TRUE(scores.Save()) << c.Name;
    TBestScores fresh(ScoresPath());
    EXPECT_TRUE(fresh.Load()) << c.Name;
    EXPECT_EQ(fresh.Tables(), scores.Tables()) << c.Name;
  }
  EXPECT_EQ(Presenter.Reports.size(), std::size(cases));
  // An empty file holds nothing to lose.
  WriteFile("CorvellineScores.ini", "");
  TBestScores empty(ScoresPath());
  EXPECT_TRUE(empty.Load());
}

// Runs in a child: every write beyond limit bytes fails, as on a full disk.
[[noreturn]] void SaveUnderFileSizeLimit(const std::string& path, rlim_t limit) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit size{limit, limit};
  ::setrlimit(RLIMIT_FSIZE, &size);
  TRecordingPresenter presenter;
  TBestScores scores(path);
  scores.Load();
  for (int n = 0; n < 40; ++n)
    scores.AddFinishedGame({"English.cvd", 10 + n % 21, 15, false, ""},
                           {n, 1, "A", 1, "", 0, 0, "Z"}, "");
  const bool saved = scores.Save();
  for (const auto& message : presenter.Messages())
    std::fprintf(stderr, "%s\n", message.c_str());
  std::fprintf(stderr, "%s %s\n", Err.Description.c_str(),
               Err.SystemErrorCode == EFBIG ? "EFBIG" : "other");
  std::_Exit(saved ? 1 : 0);
}

TEST_F(TBestScoresTest, AWriteFailingPartWayLeavesTheOldFileWhole) {
  TBestScores scores(ScoresPath());
  scores.Load();
  scores.AddFinishedGame(English15, Row(42), "QUIZ");
  ASSERT_TRUE(scores.Save());
  const std::string before = ReadFile("CorvellineScores.ini");
  const std::vector<std::string> listing = Listing();
  EXPECT_EXIT(SaveUnderFileSizeLimit(ScoresPath(), before.size() + 100), testing::ExitedWithCode(0),
              "Failed to save file\\.\nFailed to write file\\. EFBIG");
  EXPECT_EQ(ReadFile("CorvellineScores.ini"), before);
  EXPECT_EQ(Listing(), listing) << "nothing left beside it";
}

TEST_F(TBestScoresTest, TheFileLiesInThePlayersDataFolderOrBesideTheGames) {
  EXPECT_EQ(BestScoresFilePath(), PathOf("CorvellineScores.ini"));
  EXPECT_EQ(TBestScores().Path(), PathOf("CorvellineScores.ini"));
  TTempHome home;
  home.SetVariable("XDG_DATA_HOME", home.Path("data"));
  WriteFile(SystemInstallMarker, "system\n");
  EXPECT_EQ(BestScoresFilePath(), home.Path("data/corvelline/CorvellineScores.ini"));
}

TEST_F(TBestScoresTest, AFinishedGameGivesItsTableItsRowAndItsStatistics) {
  TGameState state;
  state.SetBoardSize(20, 12);
  state.SetAllowUnknownWords(false);
  state.SetScore(77);
  state.SetHintsCount(1);
  state.SetUndosCount(4);
  state.SetWordsRecord({6, "ZAP", 30, "PIZZAS"});
  EXPECT_EQ(ScoreTableKeyOf(state, "English.cvd"),
            (TScoreTableKey{"English.cvd", 20, 12, false, ""}));
  state.SetDayLetters(TDayLetters{"2026-12-31", "English.cvd", 20});
  EXPECT_EQ(ScoreTableKeyOf(state, "English.cvd").Day, "2026-12-31");
  EXPECT_EQ(ScoreRowOf(SummaryOf(state), "2027-01-01", "Ann"),
            (TScoreRow{77, 6, "ZAP", 30, "2027-01-01", 1, 4, "Ann"}));
  EXPECT_EQ(TodayText().size(), 10u);
}

}  // namespace

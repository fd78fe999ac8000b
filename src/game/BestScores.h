// The best scores and the statistics of finished games: one store file in the player's data
// folder, kept for every dictionary. The ten best scores are kept for each dictionary, board size
// and "Allow unknown words" setting, and for each game of the day on its own; the statistics
// for each dictionary.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/GameEnd.h"
#include "engine/GameState.h"
#include "foundation/StoredTextList.h"

inline constexpr int BestScoresCount = 10;
inline constexpr int MaxPlayerNameLength = 100;

// Which table a game is ranked in: a game that may lay any letters is never ranked with one
// that may not, and a game of the day only with that day's.
struct TScoreTableKey {
  std::string Dictionary;  // the dictionary's file name
  int ColumnsCount = DefaultBoardSize;
  int RowsCount = DefaultBoardSize;
  bool AllowUnknownWords = true;
  std::string Day;  // the date of a game of the day; empty for any other game

  bool operator==(const TScoreTableKey&) const = default;
};

struct TScoreRow {
  int Score = 0;
  int WordsCount = 0;
  std::string BestWord;
  int BestWordScore = 0;
  std::string Date;  // the day the game finished, "YYYY-MM-DD"
  int HintsCount = 0;
  int UndosCount = 0;
  std::string PlayerName;

  bool operator==(const TScoreRow&) const = default;
};

struct TScoreTable {
  TScoreTableKey Key;
  std::vector<TScoreRow> Rows;  // best first; of equal scores the earlier game first

  bool operator==(const TScoreTable&) const = default;
};

struct TDictionaryStatistics {
  std::string Dictionary;
  int GamesFinished = 0;
  long long ScoresSum = 0;
  int BestScore = 0;
  std::string BestWord;  // the word that scored most in any game
  int BestWordScore = 0;
  std::string LongestWord;

  // 0 before the first game.
  double AverageScore() const;
  bool operator==(const TDictionaryStatistics&) const = default;
};

// The table a finished game belongs in.
TScoreTableKey ScoreTableKeyOf(const TGameState& state, const std::string& dictionary);
// The row a finished game makes, on date, for the player.
TScoreRow ScoreRowOf(const TGameSummary& summary, const std::string& date,
                     const std::string& playerName);
// The login's full name, as the account gives it; the login name when it has none.
std::string DefaultPlayerName();
// Today in local time, "YYYY-MM-DD".
std::string TodayText();

class TBestScores final {
 public:
  // The file in the player's data folder unless given.
  explicit TBestScores(std::string path = {});
  TBestScores(const TBestScores&) = delete;
  TBestScores& operator=(const TBestScores&) = delete;

  const std::string& Path() const { return Store.FileName; }

  // Reads the file; a missing file has no tables. A file that cannot be read, or that does not
  // read as best scores throughout, is reported, renamed to a name of its own beside it and
  // left there whole; the tables then start empty. If it cannot be moved away, it is never
  // written over: Save then refuses. False after any report.
  bool Load();
  // Writes the whole file in one step: a failure leaves the old file whole. Reported; false.
  bool Save();

  // The tables that have rows, in the order they were first made.
  const std::vector<TScoreTable>& Tables() const { return ScoreTables; }
  const TScoreTable* Table(const TScoreTableKey& key) const;
  const std::vector<TDictionaryStatistics>& Statistics() const { return DictionaryStatistics; }
  const TDictionaryStatistics* StatisticsOf(const std::string& dictionary) const;

  // The place, 1 to 10, that score would take in the table, or nothing when it would not
  // enter: before asking the player's name for the new row.
  std::optional<int> RankOf(const TScoreTableKey& key, int score) const;
  // A finished game: its row enters the table where it ranks, and it counts in its
  // dictionary's statistics either way. The place it took, or nothing. A line break in the
  // name becomes a space, and a name longer than MaxPlayerNameLength is cut.
  // longestWord counts only in the statistics.
  std::optional<int> AddFinishedGame(const TScoreTableKey& key, TScoreRow row,
                                     const std::string& longestWord);

 private:
  void ReadAll(TStoredTextList& store);
  void WriteAll(TStoredTextList& store);
  void KeepAside(const std::string& description);

  TStoredTextList Store;
  std::vector<TScoreTable> ScoreTables;
  std::vector<TDictionaryStatistics> DictionaryStatistics;
  bool Loaded = false;
  // The file was damaged and could not be moved away; it stays as it is.
  bool KeepFile = false;
  bool FoundDamage = false;
};

#include "game/BestScores.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <ctime>
#include <filesystem>
#include <utility>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Text.h"
#include "foundation/Translate.h"
#include "game/GamePaths.h"

namespace {

const std::string HeadSection = "CorvellineScores";
constexpr int MaxNameLength = 255;
constexpr int MaxDateLength = 10;
constexpr int MaxTables = 100000;

// No stored value holds a line break, so this stands for a key that is not there.
const std::string Absent = "\n";

// Reads a file of best scores as it was written: every key there and every value within its
// limits. The first thing that is not marks the whole file as damaged.
class TScoresReader final {
 public:
  explicit TScoresReader(TStoredTextList& store) : Store(store) {}

  bool Damaged = false;

  std::string Text(const std::string& section, const std::string& key, int maxLength) {
    std::string value = Absent;
    Store.ReadText(section, key, INT_MAX, value, true);
    if (value == Absent || static_cast<int>(value.size()) > maxLength) {
      Damage(section, key);
      return {};
    }
    return value;
  }

  int Int(const std::string& section, const std::string& key, int minimum, int maximum) {
    int value = 0;
    if (!TryStrToInt(Text(section, key, 11), value) || value < minimum || value > maximum)
      Damage(section, key);
    return value;
  }

  long long Sum(const std::string& section, const std::string& key) {
    const std::string text = Text(section, key, 20);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
      Damage(section, key);
    return value;
  }

  bool Bool(const std::string& section, const std::string& key) {
    const std::string text = Text(section, key, 5);
    if (text != "TRUE" && text != "FALSE")
      Damage(section, key);
    return text == "TRUE";
  }

 private:
  void Damage(const std::string&, const std::string&) { Damaged = true; }

  TStoredTextList& Store;
};

std::string TableSection(std::size_t index) {
  return "Table" + IntToStr(static_cast<int>(index + 1));
}

std::string StatisticsSection(std::size_t index) {
  return "Statistics" + IntToStr(static_cast<int>(index + 1));
}

std::string Numbered(const char* key, std::size_t row) {
  return key + IntToStr(static_cast<int>(row + 1));
}

TScoreTable ReadTable(TScoresReader& reader, const std::string& section) {
  TScoreTable table;
  TScoreTableKey& key = table.Key;
  key.Dictionary = reader.Text(section, "Dictionary", MaxNameLength);
  key.ColumnsCount = reader.Int(section, "ColumnsCount", MinBoardSize, MaxBoardSize);
  key.RowsCount = reader.Int(section, "RowsCount", MinBoardSize, MaxBoardSize);
  key.AllowUnknownWords = reader.Bool(section, "AllowUnknownWords");
  key.Day = reader.Text(section, "Day", MaxDateLength);
  const int count = reader.Int(section, "EntriesCount", 0, BestScoresCount);
  for (std::size_t n = 0; n < static_cast<std::size_t>(count) && !reader.Damaged; ++n) {
    TScoreRow& row = table.Rows.emplace_back();
    row.Score = reader.Int(section, Numbered("Score", n), 0, INT_MAX);
    row.WordsCount = reader.Int(section, Numbered("WordsCount", n), 0, INT_MAX);
    row.BestWord = reader.Text(section, Numbered("BestWord", n), MaxBoardSize);
    row.BestWordScore = reader.Int(section, Numbered("BestWordScore", n), 0, INT_MAX);
    row.Date = reader.Text(section, Numbered("Date", n), MaxDateLength);
    row.HintsCount = reader.Int(section, Numbered("HintsCount", n), 0, INT_MAX);
    row.UndosCount = reader.Int(section, Numbered("UndosCount", n), 0, INT_MAX);
    row.PlayerName = reader.Text(section, Numbered("PlayerName", n), MaxPlayerNameLength);
  }
  return table;
}

void WriteTable(TStoredTextList& store, const std::string& section, const TScoreTable& table) {
  store.WriteText(section, "Dictionary", table.Key.Dictionary);
  store.WriteInt(section, "ColumnsCount", table.Key.ColumnsCount);
  store.WriteInt(section, "RowsCount", table.Key.RowsCount);
  store.WriteBool(section, "AllowUnknownWords", table.Key.AllowUnknownWords);
  store.WriteText(section, "Day", table.Key.Day);
  store.WriteInt(section, "EntriesCount", static_cast<int>(table.Rows.size()));
  for (std::size_t n = 0; n < table.Rows.size(); ++n) {
    const TScoreRow& row = table.Rows[n];
    store.WriteInt(section, Numbered("Score", n), row.Score);
    store.WriteInt(section, Numbered("WordsCount", n), row.WordsCount);
    store.WriteText(section, Numbered("BestWord", n), row.BestWord);
    store.WriteInt(section, Numbered("BestWordScore", n), row.BestWordScore);
    store.WriteText(section, Numbered("Date", n), row.Date);
    store.WriteInt(section, Numbered("HintsCount", n), row.HintsCount);
    store.WriteInt(section, Numbered("UndosCount", n), row.UndosCount);
    store.WriteText(section, Numbered("PlayerName", n), row.PlayerName);
  }
}

TDictionaryStatistics ReadStatistics(TScoresReader& reader, const std::string& section) {
  TDictionaryStatistics statistics;
  statistics.Dictionary = reader.Text(section, "Dictionary", MaxNameLength);
  statistics.GamesFinished = reader.Int(section, "GamesFinished", 0, INT_MAX);
  statistics.ScoresSum = reader.Sum(section, "ScoresSum");
  statistics.BestScore = reader.Int(section, "BestScore", 0, INT_MAX);
  statistics.BestWord = reader.Text(section, "BestWord", MaxBoardSize);
  statistics.BestWordScore = reader.Int(section, "BestWordScore", 0, INT_MAX);
  statistics.LongestWord = reader.Text(section, "LongestWord", MaxBoardSize);
  return statistics;
}

void WriteStatistics(TStoredTextList& store, const std::string& section,
                     const TDictionaryStatistics& statistics) {
  store.WriteText(section, "Dictionary", statistics.Dictionary);
  store.WriteInt(section, "GamesFinished", statistics.GamesFinished);
  store.WriteText(section, "ScoresSum", std::to_string(statistics.ScoresSum));
  store.WriteInt(section, "BestScore", statistics.BestScore);
  store.WriteText(section, "BestWord", statistics.BestWord);
  store.WriteInt(section, "BestWordScore", statistics.BestWordScore);
  store.WriteText(section, "LongestWord", statistics.LongestWord);
}

void CountGame(TDictionaryStatistics& statistics, const TScoreRow& row,
               const std::string& longestWord) {
  if (statistics.GamesFinished < INT_MAX)
    ++statistics.GamesFinished;
  statistics.ScoresSum += row.Score;
  statistics.BestScore = std::max(statistics.BestScore, row.Score);
  if (!row.BestWord.empty() &&
      (statistics.BestWord.empty() || row.BestWordScore > statistics.BestWordScore)) {
    statistics.BestWord = row.BestWord;
    statistics.BestWordScore = row.BestWordScore;
  }
  if (longestWord.size() > statistics.LongestWord.size())
    statistics.LongestWord = longestWord;
}

// A name the file can hold: one line, not too long.
std::string StorableName(std::string name) {
  for (char& c : name) {
    if (c == '\r' || c == '\n' || c == '\0')
      c = ' ';
  }
  if (name.size() > static_cast<std::size_t>(MaxPlayerNameLength))
    name.resize(MaxPlayerNameLength);
  return name;
}

// The first element that matches, or nullptr.
template <class Container, class Match>
auto FindIn(Container& container, Match match) -> decltype(&*container.begin()) {
  const auto found = std::find_if(container.begin(), container.end(), match);
  return found != container.end() ? &*found : nullptr;
}

// A file with anything in it holds something to lose.
bool HoldsBytes(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error) &&
         std::filesystem::file_size(path, error) > 0;
}

// A name beside the file that nothing holds yet.
std::string KeptAsidePath(const std::string& path) {
  std::string aside = path + ".damaged";
  for (int n = 2; PathExists(aside) || IsSymbolicLink(aside); ++n)
    aside = path + ".damaged" + IntToStr(n);
  return aside;
}

}  // namespace

double TDictionaryStatistics::AverageScore() const {
  return GamesFinished > 0 ? static_cast<double>(ScoresSum) / GamesFinished : 0.0;
}

TScoreTableKey ScoreTableKeyOf(const TGameState& state, const std::string& dictionary) {
  const auto& day = state.DayLetters();
  return {dictionary, state.ColumnsCount(), state.RowsCount(), state.AllowUnknownWords(),
          day ? day->Date : std::string()};
}

TScoreRow ScoreRowOf(const TGameSummary& summary, const std::string& date,
                     const std::string& playerName) {
  return {summary.Score, summary.WordsCount, summary.BestWord,   summary.BestWordScore,
          date,          summary.HintsCount, summary.UndosCount, playerName};
}

std::string DefaultPlayerName() {
  if (const passwd* user = ::getpwuid(::getuid()); user != nullptr) {
    // The full name is the first of the comma-separated fields of the account's comment.
    std::string full = user->pw_gecos != nullptr ? user->pw_gecos : "";
    full = full.substr(0, full.find(','));
    while (!full.empty() && full.back() == ' ')
      full.pop_back();
    if (!full.empty())
      return StorableName(full);
    if (user->pw_name != nullptr && user->pw_name[0] != '\0')
      return StorableName(user->pw_name);
  }
  return "Player";
}

std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  return DayText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

TBestScores::TBestScores(std::string path)
    : Store(path.empty() ? BestScoresFilePath() : std::move(path)) {
  Store.OnLoad = [this](TStoredTextList& store) { ReadAll(store); };
  Store.OnSave = [this](TStoredTextList& store) { WriteAll(store); };
}

bool TBestScores::Load() {
  ScoreTables.clear();
  DictionaryStatistics.clear();
  Loaded = true;
  KeepFile = false;
  FoundDamage = false;
  // The reader judges every value itself: one report for the file, not one for each value.
  Store.Quiet = true;
  const bool read = Store.Load();
  Store.Quiet = false;
  if (read && !FoundDamage && (Store.HasSection(HeadSection) || !HoldsBytes(Store.FileName)))
    return true;
  KeepAside(read ? "The best scores file is damaged." : "The best scores file cannot be read.");
  return false;
}

bool TBestScores::Save() {
  if (!Loaded)
    Load();
  if (KeepFile) {
    GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to save best scores."), [&] {
      RAISE_ERR("The damaged best scores file is left as it is.", Store.FileName);
    });
    return false;
  }
  return Store.Save(false);
}

void TBestScores::ReadAll(TStoredTextList& store) {
  if (!store.HasSection(HeadSection))
    return;
  TScoresReader reader(store);
  const int tables = reader.Int(HeadSection, "TablesCount", 0, MaxTables);
  const int statistics = reader.Int(HeadSection, "StatisticsCount", 0, MaxTables);
  for (std::size_t n = 0; n < static_cast<std::size_t>(tables) && !reader.Damaged; ++n)
    ScoreTables.push_back(ReadTable(reader, TableSection(n)));
  for (std::size_t n = 0; n < static_cast<std::size_t>(statistics) && !reader.Damaged; ++n)
    DictionaryStatistics.push_back(ReadStatistics(reader, StatisticsSection(n)));
  FoundDamage = reader.Damaged;
}

void TBestScores::WriteAll(TStoredTextList& store) {
  for (const std::string& section : store.SectionNames())
    store.EraseSection(section);
  store.WriteInt(HeadSection, "TablesCount", static_cast<int>(ScoreTables.size()));
  store.WriteInt(HeadSection, "StatisticsCount", static_cast<int>(DictionaryStatistics.size()));
  for (std::size_t n = 0; n < ScoreTables.size(); ++n)
    WriteTable(store, TableSection(n), ScoreTables[n]);
  for (std::size_t n = 0; n < DictionaryStatistics.size(); ++n)
    WriteStatistics(store, StatisticsSection(n), DictionaryStatistics[n]);
}

void TBestScores::KeepAside(const std::string& description) {
  ScoreTables.clear();
  DictionaryStatistics.clear();
  const std::string path = Store.FileName;
  const std::string aside = KeptAsidePath(path);
  // Moved away, the file makes room for a fresh one; left where it is, it is never written over.
  KeepFile = GuardRecover(ERR_SITE, [&] { MyRenameFile(path, aside, false); });
  GuardReport(ERR_SITE, TR_NOOP("Errors", "Failed to load best scores."),
              [&] { RAISE_ERR(description, path, KeepFile ? std::string() : "Kept as " + aside); });
  Store.LoadText({});
}

const TScoreTable* TBestScores::Table(const TScoreTableKey& key) const {
  return FindIn(ScoreTables, [&](const TScoreTable& table) { return table.Key == key; });
}

const TDictionaryStatistics* TBestScores::StatisticsOf(const std::string& dictionary) const {
  return FindIn(DictionaryStatistics,
                [&](const TDictionaryStatistics& kept) { return kept.Dictionary == dictionary; });
}

std::optional<int> TBestScores::RankOf(const TScoreTableKey& key, int score) const {
  const TScoreTable* table = Table(key);
  if (table == nullptr)
    return 1;
  // Of equal scores the earlier game keeps its place.
  const auto place = std::find_if(table->Rows.begin(), table->Rows.end(),
                                  [&](const TScoreRow& row) { return row.Score < score; });
  const auto rank = static_cast<int>(place - table->Rows.begin()) + 1;
  if (rank > BestScoresCount)
    return std::nullopt;
  return rank;
}

std::optional<int> TBestScores::AddFinishedGame(const TScoreTableKey& key, TScoreRow row,
                                                const std::string& longestWord) {
  if (!Loaded)
    Load();
  row.PlayerName = StorableName(std::move(row.PlayerName));
  TDictionaryStatistics* statistics = FindIn(
      DictionaryStatistics, [&](const auto& kept) { return kept.Dictionary == key.Dictionary; });
  if (statistics == nullptr) {
    statistics = &DictionaryStatistics.emplace_back();
    statistics->Dictionary = key.Dictionary;
  }
  CountGame(*statistics, row, longestWord);
  const std::optional<int> rank = RankOf(key, row.Score);
  if (!rank)
    return std::nullopt;
  TScoreTable* table =
      FindIn(ScoreTables, [&](const TScoreTable& kept) { return kept.Key == key; });
  if (table == nullptr)
    table = &ScoreTables.emplace_back(TScoreTable{key, {}});
  table->Rows.insert(table->Rows.begin() + (*rank - 1), std::move(row));
  if (static_cast<int>(table->Rows.size()) > BestScoresCount)
    table->Rows.resize(BestScoresCount);
  return rank;
}

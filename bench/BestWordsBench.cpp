// The best-word hint on the boards of a whole game of 30 x 30 played by always taking the
// hint, and what its tree of words costs to build, beside the load of the same list; and the
// check for the end of the game on the same boards, the last and most crowded above all.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <ranges>
#include <string>
#include <vector>

#include "QuietForm.h"
#include "engine/BestWords.h"
#include "engine/Game.h"
#include "engine/GameEnd.h"
#include "engine/Lexicon.h"
#include "foundation/MyMath.h"
#include "foundation/Program.h"
#include "game/DictionaryFiles.h"

namespace fs = std::filesystem;

namespace {

const std::string ListName = "English Large";

// A program folder holding the shipped dictionary, so that it loads as the game loads it.
class TBenchFolder final {
 public:
  TBenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "corvelline-bench-XXXXXX").string();
    Root = ::mkdtemp(pattern.data());
    const fs::path dictionaries = Root + "/CorvellineDictionaries";
    fs::create_directories(dictionaries);
    for (const std::string extension : {".cvd", ".txt"}) {
      fs::copy_file(fs::path(CORVELLINE_SHIPPED_DICTIONARIES) / (ListName + extension),
                    dictionaries / (ListName + extension));
    }
    SetProgramFileName(Root + "/Corvelline");
  }
  ~TBenchFolder() {
    SetProgramFileName({});
    fs::remove_all(Root);
  }

  std::string Root;
};

// What the process holds in memory now, in bytes.
long ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0;
  long resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

class TLoadedGame final {
 public:
  TLoadedGame() : Files(Game, Form) {
    const long before = ResidentBytes();
    Files.LoadDictionary(ListName + ".cvd");
    ListBytes = ResidentBytes() - before;
    Lexicon.Build(Game.Dictionary().WordsList);
    LexiconBytes = ResidentBytes() - before - ListBytes;
  }

  TBenchFolder Folder;
  TGame Game;
  TQuietForm Form{MaxBoardSize, false};
  TDictionaryFiles Files;
  TLexicon Lexicon;
  long ListBytes = 0;
  long LexiconBytes = 0;
};

TLoadedGame& Loaded() {
  static TLoadedGame loaded;
  return loaded;
}

struct TTurn {
  TBoard Board;
  std::array<char, StockSize> Stock{};
};

// The game to its end: each turn lays the hint, and a stock that lays nothing is redrawn
// for a letter change while there are any.
std::vector<TTurn> PlayWithHints() {
  TLoadedGame& loaded = Loaded();
  TGame& game = loaded.Game;
  Math.Seed(16);
  game.StartGame(MaxBoardSize, MaxBoardSize);
  game.SetAllowUnknownWords(false);
  game.DealNewStock();
  std::vector<TTurn> turns;
  for (;;) {
    TTurn& turn = turns.emplace_back();
    turn.Board = game.Board();
    for (int slot = 0; slot < StockSize; ++slot)
      turn.Stock[static_cast<std::size_t>(slot)] = game.StockLetter(slot);
    const auto hint = FindBestPlacement(turn.Board, turn.Stock, game.Dictionary(), loaded.Lexicon);
    if (!hint) {
      if (game.NewStockLetters() == TMoveOutcome::Refused)
        break;
      continue;
    }
    bool laid = true;
    for (const TPlacedLetter& letter : hint->Letters) {
      laid = laid && game.PlaceStockLetter(letter.Slot, letter.Position.Column,
                                           letter.Position.Row) == TMoveOutcome::Done;
    }
    if (!laid || game.PutWord(hint->Flipped) != TPutWordOutcome::Accepted)
      break;
  }
  return turns;
}

double Milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

// Each iteration gives every turn's hint once; a turn's time is its median over the
// iterations, and the counters give the median and the worst of those over the game.
void HintsOfAWholeGame(benchmark::State& state) {
  TLoadedGame& loaded = Loaded();
  const std::vector<TTurn> turns = PlayWithHints();
  std::vector<std::vector<double>> times(turns.size());
  for (auto _ : state) {
    for (std::size_t n = 0; n < turns.size(); ++n) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(FindBestPlacement(turns[n].Board, turns[n].Stock,
                                                 loaded.Game.Dictionary(), loaded.Lexicon));
      times[n].push_back(Milliseconds(std::chrono::steady_clock::now() - start));
    }
  }
  std::vector<double> perTurn;
  for (std::vector<double>& turn : times) {
    std::nth_element(turn.begin(), turn.begin() + turn.size() / 2, turn.end());
    perTurn.push_back(turn[turn.size() / 2]);
  }
  std::sort(perTurn.begin(), perTurn.end());
  state.counters["hints"] = static_cast<double>(turns.size());
  state.counters["median_ms"] = perTurn[perTurn.size() / 2];
  state.counters["worst_ms"] = perTurn.back();
  state.counters["score"] = loaded.Game.Score();
}

// The turn's board and stock as a game with no letter change left, so that only a word put can
// keep it going and the check must look for one.
TGameState StateOf(const TTurn& turn, bool allowUnknownWords) {
  TGameState state;
  state.SetBoardSize(turn.Board.ColumnsCount, turn.Board.RowsCount);
  for (int column = 0; column < turn.Board.ColumnsCount; ++column) {
    for (int row = 0; row < turn.Board.RowsCount; ++row)
      state.SetCell(column, row, turn.Board.Cells[column][row]);
  }
  for (int slot = 0; slot < StockSize; ++slot)
    state.SetStockLetter(slot, turn.Stock[static_cast<std::size_t>(slot)]);
  state.SetLetterChangesCount(0);
  state.SetAllowUnknownWords(allowUnknownWords);
  return state;
}

double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
  return values[values.size() / 2];
}

// Each iteration checks every turn's board once; the counters give the median over the
// iterations of the last board, the most crowded, and the median and the worst of the turns.
void GameOverCheckOfAWholeGame(benchmark::State& state) {
  TLoadedGame& loaded = Loaded();
  const bool allowUnknownWords = state.range(0) != 0;
  std::vector<TGameState> boards;
  for (const TTurn& turn : PlayWithHints())
    boards.push_back(StateOf(turn, allowUnknownWords));
  std::vector<std::vector<double>> times(boards.size());
  int over = 0;
  for (auto _ : state) {
    over = 0;
    for (std::size_t n = 0; n < boards.size(); ++n) {
      const auto start = std::chrono::steady_clock::now();
      const bool gameOver = IsGameOver(boards[n], loaded.Game.Dictionary(), loaded.Lexicon);
      times[n].push_back(Milliseconds(std::chrono::steady_clock::now() - start));
      benchmark::DoNotOptimize(gameOver);
      over += gameOver ? 1 : 0;
    }
  }
  std::vector<double> perTurn;
  for (const std::vector<double>& turn : times)
    perTurn.push_back(Median(turn));
  int fixedLetters = 0;
  for (const TBoardCell& cell : boards.back().Board().Cells | std::views::join)
    fixedLetters += cell.IsFixed() ? 1 : 0;
  state.counters["boards"] = static_cast<double>(boards.size());
  state.counters["over"] = over;
  state.counters["last_letters"] = fixedLetters;
  state.counters["last_ms"] = perTurn.back();
  state.counters["median_ms"] = Median(perTurn);
  state.counters["worst_ms"] = *std::max_element(perTurn.begin(), perTurn.end());
}

// A real read each time: a list whose file is unchanged would be taken back from memory.
void LoadWordsList(benchmark::State& state) {
  TLoadedGame& loaded = Loaded();
  const fs::path list =
      fs::path(loaded.Folder.Root) / "CorvellineDictionaries" / (ListName + ".txt");
  for (auto _ : state) {
    state.PauseTiming();
    fs::last_write_time(list, fs::file_time_type::clock::now());
    state.ResumeTiming();
    loaded.Files.LoadDictionary(ListName + ".cvd");
  }
  state.counters["words"] = loaded.Game.Dictionary().WordsList.Count();
  state.counters["MB"] = static_cast<double>(loaded.ListBytes) / 1e6;
}

void BuildLexicon(benchmark::State& state) {
  TLoadedGame& loaded = Loaded();
  TLexicon lexicon;
  for (auto _ : state)
    lexicon.Build(loaded.Game.Dictionary().WordsList);
  state.counters["nodes"] = static_cast<double>(lexicon.NodesCount());
  state.counters["MB"] = static_cast<double>(loaded.LexiconBytes) / 1e6;
}

}  // namespace

BENCHMARK(LoadWordsList)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildLexicon)->Unit(benchmark::kMillisecond);
BENCHMARK(HintsOfAWholeGame)->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(GameOverCheckOfAWholeGame)
    ->ArgName("unknown_words")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(9);

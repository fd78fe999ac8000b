// The word rules on a full board, and word lookup in a words list of realistic size.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/WordsList.h"

namespace {

constexpr int LooseRow = 15;

bool IsLooseColumn(int column) {
  return column % 4 == 2;
}  // seven columns: 2, 6, ..., 26

// Every cell holds a fixed letter except above and below the seven loose letters, which
// lie spread over row 15: the word runs through the whole row.
void LayCrowdedBoard(TGame& game) {
  TGameState state;
  state.SetBoardSize(MaxBoardSize, MaxBoardSize);
  for (int column = 0; column < MaxBoardSize; ++column) {
    for (int row = 0; row < MaxBoardSize; ++row) {
      const char letter = static_cast<char>('A' + (column * 7 + row * 3) % 26);
      const bool besideLoose =
          IsLooseColumn(column) && (row == LooseRow - 1 || row == LooseRow + 1);
      if (besideLoose)
        continue;
      state.SetCell(column, row, {letter, row == LooseRow && IsLooseColumn(column)});
    }
  }
  game.TakeState(state);
}

void BM_GetLooseWordCrowdedBoard(benchmark::State& state) {
  TGame game;
  LayCrowdedBoard(game);
  if (game.GetLooseWord().size() != MaxBoardSize)
    state.SkipWithError("no whole-row word");
  for (auto _ : state)
    benchmark::DoNotOptimize(game.GetLooseWord());
}
BENCHMARK(BM_GetLooseWordCrowdedBoard);

// Seven loose letters that join nothing: the rule must look over the whole board for a fixed
// letter before it refuses them, and the only one lies in the last cell.
void BM_GetLooseWordIsolatedLine(benchmark::State& state) {
  TGame game;
  TGameState isolated;
  isolated.SetBoardSize(MaxBoardSize, MaxBoardSize);
  for (int column = 0; column < 7; ++column)
    isolated.SetCell(column, 0, {'E', true});
  isolated.SetCell(MaxBoardSize - 1, MaxBoardSize - 1, {'Z', false});
  game.TakeState(isolated);
  if (!game.GetLooseWord().empty())
    state.SkipWithError("the line should be refused");
  for (auto _ : state)
    benchmark::DoNotOptimize(game.GetLooseWord());
}
BENCHMARK(BM_GetLooseWordIsolatedLine);

constexpr int ListSize = 350000;

std::vector<std::string> MakeWords() {
  std::mt19937 random(350);
  std::uniform_int_distribution<int> length(3, 12);
  std::uniform_int_distribution<int> letter(0, 25);
  std::vector<std::string> words(ListSize);
  for (std::string& word : words) {
    word.resize(length(random));
    for (char& c : word)
      c = static_cast<char>('a' + letter(random));
  }
  return words;
}

const std::vector<std::string>& Words() {
  static const std::vector<std::string> words = MakeWords();
  return words;
}

// Words as the board spells them, in capitals, spread over the whole list.
std::vector<std::string> Queries() {
  std::vector<std::string> queries;
  std::mt19937 random(7);
  std::uniform_int_distribution<int> index(0, ListSize - 1);
  for (int i = 0; i < 64; ++i) {
    std::string word = Words()[index(random)];
    for (char& c : word)
      c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    queries.push_back(word);
  }
  return queries;
}

void BM_WordsListIndexOf(benchmark::State& state) {
  TWordsList list;
  list.Assign(Words());
  const std::vector<std::string> queries = Queries();
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(list.IndexOf(queries[i++ % queries.size()]));
}
BENCHMARK(BM_WordsListIndexOf);

bool SameAsciiText(const std::string& a, const std::string& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

// What a list without an index would do: compare entry after entry, cheapest comparison first.
void BM_LinearCaseInsensitiveScan(benchmark::State& state) {
  const std::vector<std::string>& words = Words();
  const std::vector<std::string> queries = Queries();
  std::size_t i = 0;
  for (auto _ : state) {
    const std::string& query = queries[i++ % queries.size()];
    benchmark::DoNotOptimize(std::find_if(
        words.begin(), words.end(), [&](const std::string& w) { return SameAsciiText(w, query); }));
  }
}
BENCHMARK(BM_LinearCaseInsensitiveScan)->Unit(benchmark::kMicrosecond);

// The price of the index, paid once when a words list is read.
void BM_WordsListAssign(benchmark::State& state) {
  for (auto _ : state) {
    TWordsList list;
    list.Assign(Words());
    benchmark::DoNotOptimize(list.Count());
  }
}
BENCHMARK(BM_WordsListAssign)->Unit(benchmark::kMillisecond);

}  // namespace

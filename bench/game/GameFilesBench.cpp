// The dictionary load against two floors on the same bytes: reading them and counting the
// lines in one pass, and reading them and splitting them into strings.
// CORVELLINE_BENCH_DICTIONARIES names another folder to take English and English Large from,
// so that two makings of the same list can be timed side by side.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "foundation/Dialogs.h"
#include "foundation/Program.h"
#include "foundation/WholeFile.h"
#include "game/GameFiles.h"
#include "game/WordsListAnalysis.h"
#include "game/WordsListText.h"
#include "QuietForm.h"

namespace fs = std::filesystem;

namespace {


// Says yes to the overwrite question, so that a game is saved over and over.
class TAgreeingDialogs final : public IDialogs {
 public:
  TBoxAnswer MessageBox(const std::string&, const std::string&, TBoxStyle) override {
    return TBoxAnswer::Ok;
  }
  void MessageBeep(TBeep) override {}
  std::optional<std::string> ExecuteFileDialog(const TFileDialogRequest&) override { return {}; }
  std::optional<std::string> BrowseForFolder(const std::string&, const std::string&) override {
    return {};
  }
};

// A program folder with the shipped English and English Large and a generated list of 350,000
// words.
class TBenchFolder final {
 public:
  TBenchFolder() {
    std::string pattern = (fs::temp_directory_path() / "corvelline-bench-XXXXXX").string();
    Root = ::mkdtemp(pattern.data());
    const fs::path dictionaries = Root + "/CorvellineDictionaries";
    fs::create_directories(dictionaries);
    fs::create_directories(Root + "/CorvellineGames");
    const char* other = std::getenv("CORVELLINE_BENCH_DICTIONARIES");
    const fs::path shipped = other && *other ? other : CORVELLINE_SHIPPED_DICTIONARIES;
    for (const char* name :
         {"English.cvd", "English.txt", "English Large.cvd", "English Large.txt"}) {
      fs::copy_file(shipped / name, dictionaries / name);
    }
    // Without a "Main" section the list is named after the dictionary.
    std::ofstream(dictionaries / "Generated.cvd") << "[LetterProbabilities]\r\nA=10\r\n";
    std::ofstream(dictionaries / "Generated.txt", std::ios::binary)
        << WordsListText(GeneratedWords(350000));
    SetProgramFileName(Root + "/Corvelline");
    SetDialogs(&Dialogs);
  }
  ~TBenchFolder() {
    SetDialogs(nullptr);
    SetProgramFileName({});
    fs::remove_all(Root);
  }

  static std::vector<std::string> GeneratedWords(int count) {
    std::mt19937 random(20);
    std::uniform_int_distribution<int> length(2, 14);
    std::uniform_int_distribution<int> letter('a', 'z');
    std::vector<std::string> words(count);
    for (auto& word : words) {
      word.resize(length(random));
      for (char& c : word)
        c = static_cast<char>(letter(random));
    }
    return words;
  }

  std::string WordsList(const std::string& name) const {
    return Root + "/CorvellineDictionaries/" + name + ".txt";
  }

  std::string Root;
  TAgreeingDialogs Dialogs;
};

TBenchFolder& Folder() {
  static TBenchFolder folder;
  return folder;
}

const char* const ListNames[] = {"English", "Generated", "English Large"};

void LoadDictionary(benchmark::State& state) {
  const std::string name = ListNames[state.range(0)];
  Folder();
  TGame game;
  TQuietForm form{30};
  TDictionaryFiles files(game, form);
  for (auto _ : state) {
    // Cleared in between, so each load reads the unchanged list again.
    state.PauseTiming();
    files.ClearDictionary();
    state.ResumeTiming();
    files.LoadDictionary(name + ".cvd");
    benchmark::DoNotOptimize(game.Dictionary().WordsList.Count());
  }
  state.SetLabel(name + ", " + std::to_string(game.Dictionary().WordsList.Count()) + " words");
}

void ReadAndCountLines(benchmark::State& state) {
  const std::string path = Folder().WordsList(ListNames[state.range(0)]);
  for (auto _ : state) {
    const std::string text = ReadWholeFile(path);
    int lines = 0;
    for (char c : text)
      lines += c == '\n';
    benchmark::DoNotOptimize(lines);
  }
}

void ReadAndSplitLines(benchmark::State& state) {
  const std::string path = Folder().WordsList(ListNames[state.range(0)]);
  for (auto _ : state) {
    auto entries = SplitWordsListText(ReadWholeFile(path));
    benchmark::DoNotOptimize(entries.data());
  }
}

class TFullGame final {
 public:
  TFullGame() : Files(Game, Form) {
    Folder();
    Files.NewGame();
    TGameState full = Game.State();
    for (int column = 0; column < 30; ++column) {
      for (int row = 0; row < 30; ++row) {
        full.SetCell(column, row, {static_cast<char>('A' + (column + row) % 26), false});
      }
    }
    Game.TakeState(full);
    Path = Folder().Root + "/CorvellineGames/Full.cvg";
    Files.SaveGameTo(Path);
  }

  TGame Game;
  TQuietForm Form{30};
  TGameFiles Files;
  std::string Path;
};

// "New game" on the largest shipped list: the board, the dictionary and its words list. The
// list's file is unchanged from one to the next, so after the first only the dictionary is read.
void NewGame(benchmark::State& state) {
  Folder();
  TGame game;
  TQuietForm form{30};
  TGameFiles files(game, form);
  files.Dictionary.DictionaryName = std::string(ListNames[state.range(0)]) + ".cvd";
  for (auto _ : state) {
    files.NewGame();
    benchmark::DoNotOptimize(game.Dictionary().WordsList.Count());
  }
  state.SetLabel(files.Dictionary.DictionaryName + ", " +
                 std::to_string(game.Dictionary().WordsList.Count()) + " words");
}

void SaveGame(benchmark::State& state) {
  TFullGame full;
  for (auto _ : state)
    benchmark::DoNotOptimize(full.Files.SaveGameTo(full.Path));
}

// The file and its map, without the new game and the dictionary reads around it.
void LoadGame(benchmark::State& state) {
  TFullGame full;
  for (auto _ : state)
    benchmark::DoNotOptimize(full.Files.GameStore.LoadFrom(full.Path));
}

void AnalyzeWords(benchmark::State& state) {
  const auto words = TBenchFolder::GeneratedWords(350000);
  for (auto _ : state)
    benchmark::DoNotOptimize(AnalyzeWordsList(words));
}

}  // namespace

BENCHMARK(LoadDictionary)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(NewGame)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndCountLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(ReadAndSplitLines)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadGame)->Unit(benchmark::kMillisecond);
BENCHMARK(AnalyzeWords)->Unit(benchmark::kMillisecond);

// Any dictionary of the game's dictionaries folder, by name, against the floor of its bytes:
//   dictionary_bench [benchmark flags] [--dictionaries=FOLDER] [NAME...]
// measures, for each NAME (every dictionary in the folder when none is named), reading the
// words list and counting its lines in one pass, reading it and splitting it into strings, the
// game's own load of the dictionary (then with the index its first look-up makes), and lookups
// of random words of the list as the board forms them; then the second load of "New game", with
// nothing changed on disk, and the parts of the load one by one. FOLDER is the built game folder's
// CorvellineDictionaries unless given.
//   dictionary_bench --memory [--reloads=N] [--dictionaries=FOLDER] NAME
// prints the resident memory (now and peak) at the start, after the first load of NAME and
// after N more loads (10 unless given), each a real read followed by a look-up, and then
// with the list's word tree read from its file beside the list, against the list's file size.
// The first hint after a load is timed with the tree read from that file, and with the tree
// made from the list as without one, beside a hint whose tree is there already; all three on
// the board and stock of a new game.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "QuietForm.h"
#include "engine/BestWords.h"
#include "engine/Game.h"
#include "engine/Lexicon.h"
#include "foundation/FoldedIndex.h"
#include "foundation/MyMath.h"
#include "foundation/Program.h"
#include "foundation/WholeFile.h"
#include "game/DictionaryFiles.h"
#include "game/WordTreeFile.h"
#include "game/WordsListText.h"

namespace fs = std::filesystem;

namespace {

std::string Folder = CORVELLINE_SHIPPED_DICTIONARIES;

// The dictionaries are read where the build put them, as the game itself reads them.
void UseFolder(const std::string& folder) {
  Folder = fs::absolute(folder).lexically_normal().string();
  while (Folder.size() > 1 && Folder.back() == '/')
    Folder.pop_back();
  SetProgramFileName(fs::path(Folder).parent_path().string() + "/Corvelline");
}

std::string WordsListOf(const std::string& name) {
  TGame game;
  TQuietForm form;
  TDictionaryFiles files(game, form);
  files.LoadDictionary(name + ".cvd");
  return files.WordsListPath();
}

// The floor: every byte crosses from the page cache once, and is looked at once.
void ReadAndCountLines(benchmark::State& state, const std::string& path) {
  static char buffer[1 << 16];
  std::size_t bytes = 0;
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::size_t lines = 0;
    bytes = 0;
    for (ssize_t count; (count = ::read(fd, buffer, sizeof buffer)) > 0;) {
      bytes += static_cast<std::size_t>(count);
      for (ssize_t i = 0; i < count; ++i)
        lines += buffer[i] == '\n';
    }
    ::close(fd);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

void ReadAndSplitLines(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    auto entries = SplitWordsListText(ReadWholeFile(path, MaxWordsListFileSize));
    benchmark::DoNotOptimize(entries.data());
  }
}

// Each load reads the words list again: the dictionary is cleared in between, as loading
// another one would, and its memory stays for the next. With lookUp, each load is followed by
// the first look-up, which makes the index: all that a word's check costs after a load.
void LoadDictionary(benchmark::State& state, const std::string& name, bool lookUp) {
  TGame game;
  TQuietForm form;
  TDictionaryFiles files(game, form);
  for (auto _ : state) {
    state.PauseTiming();
    files.ClearDictionary();
    state.ResumeTiming();
    files.LoadDictionary(name + ".cvd");
    if (lookUp)
      benchmark::DoNotOptimize(game.Dictionary().WordsList.Contains("CORVELLINE"));
    benchmark::DoNotOptimize(game.Dictionary().WordsList.Count());
  }
  state.SetLabel(std::to_string(game.Dictionary().WordsList.Count()) + " words");
}

// The second load of "New game": the files have not changed since the first.
void ReloadUnchangedDictionary(benchmark::State& state, const std::string& name) {
  TGame game;
  TQuietForm form;
  TDictionaryFiles files(game, form);
  files.LoadDictionary(name + ".cvd");
  for (auto _ : state) {
    files.LoadDictionary(name + ".cvd");
    benchmark::DoNotOptimize(game.Dictionary().WordsList.Count());
  }
}

// The parts of the load, one by one. The read alone, into the buffer of the last one:
void ReadWholeFileAgain(benchmark::State& state, const std::string& path) {
  std::string bytes;
  for (auto _ : state) {
    ReadWholeFileInto(path, MaxWordsListFileSize, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
}

// Finding the lines and their places from bytes already in memory (a copy of them into the
// list's buffer included), as a load does before any look-up; with index set, also hashing
// them and filling the index, which the first look-up does.
void SplitLines(benchmark::State& state, const std::string& path, bool index) {
  const std::string text = ReadWholeFile(path, MaxWordsListFileSize);
  TWordsList list;
  for (auto _ : state) {
    std::string buffer = list.TakeText();
    buffer.assign(text);
    list.AssignText(std::move(buffer), TWordsListLines());
    if (index)
      benchmark::DoNotOptimize(list.Contains("CORVELLINE"));
    else
      benchmark::DoNotOptimize(list.Count());
  }
}

// Only the count the places are reserved by.
void CountLines(benchmark::State& state, const std::string& path) {
  const std::string text = ReadWholeFile(path, MaxWordsListFileSize);
  for (auto _ : state)
    benchmark::DoNotOptimize(CountWordsListLines(text));
}

// Only the hash of each line, as the index takes it.
void HashLines(benchmark::State& state, const std::string& path) {
  const std::string text = ReadWholeFile(path, MaxWordsListFileSize);
  std::vector<std::string_view> lines;
  ForEachWordsListLine(text, [&](std::string_view line) { lines.push_back(line); });
  const char* const end = text.data() + text.size();
  for (auto _ : state) {
    std::uint32_t all = 0;
    for (const std::string_view line : lines)
      all ^= FoldedHashInBuffer(line, end);
    benchmark::DoNotOptimize(all);
  }
}

// Words of the list in capitals, as the letters on the board spell them.
void LookUpWords(benchmark::State& state, const std::string& name) {
  TGame game;
  TQuietForm form;
  TDictionaryFiles files(game, form);
  files.LoadDictionary(name + ".cvd");
  const TWordsList& list = game.Dictionary().WordsList;
  std::vector<std::string> words;
  std::mt19937 random(19);
  if (list.Count() > 0) {
    std::uniform_int_distribution<int> index(0, list.Count() - 1);
    for (int i = 0; i < 4096; ++i) {
      std::string word(list.Entry(index(random)));
      for (char& c : word)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      words.push_back(std::move(word));
    }
  }
  int found = 0;
  for (auto _ : state) {
    for (const std::string& word : words)
      found += list.Contains(word);
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * words.size()));
}

// The first hint of a new game, as the window gives it: with the tree read from the file,
// made from the list, or there already.
enum class TTreeAtHint { File, Made, Ready };

void FirstHint(benchmark::State& state, const std::string& name, TTreeAtHint tree) {
  TGame game;
  TQuietForm form;
  TDictionaryFiles files(game, form);
  files.LoadDictionary(name + ".cvd");
  Math.Seed(16);
  game.StartGame(15, 15);
  game.SetAllowUnknownWords(false);
  game.DealNewStock();
  std::array<char, StockSize> stock{};
  for (int slot = 0; slot < StockSize; ++slot)
    stock[static_cast<std::size_t>(slot)] = game.StockLetter(slot);
  const TWordsList& list = game.Dictionary().WordsList;
  TLexicon lexicon;
  if (tree == TTreeAtHint::Ready)
    lexicon.Build(list);
  bool read = true;
  for (auto _ : state) {
    // A new tree each time, in memory of its own, as the window's first hint makes.
    if (tree == TTreeAtHint::File) {
      lexicon = TLexicon();
      read = ReadWordTreeFile(files.WordTreePath(), list, lexicon) && read;
    } else if (tree == TTreeAtHint::Made) {
      lexicon = TLexicon();
      lexicon.Build(list);
    }
    benchmark::DoNotOptimize(FindBestPlacement(game.Board(), stock, game.Dictionary(), lexicon));
  }
  if (!read)
    state.SkipWithError("the tree file was not read");
  const auto listBytes = static_cast<double>(fs::file_size(files.WordsListPath()));
  state.counters["tree_MB"] = static_cast<double>(lexicon.MemoryBytes()) / 1e6;
  state.counters["list_MB"] = listBytes / 1e6;
  state.counters["tree_per_list"] = static_cast<double>(lexicon.MemoryBytes()) / listBytes;
}

std::vector<std::string> AllNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(Folder)) {
    if (entry.path().extension() == ".cvd")
      names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

void RegisterFor(const std::string& name) {
  const std::string path = WordsListOf(name);
  benchmark::RegisterBenchmark(("ReadAndCountLines/" + name).c_str(), ReadAndCountLines, path)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("ReadAndSplitLines/" + name).c_str(), ReadAndSplitLines, path)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("LoadDictionary/" + name).c_str(), LoadDictionary, name, false)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("LoadDictionaryAndLookUp/" + name).c_str(), LoadDictionary, name,
                               true)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("LookUpWords/" + name).c_str(), LookUpWords, name)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark(("FirstHint/TreeFromFile/" + name).c_str(), FirstHint, name,
                               TTreeAtHint::File)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("FirstHint/TreeMadeFromList/" + name).c_str(), FirstHint, name,
                               TTreeAtHint::Made)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("Hint/TreeReady/" + name).c_str(), FirstHint, name,
                               TTreeAtHint::Ready)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("ReloadUnchangedDictionary/" + name).c_str(),
                               ReloadUnchangedDictionary, name)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("Parts/ReadWholeFile/" + name).c_str(), ReadWholeFileAgain, path)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("Parts/CountLines/" + name).c_str(), CountLines, path)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("Parts/SplitLines/" + name).c_str(), SplitLines, path, false)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("Parts/SplitAndIndex/" + name).c_str(), SplitLines, path, true)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark(("Parts/HashLines/" + name).c_str(), HashLines, path)
      ->Unit(benchmark::kMillisecond);
}

// Resident memory now and at its peak, in KiB, as the kernel counts it.
void PrintMemory(const char* when) {
  std::ifstream status("/proc/self/status");
  long rss = 0;
  long peak = 0;
  for (std::string line; std::getline(status, line);) {
    std::sscanf(line.c_str(), "VmRSS: %ld", &rss);
    std::sscanf(line.c_str(), "VmHWM: %ld", &peak);
  }
  std::printf("%-28s resident %7.1f MB   peak %7.1f MB\n", when, rss * 1024 / 1e6,
              peak * 1024 / 1e6);
}

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  long rss = 0;
  for (std::string line; std::getline(status, line);)
    std::sscanf(line.c_str(), "VmRSS: %ld", &rss);
  return rss;
}

int MeasureMemory(const std::string& name, int reloads) {
  TGame game;
  TQuietForm form;
  TDictionaryFiles files(game, form);
  PrintMemory("start");
  // Each load is followed by a look-up, as the first word laid would, so the index is made.
  const auto load = [&] {
    files.ClearDictionary();
    files.LoadDictionary(name + ".cvd");
    benchmark::DoNotOptimize(game.Dictionary().WordsList.Contains("CORVELLINE"));
  };
  load();
  PrintMemory(("loaded " + name).c_str());
  for (int i = 0; i < reloads; ++i)
    load();
  PrintMemory(("after " + std::to_string(reloads) + " reloads").c_str());
  const auto listBytes = static_cast<double>(fs::file_size(files.WordsListPath()));
  std::printf("words list %.1f MB, %d words\n", listBytes / 1e6,
              game.Dictionary().WordsList.Count());
  const long before = ResidentKiB();
  TLexicon tree;
  if (!ReadWordTreeFile(files.WordTreePath(), game.Dictionary().WordsList, tree)) {
    std::fprintf(stderr, "The tree file %s was not read\n", files.WordTreePath().c_str());
    return 1;
  }
  const double added = static_cast<double>(ResidentKiB() - before) * 1024;
  PrintMemory("tree read from its file");
  std::printf(
      "tree %.1f MB in %zu nodes of %zu bytes, %.2f times the list's file; resident "
      "%.1f MB more, %.2f times\n",
      static_cast<double>(tree.MemoryBytes()) / 1e6, tree.NodesCount(), TLexicon::NodeSize,
      static_cast<double>(tree.MemoryBytes()) / listBytes, added / 1e6, added / listBytes);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  UseFolder(Folder);
  std::vector<std::string> names;
  bool memory = false;
  int reloads = 10;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("--dictionaries=", 0) == 0)
      UseFolder(argument.substr(std::strlen("--dictionaries=")));
    else if (argument == "--memory")
      memory = true;
    else if (argument.rfind("--reloads=", 0) == 0)
      reloads = std::stoi(argument.substr(std::strlen("--reloads=")));
    else
      names.push_back(argument);
  }
  if (memory) {
    if (names.size() != 1) {
      std::fprintf(stderr, "--memory takes one dictionary name\n");
      return 2;
    }
    return MeasureMemory(names[0], reloads);
  }
  if (names.empty())
    names = AllNames();
  for (const std::string& name : names) {
    if (!fs::exists(Folder + "/" + name + ".cvd")) {
      std::fprintf(stderr, "There is no dictionary \"%s\" in %s\n", name.c_str(), Folder.c_str());
      return 2;
    }
    RegisterFor(name);
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

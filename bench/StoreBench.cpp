// The largest store is a 30 x 30 game: 1,800 map entries in one section. Loading it and reading
// every key should cost a small multiple of merely reading the bytes and splitting the lines.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/StoredTextList.h"
#include "foundation/Text.h"
#include "foundation/WholeFile.h"

namespace {

// "L" + n, written so that the compiler's overlap warning for the plain sum stays quiet.
std::string CellKey(char prefix, int n) {
  std::string key(1, prefix);
  key += std::to_string(n);
  return key;
}

constexpr int kColumns = 30;
constexpr int kRows = 30;

// The keys of a saved game, in the order the game reads and writes them.
void ReadGame(TStoredTextList& store) {
  int columns = 15, rows = 15, changes = 0, score = 0;
  std::string dictionary = "English.dic";
  bool add = false, allow = false;
  store.ReadInt("CorvellineGame", "ColumnsCount", 10, 30, columns);
  store.ReadInt("CorvellineGame", "RowsCount", 10, 30, rows);
  store.ReadText("CorvellineGame", "LastDictionaryName", 255, dictionary, false);
  store.ReadBool("CorvellineGame", "AddToWordsList", add);
  store.ReadBool("CorvellineGame", "AllowUnknownWords", allow);
  store.ReadInt("CorvellineGame", "LetterChangesCount", 0, 2147483647, changes);
  store.ReadInt("CorvellineGame", "Score", 0, 2147483647, score);
  for (int k = 1; k <= 7; ++k) {
    char letter = 0;
    store.ReadChar("StockLetters", std::to_string(k), letter);
  }
  for (int n = 0; n < kColumns * kRows; ++n) {
    char letter = 0;
    bool loose = false;
    store.ReadChar("Map", CellKey('L', n), letter);
    store.ReadBool("Map", CellKey('S', n), loose);
    benchmark::DoNotOptimize(letter);
    benchmark::DoNotOptimize(loose);
  }
}

void WriteGame(TStoredTextList& store) {
  store.WriteInt("CorvellineGame", "ColumnsCount", kColumns);
  store.WriteInt("CorvellineGame", "RowsCount", kRows);
  store.WriteText("CorvellineGame", "LastDictionaryName", "English.dic");
  store.WriteBool("CorvellineGame", "AddToWordsList", true);
  store.WriteBool("CorvellineGame", "AllowUnknownWords", false);
  store.WriteInt("CorvellineGame", "LetterChangesCount", 45);
  store.WriteInt("CorvellineGame", "Score", 1234);
  for (int k = 1; k <= 7; ++k)
    store.WriteChar("StockLetters", std::to_string(k), 'A' + k);
  store.EraseSection("Map");
  for (int n = 0; n < kColumns * kRows; ++n) {
    store.WriteChar("Map", CellKey('L', n), n % 3 == 0 ? 0 : static_cast<char>('A' + n % 26));
    store.WriteBool("Map", CellKey('S', n), n % 97 == 0);
  }
}

// A saved 30 x 30 game in a folder of its own.
class TGameFile {
 public:
  TGameFile() {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
      std::abort();
    Folder = pattern;
    Path = Folder + "/game.cvg";
    TStoredTextList store(Path);
    store.OnSave = WriteGame;
    if (!store.Save(false))
      std::abort();
  }
  ~TGameFile() { std::filesystem::remove_all(Folder); }

  std::string Folder;
  std::string Path;
};

void BM_ReadBytesAndSplitLines(benchmark::State& state) {
  const TGameFile game;
  for (auto _ : state) {
    const std::string bytes = ReadWholeFile(game.Path);
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
      std::size_t end = start;
      while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
        ++end;
      lines.emplace_back(bytes, start, end - start);
      start = end + (bytes.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    benchmark::DoNotOptimize(lines.data());
  }
}
BENCHMARK(BM_ReadBytesAndSplitLines);

void BM_LoadGameAndReadAllKeys(benchmark::State& state) {
  const TGameFile game;
  TStoredTextList store(game.Path);
  store.OnLoad = ReadGame;
  for (auto _ : state) {
    if (!store.Load())
      state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadGameAndReadAllKeys);

// The same without the file: the parse and the look-ups alone.
void BM_LoadGameTextAndReadAllKeys(benchmark::State& state) {
  const TGameFile game;
  const std::string text = ReadWholeFile(game.Path);
  TStoredTextList store(game.Path);
  store.OnLoad = ReadGame;
  for (auto _ : state) {
    if (!store.LoadText(text))
      state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_LoadGameTextAndReadAllKeys);

// An uninstall record that lists many other programs, read for the game's entry alone.
void BM_ReadOneEntryAmongManyPrograms(benchmark::State& state) {
  std::string text;
  for (int n = 0; n < 300; ++n) {
    text += "[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Program " +
            std::to_string(n) + "]\r\nDisplayName=Program " + std::to_string(n) +
            "\r\nUninstallString=/opt/program/uninstall\r\n\r\n";
  }
  TStoredTextList record;
  record.Quiet = true;
  std::string name;
  record.OnLoad = [&name](TStoredTextList& s) {
    s.ReadText("Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Program 150",
               "DisplayName", 1000, name, true);
  };
  for (auto _ : state) {
    if (!record.LoadText(text) || name != "Program 150")
      state.SkipWithError("load failed");
  }
}
BENCHMARK(BM_ReadOneEntryAmongManyPrograms)->Unit(benchmark::kMicrosecond);

// Names with letters beyond ASCII, folded and compared as the store's look-ups do.
void BM_FoldNamesBeyondAscii(benchmark::State& state) {
  const std::string names[] = {
      "Stra\xC3\x9F"
      "e",
      "\xC3\x84rger mit Umlauten", "W\xC3\xB6rterbuch Deutsch",
      "Dictionnaire fran\xC3\xA7"
      "ais"};
  for (auto _ : state) {
    for (const std::string& name : names) {
      benchmark::DoNotOptimize(FoldCase(name));
      benchmark::DoNotOptimize(SameText(name, names[0]));
    }
  }
}
BENCHMARK(BM_FoldNamesBeyondAscii);

// Includes flushing the file to disk, which is most of it on a real disk.
void BM_SaveGame(benchmark::State& state) {
  const TGameFile game;
  TStoredTextList store(game.Path);
  store.OnSave = WriteGame;
  if (!store.Load())
    std::abort();
  for (auto _ : state) {
    if (!store.Save(false))
      state.SkipWithError("save failed");
  }
}
BENCHMARK(BM_SaveGame)->Unit(benchmark::kMicrosecond);

}  // namespace

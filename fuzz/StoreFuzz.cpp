// Any bytes load without harm, and once a file has been loaded and saved, loading and saving it
// again gives the very same bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Error.h"
#include "foundation/StoredTextList.h"
#include "foundation/Text.h"

namespace {

class TSilentPresenter final : public IErrorPresenter {
 public:
  bool ShowError(const std::string&, const std::string&, bool* noFurtherErrors) override {
    if (noFurtherErrors != nullptr)
      *noFurtherErrors = false;
    return true;
  }
};

// Section names and keys worth reading: a few fixed ones, and those the first lines of the
// input name. Every section is read under every key, so a few lines are plenty.
// Names that differ only in case are the same entry, so each is kept once.
struct TNames {
  std::vector<std::string> Sections;
  std::vector<std::string> Keys;

  explicit TNames(std::string_view text) {
    for (const char* name : {"A", "Map", ""})
      Add(Sections, name);
    for (const char* name : {"", "k", "1", "L0"})
      Add(Keys, name);
    text = text.substr(0, text.find('\0'));  // as the store reads it
    std::size_t start = 0;
    for (int lines = 0; lines < 8 && start < text.size(); ++lines) {
      const std::size_t end = std::min(text.find_first_of("\r\n", start), text.size());
      const std::string_view line = text.substr(start, end - start);
      if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
        Add(Sections, line.substr(1, line.size() - 2));
      } else if (const auto equals = line.find('=');
                 equals != std::string_view::npos && !StartsLikeNoEntry(line)) {
        Add(Keys, line.substr(0, equals));
      }
      start = end + 1;
    }
  }

 private:
  // A key written back must not turn its line into a comment or a header on the next load.
  static bool StartsLikeNoEntry(std::string_view line) {
    return line.front() == ';' || line.front() == '[';
  }

  static void Add(std::vector<std::string>& names, std::string_view name) {
    for (const auto& known : names) {
      if (SameText(known, name))
        return;
    }
    names.emplace_back(name);
  }
};

// One entry read as one kind of value.
struct TEntry {
  const std::string* Section;
  const std::string* Key;
  int Kind;
  std::string Text = "default";
  char Letter = 'Q';
  bool Flag = true;
  int Number = 5;
};

std::vector<TEntry> ReadAll(TStoredTextList& store, const TNames& names) {
  std::vector<TEntry> entries;
  entries.reserve(names.Sections.size() * names.Keys.size());
  int kind = 0;
  for (const auto& section : names.Sections) {
    for (const auto& key : names.Keys) {
      TEntry entry{&section, &key, kind++ % 4};
      if (entry.Kind == 0)
        store.ReadText(section, key, 8, entry.Text, key.size() % 2 == 0);
      if (entry.Kind == 1)
        store.ReadChar(section, key, entry.Letter);
      if (entry.Kind == 2)
        store.ReadBool(section, key, entry.Flag);
      if (entry.Kind == 3)
        store.ReadInt(section, key, -100, 100, entry.Number);
      entries.push_back(entry);
    }
  }
  return entries;
}

// Writes back what was read, as an owner's save hook does: a second round writes the same.
void WriteAll(TStoredTextList& store, const std::vector<TEntry>& entries) {
  for (const auto& entry : entries) {
    if (entry.Kind == 0)
      store.WriteText(*entry.Section, *entry.Key, entry.Text);
    if (entry.Kind == 1)
      store.WriteChar(*entry.Section, *entry.Key, entry.Letter);
    if (entry.Kind == 2)
      store.WriteBool(*entry.Section, *entry.Key, entry.Flag);
    if (entry.Kind == 3)
      store.WriteInt(*entry.Section, *entry.Key, entry.Number);
  }
}

}  // namespace

// No file per input: the store reads the bytes from memory through the same parser a file
// goes through, and the bytes a save would write are its Text(). Hooks run as an owner's do:
// the values read at load are written back before the (unwritten) save.
// Loaded, read and written back as its owner would, the saved text must give the very same
// bytes again, and erasing must leave a store that still writes out.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static TSilentPresenter presenter;
  Err.SetPresenter(&presenter);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const TNames names(input);
  std::vector<TEntry> entries;
  TStoredTextList first("input.ini");
  first.OnLoad = [&](TStoredTextList& s) { entries = ReadAll(s, names); };
  if (!first.LoadText(input))
    std::abort();
  WriteAll(first, entries);
  const std::string saved = first.Text();

  TStoredTextList second("first.ini");
  second.OnLoad = [&](TStoredTextList& s) { WriteAll(s, ReadAll(s, names)); };
  if (!second.LoadText(saved) || second.Text() != saved)
    std::abort();

  for (const auto& section : names.Sections)
    second.EraseSection(section);
  second.WriteInt("A", "k", 1);
  if (second.Text().find("k=1\r\n") == std::string::npos)
    std::abort();
  return 0;
}

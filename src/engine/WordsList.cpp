#include "engine/WordsList.h"

void TWordsList::Assign(const std::vector<std::string>& entries) {
  Text.clear();
  Spans.clear();
  Spans.reserve(entries.size());
  for (const std::string& entry : entries) {
    Spans.push_back({Text.size(), entry.size()});
    Text += entry;
  }
  IndexEntries();
}

void TWordsList::Add(std::string_view entry) {
  Spans.push_back({Text.size(), entry.size()});
  Text += entry;
  IndexEntry(Count() - 1);
}

void TWordsList::Clear() {
  Text.clear();
  Spans.clear();
  FirstByFolded.Clear();
}

std::vector<std::string> TWordsList::Items() const {
  std::vector<std::string> items;
  items.reserve(Spans.size());
  for (int index = 0; index < Count(); ++index)
    items.emplace_back(Entry(index));
  return items;
}

std::optional<int> TWordsList::IndexOf(std::string_view word) const {
  const auto found = FirstByFolded.Find(word, EntryAt());
  if (!found)
    return std::nullopt;
  return static_cast<int>(*found);
}

void TWordsList::IndexEntries() {
  FirstByFolded.Clear();
  // AddAll keeps the first of equal entries, like Add.
  FirstByFolded.AddAll(Spans.size(), EntryAt());
}

void TWordsList::IndexEntry(int index) {
  // The index keeps an existing name, so a later duplicate never hides the first one.
  FirstByFolded.Add(Entry(index), static_cast<std::size_t>(index), EntryAt());
}

#include "engine/WordsList.h"

#include <utility>

namespace {

// The index asks for the text at a position each time it compares.
auto TextsOf(const TWordsList& list) {
  return [&list](std::size_t position) -> std::string_view {
    return list.Entry(static_cast<int>(position));
  };
}

}  // namespace

void TWordsList::Assign(std::vector<std::string> entries) {
  Entries = std::move(entries);
  FirstByFolded.Clear();
  FirstByFolded.Reserve(Entries.size());
  for (int index = 0; index < Count(); ++index)
    IndexEntry(index);
}

void TWordsList::Add(std::string entry) {
  Entries.push_back(std::move(entry));
  IndexEntry(Count() - 1);
}

void TWordsList::Clear() {
  Entries.clear();
  FirstByFolded.Clear();
}

std::optional<int> TWordsList::IndexOf(std::string_view word) const {
  const auto found = FirstByFolded.Find(word, TextsOf(*this));
  if (!found)
    return std::nullopt;
  return static_cast<int>(*found);
}

void TWordsList::IndexEntry(int index) {
  // The index keeps an existing name, so a later duplicate never hides the first one.
  FirstByFolded.Add(Entries[index], static_cast<std::size_t>(index), TextsOf(*this));
}

#include "engine/WordsList.h"

#include <utility>

#include "foundation/Text.h"

void TWordsList::Assign(std::vector<std::string> entries) {
  Entries = std::move(entries);
  FirstByFolded.clear();
  FirstByFolded.reserve(Entries.size());
  for (int index = 0; index < Count(); ++index)
    IndexEntry(index);
}

void TWordsList::Add(std::string entry) {
  Entries.push_back(std::move(entry));
  IndexEntry(Count() - 1);
}

void TWordsList::Clear() {
  Entries.clear();
  FirstByFolded.clear();
}

std::optional<int> TWordsList::IndexOf(std::string_view word) const {
  const auto found = FirstByFolded.find(FoldCase(word));
  if (found == FirstByFolded.end())
    return std::nullopt;
  return found->second;
}

void TWordsList::IndexEntry(int index) {
  // emplace keeps an existing key, so a later duplicate never hides the first one.
  FirstByFolded.emplace(FoldCase(Entries[index]), index);
}

// The words list: the entries in file order, with an index that finds a word without regard
// to case in one hash probe.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/FoldedIndex.h"

class TWordsList final {
 public:
  // Entries stay as given: duplicates and empty entries included, nothing trimmed.
  void Assign(std::vector<std::string> entries);
  // Appends at the end; the index learns the entry at once.
  void Add(std::string entry);
  void Clear();

  int Count() const { return static_cast<int>(Entries.size()); }
  // Precondition: 0 <= index < Count().
  const std::string& Entry(int index) const { return Entries[index]; }
  const std::vector<std::string>& Items() const { return Entries; }

  // The first entry equal to word when case is ignored (by the user's locale).
  std::optional<int> IndexOf(std::string_view word) const;
  bool Contains(std::string_view word) const { return IndexOf(word).has_value(); }

 private:
  void IndexEntry(int index);

  std::vector<std::string> Entries;
  // The first entry of each folded text. It keeps no texts of its own, so a list of
  // hundreds of thousands of words loads at about the cost of splitting the file.
  TFoldedIndex FirstByFolded;
};

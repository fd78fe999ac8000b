// The words list: the entries in file order, with an index that finds a word without regard
// to case in one hash probe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/FoldedIndex.h"

class TWordsList final {
 public:
  // Entries stay as given: duplicates and empty entries included, nothing trimmed.
  void Assign(const std::vector<std::string>& entries);
  // Takes text whole and makes each line of it an entry; the file format decides where lines
  // end. lines.ForEach(text, onLine) calls onLine with every line as a view into the text it
  // was given, in order, and lines.Count(text) says beforehand how many lines there are. The
  // index is made at the first look-up, so a load that no word is looked up in before the next
  // one (the first of the two reads of a new game) costs no index.
  template <class TLines>
  void AssignText(std::string text, const TLines& lines);
  // Empties the list and hands over the buffer its texts were in, for the next text to reuse.
  std::string TakeText();
  // Appends at the end; the index learns the entry at once.
  void Add(std::string_view entry);
  void Clear();
  // Both lists change, so both count as replaced.
  void Swap(TWordsList& other) noexcept {
    ++Revisions;
    ++other.Revisions;
    Text.swap(other.Text);
    Spans.swap(other.Spans);
    FirstByFolded.Swap(other.FirstByFolded);
    std::swap(IndexPending, other.IndexPending);
  }

  int Count() const { return static_cast<int>(Spans.size()); }
  // Changes each time the list is replaced or cleared, and only then: whatever was built from
  // its entries stays true of them, and needs only the entries added since.
  int Revision() const { return Revisions; }
  // Precondition: 0 <= index < Count(). Valid until the list next changes.
  std::string_view Entry(int index) const {
    return std::string_view(Text).substr(Spans[index].Offset, Spans[index].Length);
  }
  std::vector<std::string> Items() const;

  // The first entry equal to word when case is ignored (by the user's locale).
  std::optional<int> IndexOf(std::string_view word) const;
  bool Contains(std::string_view word) const { return IndexOf(word).has_value(); }

 private:
  // Offsets within one text of at most 4 GiB; a words-list file is read only up to far less.
  struct TSpan {
    std::uint32_t Offset = 0;
    std::uint32_t Length = 0;
  };

  // The index asks for the text at a position each time it compares.
  auto EntryAt() const {
    return [this](std::size_t position) { return Entry(static_cast<int>(position)); };
  }
  void IndexEntries();
  void IndexEntry(int index);
  // Makes the index of a text given to AssignText.
  void IndexText() const;
  static void CheckTextSize(std::size_t size);
  // Room for count spans; a reload of a list of about the same size takes no new memory.
  void ReserveSpans(std::size_t count);

  // All entries live in one buffer, so a list of hundreds of thousands of words loads with
  // one allocation for the texts and one for their places.
  std::string Text;
  std::vector<TSpan> Spans;
  // The first entry of each folded text; it keeps no texts of its own. Made on demand, also
  // by const look-ups.
  mutable TFoldedIndex FirstByFolded;
  mutable bool IndexPending = false;
  int Revisions = 0;
};

template <class TLines>
void TWordsList::AssignText(std::string text, const TLines& lines) {
  CheckTextSize(text.size());
  ++Revisions;
  Text = std::move(text);
  const std::string_view all(Text);
  FirstByFolded.Clear();
  ReserveSpans(lines.Count(all));
  lines.ForEach(all, [&](std::string_view line) {
    Spans.push_back({static_cast<std::uint32_t>(line.data() - all.data()),
                     static_cast<std::uint32_t>(line.size())});
  });
  IndexPending = true;
}

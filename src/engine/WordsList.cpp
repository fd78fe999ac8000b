#include "engine/WordsList.h"

#include <limits>
#include <stdexcept>

void TWordsList::Assign(const std::vector<std::string>& entries) {
  std::size_t size = 0;
  for (const std::string& entry : entries)
    size += entry.size();
  CheckTextSize(size);
  ++Revisions;
  Text.clear();
  Text.reserve(size);
  ReserveSpans(entries.size());
  for (const std::string& entry : entries) {
    Spans.push_back(
        {static_cast<std::uint32_t>(Text.size()), static_cast<std::uint32_t>(entry.size())});
    Text += entry;
  }
  IndexEntries();
}

void TWordsList::Add(std::string_view entry) {
  IndexText();
  CheckTextSize(Text.size() + entry.size());
  Spans.push_back(
      {static_cast<std::uint32_t>(Text.size()), static_cast<std::uint32_t>(entry.size())});
  Text += entry;
  IndexEntry(Count() - 1);
}

std::string TWordsList::TakeText() {
  std::string text = std::move(Text);
  Clear();
  text.clear();
  return text;
}

void TWordsList::CheckTextSize(std::size_t size) {
  if (size > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("The words list is too long.");
}

void TWordsList::ReserveSpans(std::size_t count) {
  Spans.clear();
  // A much larger buffer than needed goes, and so does one too small: each before the new one
  // is taken.
  if (Spans.capacity() < count || Spans.capacity() / 2 > count + 1024)
    Spans = std::vector<TSpan>();
  Spans.reserve(count);
}

void TWordsList::Clear() {
  ++Revisions;
  Text.clear();
  Spans.clear();
  FirstByFolded.Clear();
  IndexPending = false;
}

std::vector<std::string> TWordsList::Items() const {
  std::vector<std::string> items;
  items.reserve(Spans.size());
  for (int index = 0; index < Count(); ++index)
    items.emplace_back(Entry(index));
  return items;
}

std::optional<int> TWordsList::IndexOf(std::string_view word) const {
  IndexText();
  const auto found = FirstByFolded.Find(word, EntryAt());
  if (!found)
    return std::nullopt;
  return static_cast<int>(*found);
}

// Finding the lines and hashing them are two loops: each stays tight, and the hashing reads
// the bytes in order again.
void TWordsList::IndexText() const {
  if (!IndexPending)
    return;
  FirstByFolded.Clear();
  const std::string_view all(Text);
  const auto entryAt = EntryAt();
  auto adder = FirstByFolded.BulkAdder(Spans.size(), entryAt);
  const char* const end = all.data() + all.size();
  for (const TSpan& span : Spans)
    adder.Add(FoldedHashInBuffer(all.substr(span.Offset, span.Length), end));
  adder.Finish();
  IndexPending = false;
}

void TWordsList::IndexEntries() {
  IndexPending = false;
  FirstByFolded.Clear();
  // AddAll keeps the first of equal entries, like Add.
  FirstByFolded.AddAll(Spans.size(), EntryAt());
}

void TWordsList::IndexEntry(int index) {
  // The index keeps an existing name, so a later duplicate never hides the first one.
  FirstByFolded.Add(Entry(index), static_cast<std::size_t>(index), EntryAt());
}

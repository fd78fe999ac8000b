// The words-list file: plain text, one entry per line, every line kept as it stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lines end at CR LF, CR or LF, and a NUL byte ends the text. Empty lines are entries too;
// a last line without a line end still counts, and an empty text has no lines.
template <class TOnLine>
void ForEachWordsListLine(std::string_view text, TOnLine&& onLine) {
  // One pass over the bytes: lists run to hundreds of thousands of short lines.
  const char* const end = text.data() + text.size();
  const char* start = text.data();
  for (const char* p = start; p != end; ++p) {
    const char c = *p;
    if (c != '\r' && c != '\n' && c != '\0')
      continue;
    if (c == '\0') {
      if (p != start)
        onLine(std::string_view(start, p - start));
      return;
    }
    onLine(std::string_view(start, p - start));
    if (c == '\r' && p + 1 != end && p[1] == '\n')
      ++p;
    start = p + 1;
  }
  if (start != end)
    onLine(std::string_view(start, end - start));
}

std::vector<std::string> SplitWordsListText(std::string_view text);

// Every entry followed by CR LF, the last one included.
template <class TEntries>
std::string WordsListText(const TEntries& entries) {
  std::size_t size = 0;
  for (const auto& entry : entries)
    size += std::string_view(entry).size() + 2;
  std::string text;
  text.reserve(size);
  for (const auto& entry : entries) {
    text += entry;
    text += "\r\n";
  }
  return text;
}

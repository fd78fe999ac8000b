// The words-list file: plain text, one entry per line, every line kept as it stands.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lines end at CR LF, CR or LF, and a NUL byte ends the text. Empty lines are entries too;
// a last line without a line end still counts, and an empty text has no lines.
template <class TOnLine>
void ForEachWordsListLine(std::string_view text, TOnLine&& onLine) {
  const std::size_t end = text.find('\0');
  if (end != std::string_view::npos)
    text = text.substr(0, end);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t lineEnd = text.find_first_of("\r\n", start);
    if (lineEnd == std::string_view::npos) {
      onLine(text.substr(start));
      return;
    }
    onLine(text.substr(start, lineEnd - start));
    start = lineEnd + 1;
    if (text[lineEnd] == '\r' && start < text.size() && text[start] == '\n')
      ++start;
  }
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

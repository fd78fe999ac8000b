#include "game/WordsListText.h"

std::vector<std::string> SplitWordsListText(std::string_view text) {
  std::size_t count = 0;
  ForEachWordsListLine(text, [&](std::string_view) { ++count; });
  std::vector<std::string> entries;
  entries.reserve(count);
  ForEachWordsListLine(text, [&](std::string_view line) { entries.emplace_back(line); });
  return entries;
}

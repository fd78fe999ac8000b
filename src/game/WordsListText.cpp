/*
 * Copies each line into its own string, counting first so the vector allocates once.
 */
#include "game/WordsListText.h"

std::vector<std::string> SplitWordsListText(std::string_view text) {
  std::vector<std::string> entries;
  entries.reserve(CountWordsListLines(text));
  ForEachWordsListLine(text, [&](std::string_view line) { entries.emplace_back(line); });
  return entries;
}

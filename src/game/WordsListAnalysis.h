// Counting a words list by word length and by letter, and the report the player reads.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Translate.h"

struct TWordsListAnalysis {
  // Entry n (1..10) counts the words of n characters; entry 0 every other length.
  std::array<int, 11> LengthCounts{};
  std::array<std::int64_t, 26> LetterCounts{};
  std::int64_t LettersTotal = 0;
  int WordsCount = 0;

  void AddWord(std::string_view entry);
  // The letter's share per thousand, cut off: the scale of a dictionary's draw weights.
  int LetterFigure(int letterIndex) const;
};

// Characters of an entry, as the player counts them: a UTF-8 sequence is one character.
int CharactersCount(std::string_view entry);

std::string AnalysisReportText(const TWordsListAnalysis& analysis);

inline constexpr const char* NothingToAnalyzeText =
    TR_NOOP("Messages", "There is nothing to analyze.");

// The report, or nothing when the list has no entries or no letter A to Z at all.
template <class TEntries>
std::optional<std::string> AnalyzeWordsList(const TEntries& entries) {
  TWordsListAnalysis analysis;
  for (const auto& entry : entries)
    analysis.AddWord(entry);
  if (analysis.WordsCount == 0 || analysis.LettersTotal == 0)
    return std::nullopt;
  return AnalysisReportText(analysis);
}

// The "Analyze words list" command: the report in a message box, or the warning.
void ShowWordsListAnalysis(const std::vector<std::string>& entries);

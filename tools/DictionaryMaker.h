// Makes a dictionary and its words list out of a published word list.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

struct TMadeDictionary {
  std::vector<std::string> Words;  // folded, sorted, each once
  std::array<int, 26> LetterProbabilities{};
  std::array<int, 26> LetterScores{};
  std::array<int, 7> LengthScores{};
};

inline constexpr int ShortestWord = 2;
inline constexpr int LongestWord = 30;  // the widest board

TMadeDictionary MakeDictionary(std::string_view sourceText);

// A letter's score from how often it occurs: 1 for the commonest, up to 10 for the rarest.
int LetterScoreFor(long long count, long long commonestCount);

// The ".cvd" file: the store's sections, every line ending in CR LF.
std::string DictionaryFileText(const TMadeDictionary& dictionary, const std::string& wordsListName,
                               const std::string& sourceNote);

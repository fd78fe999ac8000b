#include "DictionaryMaker.h"

#include <algorithm>
#include <cmath>

#include "WordFolding.h"
#include "game/WordsListAnalysis.h"
#include "game/WordsListText.h"

namespace {

// The bonus for laying 1 to 7 letters in one turn: emptying the whole stock pays best.
constexpr std::array<int, 7> BonusForPlacedLetters = {0, 1, 3, 6, 10, 15, 30};

std::vector<std::string> FoldedWords(std::string_view sourceText) {
  const TSourceEncoding encoding = DetectEncoding(sourceText);
  std::vector<std::string> words;
  ForEachWordsListLine(sourceText, [&](std::string_view line) {
    auto word = FoldWord(line, encoding);
    if (!word)
      return;
    const auto length = static_cast<int>(word->size());
    if (length >= ShortestWord && length <= LongestWord)
      words.push_back(std::move(*word));
  });
  std::sort(words.begin(), words.end());
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}

void AddSection(std::string& text, const char* name) {
  text += "[";
  text += name;
  text += "]\r\n";
}

void AddLine(std::string& text, const std::string& key, const std::string& value) {
  text += key + "=" + value + "\r\n";
}

}  // namespace

int LetterScoreFor(long long count, long long commonestCount) {
  if (count <= 0)
    return 10;
  // The square root keeps the common letters close together and spreads the rare ones.
  const double score = std::round(std::sqrt(static_cast<double>(commonestCount) / count));
  return std::clamp(static_cast<int>(score), 1, 10);
}

TMadeDictionary MakeDictionary(std::string_view sourceText) {
  TMadeDictionary dictionary;
  dictionary.Words = FoldedWords(sourceText);
  TWordsListAnalysis analysis;
  for (const auto& word : dictionary.Words)
    analysis.AddWord(word);
  const auto commonest =
      *std::max_element(analysis.LetterCounts.begin(), analysis.LetterCounts.end());
  for (int letter = 0; letter < 26; ++letter) {
    dictionary.LetterProbabilities[letter] = analysis.LetterFigure(letter);
    dictionary.LetterScores[letter] = LetterScoreFor(analysis.LetterCounts[letter], commonest);
  }
  dictionary.LengthScores = BonusForPlacedLetters;
  return dictionary;
}

std::string DictionaryFileText(const TMadeDictionary& dictionary, const std::string& wordsListName,
                               const std::string& sourceNote) {
  std::string text = "; " + sourceNote + "\r\n";
  AddSection(text, "Main");
  AddLine(text, "WordsListName", wordsListName);
  text += "\r\n";
  AddSection(text, "LetterProbabilities");
  for (int letter = 0; letter < 26; ++letter) {
    AddLine(text, std::string(1, 'A' + letter),
            std::to_string(dictionary.LetterProbabilities[letter]));
  }
  text += "\r\n";
  AddSection(text, "LetterScores");
  for (int letter = 0; letter < 26; ++letter) {
    AddLine(text, std::string(1, 'A' + letter), std::to_string(dictionary.LetterScores[letter]));
  }
  text += "\r\n";
  AddSection(text, "LengthScores");
  for (int n = 1; n <= 7; ++n) {
    AddLine(text, std::to_string(n), std::to_string(dictionary.LengthScores[n - 1]));
  }
  text += "\r\n";
  return text;
}

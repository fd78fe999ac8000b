/*
 * Turns the text of a word list into a sorted set of folded words with letter and length scores,
 * then renders the result as text. Each line is read and either kept or charged to one counter in
 * the dictionary's TLeftOut. The words that remain are tallied by letter, and those tallies give
 * the figures and scores. The two text functions only read a finished dictionary, so
 * MakeDictionary has to run first.
 */
#include "DictionaryMaker.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "WordFolding.h"
#include "game/WordsListAnalysis.h"
#include "game/WordsListText.h"

namespace {

// The bonus for laying 1 to 7 letters in one turn: emptying the whole stock pays best.
constexpr std::array<int, 7> BonusForPlacedLetters = {0, 1, 3, 6, 10, 15, 30};

// The first reason to leave the word out, or nothing when it is a board word.
int* ReasonToLeaveOut(const TSourceWord& word, const TMakerOptions& options, TLeftOut& leftOut) {
  // The order of the tests decides the counter: "O'Brien" counts as capitalised here, not under
  // signs.
  if (!options.KeepCapitalised && (word.FirstCapital || word.LaterCapital))
    return &leftOut.Capitalised;
  if (options.KeepCapitalised && word.LaterCapital)
    return &leftOut.Capitals;
  if (word.Unfoldable == TUnfoldable::Sign)
    return &leftOut.Signs;
  if (word.Unfoldable == TUnfoldable::OtherScript)
    return &leftOut.OtherScripts;
  // The folded length counts, so a lone "Æ" passes as "AE". Unfoldable words have an empty Folded,
  // so testing this earlier would count them as wrong length.
  const auto length = static_cast<int>(word.Folded.size());
  if (length < ShortestWord || length > LongestWord)
    return &leftOut.WrongLength;
  return nullptr;
}

void FoldWords(std::string_view sourceText, const TMakerOptions& options,
               TMadeDictionary& dictionary) {
  // The encoding is settled once from the whole text, since a single line may not show which one
  // is in use.
  const TSourceEncoding encoding = DetectEncoding(sourceText);
  std::vector<std::string>& words = dictionary.Words;
  ForEachWordsListLine(sourceText, [&](std::string_view line) {
    if (line.empty())
      return;
    ++dictionary.SourceLines;
    TSourceWord word = ReadSourceWord(line, encoding, options.Folding);
    if (int* reason = ReasonToLeaveOut(word, options, dictionary.LeftOut)) {
      // The pointer leads into dictionary.LeftOut, so this raises the matching counter.
      ++*reason;
      return;
    }
    words.push_back(std::move(word.Folded));
  });
  // std::unique only drops equal neighbours, so the words must be sorted first.
  std::sort(words.begin(), words.end());
  const auto duplicates = std::unique(words.begin(), words.end());
  // Counted before the erase, which invalidates these iterators. Afterwards SourceLines equals the
  // words kept plus all the left-out counters.
  dictionary.LeftOut.SameWhenFolded = static_cast<int>(words.end() - duplicates);
  words.erase(duplicates, words.end());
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

// With a commonest count of 900, a letter seen 100 times scores sqrt(9) = 3, and one seen 4 times
// gets sqrt(225) = 15, cut to 10. A count of zero returns early, which also avoids dividing by it.
int LetterScoreFor(long long count, long long commonestCount) {
  if (count <= 0)
    return 10;
  // The square root keeps the common letters close together and spreads the rare ones.
  const double score = std::round(std::sqrt(static_cast<double>(commonestCount) / count));
  return std::clamp(static_cast<int>(score), 1, 10);
}

TMadeDictionary MakeDictionary(std::string_view sourceText, const TMakerOptions& options) {
  TMadeDictionary dictionary;
  FoldWords(sourceText, options, dictionary);
  TWordsListAnalysis analysis;
  // Runs on the folded, distinct words, so repeated source lines do not weigh on the letter
  // counts.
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
  // The note must be a single line, as only its start gets the semicolon.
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
  // Keys run from 1 while the array starts at 0: key 7 takes LengthScores[6], which is 30.
  for (int n = 1; n <= 7; ++n) {
    AddLine(text, std::to_string(n), std::to_string(dictionary.LengthScores[n - 1]));
  }
  text += "\r\n";
  return text;
}

std::string MakerReport(const std::string& name, const TMadeDictionary& dictionary) {
  const TLeftOut& out = dictionary.LeftOut;
  std::string text = name + ": " + std::to_string(dictionary.Words.size()) + " words from " +
                     std::to_string(dictionary.SourceLines) + " lines";
  const std::pair<int, const char*> counts[] = {
      {out.Capitalised, "capitalised"},
      {out.Capitals, "with a capital after the first letter"},
      {out.Signs, "with signs"},
      {out.OtherScripts, "with letters outside A to Z"},
      {out.WrongLength, "too short or too long"},
      {out.SameWhenFolded, "repeated once folded"},
  };
  // Only the first nonzero count gets this lead-in, later ones a comma: "; left out 2 capitalised,
  // 1 with signs". With nothing left out, neither appears.
  const char* separator = "; left out ";
  for (const auto& [count, reason] : counts) {
    if (count == 0)
      continue;
    text += separator + std::to_string(count) + " " + reason;
    separator = ", ";
  }
  return text + "\n";
}

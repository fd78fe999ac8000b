#include "DictionaryMaker.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "WordFolding.h"
#include "game/WordsListAnalysis.h"

namespace {

// The bonus for laying 1 to 7 letters in one turn: emptying the whole stock pays best.
constexpr std::array<int, 7> BonusForPlacedLetters = {0, 1, 3, 6, 10, 15, 30};

// The first reason to leave the word out, or nothing when it is a board word.
int* ReasonToLeaveOut(const TSourceWord& word, const TMakerOptions& options, TLeftOut& leftOut) {
  if (!options.KeepCapitalised && (word.FirstCapital || word.LaterCapital))
    return &leftOut.Capitalised;
  if (options.KeepCapitalised && word.LaterCapital)
    return &leftOut.Capitals;
  if (word.Unfoldable == TUnfoldable::Sign)
    return &leftOut.Signs;
  if (word.Unfoldable == TUnfoldable::OtherScript)
    return &leftOut.OtherScripts;
  const auto length = static_cast<int>(word.Folded.size());
  if (length < ShortestWord || length > LongestWord)
    return &leftOut.WrongLength;
  if (options.Apostrophes == TApostrophes::Elision && word.Folded.ends_with("QU"))
    return &leftOut.Stubs;
  return nullptr;
}

// The line as the folding reads it, with the apostrophes that belong to the word taken out;
// false when the line is an elided stub.
bool TakeOutApostrophes(std::string_view line, TApostrophes apostrophes, std::string& word) {
  word.assign(line);
  const std::size_t first = line.find('\'');
  if (first == line.npos || apostrophes == TApostrophes::Sign)
    return true;
  if (apostrophes == TApostrophes::PluralS) {
    if (first + 2 == line.size() && line.back() == 's' && first > 0)
      word.erase(first, 1);
    return true;
  }
  if (line.back() == '\'')
    return false;
  if (line.ends_with("'s"))  // an English possessive in a French list: "traveller's"
    return true;
  std::erase(word, '\'');
  return true;
}

void FoldWords(std::string_view sourceText, const TMakerOptions& options,
               TMadeDictionary& dictionary) {
  const TSourceEncoding encoding = DetectEncoding(sourceText);
  dictionary.Encoding = encoding;
  TLeftOut& leftOut = dictionary.LeftOut;
  std::vector<std::string>& words = dictionary.Words;
  std::string prepared;
  ForEachSourceLine(sourceText, [&](std::string_view line, int number) {
    if (line.empty())
      return;
    ++dictionary.SourceLines;
    if (line.find('\0') != line.npos) {
      if (leftOut.Nul++ == 0)
        dictionary.FirstNulLine = number;
      return;
    }
    if (encoding == TSourceEncoding::Utf8 && LineBytes(line) == TLineBytes::NotUtf8) {
      if (leftOut.NotUtf8++ == 0)
        dictionary.FirstNotUtf8Line = number;
      return;
    }
    if (!TakeOutApostrophes(line, options.Apostrophes, prepared)) {
      ++leftOut.Stubs;
      return;
    }
    TSourceWord word = ReadSourceWord(prepared, encoding, options.Folding);
    if (int* reason = ReasonToLeaveOut(word, options, leftOut)) {
      ++*reason;
      return;
    }
    words.push_back(std::move(word.Folded));
  });
  std::sort(words.begin(), words.end());
  const auto duplicates = std::unique(words.begin(), words.end());
  leftOut.SameWhenFolded = static_cast<int>(words.end() - duplicates);
  words.erase(duplicates, words.end());
}

bool Holds(const std::vector<std::string>& sorted, const std::string& word) {
  return std::binary_search(sorted.begin(), sorted.end(), word);
}

// A numeral of the list comes with its neighbours ("xiii" beside "xii" and "xiv"); a word
// that only looks like one ("mix", "di", "civil") stands alone.
bool IsListedNumeral(const std::string& word, const std::vector<std::string>& sorted) {
  const int value = RomanNumeralValue(word);
  if (value == 0)
    return false;
  return (value > 1 && Holds(sorted, RomanNumeral(value - 1))) ||
         (value < 3999 && Holds(sorted, RomanNumeral(value + 1)));
}

bool IsConsonant(char letter) {
  return std::string_view("AEIOUY").find(letter) == std::string_view::npos;
}

// How many of the common words end in each pair of letters.
std::map<std::string, int> CommonEndings(const std::set<std::string>& commonWords) {
  std::map<std::string, int> endings;
  for (const auto& word : commonWords) {
    if (word.size() >= 2)
      ++endings[word.substr(word.size() - 2)];
  }
  return endings;
}

// W after a vowel is one too: "newt" and "howl" end in a vowel and a consonant.
bool EndsAsNoWordDoes(const std::string& word, const std::map<std::string, int>& endings) {
  if (word.size() < 3)
    return false;
  const char last = word.back();
  const char before = word[word.size() - 2];
  if (!IsConsonant(last) || !IsConsonant(before) || before == 'W' || last == before)
    return false;
  const auto at = endings.find(word.substr(word.size() - 2));
  return at == endings.end() || at->second < 5;
}

// Numerals, abbreviations and names, found among the folded words.
int* ReasonToLeaveOutFolded(const std::string& word, const std::vector<std::string>& sorted,
                            const TMakerOptions& options, const std::map<std::string, int>& endings,
                            TLeftOut& leftOut) {
  if (options.Kept.contains(word))
    return nullptr;
  if (IsListedNumeral(word, sorted))
    return &leftOut.Numerals;
  if (LooksLikeAbbreviation(word) || options.Abbreviations.contains(word) ||
      (options.AbbreviationsByEnding.contains(word) && EndsAsNoWordDoes(word, endings)))
    return &leftOut.Abbreviations;
  if (options.Names.contains(word) && !options.CommonWords.contains(word))
    return &leftOut.Names;
  return nullptr;
}

void LeaveOutNonWords(const TMakerOptions& options, TMadeDictionary& dictionary) {
  std::vector<std::string> kept;
  kept.reserve(dictionary.Words.size());
  const auto endings = CommonEndings(options.CommonWords);
  for (auto& word : dictionary.Words) {
    if (int* reason =
            ReasonToLeaveOutFolded(word, dictionary.Words, options, endings, dictionary.LeftOut))
      ++*reason;
    else
      kept.push_back(word);
  }
  dictionary.Words = std::move(kept);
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

std::set<std::string> FoldedWordsOf(std::string_view listText, TFolding folding) {
  const TSourceEncoding encoding = DetectEncoding(listText);
  std::set<std::string> words;
  ForEachSourceLine(listText, [&](std::string_view line, int) {
    line = line.substr(0, line.find('/'));
    if (line.ends_with('.'))
      line.remove_suffix(1);
    std::string word(line);
    if (word.ends_with("'s"))  // "Patrick's", which a spelling list writes as "patricks" too
      word.erase(word.size() - 2, 1);
    if (auto folded = FoldWord(word, encoding, folding); folded && !folded->empty())
      words.insert(std::move(*folded));
  });
  return words;
}

int RomanNumeralValue(std::string_view word) {
  constexpr std::string_view digits = "IVXLCDM";
  constexpr int values[] = {1, 5, 10, 50, 100, 500, 1000};
  if (word.empty() || word.size() > 15 || word.find_first_not_of(digits) != word.npos)
    return 0;
  int value = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const int digit = values[digits.find(word[i])];
    const bool subtracted = i + 1 < word.size() && digit < values[digits.find(word[i + 1])];
    value += subtracted ? -digit : digit;
  }
  // Only the usual way of writing the value counts: "IIII", "IL" and "VX" are no numerals.
  return value >= 1 && value <= 3999 && RomanNumeral(value) == word ? value : 0;
}

std::string RomanNumeral(int value) {
  static constexpr std::pair<int, const char*> parts[] = {
      {1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
      {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
  std::string numeral;
  for (const auto& [part, letters] : parts) {
    for (; value >= part; value -= part)
      numeral += letters;
  }
  return numeral;
}

bool LooksLikeAbbreviation(std::string_view folded) {
  if (folded.find_first_of("AEIOUY") != folded.npos)
    return false;
  static const std::set<std::string_view> sounds = {
      "BRR", "BRRR", "CRWTH", "CRWTHS", "CWM",  "CWMS",   "GRR",     "GRRR",  "HM",  "HMM",
      "MM",  "MMM",  "NTH",   "PFFT",   "PHT",  "PHPHT",  "PSST",    "PSSTS", "PST", "PSTS",
      "SH",  "SHH",  "SHHH",  "TSK",    "TSKS", "TSKTSK", "TSKTSKS", "ZZZ"};
  return !sounds.contains(folded);
}

int LetterWeightFor(long long count, long long total) {
  if (count <= 0 || total <= 0)
    return 0;
  const long long rounded = (2000 * count + total) / (2 * total);
  return static_cast<int>(std::max(rounded, 1LL));
}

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
  LeaveOutNonWords(options, dictionary);
  TWordsListAnalysis analysis;
  for (const auto& word : dictionary.Words)
    analysis.AddWord(word);
  const auto commonest =
      *std::max_element(analysis.LetterCounts.begin(), analysis.LetterCounts.end());
  for (int letter = 0; letter < 26; ++letter) {
    dictionary.LetterProbabilities[letter] =
        LetterWeightFor(analysis.LetterCounts[letter], analysis.LettersTotal);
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
                     std::to_string(dictionary.SourceLines) + " lines read as " +
                     EncodingName(dictionary.Encoding);
  const auto onLine = [](int line) { return " (the first on line " + std::to_string(line) + ")"; };
  const std::pair<int, std::string> counts[] = {
      {out.NotUtf8, "not UTF-8" + onLine(dictionary.FirstNotUtf8Line)},
      {out.Nul, "with a NUL byte" + onLine(dictionary.FirstNulLine)},
      {out.Capitalised, "capitalised"},
      {out.Capitals, "with a capital after the first letter"},
      {out.Stubs, "cut off by an elision"},
      {out.Signs, "with signs"},
      {out.OtherScripts, "with letters outside A to Z"},
      {out.WrongLength, "too short or too long"},
      {out.SameWhenFolded, "repeated once folded"},
      {out.Numerals, "Roman numerals"},
      {out.Abbreviations, "abbreviations"},
      {out.Names, "names"},
  };
  const char* separator = "; left out ";
  for (const auto& [count, reason] : counts) {
    if (count == 0)
      continue;
    text += separator + std::to_string(count) + " " + reason;
    separator = ", ";
  }
  return text + "\n";
}

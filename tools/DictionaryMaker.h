// Makes a dictionary and its words list out of a published word list.
#pragma once

#include <array>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "WordFolding.h"

// What an apostrophe inside a word of the source means.
enum class TApostrophes {
  Sign,     // "cat's", "rock'n'roll": the word is left out, as for any other sign
  Elision,  // French: "aujourd'hui" is one word, AUJOURDHUI, and "jusqu'" is the cut-off stub
            // of an elided "jusque", as are the words that end in "qu"
  PluralS,  // Dutch: "auto's" is the plural AUTOS; any other apostrophe is a sign
};

struct TMakerOptions {
  TFolding Folding = TFolding::Accents;
  // Spelling lists write names, places and abbreviations with capitals, and those are no
  // words of the game. Where ordinary words are capitalised too (German nouns), a word whose
  // first letter alone is a capital stays; "NATO" and "McDonald" are still left out.
  bool KeepCapitalised = false;
  TApostrophes Apostrophes = TApostrophes::Sign;
  // Folded words that lists of abbreviations and of names mark as such; the common words,
  // which stay though a list of names has them too ("bill", "rose"); and the words that no
  // rule of numerals, abbreviations or names takes ("vi", I saw, in Portuguese).
  std::set<std::string> Abbreviations;
  // Words that a list marks as abbreviations though many are words of the game as well (app,
  // bio, admin): one goes only where its ending shows it cannot be read as a word, two
  // different consonants that end fewer than five of the common words (govt, assn, natl).
  std::set<std::string> AbbreviationsByEnding;
  std::set<std::string> Names;
  std::set<std::string> CommonWords;
  std::set<std::string> Kept;
};

// What the maker left out of its source, each line counted once under its first reason.
struct TLeftOut {
  int NotUtf8 = 0;         // a line of a UTF-8 list whose bytes are no UTF-8
  int Nul = 0;             // a line that holds a NUL byte
  int Capitalised = 0;     // written with a capital
  int Capitals = 0;        // with a capital after the first letter, when capitalised words stay
  int Stubs = 0;           // the cut-off first part of an elided word: "jusqu'", "qu"
  int Signs = 0;           // an apostrophe, a hyphen, a digit, a blank
  int OtherScripts = 0;    // letters that have no place in A to Z
  int WrongLength = 0;     // shorter than 2 or longer than 30 letters
  int SameWhenFolded = 0;  // the same word as another line once folded: "pâte" and "pate"
  // Folded words, each counted once:
  int Numerals = 0;       // Roman numerals: "xxxv", "lxii"
  int Abbreviations = 0;  // "kg", "blvd", and what a list of abbreviations names
  int Names = 0;          // what a list of names names
};

struct TMadeDictionary {
  std::vector<std::string> Words;  // folded, sorted, each once
  std::array<int, 26> LetterProbabilities{};
  std::array<int, 26> LetterScores{};
  std::array<int, 7> LengthScores{};
  TSourceEncoding Encoding = TSourceEncoding::Utf8;
  int SourceLines = 0;  // empty lines not counted
  int FirstNotUtf8Line = 0;
  int FirstNulLine = 0;
  TLeftOut LeftOut;
};

inline constexpr int ShortestWord = 2;
inline constexpr int LongestWord = 30;  // the widest board

TMadeDictionary MakeDictionary(std::string_view sourceText, const TMakerOptions& options = {});

// The folded words of a list of abbreviations or names, one a line. A line is read up to a
// "/", so a hunspell dictionary serves as it stands, a final "." is dropped ("usw.") and so is
// the apostrophe of a final "'s" ("Patrick's").
std::set<std::string> FoldedWordsOf(std::string_view listText, TFolding folding);

// The value of a Roman numeral written the usual way ("XIV", never "XIIII" or "IL"), or 0.
int RomanNumeralValue(std::string_view word);
std::string RomanNumeral(int value);  // 1 to 3999

// A word with no vowel is an abbreviation ("KG", "BLVD"), unless it is one of the sounds and
// borrowed words that word games take: "BRR", "PSST", "HMM", "CWM", "NTH".
bool LooksLikeAbbreviation(std::string_view folded);

// A letter's draw weight per thousand, rounded to the nearest; a letter that occurs gets at
// least 1, so that it can be drawn.
int LetterWeightFor(long long count, long long total);

// A letter's score from how often it occurs: 1 for the commonest, up to 10 for the rarest.
int LetterScoreFor(long long count, long long commonestCount);

// The ".cvd" file: the store's sections, every line ending in CR LF.
std::string DictionaryFileText(const TMadeDictionary& dictionary, const std::string& wordsListName,
                               const std::string& sourceNote);

// What the maker says about a dictionary it made: the words it holds and the lines it left out.
std::string MakerReport(const std::string& name, const TMadeDictionary& dictionary);

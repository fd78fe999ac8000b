// Makes a dictionary and its words list out of a published word list.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "WordFolding.h"

struct TMakerOptions {
  TFolding Folding = TFolding::Accents;
  // Spelling lists write names, places and abbreviations with capitals, and those are no
  // words of the game. Where ordinary words are capitalised too (German nouns), a word whose
  // first letter alone is a capital stays; "NATO" and "McDonald" are still left out.
  bool KeepCapitalised = false;
};

// What the maker left out of its source, each line counted once under its first reason.
struct TLeftOut {
  int Capitalised = 0;     // written with a capital
  int Capitals = 0;        // with a capital after the first letter, when capitalised words stay
  int Signs = 0;           // an apostrophe, a hyphen, a digit, a blank
  int OtherScripts = 0;    // letters that have no place in A to Z
  int WrongLength = 0;     // shorter than 2 or longer than 30 letters
  int SameWhenFolded = 0;  // the same word as another line once folded: "pâte" and "pate"
};

struct TMadeDictionary {
  std::vector<std::string> Words;  // folded, sorted, each once
  std::array<int, 26> LetterProbabilities{};
  std::array<int, 26> LetterScores{};
  std::array<int, 7> LengthScores{};
  int SourceLines = 0;  // empty lines not counted
  TLeftOut LeftOut;
};

inline constexpr int ShortestWord = 2;
inline constexpr int LongestWord = 30;  // the widest board

TMadeDictionary MakeDictionary(std::string_view sourceText, const TMakerOptions& options = {});

// A letter's score from how often it occurs: 1 for the commonest, up to 10 for the rarest.
int LetterScoreFor(long long count, long long commonestCount);

// The ".cvd" file: the store's sections, every line ending in CR LF.
std::string DictionaryFileText(const TMadeDictionary& dictionary, const std::string& wordsListName,
                               const std::string& sourceNote);

// What the maker says about a dictionary it made: the words it holds and the lines it left out.
std::string MakerReport(const std::string& name, const TMadeDictionary& dictionary);

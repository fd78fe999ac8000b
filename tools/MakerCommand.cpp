#include "MakerCommand.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "DictionaryMaker.h"
#include "HunspellExpansion.h"
#include "engine/Lexicon.h"
#include "engine/WordsList.h"
#include "game/WordTreeFile.h"
#include "game/WordsListText.h"

namespace {

struct TArguments {
  std::string Source;
  std::string Folder;
  std::string Name;
  std::string WordsListName;
  std::string Note;
  std::string AffixFile;  // the source is a hunspell dictionary, to be expanded by these rules
  std::string SkippedFlags;
  TMakerOptions Options;
};

constexpr const char* Usage =
    "Usage: MakeDictionary [--words-list NAME] [--note TEXT] [--folding accents|german]\n"
    "                      [--keep-capitalised] [--apostrophes sign|elision|plural-s]\n"
    "                      [--abbreviations LIST] [--abbreviations-by-ending LIST]\n"
    "                      [--names LIST] [--common LIST]\n"
    "                      [--kept LIST]\n"
    "                      [--hunspell AFFIXES [--skip-flags FLAGS]]\n"
    "                      SOURCE FOLDER NAME\n";

// Why a file gives no text: it is missing, a folder, or unreadable.
std::string ReadWhole(const std::string& path, std::string& text) {
  std::error_code error;
  if (std::filesystem::is_directory(path, error))
    return "it is a folder";
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return std::strerror(errno);
  std::ostringstream content;
  content << file.rdbuf();
  if (file.bad())
    return std::strerror(errno);
  text = content.str();
  return {};
}

// The lists of words to leave out or keep, read when their options are given.
std::string ReadWordList(const std::string& path, TFolding folding, std::set<std::string>& words) {
  std::string text;
  if (std::string why = ReadWhole(path, text); !why.empty())
    return "Cannot read " + path + ": " + why;
  words.merge(FoldedWordsOf(text, folding));
  return {};
}

struct TListOptions {
  std::vector<std::string> Abbreviations;
  std::vector<std::string> AbbreviationsByEnding;
  std::vector<std::string> Names;
  std::vector<std::string> CommonWords;
  std::vector<std::string> Kept;
};

// The options that take a value.
constexpr std::string_view ValuedOptions[] = {
    "--words-list", "--note", "--folding",  "--apostrophes", "--abbreviations",          "--names",
    "--common",     "--kept", "--hunspell", "--skip-flags",  "--abbreviations-by-ending"};

// What is wrong with the arguments, or nothing.
std::string ParseArguments(const std::vector<std::string>& texts, TArguments& arguments,
                           TListOptions& lists) {
  std::vector<std::string> plain;
  const std::size_t count = texts.size();
  for (std::size_t i = 0; i < count; ++i) {
    const std::string& argument = texts[i];
    const bool valued = std::find(std::begin(ValuedOptions), std::end(ValuedOptions), argument) !=
                        std::end(ValuedOptions);
    if (valued && i + 1 == count)
      return argument + " needs a value";
    const std::string value = valued ? texts[++i] : "";
    if (argument == "--words-list") {
      arguments.WordsListName = value;
    } else if (argument == "--note") {
      arguments.Note = value;
    } else if (argument == "--folding") {
      if (value != "german" && value != "accents")
        return "Unknown folding " + value;
      arguments.Options.Folding = value == "german" ? TFolding::German : TFolding::Accents;
    } else if (argument == "--apostrophes") {
      if (value == "sign")
        arguments.Options.Apostrophes = TApostrophes::Sign;
      else if (value == "elision")
        arguments.Options.Apostrophes = TApostrophes::Elision;
      else if (value == "plural-s")
        arguments.Options.Apostrophes = TApostrophes::PluralS;
      else
        return "Unknown apostrophes " + value;
    } else if (argument == "--abbreviations") {
      lists.Abbreviations.push_back(value);
    } else if (argument == "--abbreviations-by-ending") {
      lists.AbbreviationsByEnding.push_back(value);
    } else if (argument == "--names") {
      lists.Names.push_back(value);
    } else if (argument == "--kept") {
      lists.Kept.push_back(value);
    } else if (argument == "--common") {
      lists.CommonWords.push_back(value);
    } else if (argument == "--hunspell") {
      arguments.AffixFile = value;
    } else if (argument == "--skip-flags") {
      arguments.SkippedFlags = value;
    } else if (argument == "--keep-capitalised") {
      arguments.Options.KeepCapitalised = true;
    } else if (argument.starts_with("-") && argument.size() > 1) {
      return "Unknown option " + argument;
    } else {
      plain.push_back(argument);
    }
  }
  if (plain.size() != 3)
    return "Give the source, the folder and the name";
  arguments.Source = plain[0];
  arguments.Folder = plain[1];
  arguments.Name = plain[2];
  if (arguments.WordsListName.empty())
    arguments.WordsListName = arguments.Name;
  if (arguments.Note.empty())
    arguments.Note = "Made from " + arguments.Source + ".";
  return {};
}

std::string ReadWordLists(const TListOptions& lists, TMakerOptions& options) {
  const std::pair<const std::vector<std::string>*, std::set<std::string>*> all[] = {
      {&lists.Abbreviations, &options.Abbreviations},
      {&lists.AbbreviationsByEnding, &options.AbbreviationsByEnding},
      {&lists.Names, &options.Names},
      {&lists.CommonWords, &options.CommonWords},
      {&lists.Kept, &options.Kept}};
  for (const auto& [paths, words] : all) {
    for (const auto& path : *paths) {
      if (std::string error = ReadWordList(path, options.Folding, *words); !error.empty())
        return error;
    }
  }
  return {};
}

bool WriteWhole(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  return !file.fail();
}

// The tree of the list as the game reads it, so that the game's first hint need not make it.
std::string WordTreeText(const std::string& listText) {
  TWordsList list;
  list.AssignText(listText, TWordsListLines());
  TLexicon tree;
  tree.Build(list);
  return WordTreeFileBytes(tree, list);
}

}  // namespace

int RunDictionaryMaker(const std::vector<std::string>& argumentTexts, std::ostream& out,
                       std::ostream& err) {
  TArguments arguments;
  TListOptions lists;
  if (const std::string error = ParseArguments(argumentTexts, arguments, lists); !error.empty()) {
    err << error << "\n" << Usage;
    return 2;
  }
  if (const std::string error = ReadWordLists(lists, arguments.Options); !error.empty()) {
    err << error << "\n";
    return 1;
  }
  std::string source;
  if (const std::string why = ReadWhole(arguments.Source, source); !why.empty()) {
    err << "Cannot read " << arguments.Source << ": " << why << "\n";
    return 1;
  }
  if (source.empty()) {
    err << arguments.Source << " is empty: no dictionary made\n";
    return 1;
  }
  std::string expandedFrom;
  if (!arguments.AffixFile.empty()) {
    std::string affixes;
    if (const std::string why = ReadWhole(arguments.AffixFile, affixes); !why.empty()) {
      err << "Cannot read " << arguments.AffixFile << ": " << why << "\n";
      return 1;
    }
    THunspellExpansion expansion = ExpandHunspell(source, affixes, arguments.SkippedFlags);
    if (!expansion.Error.empty()) {
      err << arguments.AffixFile << ": " << expansion.Error << "\n";
      return 1;
    }
    expandedFrom = "the " + std::to_string(expansion.Forms) + " forms of " +
                   std::to_string(expansion.Entries) + " hunspell entries: ";
    source = std::move(expansion.Words);
  }
  const TMadeDictionary dictionary = MakeDictionary(source, arguments.Options);
  if (dictionary.Words.empty()) {
    err << MakerReport(arguments.Name, dictionary) << arguments.Source
        << " gives no word: no dictionary made\n";
    return 1;
  }
  const std::string base = arguments.Folder + "/";
  const std::string listPath = base + arguments.WordsListName + ".txt";
  const std::string listText = WordsListText(dictionary.Words);
  if (!WriteWhole(base + arguments.Name + ".cvd",
                  DictionaryFileText(dictionary, arguments.WordsListName, arguments.Note)) ||
      !WriteWhole(listPath, listText) ||
      !WriteWhole(WordTreePathOf(listPath), WordTreeText(listText))) {
    err << "Cannot write the dictionary into " << arguments.Folder << "\n";
    return 1;
  }
  out << expandedFrom << MakerReport(arguments.Name, dictionary);
  return 0;
}

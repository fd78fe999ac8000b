// Makes "NAME.cvd" and "NAME.txt" in a folder from a word list, one word a line, in UTF-8 or
// ISO-8859-1:
//   MakeDictionary [--words-list NAME] [--note TEXT] [--folding accents|german]
//                  [--keep-capitalised] SOURCE FOLDER NAME
// Words written with a capital are left out unless --keep-capitalised is given; then only
// those with a capital after the first letter are. --folding german writes ä ö ü as AE OE UE.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "DictionaryMaker.h"
#include "foundation/Program.h"
#include "game/WordsListText.h"

namespace {

struct TArguments {
  std::string Source;
  std::string Folder;
  std::string Name;
  std::string WordsListName;
  std::string Note;
  TMakerOptions Options;
};

constexpr const char* Usage =
    "Usage: MakeDictionary [--words-list NAME] [--note TEXT] [--folding accents|german]\n"
    "                      [--keep-capitalised] SOURCE FOLDER NAME\n";

bool ParseArguments(int argc, char** argv, TArguments& arguments) {
  std::vector<std::string> plain;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if ((argument == "--words-list" || argument == "--note") && i + 1 < argc) {
      (argument == "--note" ? arguments.Note : arguments.WordsListName) = argv[++i];
    } else if (argument == "--folding" && i + 1 < argc) {
      const std::string folding = argv[++i];
      if (folding == "german")
        arguments.Options.Folding = TFolding::German;
      else if (folding == "accents")
        arguments.Options.Folding = TFolding::Accents;
      else
        return false;
    } else if (argument == "--keep-capitalised") {
      arguments.Options.KeepCapitalised = true;
    } else {
      plain.push_back(argument);
    }
  }
  if (plain.size() != 3)
    return false;
  arguments.Source = plain[0];
  arguments.Folder = plain[1];
  arguments.Name = plain[2];
  if (arguments.WordsListName.empty())
    arguments.WordsListName = arguments.Name;
  if (arguments.Note.empty())
    arguments.Note = "Made from " + arguments.Source + ".";
  return true;
}

bool ReadWhole(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file)
    return false;
  std::ostringstream content;
  content << file.rdbuf();
  text = content.str();
  return !file.bad();
}

bool WriteWhole(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  return !file.fail();
}

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeLimitSignal();
  TArguments arguments;
  if (!ParseArguments(argc, argv, arguments)) {
    std::cerr << Usage;
    return 2;
  }
  std::string source;
  if (!ReadWhole(arguments.Source, source)) {
    std::cerr << "Cannot read " << arguments.Source << "\n";
    return 1;
  }
  const TMadeDictionary dictionary = MakeDictionary(source, arguments.Options);
  const std::string base = arguments.Folder + "/";
  if (!WriteWhole(base + arguments.Name + ".cvd",
                  DictionaryFileText(dictionary, arguments.WordsListName, arguments.Note)) ||
      !WriteWhole(base + arguments.WordsListName + ".txt", WordsListText(dictionary.Words))) {
    std::cerr << "Cannot write the dictionary into " << arguments.Folder << "\n";
    return 1;
  }
  std::cout << MakerReport(arguments.Name, dictionary);
  return 0;
}

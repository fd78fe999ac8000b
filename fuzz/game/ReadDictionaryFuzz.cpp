// Any bytes as a dictionary and as its words list.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "engine/Game.h"
#include "foundation/Error.h"
#include "game/DictionaryFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The dictionary and its words list are one file under two names: one write per input.
  static const std::string folder = [] {
    const std::string folder = FuzzFolder() + "/CorvellineDictionaries/";
    WriteFuzzFile(folder + "Fuzz.cvd", nullptr, 0);
    if (::link((folder + "Fuzz.cvd").c_str(), (folder + "Fuzz.txt").c_str()) != 0)
      std::abort();
    return folder;
  }();
  WriteFuzzFile(folder + "Fuzz.cvd", data, size);
  TGame game;
  TSilentForm form;
  TDictionaryFiles files(game, form);
  try {
    files.LoadDictionary("Fuzz.cvd");
  } catch (TRaisedErr&) {
    // An unreadable words list; the dictionary is cleared.
  }
  for (int value : game.Dictionary().LetterProbabilities) {
    if (value < 0 || value > 1000)
      __builtin_trap();
  }
  // The words' index is made at the first look-up, which hashes every line read.
  const TWordsList& words = game.Dictionary().WordsList;
  if (words.Count() > 0) {
    const int last = words.Count() - 1;
    const std::string word(words.Entry(last));
    const auto found = words.IndexOf(word);
    if (!found || *found > last)
      __builtin_trap();
  }
  return 0;
}

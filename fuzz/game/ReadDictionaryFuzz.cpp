// Any bytes as a dictionary and as its words list.
#include "FuzzFolder.h"
#include "engine/Game.h"
#include "foundation/Error.h"
#include "game/DictionaryFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string folder = FuzzFolder() + "/CorvellineDictionaries/";
  WriteFuzzFile(folder + "Fuzz.cvd", data, size);
  WriteFuzzFile(folder + "Fuzz.txt", data, size);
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
  return 0;
}

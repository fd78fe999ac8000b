// Any bytes as a saved game: the load reports what it cannot use and never crashes.
// The bytes are read from memory; a dictionary the game names is still looked for on disk.
#include "FuzzFolder.h"
#include "engine/Game.h"
#include "game/GameFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFolder();  // points the program file into the folder first
  TGame game;
  TSilentForm form;
  TGameFiles files(game, form);
  files.GameStore.FileName = FuzzFolder() + "/CorvellineGames/Fuzz.cvg";
  files.GameStore.LoadText({reinterpret_cast<const char*>(data), size});
  for (int column = 0; column < 30; ++column) {
    for (int row = 0; row < 30; ++row) {
      const TBoardCell cell = game.Cell(column, row);
      if (cell.Loose && cell.Letter == 0)
        __builtin_trap();
    }
  }
  if (game.LooseLettersCount() > 7 || game.Score() < 0 || game.LetterChangesCount() < 0) {
    __builtin_trap();
  }
  return 0;
}

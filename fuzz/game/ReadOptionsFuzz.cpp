// Any bytes as the options file: the load reports what it cannot use and never crashes, and
// the board size it leaves is one the game can play.
#include "FuzzFolder.h"
#include "engine/Game.h"
#include "game/GameFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzFolder();  // points the program file into the folder first
  TGame game;
  TSilentForm form;
  TGameFiles files(game, form);
  files.OptionsStore.LoadText({reinterpret_cast<const char*>(data), size});
  files.ReadBoardSize();
  if (game.ColumnsCount() < 1 || game.ColumnsCount() > 30 || game.RowsCount() < 1 ||
      game.RowsCount() > 30) {
    __builtin_trap();
  }
  return 0;
}

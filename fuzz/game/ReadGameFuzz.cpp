// Any bytes as a saved game: the load reports what it cannot use and never crashes, and the
// game it reads is one the board can hold.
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
  // The read waits beside the game until a load takes it; it is what the board would show.
  const TGameState* read = files.ReadGameState();
  if (!read)
    return 0;
  const TBoard& board = read->Board();
  int looseCells = 0;
  for (int column = 0; column < MaxBoardSize; ++column) {
    for (int row = 0; row < MaxBoardSize; ++row) {
      const TBoardCell cell = board.Cells[column][row];
      const bool inPlay = column < board.ColumnsCount && row < board.RowsCount;
      // Nothing off the board in play, and no loose flag without a letter.
      if ((cell.Loose && cell.Letter == 0) || (!inPlay && !cell.IsEmpty()))
        __builtin_trap();
      looseCells += cell.Loose;
    }
  }
  if (looseCells != read->LooseLettersCount() || read->LooseLettersCount() > 7 ||
      read->Score() < 0 || read->LetterChangesCount() < 0 || read->HintsCount() < 0) {
    __builtin_trap();
  }
  return 0;
}

// The game's files: saved games, the options file and the current dictionary, with the new
// game, load and save sequences that tie them together.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Game.h"
#include "engine/GameView.h"
#include "foundation/StoredTextList.h"
#include "game/DictionaryFiles.h"
#include "game/FormValues.h"

class TGameFiles final {
 public:
  // view may be nullptr; see TDictionaryFiles.
  TGameFiles(TGame& game, IFormValues& form, IGameView* view = nullptr);
  TGameFiles(const TGameFiles&) = delete;
  TGameFiles& operator=(const TGameFiles&) = delete;

  TDictionaryFiles Dictionary;
  TStoredTextList OptionsStore;
  TStoredTextList GameStore;
  // The last game loaded or saved; "Load last game" opens it again.
  std::string GameFileName;
  // Offers to save a modified game before it is replaced; the window's "Save game" command.
  // False when the player keeps the game: the command that would replace it does not happen.
  std::function<bool()> AskSaveModifiedGame;

  // The board size of the next game, from the two combo boxes.
  void ReadBoardSize();
  void ReadSettings(TStoredTextList& store);
  void WriteSettings(TStoredTextList& store);
  void ReadGame(TStoredTextList& store);
  void WriteGame(TStoredTextList& store);
  void ReadOptions(TStoredTextList& store);
  void WriteOptions(TStoredTextList& store);

  // Not guarded: failures reach the calling command.
  // False, with nothing changed, when the player keeps the modified game.
  bool NewGame();
  // Ignores a path without the game extension; raises "There is no such file" for a missing one,
  // and "The file is not a game." for a file without the game's own section.
  // The file is read whole before the game takes it: a file that fails part-way leaves the game
  // on the board, and everything shown of it, as it was. Nothing happens when the player keeps
  // the modified game. True once the game on the board is the file's.
  bool LoadGameFrom(const std::string& path);
  // True once the file is written; false when the player declined to overwrite or it failed.
  bool SaveGameTo(const std::string& path);

  void ShowGameTitle(const std::string& title);

  // The game the last ReadGame read to the end, before any load takes it; nullptr when that
  // file was no game or failed part-way.
  const TGameState* ReadGameState() const {
    return ReadGameResult ? &ReadGameResult->State : nullptr;
  }

 private:
  // The shared settings block as a file gives it, before anything shows it.
  struct TSettings {
    int ColumnsCount = 0;
    int RowsCount = 0;
    std::string DictionaryName;
    bool AddToWordsList = true;
    bool AllowUnknownWords = true;
  };
  // A game file read to its end, waiting to be taken.
  struct TStoredGame {
    TSettings Settings;
    TGameState State;
  };

  TGameFiles(TGame& game, IFormValues& form, IGameView* view, bool systemInstall);

  int BoardSizeShown(TBoardSizeBox box);
  int ReadBoardDimension(TStoredTextList& store, TBoardSizeBox box, const std::string& key);
  bool ReadWordOption(TStoredTextList& store, TWordOptionBox box, const std::string& key);
  TSettings ReadSettingsValues(TStoredTextList& store);
  void ShowSettings(const TSettings& settings);
  void WriteSettingsWith(TStoredTextList& store, int columns, int rows);
  void ReadStockLetters(TStoredTextList& store, TGameState& state);
  void ReadMap(TStoredTextList& store, TGameState& state);
  void WriteMap(TStoredTextList& store);
  // True when the game on the board may be replaced: it is not modified, or the player has
  // saved it or given it up.
  bool MayReplaceGame();
  // NewGame once its question is asked.
  void StartNewGame();
  void TakeStoredGame(const std::string& path, TStoredGame stored);

  // What the last ReadGame read to the end; the load takes it from here.
  std::optional<TStoredGame> ReadGameResult;

  TGame& Game;
  IFormValues& Form;
};

// "Corvelline", or "Corvelline - " and the title.
std::string GameTitleText(const std::string& title);

#include "game/GameFiles.h"

#include <climits>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Program.h"
#include "foundation/Text.h"
#include "game/GamePaths.h"

namespace {

const std::string GameSection = "CorvellineGame";
const std::string StockSection = "StockLetters";
const std::string MapSection = "Map";
constexpr int MaxDictionaryNameLength = 255;
constexpr int MaxGameTitleLength = 259;

std::string CellNumber(int column, int row, int columnsCount) {
  return IntToStr(row * columnsCount + column);
}

}  // namespace

std::string GameTitleText(const std::string& title) {
  return title.empty() ? "Corvelline" : "Corvelline - " + title;
}

TGameFiles::TGameFiles(TGame& game, IFormValues& form, IGameView* view)
    : Dictionary(game, form, view),
      OptionsStore(OptionsFilePath()),
      GameStore(GetProgramPath()),
      GameFileName(GamesDirectory() + "*" + GameFileExtension),
      Game(game),
      Form(form) {
  OptionsStore.OnLoad = [this](TStoredTextList& store) { ReadOptions(store); };
  OptionsStore.OnSave = [this](TStoredTextList& store) { WriteOptions(store); };
  GameStore.OnLoad = [this](TStoredTextList& store) { ReadGame(store); };
  GameStore.OnSave = [this](TStoredTextList& store) { WriteGame(store); };
}

// --- Settings shared by game and options files

int TGameFiles::BoardSizeShown(TBoardSizeBox box) {
  return Form.BoardSizeShown(box, MinBoardSize, MaxBoardSize, DefaultBoardSize);
}

void TGameFiles::ReadBoardSize() {
  const int columns = BoardSizeShown(TBoardSizeBox::Columns);
  Game.SetBoardSize(columns, BoardSizeShown(TBoardSizeBox::Rows));
}

int TGameFiles::ReadBoardDimension(TStoredTextList& store, TBoardSizeBox box,
                                   const std::string& key) {
  int value = Form.BoardSizeShown(box, INT_MIN, INT_MAX, 0);
  store.ReadInt(GameSection, key, MinBoardSize, MaxBoardSize, value);
  Form.ShowBoardSize(box, value);
  return value;
}

void TGameFiles::ReadWordOption(TStoredTextList& store, TWordOptionBox box,
                                const std::string& key) {
  bool checked = Form.IsChecked(box);
  store.ReadBool(GameSection, key, checked);
  Form.SetChecked(box, checked);
  if (box == TWordOptionBox::AddToWordsList) {
    Game.SetAddToWordsList(checked);
  } else {
    Game.SetAllowUnknownWords(checked);
  }
}

void TGameFiles::ReadSettings(TStoredTextList& store) {
  const int columns = ReadBoardDimension(store, TBoardSizeBox::Columns, "ColumnsCount");
  const int rows = ReadBoardDimension(store, TBoardSizeBox::Rows, "RowsCount");
  Game.SetBoardSize(columns, rows);
  store.ReadText(GameSection, "LastDictionaryName", MaxDictionaryNameLength,
                 Dictionary.DictionaryName, false);
  Form.SetDialogFileName(TFormFileDialog::LoadDictionary, Dictionary.CurrentDictionaryPath());
  Dictionary.ShowDictionaryNames();
  ReadWordOption(store, TWordOptionBox::AddToWordsList, "AddToWordsList");
  ReadWordOption(store, TWordOptionBox::AllowUnknownWords, "AllowUnknownWords");
}

void TGameFiles::WriteSettingsWith(TStoredTextList& store, int columns, int rows) {
  store.WriteInt(GameSection, "ColumnsCount", columns);
  store.WriteInt(GameSection, "RowsCount", rows);
  store.WriteText(GameSection, "LastDictionaryName", Dictionary.DictionaryName);
  store.WriteBool(GameSection, "AddToWordsList", Form.IsChecked(TWordOptionBox::AddToWordsList));
  store.WriteBool(GameSection, "AllowUnknownWords",
                  Form.IsChecked(TWordOptionBox::AllowUnknownWords));
}

void TGameFiles::WriteSettings(TStoredTextList& store) {
  WriteSettingsWith(store, Game.ColumnsCount(), Game.RowsCount());
}

// --- Game file

void TGameFiles::ReadGame(TStoredTextList& store) {
  ReadSettings(store);
  int letterChanges = Game.InitialLetterChangesCount();
  store.ReadInt(GameSection, "LetterChangesCount", 0, INT_MAX, letterChanges);
  Game.SetLetterChangesCount(letterChanges);
  Game.ShowLetterChanges();
  int score = Game.Score();
  store.ReadInt(GameSection, "Score", 0, INT_MAX, score);
  Game.SetScore(score);
  ReadStockLetters(store);
  Game.ClearBoard();
  ReadMap(store);
}

void TGameFiles::ReadStockLetters(TStoredTextList& store) {
  for (int slot = 0; slot < StockSize; ++slot) {
    // A slot missing from the file is empty, whatever was drawn before.
    char letter = 0;
    store.ReadChar(StockSection, IntToStr(slot + 1), letter);
    Game.SetStockLetter(slot, letter);
  }
}

void TGameFiles::ReadMap(TStoredTextList& store) {
  const int columnsCount = Game.ColumnsCount();
  for (int row = 0; row < Game.RowsCount(); ++row) {
    for (int column = 0; column < columnsCount; ++column) {
      const std::string number = CellNumber(column, row, columnsCount);
      TBoardCell cell;
      store.ReadChar(MapSection, "L" + number, cell.Letter);
      store.ReadBool(MapSection, "S" + number, cell.Loose);
      // A loose flag without a letter reads as an empty cell; an eighth loose letter raises.
      Game.SetCell(column, row, cell);
    }
  }
}

void TGameFiles::WriteGame(TStoredTextList& store) {
  WriteSettings(store);
  store.WriteInt(GameSection, "LetterChangesCount", Game.LetterChangesCount());
  store.WriteInt(GameSection, "Score", Game.Score());
  for (int slot = 0; slot < StockSize; ++slot) {
    store.WriteChar(StockSection, IntToStr(slot + 1), Game.StockLetter(slot));
  }
  store.EraseSection(MapSection);
  WriteMap(store);
}

void TGameFiles::WriteMap(TStoredTextList& store) {
  const int columnsCount = Game.ColumnsCount();
  for (int row = 0; row < Game.RowsCount(); ++row) {
    for (int column = 0; column < columnsCount; ++column) {
      const std::string number = CellNumber(column, row, columnsCount);
      const TBoardCell cell = Game.Cell(column, row);
      store.WriteChar(MapSection, "L" + number, cell.Letter);
      store.WriteBool(MapSection, "S" + number, cell.IsLoose());
    }
  }
}

// --- Options file

void TGameFiles::ReadOptions(TStoredTextList& store) {
  ReadSettings(store);
  store.ReadText(GameSection, "LastGameTitle", MaxGameTitleLength, GameFileName, false);
  Form.SetDialogFileName(TFormFileDialog::OpenGame, GameFileName);
  Form.SetDialogFileName(TFormFileDialog::SaveGame, GameFileName);
}

void TGameFiles::WriteOptions(TStoredTextList& store) {
  // The options keep the size of the next game, as the combo boxes show it; the game on the
  // board is left as it is while the window closes.
  const int columns = BoardSizeShown(TBoardSizeBox::Columns);
  WriteSettingsWith(store, columns, BoardSizeShown(TBoardSizeBox::Rows));
  store.WriteText(GameSection, "LastGameTitle", GameFileName);
}

// --- New game, load and save

void TGameFiles::ShowGameTitle(const std::string& title) {
  Form.SetCaption(GameTitleText(title));
}

void TGameFiles::NewGame() {
  if (Game.GameModified() && AskSaveModifiedGame)
    AskSaveModifiedGame();
  const int columns = BoardSizeShown(TBoardSizeBox::Columns);
  Game.StartGame(columns, BoardSizeShown(TBoardSizeBox::Rows));
  ShowGameTitle({});
  Dictionary.LoadDictionary(Dictionary.DictionaryName);
  Game.ClearStockLetters();
  Game.FillStockLetters();
  Game.SetGameModified(false);
  Form.EnableLoadDictionary(true);
  Form.ShowBoard();
}

void TGameFiles::LoadGameFrom(const std::string& path) {
  if (!IsGameFileName(GetPathExtension(path)))
    return;
  if (!PathExists(path))
    RAISE_ERR("There is no such file", path, "", 0);
  NewGame();
  Form.EnableLoadDictionary(false);
  if (!GameStore.LoadFrom(path))
    return;
  Dictionary.LoadDictionary(Dictionary.DictionaryName);
  Form.ShowBoard();
  Game.ShowScore(Game.LooseWordScore());
  Game.ShowLetterScore(0);
  GameFileName = path;
  ShowGameTitle(path);
  Form.SetDialogFileName(TFormFileDialog::SaveGame, path);
}

bool TGameFiles::SaveGameTo(const std::string& path) {
  // The words list goes first, whatever becomes of the game file.
  Dictionary.SaveDictionary();
  if (!GameStore.SaveAs(path, true))
    return false;
  GameFileName = path;
  Game.SetGameModified(false);
  return true;
}

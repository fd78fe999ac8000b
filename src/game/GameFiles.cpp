#include "game/GameFiles.h"

#include <climits>

#include "foundation/Error.h"
#include "foundation/File.h"
#include "foundation/Program.h"
#include "foundation/Text.h"
#include "foundation/Translate.h"
#include "game/GamePaths.h"

namespace {

const std::string GameSection = "CorvellineGame";
const std::string StockSection = "StockLetters";
const std::string MapSection = "Map";
constexpr int MaxDictionaryNameLength = 255;
constexpr int MaxGameTitleLength = 259;
constexpr int MaxDayDateLength = 10;

std::string CellNumber(int column, int row, int columnsCount) {
  return IntToStr(row * columnsCount + column);
}

// The map's keys are a letter and the cell's number in decimal. The cells are read in the
// order of their numbers, so the key's number is counted up in place: a 30 x 30 board reads
// 1,800 keys.
void CountCellKeyUp(std::string& key) {
  for (std::size_t at = key.size() - 1; at >= 1; --at) {
    if (key[at] != '9') {
      ++key[at];
      return;
    }
    key[at] = '0';
  }
  key.insert(key.begin() + 1, '1');
}

void WriteIntOrErase(TStoredTextList& store, const std::string& key, int value) {
  if (value != 0)
    store.WriteInt(GameSection, key, value);
  else
    store.EraseKey(GameSection, key);
}

void WriteTextOrErase(TStoredTextList& store, const std::string& key, const std::string& value) {
  if (!value.empty())
    store.WriteText(GameSection, key, value);
  else
    store.EraseKey(GameSection, key);
}

// The undos, the words put and where a game of the day stands: keys that only games played
// with them have, so that a game played without them is saved as it always was, and an older
// file reads as a game without them.
void ReadPlayRecords(TStoredTextList& store, TGameState& state, const std::string& dictionaryName) {
  int undos = 0;
  store.ReadInt(GameSection, "UndosCount", 0, INT_MAX, undos);
  state.SetUndosCount(undos);
  bool finished = false;
  store.ReadBool(GameSection, "GameFinished", finished);
  state.SetFinished(finished);
  TWordsRecord record;
  store.ReadInt(GameSection, "WordsPutCount", 0, INT_MAX, record.WordsCount);
  store.ReadText(GameSection, "BestWord", MaxBoardSize, record.BestWord, true);
  store.ReadInt(GameSection, "BestWordScore", 0, INT_MAX, record.BestWordScore);
  store.ReadText(GameSection, "LongestWord", MaxBoardSize, record.LongestWord, true);
  state.SetWordsRecord(std::move(record));
  TDayLetters day{{}, dictionaryName, 0};
  store.ReadText(GameSection, "DayDate", MaxDayDateLength, day.Date, true);
  if (day.Date.empty())
    return;
  store.ReadText(GameSection, "DayDictionaryName", MaxDictionaryNameLength, day.Dictionary, true);
  store.ReadInt(GameSection, "DayLettersDrawn", 0, INT_MAX, day.Drawn);
  state.SetDayLetters(std::move(day));
}

void WritePlayRecords(TStoredTextList& store, const TGameState& state) {
  const TWordsRecord& record = state.WordsRecord();
  WriteIntOrErase(store, "UndosCount", state.UndosCount());
  WriteTextOrErase(store, "GameFinished", state.Finished() ? BoolToText(true) : std::string());
  WriteIntOrErase(store, "WordsPutCount", record.WordsCount);
  WriteTextOrErase(store, "BestWord", record.BestWord);
  WriteIntOrErase(store, "BestWordScore", record.BestWordScore);
  WriteTextOrErase(store, "LongestWord", record.LongestWord);
  const std::optional<TDayLetters>& day = state.DayLetters();
  WriteTextOrErase(store, "DayDate", day ? day->Date : std::string());
  WriteTextOrErase(store, "DayDictionaryName", day ? day->Dictionary : std::string());
  WriteIntOrErase(store, "DayLettersDrawn", day ? day->Drawn : 0);
}

// Only the capitals are letters of the game; anything else stored in their place is none.
char StoredLetter(char letter) {
  return letter >= 'A' && letter <= 'Z' ? letter : 0;
}

// A game file has the game's own section, however little it holds. A file without it is
// another kind of file, or none at all.
bool IsGameContent(const TStoredTextList& store) {
  return store.HasSection(GameSection);
}

}  // namespace

std::string GameTitleText(const std::string& title) {
  //: The window's caption: %1 is the game's file.
  return title.empty() ? "Corvelline" : WithArgs(Tr("MainWindow", "Corvelline - %1"), {title});
}

TGameFiles::TGameFiles(TGame& game, IFormValues& form, IGameView* view)
    : TGameFiles(game, form, view, IsSystemInstall()) {}

TGameFiles::TGameFiles(TGame& game, IFormValues& form, IGameView* view, bool systemInstall)
    : Dictionary(game, form, view),
      OptionsStore(OptionsFilePath(systemInstall)),
      GameStore(GetProgramPath()),
      GameFileName(GamesDirectory(systemInstall) + "*" + GameFileExtension),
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
  return value;
}

bool TGameFiles::ReadWordOption(TStoredTextList& store, TWordOptionBox box,
                                const std::string& key) {
  bool checked = Form.IsChecked(box);
  store.ReadBool(GameSection, key, checked);
  return checked;
}

TGameFiles::TSettings TGameFiles::ReadSettingsValues(TStoredTextList& store) {
  TSettings settings;
  settings.ColumnsCount = ReadBoardDimension(store, TBoardSizeBox::Columns, "ColumnsCount");
  settings.RowsCount = ReadBoardDimension(store, TBoardSizeBox::Rows, "RowsCount");
  settings.DictionaryName = Dictionary.DictionaryName;
  store.ReadText(GameSection, "LastDictionaryName", MaxDictionaryNameLength,
                 settings.DictionaryName, false);
  settings.AddToWordsList = ReadWordOption(store, TWordOptionBox::AddToWordsList, "AddToWordsList");
  settings.AllowUnknownWords =
      ReadWordOption(store, TWordOptionBox::AllowUnknownWords, "AllowUnknownWords");
  return settings;
}

void TGameFiles::ShowSettings(const TSettings& settings) {
  Form.ShowBoardSize(TBoardSizeBox::Columns, settings.ColumnsCount);
  Form.ShowBoardSize(TBoardSizeBox::Rows, settings.RowsCount);
  Dictionary.DictionaryName = settings.DictionaryName;
  Form.SetDialogFileName(TFormFileDialog::LoadDictionary, Dictionary.CurrentDictionaryPath());
  Dictionary.ShowDictionaryNames();
  Form.SetChecked(TWordOptionBox::AddToWordsList, settings.AddToWordsList);
  Form.SetChecked(TWordOptionBox::AllowUnknownWords, settings.AllowUnknownWords);
}

void TGameFiles::ReadSettings(TStoredTextList& store) {
  const TSettings settings = ReadSettingsValues(store);
  ShowSettings(settings);
  Game.SetBoardSize(settings.ColumnsCount, settings.RowsCount);
  Game.SetAddToWordsList(settings.AddToWordsList);
  Game.SetAllowUnknownWords(settings.AllowUnknownWords);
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
  ReadGameResult.reset();
  if (!IsGameContent(store))
    return;
  // Whatever the file leaves out is as a new game would have it.
  TStoredGame stored{ReadSettingsValues(store), {}};
  TGameState& state = stored.State;
  state.SetBoardSize(stored.Settings.ColumnsCount, stored.Settings.RowsCount);
  state.SetAddToWordsList(stored.Settings.AddToWordsList);
  state.SetAllowUnknownWords(stored.Settings.AllowUnknownWords);
  int letterChanges = state.InitialLetterChangesCount();
  store.ReadInt(GameSection, "LetterChangesCount", 0, INT_MAX, letterChanges);
  state.SetLetterChangesCount(letterChanges);
  int score = 0;
  store.ReadInt(GameSection, "Score", 0, INT_MAX, score);
  state.SetScore(score);
  int hints = 0;
  store.ReadInt(GameSection, "HintsCount", 0, INT_MAX, hints);
  state.SetHintsCount(hints);
  ReadPlayRecords(store, state, stored.Settings.DictionaryName);
  ReadStockLetters(store, state);
  ReadMap(store, state);
  ReadGameResult = std::move(stored);
}

void TGameFiles::ReadStockLetters(TStoredTextList& store, TGameState& state) {
  for (int slot = 0; slot < StockSize; ++slot) {
    char letter = 0;
    store.ReadChar(StockSection, IntToStr(slot + 1), letter);
    state.SetStockLetter(slot, StoredLetter(letter));
  }
}

void TGameFiles::ReadMap(TStoredTextList& store, TGameState& state) {
  const int columnsCount = state.ColumnsCount();
  // Cell 0 first; CellNumber(column, row, columnsCount) is the number in the key.
  std::string key = "L0";
  for (int row = 0; row < state.RowsCount(); ++row) {
    for (int column = 0; column < columnsCount; ++column) {
      TBoardCell cell;
      key[0] = 'L';
      store.ReadChar(MapSection, key, cell.Letter);
      cell.Letter = StoredLetter(cell.Letter);
      key[0] = 'S';
      store.ReadBool(MapSection, key, cell.Loose);
      CountCellKeyUp(key);
      // A loose flag without a letter reads as an empty cell; an eighth loose letter raises.
      // The state is a new game's, so an empty cell is one already.
      if (cell.Letter != 0)
        state.SetCell(column, row, cell);
    }
  }
}

void TGameFiles::WriteGame(TStoredTextList& store) {
  WriteSettings(store);
  store.WriteInt(GameSection, "LetterChangesCount", Game.LetterChangesCount());
  store.WriteInt(GameSection, "Score", Game.Score());
  // A game played without hints is saved as it always was, even over a file that had some.
  if (Game.State().HintsCount() > 0)
    store.WriteInt(GameSection, "HintsCount", Game.State().HintsCount());
  else
    store.EraseKey(GameSection, "HintsCount");
  WritePlayRecords(store, Game.State());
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

bool TGameFiles::MayReplaceGame() {
  return !Game.GameModified() || !AskSaveModifiedGame || AskSaveModifiedGame();
}

bool TGameFiles::NewGame() {
  if (!MayReplaceGame())
    return false;
  StartNewGame();
  return true;
}

void TGameFiles::StartNewGame() {
  const int columns = BoardSizeShown(TBoardSizeBox::Columns);
  Game.StartGame(columns, BoardSizeShown(TBoardSizeBox::Rows));
  ShowGameTitle({});
  Dictionary.LoadDictionary(Dictionary.DictionaryName);
  Game.DealNewStock();
  Form.EnableLoadDictionary(true);
  Form.ShowBoard();
}

bool TGameFiles::LoadGameFrom(const std::string& path) {
  if (!IsGameFileName(GetPathExtension(path)))
    return false;
  if (!PathExists(path))
    RAISE_ERR("There is no such file", path, "", 0);
  // The path becomes the last game, which the options file could not hold.
  if (HoldsLineBreak(path))
    RAISE_ERR(LineBreakInFileNameText, path);
  // The question comes first, while the game it is about is still the one on the board.
  if (!MayReplaceGame())
    return false;
  // Read apart from the game's store: a later save keeps the keys of the game it saves, never
  // those of a file that failed to load.
  TStoredTextList file(path);
  file.OnLoad = GameStore.OnLoad;
  ReadGameResult.reset();
  const bool read = file.Load();
  std::optional<TStoredGame> stored = std::move(ReadGameResult);
  ReadGameResult.reset();
  // The store has reported what went wrong; the game on the board was never touched.
  if (!read)
    return false;
  if (!IsGameContent(file))
    RAISE_ERR("The file is not a game.", path, "", 0);
  if (!stored)
    return false;
  GameStore.TakeContent(file);
  TakeStoredGame(path, std::move(*stored));
  return true;
}

void TGameFiles::TakeStoredGame(const std::string& path, TStoredGame stored) {
  StartNewGame();
  Form.EnableLoadDictionary(false);
  ShowSettings(stored.Settings);
  Game.TakeState(std::move(stored.State));
  Dictionary.LoadDictionary(Dictionary.DictionaryName);
  Form.ShowBoard();
  Game.ShowScore(Game.LooseWordScore());
  Game.ShowLetterScore(0);
  GameFileName = path;
  ShowGameTitle(path);
  Form.SetDialogFileName(TFormFileDialog::SaveGame, path);
}

bool TGameFiles::SaveGameTo(const std::string& path) {
  if (HoldsLineBreak(path))
    RAISE_ERR(LineBreakInFileNameText, path);
  // The words list goes first, whatever becomes of the game file.
  Dictionary.SaveDictionary();
  if (!GameStore.SaveAs(path, true))
    return false;
  GameFileName = path;
  Game.SetGameModified(false);
  return true;
}

// The game window: it holds the game, mirrors what the game announces into its controls and
// hands the same values on to the speech, and carries the menu commands and the mouse. Its
// parts live in separate units: the layout, the menus, the board view, the mouse, the drag, the
// moves, the keyboard and the speech.
#pragma once

#include <QMainWindow>
#include <QPoint>
#include <QSize>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Game.h"
#include "engine/GameView.h"
#include "foundation/Dialogs.h"
#include "foundation/Version.h"
#include "game/FormValues.h"
#include "game/GameFiles.h"
#include "ui/BoardMoves.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class TBoardView;
class TGameSpeech;
class TKeyboardPlay;
class THintSearch;
class TBestScoresWindow;
class TGameOverCheck;
class TLetterDrag;
class TTurnCommands;

class TCorvellineForm final : public QMainWindow, public IGameView, public IFormValues {
  Q_OBJECT

 public:
  // The design's client area, inside the menu bar.
  static constexpr QSize DesignClientSize{760, 510};
  // The smallest client area: the panels on the left, and beside them a 30 x 30 board of
  // cells no smaller than a player can read.
  static constexpr int MinReadableCell = 16;
  static constexpr QSize MinClientSize{330 + 10 + MaxBoardSize * MinReadableCell + 5, 510};
  static constexpr int HelpContext = HelpTopicPlaying;

  TCorvellineForm();
  ~TCorvellineForm() override;

  // Once the windows exist and before the message loop: folders, options, size and place.
  void BeforeRun();
  // Sizes and centres the window on the desktop's work area and fits the board area to it.
  void PlaceMainWindow();
  void PlaceMainWindow(QSize workArea);

  // The game sequences behind the file commands; not guarded, so failures reach the caller.
  // False, with nothing changed, when the player keeps the modified game.
  bool NewGame();
  void LoadGameFrom(const std::string& path);
  bool SaveGameTo(const std::string& path);
  // "Load game" without its dialog, for a game named on the command line; reports its failure.
  void OpenGameFile(const std::string& path);

  // What the window plays and what its files hold, to read.
  const TGame& PlayedGame() const { return Game; }
  const TGameFiles& GameFiles() const { return Files; }
  // The drag in progress, if any.
  const TLetterDrag& LetterDrag() const { return *Drag; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // What the game announces.
  void PaintCell(int column, int row) override;
  void StockLetterChanged(int slot) override;
  void BoardSizeChanged() override;
  void EnablePutWordButtons(bool enabled) override;
  void EnableNewStockLetters(bool enabled) override;
  void ShowScore(std::optional<TScoreValue> score) override;
  void ShowLetterScore(std::optional<int> score) override;
  void ShowLetterChanges(int count) override;
  void ShowWordLookUp(std::optional<TWordLookUp> lookUp) override;
  void ShowWordsCount(std::optional<TWordsCount> count) override;
  void ShowHintsCount(int count) override;

  // What the game files read from the window and show in it.
  int BoardSizeShown(TBoardSizeBox box, int minimum, int maximum, int defaultValue) override;
  void ShowBoardSize(TBoardSizeBox box, int value) override;
  bool IsChecked(TWordOptionBox box) const override;
  void SetChecked(TWordOptionBox box, bool checked) override;
  void SetDialogFileName(TFormFileDialog dialog, const std::string& fileName) override;
  void ShowDictionaryNames(const std::string& dictionary, const std::string& wordsList) override;
  void SetCaption(const std::string& caption) override;
  void EnableLoadDictionary(bool enabled) override;
  void ShowBoard() override;

  // Closing is refused only when the player keeps a modified game; otherwise the options are
  // saved on the way out.
  bool FormCloseQuery();
  // The board area fills the window right of the panels, and the board, of square cells, lies
  // centred in it; it scrolls where the area is too small for readable cells.
  void FitBoardArea(QSize clientSize);
  void ComputeCellSize();
  void UpdateBoardCursor(int column, int row);

  // The menu commands. The game commands and the help attach here.
  void NewGameMenuClick();
  void LoadLastGameMenuClick();
  void LoadGameMenuClick();
  // True when the player chose a file, whether or not the game could be saved there.
  bool SaveGameMenuClick();
  void LoadDictionaryMenuClick();
  void AnalyzeWordsListMenuClick();
  void HideMenuClick();
  void HelpMenuClick();
  // The best word the stock can lay goes on the board as loose letters.
  void HintMenuClick();
  void NewStockLettersButtonClick();
  void PutWordButtonClick();
  void PutFlippedWordButtonClick();
  void ChangeLetterMenuClick(QAction* item);
  // Offers to save a modified game before it is replaced or the window closes. False when the
  // player keeps it: the command does not happen.
  bool AskSaveModifiedGame();
  void ShowGameTitle(const std::string& title);

  // The mouse over the stock and the board. A drag of a letter starts at once on the
  // mouse-down; the drag and the move unit take it from there.
  void StockLetterPanelMouseDown(int slot, Qt::MouseButton button);
  void StockLetterPanelMouseMove(int slot);
  void BoardPaintBoxMouseDown(Qt::MouseButton button, QPoint point);
  void BoardPaintBoxMouseMove(std::optional<TBoardPosition> position);
  // The hand over a stock letter, the arrow over an empty place.
  void UpdateStockCursor(int slot);

  void BuildLayout();
  // The window's background and the name boxes in the button face, as designed, in whatever
  // palette the window has now.
  void ShowButtonFaces();
  // The status line at the bottom: the game's latest report, as the screen reader hears it.
  void BuildStatusLine();
  // The menu bar and the status line together.
  int BarsHeight() const;
  // A result shown on the status line and spoken.
  void Report(const std::string& report);
  void BuildMainPanel();
  void BuildLettersPanel();
  void BuildStockLettersGroupBox();
  void BuildWordGroupBox();
  void BuildBoardGroupBox();
  // Tab goes from the board to the stock and on through the controls.
  void SetTabOrder();
  // Names for the screen reader: the boxes after their labels, the board, its cells.
  void SetUpScreenReader();
  // Space presses the buttons and opens the combo boxes; elsewhere it hides the window.
  void KeepSpaceForControls();
  void BuildMainMenu();
  void BuildChangeLetterMenu();
  void BuildHint();
  void GiveHint();
  void ForgetStaleHint();
  void SetUpFileDialogs();
  void ConnectCommands();
  void ConnectMouse();
  std::optional<int> SlotOf(const QObject* panel) const;
  void StartState();
  int ClientHeightFor(int windowHeight) const;
  void CreateGameFolders();
  QComboBox* BoardSizeComboBox(TBoardSizeBox box) const;
  void ShowLabelText(QLabel* target, const std::string& text);
  void ShowHintLine(const std::string& text);
  // Letter scores in the tiles' corners, on the board and the stock, or none.
  void ShowStockScore(int slot);
  void ShowLetterScoresOnTiles(bool shown);

  // The end of a game and the turns taken back: the items, the check after every change.
  void BuildGameEnd();
  // Runs replace, which may put another game on the board; if it did, even part of the way,
  // the turns of the game before are forgotten.
  void ReplaceGame(const std::function<void()>& replace);
  // After any move, and after the game was replaced.
  void GameChanged(TMoveKind kind);
  // No word can be put and no letter change is left: the game is counted in the best scores,
  // and the box says so and offers the next game.
  void GameOver();
  std::string AskPlayerName();
  // A 15 x 15 game whose letters come from the day's sequence for the dictionary.
  void GameOfTheDayMenuClick();
  // The best scores and the statistics, in a window beside the game.
  void BestScoresMenuClick();

  TGame Game;
  // The options, the game files and the dictionary with its words list.
  TGameFiles Files;
  // Every move in play goes through it, whichever input asks for it.
  TBoardMoves Moves;

  TFileDialogRequest OpenDialog;
  TFileDialogRequest SaveDialog;
  TFileDialogRequest LoadDictionaryOpenDialog;

  // The controls, each named for its role and kind. Tests find them by these names.
  QWidget* Client = nullptr;
  QFrame* MainPanel = nullptr;
  QLabel* ColumnsCountLabel = nullptr;
  QComboBox* ColumnsCountComboBox = nullptr;
  QLabel* RowsCountLabel = nullptr;
  QComboBox* RowsCountComboBox = nullptr;
  QLabel* DictionaryLabel = nullptr;
  QLineEdit* DictionaryEdit = nullptr;
  QLabel* WordsListLabel = nullptr;
  QLineEdit* WordsListEdit = nullptr;
  QLabel* WordsInDictionaryLabel = nullptr;
  QCheckBox* AddToWordsListCheckBox = nullptr;
  QFrame* LettersPanel = nullptr;
  QGroupBox* StockLettersGroupBox = nullptr;
  std::array<QLabel*, StockSize> StockLetterPanels{};
  QLabel* DragTipLabel = nullptr;
  QPushButton* NewStockLettersButton = nullptr;
  QLabel* LetterChangesLabel = nullptr;
  QLabel* LetterScoreLabel = nullptr;
  QGroupBox* WordGroupBox = nullptr;
  QPushButton* PutWordButton = nullptr;
  QPushButton* PutFlippedWordButton = nullptr;
  QLabel* AcceptWordTipLabel = nullptr;
  QCheckBox* AllowUnknownWordsCheckBox = nullptr;
  QLabel* ValidWordLabel = nullptr;
  QLabel* ScoreLabel = nullptr;
  QGroupBox* BoardGroupBox = nullptr;
  QScrollArea* BoardScrollArea = nullptr;
  TBoardView* BoardPaintBox = nullptr;
  // The last hint, or word that there is none; and the hints taken in this game.
  QLabel* HintLabel = nullptr;
  QLabel* HintsCountLabel = nullptr;

  QMenu* WorkMenu = nullptr;
  QAction* NewGameMenu = nullptr;
  QAction* LoadLastGameMenu = nullptr;
  QAction* LoadGameMenu = nullptr;
  QAction* SaveGameMenu = nullptr;
  QAction* LoadDictionaryMenu = nullptr;
  QAction* AnalyzeWordsListMenu = nullptr;
  QAction* HintMenu = nullptr;
  QAction* HideMenu = nullptr;
  QAction* QuitMenu = nullptr;
  QAction* LetterScoresMenu = nullptr;
  QAction* HelpMenu = nullptr;
  QMenu* ChangeLetterMenu = nullptr;

  TLetterDrag* Drag = nullptr;
  // What the screen reader hears, made from the values the game announces here.
  TGameSpeech* Speech = nullptr;
  // The keyboard, on the board, the stock and the change-letter menu.
  TKeyboardPlay* Keys = nullptr;
  std::unique_ptr<THintSearch> HintSearch;
  // The game as it was when a hint was asked for, while its words are still being gathered,
  // and as the hint left it.
  std::optional<TGameState> HintAskedFor;
  std::optional<TGameState> HintShownFor;
  // "Undo turn" and "Redo turn".
  TTurnCommands* Turns = nullptr;
  TGameOverCheck* EndCheck = nullptr;
  QAction* GameOfTheDayMenu = nullptr;
  QAction* BestScoresMenu = nullptr;
  TBestScoresWindow* ScoresWindow = nullptr;
};

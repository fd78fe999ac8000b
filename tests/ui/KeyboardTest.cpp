// Whole turns played from the keyboard alone: the board cursor types, moves and takes back
// letters, the stock places swap theirs and change them, and the bare-key shortcuts give way
// where a key means something else.
#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <fstream>

#include "KeyboardFixture.h"
#include "QtPrinters.h"
#include "ui/HelpWindow.h"

namespace {

using Rows = std::vector<std::string>;

class KeyboardTest : public TKeyboardFixture {};

constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto Shift = Qt::ShiftModifier;

}  // namespace

TEST_F(KeyboardTest, AWholeTurnTypedWithoutTheMouse) {
  NewKeyboardGame("CATSRAT");
  EXPECT_EQ(LabelText("ScoreLabel"), "Score 0");
  EXPECT_EQ(LabelText("LetterChangesLabel"), "Available letter changes 5");
  TabToBoard();
  // The cursor starts in the middle; Home, two to the right and one up.
  EXPECT_EQ(CursorCell(), (TBoardPosition{5, 5}));
  Keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up});
  EXPECT_EQ(CursorCell(), (TBoardPosition{2, 4}));

  Type("CAT");
  EXPECT_EQ(Board()[4], "..cat.....");
  EXPECT_EQ(Stock(), "...SRAT");
  EXPECT_EQ(CursorCell(), (TBoardPosition{5, 4}));
  EXPECT_EQ(LabelText("ScoreLabel"), "Score 0; possible score now 9");
  EXPECT_FALSE(Named<QAction>("LoadDictionaryMenu")->isEnabled());

  // Backspace takes the T back to its own place, and the cursor to its cell.
  Keys({Qt::Key_Backspace});
  EXPECT_EQ(Board()[4], "..ca......");
  EXPECT_EQ(Stock(), "..TSRAT");
  EXPECT_EQ(CursorCell(), (TBoardPosition{4, 4}));
  EXPECT_EQ(LabelText("ScoreLabel"), "Score 0; possible score now 5");
  Type("T");

  Keys({Qt::Key_Return});
  EXPECT_EQ(Board()[4], "..CAT.....");
  EXPECT_EQ(LabelText("ValidWordLabel"), "Last word is in the words list: \"CAT\"");
  EXPECT_EQ(LabelText("ScoreLabel"), "Score 9");

  // Down from two above the C, which the cursor passes over: A, R and the C make ARC.
  SetStock("ARTSRA.");
  Keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space});
  EXPECT_EQ(BoardView()->TypingDirection(), TTypingDirection::Down);
  Type("AR");
  EXPECT_EQ(CursorCell(), (TBoardPosition{2, 5}));
  EXPECT_EQ(LabelText("ScoreLabel"), "Score 9; possible score now 4");
  Keys({Qt::Key_Enter});  // the keypad's Enter does the same
  EXPECT_EQ(LabelText("ValidWordLabel"), "Last word is in the words list: \"ARC\"");
  EXPECT_EQ(LabelText("ScoreLabel"), "Score 13");
  EXPECT_EQ(Board(), (Rows{"..........", "..........", "..A.......", "..R.......", "..CAT.....",
                           "..........", "..........", "..........", "..........", ".........."}));

  // Under the T, A and R read TAR downwards: flipped, RAT.
  SetStock("RATSCA.");
  Keys({Qt::Key_Right, Qt::Key_Right});
  EXPECT_EQ(CursorCell(), (TBoardPosition{4, 5}));
  Type("AR");
  Keys({Shift | Qt::Key_Return});
  EXPECT_EQ(LabelText("ValidWordLabel"), "Last word is in the words list: \"RAT\"");
  EXPECT_EQ(LabelText("ScoreLabel"), "Score 17");
  EXPECT_EQ(Board()[6], "....R.....");

  // Escape takes every loose letter back to its place; the cursor waits on the first.
  SetStock("CATSRA.");
  Keys({Qt::Key_Space, Qt::Key_Down});
  EXPECT_EQ(CursorCell(), (TBoardPosition{4, 8}));
  Type("CAT");
  EXPECT_EQ(Board()[8], "....cat...");
  Keys({Qt::Key_Escape});
  EXPECT_EQ(Board()[8], "..........");
  EXPECT_EQ(Stock(), "CATSRA.");
  EXPECT_EQ(CursorCell(), (TBoardPosition{4, 8}));
  EXPECT_EQ(LabelText("ScoreLabel"), "Score 17");
  EXPECT_TRUE(Dialogs.Beeps.empty());
  EXPECT_TRUE(Dialogs.Boxes.empty());
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(KeyboardTest, TheKeysOnTheBoard) {
  struct Case {
    const char* Name;
    std::vector<QKeyCombination> Keys;
    TBoardPosition Cursor;
    std::string Row4;  // the row the letters go to
    std::string Stock;
  };
  // Each starts with C and A typed across from (3, 4), the cursor after them.
  const std::vector<Case> cases = {
      {"arrows move one cell",
       {Qt::Key_Up, Qt::Key_Left, Qt::Key_Left},
       {3, 3},
       "...ca.....",
       "..TSRAT"},
      {"arrows stop at the edge",
       {Ctrl | Qt::Key_Home, Qt::Key_Up, Qt::Key_Left},
       {0, 0},
       "...ca.....",
       "..TSRAT"},
      {"Home and End keep the row", {Qt::Key_End}, {9, 4}, "...ca.....", "..TSRAT"},
      {"Ctrl+End is the last cell", {Ctrl | Qt::Key_End}, {9, 9}, "...ca.....", "..TSRAT"},
      {"typing skips over letters",
       {Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_T},
       {5, 4},
       "..tca.....",
       "...SRAT"},
      {"typing at the edge stays", {Qt::Key_End, Qt::Key_T}, {9, 4}, "...ca....t", "...SRAT"},
      {"Delete takes back the letter under the cursor",
       {Qt::Key_Left, Qt::Key_Left, Qt::Key_Delete},
       {3, 4},
       "....a.....",
       "C.TSRAT"},
      {"Ctrl+arrow carries a loose letter and the cursor",
       {Qt::Key_Left, Ctrl | Qt::Key_Down, Ctrl | Qt::Key_Right},
       {5, 5},
       "...c......",
       "..TSRAT"},
      {"Backspace twice empties the turn",
       {Qt::Key_Backspace, Qt::Key_Backspace},
       {3, 4},
       "..........",
       "CATSRAT"},
      {"Shift with a letter types it too", {Shift | Qt::Key_T}, {6, 4}, "...cat....", "...SRAT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Dialogs.Beeps.clear();
    NewKeyboardGame("CATSRAT");
    TabToBoard();
    GoTo({3, 4});
    Type("CA");
    ASSERT_EQ(CursorCell(), (TBoardPosition{5, 4}));
    for (const QKeyCombination key : c.Keys)
      Keys({key});
    EXPECT_EQ(CursorCell(), c.Cursor);
    EXPECT_EQ(Board()[4], c.Row4);
    EXPECT_EQ(Stock(), c.Stock);
    EXPECT_TRUE(Dialogs.Beeps.empty());
  }
  // The row below, where one case put its C.
  EXPECT_EQ(Board()[5], "..........");
}

TEST_F(KeyboardTest, RefusedKeysBeepOnceAndChangeNothing) {
  NewKeyboardGame("CATSRA.");
  ChangeGame([](TGameState& state) { state.SetCell(9, 5, {'X', false}); });
  TabToBoard();
  GoTo({9, 4});
  Type("C");  // a loose C at the right edge, on the X
  ASSERT_EQ(Board()[4], ".........c");
  struct Case {
    const char* Name;
    TBoardPosition Start;
    std::vector<QKeyCombination> Keys;
  };
  const std::vector<Case> cases = {
      {"a letter not in the stock", {2, 2}, {Qt::Key_Q}},
      {"a letter onto a fixed letter", {9, 5}, {Qt::Key_A}},
      {"a letter onto a loose letter", {9, 4}, {Qt::Key_A}},
      {"Delete on a fixed letter", {9, 5}, {Qt::Key_Delete}},
      {"Delete on an empty cell", {2, 2}, {Qt::Key_Delete}},
      {"a fixed letter moved", {9, 5}, {Ctrl | Qt::Key_Left}},
      {"a loose letter onto a fixed one", {9, 4}, {Ctrl | Qt::Key_Down}},
      {"a loose letter off the board", {9, 4}, {Ctrl | Qt::Key_Right}},
      {"an empty cell moved", {2, 2}, {Ctrl | Qt::Key_Up}},
      {"put with one letter", {2, 2}, {Qt::Key_Return}},
      {"put flipped with one letter", {2, 2}, {Shift | Qt::Key_Return}},
  };
  const Rows board = Board();
  const std::string stock = Stock();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    GoTo(c.Start);
    Dialogs.Beeps.clear();
    for (const QKeyCombination key : c.Keys)
      Keys({key});
    EXPECT_EQ(Dialogs.Beeps, std::vector<TBeep>{TBeep::Default});
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Stock(), stock);
    EXPECT_EQ(CursorCell(), c.Start);
  }
}

TEST_F(KeyboardTest, AnEighthLooseLetterIsRefused) {
  // A game file may hold all seven loose letters of a turn and still stock letters.
  std::ofstream(GamePath("full.cvg")) << "[CorvellineGame]\nColumnsCount=10\nRowsCount=10\n"
                                         "LastDictionaryName=English.cvd\n"
                                         "[StockLetters]\n1=C\n2=A\n"
                                         "[Map]\nL0=C\nS0=TRUE\nL1=A\nS1=TRUE\nL2=T\nS2=TRUE\n"
                                         "L3=S\nS3=TRUE\nL4=R\nS4=TRUE\nL5=A\nS5=TRUE\n"
                                         "L6=T\nS6=TRUE\n";
  OpenActiveWindow();
  Dialogs.FileAnswers.push_back(GamePath("full.cvg"));
  Keys({Ctrl | Qt::Key_O});
  ASSERT_EQ(Board()[0], "catsrat...");
  TabToBoard();
  Type("C");
  EXPECT_EQ(Dialogs.Beeps, std::vector<TBeep>{TBeep::Default});
  EXPECT_EQ(Board()[5], "..........");
  EXPECT_EQ(Stock(), "CA.....");
  // Taking the letters back, the last first, fills the five empty places; then there is no
  // room for more.
  Keys({Qt::Key_Escape});
  EXPECT_EQ(Board()[0], "ca........");
  EXPECT_EQ(Stock(), "CATARST");
  EXPECT_EQ(Dialogs.Beeps, (std::vector<TBeep>{TBeep::Default, TBeep::Default}));
}

TEST_F(KeyboardTest, TheStockFromTheKeyboard) {
  NewKeyboardGame("CAT.RAS");
  TabToBoard();
  Keys({Qt::Key_Tab});
  EXPECT_EQ(FocusName(), "StockLetter1Panel");
  // Ctrl+arrow swaps the letter with its neighbour, or moves it onto an empty place, and
  // the focus goes with it.
  Keys({Ctrl | Qt::Key_Right});
  EXPECT_EQ(Stock(), "ACT.RAS");
  EXPECT_EQ(FocusName(), "StockLetter2Panel");
  Keys({Ctrl | Qt::Key_Right, Ctrl | Qt::Key_Right});
  EXPECT_EQ(Stock(), "AT.CRAS");
  EXPECT_EQ(FocusName(), "StockLetter4Panel");
  Keys({Qt::Key_Left});
  EXPECT_EQ(FocusName(), "StockLetter3Panel");
  Keys({Ctrl | Qt::Key_Left});  // an empty place has nothing to move
  EXPECT_EQ(Dialogs.Beeps, std::vector<TBeep>{TBeep::Default});
  Keys({Qt::Key_Home, Ctrl | Qt::Key_Left});  // nor is there a place before the first
  EXPECT_EQ(Dialogs.Beeps, (std::vector<TBeep>{TBeep::Default, TBeep::Default}));
  EXPECT_EQ(Stock(), "AT.CRAS");
  // Only the place the keys are on is a stop for Tab.
  Keys({Qt::Key_End, Qt::Key_Tab});
  EXPECT_EQ(FocusName(), "NewStockLettersButton");
  Keys({Shift | Qt::Key_Tab});
  EXPECT_EQ(FocusName(), "StockLetter7Panel");
  Keys({Qt::Key_Down});
  EXPECT_TRUE(BoardView()->hasFocus());
}

TEST_F(KeyboardTest, ALetterChangedFromTheKeyboard) {
  NewKeyboardGame("CATSRAT");
  TabToBoard();
  Keys({Qt::Key_Tab, Qt::Key_Right, Qt::Key_Right});
  ASSERT_EQ(FocusName(), "StockLetter3Panel");
  auto* menu = Named<QMenu>("ChangeLetterMenu");
  Keys({Qt::Key_Menu});
  ASSERT_TRUE(menu->isVisible());
  QLabel* panel = Named<QLabel>("StockLetter3Panel");
  EXPECT_EQ(menu->pos(), panel->mapToGlobal(QPoint(0, panel->height())));
  // In the menu a letter chooses itself; the menu's keys go to the menu, wherever it is.
  QTest::keyClick(menu, Qt::Key_Q);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(Stock(), "CAQSRAT");
  EXPECT_EQ(LabelText("LetterChangesLabel"), "Available letter changes 4");
  // Shift+F10 opens it as well; Escape closes it with nothing changed.
  Keys({Shift | Qt::Key_F10});
  ASSERT_TRUE(menu->isVisible());
  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(Stock(), "CAQSRAT");
  // An empty place has no letter to change.
  SetStock("CA.SRAT");
  Keys({Qt::Key_Menu});
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(Dialogs.Beeps, std::vector<TBeep>{TBeep::Default});
  EXPECT_EQ(LabelText("LetterChangesLabel"), "Available letter changes 4");
}

TEST_F(KeyboardTest, TabReachesTheBoardFirstThenTheStock) {
  OpenActiveWindow();
  // The window opens with the keys on the stock, where Space still hides it.
  EXPECT_EQ(FocusName(), "StockLetter1Panel");
  NewKeyboardGame("CATSRAT");
  // The board is one step back from there.
  Keys({Qt::ShiftModifier | Qt::Key_Tab});
  EXPECT_EQ(FocusName(), "BoardPaintBox");
  Type("CA");  // the put-word buttons take the focus only while they work
  std::vector<std::string> order;
  for (int presses = 0; presses < 11; ++presses) {
    Keys({Qt::Key_Tab});
    order.push_back(FocusName());
  }
  EXPECT_EQ(order,
            (std::vector<std::string>{"StockLetter1Panel", "NewStockLettersButton", "PutWordButton",
                                      "PutFlippedWordButton", "AllowUnknownWordsCheckBox",
                                      "ColumnsCountComboBox", "RowsCountComboBox", "DictionaryEdit",
                                      "WordsListEdit", "AddToWordsListCheckBox", "BoardPaintBox"}));
}

// --- The bare-key shortcuts

TEST_F(KeyboardTest, SpaceGoesToTheFocusedControlAndHidesOnlyWhereItMeansNothing) {
  NewKeyboardGame("CATSRAT");
  auto* checkBox = Named<QCheckBox>("AllowUnknownWordsCheckBox");
  checkBox->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(checkBox->isChecked());
  Keys({Qt::Key_Space});
  EXPECT_FALSE(checkBox->isChecked());
  EXPECT_FALSE(Form->isMinimized());

  // On the board Space turns the typing direction.
  TabToBoard();
  Keys({Qt::Key_Space});
  EXPECT_EQ(BoardView()->TypingDirection(), TTypingDirection::Down);
  EXPECT_FALSE(Form->isMinimized());

  // On a stock place Space lays the place's letter at the board cursor, and the cursor runs on
  // down, as typing the letter would.
  const TBoardPosition cursor = *CursorCell();
  Keys({Qt::Key_Tab});
  ASSERT_EQ(FocusName(), "StockLetter1Panel");
  Keys({Qt::Key_Space});
  EXPECT_FALSE(Form->isMinimized());
  EXPECT_EQ(Game().Cell(cursor.Column, cursor.Row), (TBoardCell{'C', true}));
  EXPECT_EQ(CursorCell(), (TBoardPosition{cursor.Column, cursor.Row + 1}));
  EXPECT_EQ(FocusName(), "StockLetter1Panel");
  // An empty place has nothing to lay, and says so.
  Keys({Qt::Key_Space});
  EXPECT_FALSE(Form->isMinimized());
  EXPECT_EQ(Dialogs.Beeps.size(), 1u);

  // Where Space means nothing else, it hides the window.
  Named<QWidget>("DictionaryEdit")->setFocus(Qt::TabFocusReason);
  Keys({Qt::Key_Space});
  EXPECT_TRUE(Form->isMinimized());
}

TEST_F(KeyboardTest, OnTheBoardLettersTypeAndTheControlKeysStillRunTheCommands) {
  NewKeyboardGame("SLDCATR");
  TabToBoard();
  Type("SLD");
  EXPECT_EQ(Board()[5], ".....sld..");
  EXPECT_TRUE(Dialogs.FileRequests.empty());
  EXPECT_FALSE(Form->isMinimized());
  const std::vector<std::pair<QKeyCombination, std::string>> commands = {
      {Ctrl | Qt::Key_S, "Save game"}, {Ctrl | Qt::Key_O, "Load game"}};
  for (const auto& [key, title] : commands) {
    SCOPED_TRACE(title);
    Dialogs.FileAnswers.push_back(std::nullopt);
    Keys({key});
    ASSERT_FALSE(Dialogs.FileRequests.empty());
    EXPECT_EQ(Dialogs.FileRequests.back().Title, title);
  }
  // Load dictionary is over once a letter lies on the board; its key is there all the same.
  EXPECT_EQ(Named<QAction>("LoadDictionaryMenu")->shortcuts(),
            (QList<QKeySequence>{QKeySequence("D"), QKeySequence("Ctrl+D")}));
  // Away from the board the bare keys are the menu's.
  Keys({Qt::Key_Tab});
  Dialogs.FileAnswers.push_back(std::nullopt);
  Keys({Qt::Key_S});
  EXPECT_EQ(Dialogs.FileRequests.size(), 3u);
  EXPECT_EQ(Stock(), "...CATR");
}

TEST_F(KeyboardTest, F1OpensTheHelpAtHowToPlayAndEscapeClosesIt) {
  QFile::copy(QString(CORVELLINE_DIST_DIR) + "/Help.hlp",
              QString::fromStdString(Program() + "Help.hlp"));
  NewKeyboardGame("CATSRAT");
  TabToBoard();
  Keys({Qt::Key_F1});
  auto* help = Form->findChild<THelpWindow*>();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->isVisible());
  const QTextBrowser* browser = help->Browser();
  EXPECT_EQ(browser->cursorForPosition(QPoint(4, 4)).block().text().toStdString(), "How to play");
  ASSERT_TRUE(QTest::qWaitForWindowActive(help));
  QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
}

TEST_F(KeyboardTest, AnyLetterLaidEndsLoadDictionaryTypedOrHinted) {
  // Only A is drawn, and AA is a word: every stock can be typed and every hint finds a word.
  std::ofstream(DictionariesPath("English.cvd")) << "[Main]\nWordsListName=English\n"
                                                    "[LetterProbabilities]\nA=10\n"
                                                    "[LetterScores]\nA=1\n[LengthScores]\n2=1\n";
  std::ofstream(DictionariesPath("English.txt")) << "AA\n";
  OpenActiveWindow();
  for (const bool hinted : {false, true}) {
    SCOPED_TRACE(hinted ? "the hint" : "a typed letter");
    Keys({Ctrl | Qt::Key_N});
    ASSERT_EQ(Stock(), "AAAAAAA");
    ASSERT_TRUE(Named<QAction>("LoadDictionaryMenu")->isEnabled());
    TabToBoard();
    if (hinted) {
      Keys({Ctrl | Qt::Key_H});
      ASSERT_TRUE(QTest::qWaitFor([&] { return Game().LooseLettersCount() > 0; }, 10000));
    } else {
      Type("A");
      ASSERT_EQ(Game().LooseLettersCount(), 1);
    }
    EXPECT_FALSE(Named<QAction>("LoadDictionaryMenu")->isEnabled());
  }
}

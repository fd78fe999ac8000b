/*
 * Runs the game window inside a temporary program folder with a small dictionary, and lets tests
 * set up positions, work the mouse and read the result back. Positions reach the window as game
 * files: StartGame and SetStock prepare a TGameState, and LoadState writes it out and has the form
 * load it. Boards are written as rows of text, with a dot for an empty cell, a small letter for a
 * loose one and a capital for a fixed one; Board gives back the same notation. Mouse helpers turn
 * widget points into window points, so a window must be open before they are used.
 */
#include "PlayFixture.h"

#include <QAction>

#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QTest>
#include <fstream>
#include <sstream>

#include "foundation/Program.h"
#include "ui/BoardView.h"

namespace {

// Weights for the letters the tests play with, so that any draw gives one of them.
constexpr const char* TestDictionary =
    "[Main]\n"
    "WordsListName=%NAME%\n"
    "[LetterProbabilities]\n"
    "A=10\nB=0\nC=10\nD=0\nE=0\nF=0\nG=0\nH=0\nI=0\nJ=0\nK=0\nL=0\nM=0\nN=0\nO=0\nP=0\n"
    "Q=0\nR=10\nS=10\nT=10\nU=0\nV=0\nW=0\nX=0\nY=0\nZ=0\n"
    "[LetterScores]\n"
    "A=1\nC=3\nR=2\nS=1\nT=2\n"
    "[LengthScores]\n"
    "1=0\n2=1\n3=3\n4=6\n5=10\n6=15\n7=30\n";

// Replaces the first %NAME%, six characters long. The text must contain it, as replace throws when
// given the position of a failed find.
std::string WithName(std::string text, const std::string& name) {
  text.replace(text.find("%NAME%"), 6, name);
  return text;
}

}  // namespace

// With no override cursor set this answers ArrowCursor, so the result does not tell that apart
// from an override with the arrow shape.
Qt::CursorShape OverrideCursorShape() {
  const QCursor* cursor = QGuiApplication::overrideCursor();
  return cursor != nullptr ? cursor->shape() : Qt::ArrowCursor;
}

// The folders come before WriteDictionary, because ofstream creates a file but not the folder it
// belongs in.
TPlayFixture::TPlayFixture() {
  SetProgramFileName(Program() + "Corvelline");
  QDir(Folder.path()).mkdir("CorvellineDictionaries");
  QDir(Folder.path()).mkdir("CorvellineGames");
  WriteDictionary("English", TestWords);
}

TPlayFixture::~TPlayFixture() {
  // The window goes first, while the program name and the fixture's other members still exist.
  Form.reset();
  SetProgramFileName("");
}

std::string TPlayFixture::Program() const {
  return Folder.path().toStdString() + "/";
}

std::string TPlayFixture::GamePath(const std::string& name) const {
  return Program() + "CorvellineGames/" + name;
}

std::string TPlayFixture::DictionariesPath(const std::string& name) const {
  return Program() + "CorvellineDictionaries/" + name;
}

// Writes a pair of files: "English" gives English.cvd, whose WordsListName is English, and
// English.txt with one word a line.
void TPlayFixture::WriteDictionary(const std::string& name, const std::vector<std::string>& words) {
  std::ofstream(DictionariesPath(name + ".cvd")) << WithName(TestDictionary, name);
  std::ofstream list(DictionariesPath(name + ".txt"));
  for (const std::string& word : words)
    list << word << "\n";
}

TCorvellineForm& TPlayFixture::OpenWindow() {
  Form = std::make_unique<TCorvellineForm>();
  Form->BeforeRun();
  Form->show();
  // The mouse helpers send events to the window's handle, so the window has to be on the screen
  // before a test goes on.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
  return *Form;
}

void TPlayFixture::CloseWindow() {
  Form->close();
  Form.reset();
}

void TPlayFixture::StartNewGame() {
  if (!Form)
    OpenWindow();
  Find<QComboBox>("ColumnsCountComboBox")->setCurrentText("10");
  Find<QComboBox>("RowsCountComboBox")->setCurrentText("10");
  // Triggered after both sizes are set, so that they are in place when the new game begins.
  Action("NewGameMenu")->trigger();
}

// The row "..cAT" puts a loose C in column 2 and a fixed A and T in columns 3 and 4. Rows may be
// short or missing, and the cells they leave out stay empty, but they must fit the 10 x 10 board.
// The stock text is indexed for every slot, so it needs StockSize characters, with a dot for an
// empty place.
void TPlayFixture::StartGame(const std::string& letters, const std::vector<std::string>& rows,
                             int letterChanges) {
  if (!Form)
    OpenWindow();
  TGameState state;
  state.SetBoardSize(10, 10);
  state.SetLetterChangesCount(letterChanges);
  // The word options stay as the player has set them.
  state.SetAllowUnknownWords(Game().AllowUnknownWords());
  state.SetAddToWordsList(Game().AddToWordsList());
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    for (int column = 0; column < static_cast<int>(rows[row].size()); ++column) {
      const char c = rows[row][column];
      if (c == '.')
        continue;
      // Cells store capitals and keep looseness as a flag: 'c' becomes 'C' with loose true.
      const bool loose = c >= 'a' && c <= 'z';
      state.SetCell(column, row, {static_cast<char>(loose ? c - 'a' + 'A' : c), loose});
    }
  }
  for (int slot = 0; slot < StockSize; ++slot)
    state.SetStockLetter(slot, letters[slot] == '.' ? 0 : letters[slot]);
  LoadState(state);
}

void TPlayFixture::SetStock(const std::string& letters) {
  ChangeGame([&](TGameState& state) {
    for (int slot = 0; slot < StockSize; ++slot)
      state.SetStockLetter(slot, letters[slot] == '.' ? 0 : letters[slot]);
  });
}

// Only what is written here reaches the window; anything else the state may hold is not carried
// over.
void TPlayFixture::LoadState(const TGameState& state) {
  std::ostringstream file;
  file << "[CorvellineGame]\r\nColumnsCount=" << state.ColumnsCount()
       << "\r\nRowsCount=" << state.RowsCount()
       << "\r\nAddToWordsList=" << (state.AddToWordsList() ? "TRUE" : "FALSE")
       << "\r\nAllowUnknownWords=" << (state.AllowUnknownWords() ? "TRUE" : "FALSE")
       << "\r\nLetterChangesCount=" << state.LetterChangesCount() << "\r\nScore=" << state.Score()
       << "\r\n[StockLetters]\r\n";
  for (int slot = 0; slot < StockSize; ++slot) {
    const char letter = state.StockLetter(slot);
    // Stock places count from 1 in the file though slots count from 0. An empty place is written
    // as a key with no value.
    file << slot + 1 << "=" << (letter == 0 ? std::string() : std::string(1, letter)) << "\r\n";
  }
  file << "[Map]\r\n";
  for (int row = 0; row < state.RowsCount(); ++row) {
    for (int column = 0; column < state.ColumnsCount(); ++column) {
      const TBoardCell cell = state.Cell(column, row);
      if (cell.IsEmpty())
        continue;
      // Cells are numbered from 0 along the rows: on a board 10 wide, column 3 of row 2 is 2 * 10
      // + 3 = 23, giving the keys L23 and S23.
      const int n = row * state.ColumnsCount() + column;
      file << "L" << n << "=" << cell.Letter << "\r\nS" << n << "="
           << (cell.IsLoose() ? "TRUE" : "FALSE") << "\r\n";
    }
  }
  // Beside the program, so that the games folder holds only what the tests save there.
  std::ofstream(Program() + "start.cvg", std::ios::binary | std::ios::trunc) << file.str();
  // Both are noted before loading, since the load replaces the game and may add a box.
  const bool modified = Game().GameModified();
  const std::size_t boxes = Dialogs.Boxes.size();
  // Put at the front, ahead of any answers the test has queued for its own boxes.
  if (modified)
    Dialogs.BoxAnswers.push_front(TBoxAnswer::No);  // "Don't save": the game in play is given up
  Form->LoadGameFrom(Program() + "start.cvg");
  // Drops the box this load brought up, so a test that counts boxes sees only those of its own
  // steps.
  if (modified)
    Dialogs.Boxes.resize(boxes);
  EXPECT_FALSE(Game().GameModified());
}

// Unlike LoadState, this queues no answer and keeps any boxes, so a test can check what loading
// the given text brings up.
void TPlayFixture::LoadGame(const std::string& name, const std::string& text) {
  if (!Form)
    OpenWindow();
  std::ofstream(GamePath(name), std::ios::binary | std::ios::trunc) << text;
  Form->LoadGameFrom(GamePath(name));
}

// Slots count from 0 and panel names from 1, so slot 0 is StockLetter1Panel.
QLabel* TPlayFixture::Panel(int slot) const {
  return FindControl<QLabel>(*Form, ("StockLetter" + std::to_string(slot + 1) + "Panel").c_str());
}

std::vector<std::string> TPlayFixture::Board() const {
  std::vector<std::string> rows;
  for (int row = 0; row < Form->PlayedGame().RowsCount(); ++row) {
    std::string text;
    for (int column = 0; column < Form->PlayedGame().ColumnsCount(); ++column) {
      const TBoardCell cell = Form->PlayedGame().Cell(column, row);
      if (cell.IsEmpty()) {
        text += '.';
      } else {
        text += cell.IsLoose() ? static_cast<char>(cell.Letter - 'A' + 'a') : cell.Letter;
      }
    }
    rows.push_back(text);
  }
  return rows;
}

// Read from the panels, so it tells what the player sees, while Board reads the game itself.
std::string TPlayFixture::Stock() const {
  std::string text;
  for (int slot = 0; slot < StockSize; ++slot) {
    const QLabel* panel = Panel(slot);
    text += panel->text().isEmpty() ? std::string(".") : panel->text().toStdString();
  }
  return text;
}

QWidget* TPlayFixture::BoardWidget() const {
  return Find<TBoardView>("BoardPaintBox");
}

// The point is in the board widget's own coordinates; Press, Release and MoveTo map it to the
// window.
QPoint TPlayFixture::CellPoint(int column, int row) const {
  return Find<TBoardView>("BoardPaintBox")->CellRect(column, row).center();
}

// Through the window, so that Qt itself decides which control gets the mouse, as it does for
// the player's mouse.
void TPlayFixture::Press(QWidget* widget, QPoint point, Qt::MouseButton button) {
  QTest::mousePress(Form->windowHandle(), button, {}, widget->mapTo(Form.get(), point));
}

void TPlayFixture::Release(QWidget* widget, QPoint point, Qt::MouseButton button) {
  QTest::mouseRelease(Form->windowHandle(), button, {}, widget->mapTo(Form.get(), point));
}

void TPlayFixture::MoveTo(QWidget* widget, QPoint point) {
  QTest::mouseMove(Form->windowHandle(), widget->mapTo(Form.get(), point));
}

void TPlayFixture::Click(QWidget* widget, QPoint point, Qt::MouseButton button) {
  // A null point is (0, 0), which stands for the middle of the widget, so Click cannot be aimed at
  // the exact top-left corner.
  if (point.isNull())
    point = widget->rect().center();
  Press(widget, point, button);
  Release(widget, point, button);
}

Qt::CursorShape TPlayFixture::Drag(QWidget* from, QPoint fromPoint, QWidget* to, QPoint toPoint,
                                   Qt::MouseButton button) {
  Press(from, fromPoint, button);
  // On the way, over the middle of the window, as a hand would pass.
  MoveTo(Form.get(), Form->rect().center());
  MoveTo(to, toPoint);
  // Read while the button is still down, as the release ends the drag and the shape shown over the
  // target may go with it.
  const Qt::CursorShape shape = OverrideCursorShape();
  Release(to, toPoint, button);
  return shape;
}

Qt::CursorShape TPlayFixture::DragPanelToCell(int slot, int column, int row) {
  return Drag(Panel(slot), Panel(slot)->rect().center(), BoardWidget(), CellPoint(column, row));
}

Qt::CursorShape TPlayFixture::DragCellToCell(int column, int row, int toColumn, int toRow,
                                             Qt::MouseButton button) {
  return Drag(BoardWidget(), CellPoint(column, row), BoardWidget(), CellPoint(toColumn, toRow),
              button);
}

Qt::CursorShape TPlayFixture::DragCellToPanel(int column, int row, int slot) {
  return Drag(BoardWidget(), CellPoint(column, row), Panel(slot), Panel(slot)->rect().center());
}

// Both slots count from 0: (0, 6) drags from StockLetter1Panel to StockLetter7Panel.
Qt::CursorShape TPlayFixture::DragPanelToPanel(int slot, int toSlot) {
  return Drag(Panel(slot), Panel(slot)->rect().center(), Panel(toSlot),
              Panel(toSlot)->rect().center());
}

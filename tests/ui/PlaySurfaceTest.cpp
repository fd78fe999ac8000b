// What the player sees of the play surface: letters placed this turn that stand out in a
// light and a dark palette, the board cursor and the stock's focus plain to see, letter scores
// on the tiles, accented keys, and Quit.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QStatusBar>
#include <iostream>

#include "KeyboardFixture.h"
#include "QtPrinters.h"
#include "ui/DesktopColourScheme.h"
#include "ui/StockPanel.h"
#include "ui/TileColours.h"

namespace {

constexpr auto Ctrl = Qt::ControlModifier;

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x2D, 0x2D, 0x2D));
  dark.setColor(QPalette::WindowText, QColor(0xE0, 0xE0, 0xE0));
  dark.setColor(QPalette::Base, QColor(0x2D, 0x2D, 0x2D));
  dark.setColor(QPalette::Button, QColor(0x37, 0x37, 0x37));
  dark.setColor(QPalette::ButtonText, QColor(0xE0, 0xE0, 0xE0));
  dark.setColor(QPalette::Text, QColor(0xE0, 0xE0, 0xE0));
  dark.setColor(QPalette::Highlight, QColor(0x3D, 0x8E, 0xC9));
  return dark;
}

class PlaySurfaceTest : public TKeyboardFixture {
 protected:
  std::string StatusLine() const { return Form->statusBar()->currentMessage().toStdString(); }
  QImage BoardPicture() const { return BoardView()->grab().toImage(); }
  QColor CellColour(const QImage& picture, int column, int row) const {
    return picture.pixelColor(BoardView()->CellRect(column, row).topLeft() + QPoint(2, 2));
  }
  // Typed as a keyboard with that key sends it.
  void TypeKey(Qt::Key key, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, Form->windowHandle(), key, text, Qt::NoModifier);
  }
};

TEST_F(PlaySurfaceTest, PlacedLettersStandApartFromFixedOnesInALightAndADarkPalette) {
  const QPalette light = QApplication::palette();
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    if (dark)
      QApplication::setPalette(DarkPalette());
    StartGame("CATSRAT", {"", "", "..CAT", "..r"});
    QApplication::processEvents();
    const QImage picture = BoardPicture();
    const QColor placed = CellColour(picture, 2, 3);
    const QColor fixed = CellColour(picture, 2, 2);
    const double ratio = ContrastRatio(placed, fixed);
    std::cout << (dark ? "dark" : "light") << " palette: placed " << placed.name().toStdString()
              << ", fixed " << fixed.name().toStdString() << ", contrast " << ratio << ":1\n";
    EXPECT_GE(ratio, 3.0);
    // The letter on the placed cell still reads well.
    EXPECT_GE(ContrastRatio(LetterColourOn(placed), placed), 4.5);
    // No caption is cut off.
    for (const char* name : {"AllowUnknownWordsCheckBox", "AddToWordsListCheckBox"}) {
      const auto* box = Named<QCheckBox>(name);
      EXPECT_GE(box->width(), box->sizeHint().width()) << name;
    }
    CloseWindow();
    Form.reset();
  }
  QApplication::setPalette(light);
}

TEST_F(PlaySurfaceTest, TheDesktopsDarkPreferenceTurnsTheGameDarkAndBack) {
  const QPalette light = QApplication::palette();
  TDesktopColourScheme scheme(nullptr);
  scheme.Follow(TColourScheme::Dark);
  EXPECT_EQ(QApplication::palette().color(QPalette::Button), QColor(0x37, 0x37, 0x37));
  StartGame("CATSRAT", {"..C", "..r"});
  QApplication::processEvents();
  const QImage picture = BoardPicture();
  EXPECT_GE(ContrastRatio(CellColour(picture, 2, 1), CellColour(picture, 2, 0)), 3.0);
  // The window's background and the name boxes follow the change too, in the button face.
  const QColor face(0x37, 0x37, 0x37);
  EXPECT_EQ(Named<QWidget>("Client")->palette().color(QPalette::Window), face);
  EXPECT_EQ(Named<QWidget>("DictionaryEdit")->palette().color(QPalette::Base), face);
  EXPECT_EQ(Named<QWidget>("Client")->palette().color(QPalette::WindowText),
            QApplication::palette().color(QPalette::WindowText));
  scheme.Follow(TColourScheme::NoPreference);
  QApplication::processEvents();
  EXPECT_EQ(QApplication::palette(), light);
  EXPECT_EQ(Named<QWidget>("Client")->palette().color(QPalette::Window),
            light.color(QPalette::Button));
}

TEST_F(PlaySurfaceTest, TheBoardCursorIsBrightOnlyWhileTheBoardHasTheKeys) {
  NewKeyboardGame("CATSRAT");
  TabToBoard();
  QApplication::processEvents();
  const auto cursorColour = [&] {
    const QRect cell = BoardView()->CellRect(CursorCell()->Column, CursorCell()->Row);
    return BoardPicture().pixelColor(cell.center().x(), cell.top() + 2);
  };
  const QPalette colours = BoardView()->palette();
  EXPECT_EQ(cursorColour(), colours.color(QPalette::Highlight));
  Keys({Qt::Key_Tab});
  ASSERT_EQ(FocusName(), "StockLetter1Panel");
  EXPECT_EQ(cursorColour(), DimmedHighlight(colours));
  // The focused stock place is framed in the highlight too.
  QLabel* place = Panel(0);
  EXPECT_EQ(place->grab().toImage().pixelColor(1, place->height() / 2),
            colours.color(QPalette::Highlight));
  EXPECT_NE(Panel(1)->grab().toImage().pixelColor(1, place->height() / 2),
            colours.color(QPalette::Highlight));
}

TEST_F(PlaySurfaceTest, LetterScoresShowOnTheTilesUntilTurnedOff) {
  StartGame("CATSRAT", {"..C", "..r"});
  QApplication::processEvents();
  auto* stock = static_cast<TStockPanel*>(Panel(0));
  EXPECT_EQ(stock->Score(), 3);
  EXPECT_TRUE(BoardView()->LetterScoresShown());
  const auto cornerInk = [&](const QImage& picture, int column, int row) {
    const QRect cell = BoardView()->CellRect(column, row);
    const QColor background = picture.pixelColor(cell.topLeft() + QPoint(2, 2));
    int ink = 0;
    for (int y = cell.bottom() - cell.height() / 4; y < cell.bottom() - 1; ++y) {
      for (int x = cell.right() - cell.width() / 4; x < cell.right() - 1; ++x)
        ink += picture.pixelColor(x, y) != background ? 1 : 0;
    }
    return ink;
  };
  const QImage with = BoardPicture();
  EXPECT_GT(cornerInk(with, 2, 0), 0) << "a fixed letter";
  EXPECT_GT(cornerInk(with, 2, 1), 0) << "a placed letter";
  EXPECT_EQ(cornerInk(with, 3, 0), 0) << "an empty cell";

  QAction* option = Action("LetterScoresMenu");
  EXPECT_TRUE(option->isCheckable());
  option->trigger();
  QApplication::processEvents();
  EXPECT_EQ(stock->Score(), std::nullopt);
  EXPECT_EQ(cornerInk(BoardPicture(), 2, 0), 0);
  // The hover line stays as it is.
  MoveTo(BoardWidget(), CellPoint(2, 0));
  EXPECT_EQ(Text(Label("LetterScoreLabel")), "Letter score 3");
}

TEST_F(PlaySurfaceTest, AccentedKeysLayTheLettersTheDictionaryWritesThemWith) {
  WriteDictionary("German", {"STRASSE", "MAEDCHEN"});
  struct TCase {
    const char* Dictionary;
    Qt::Key Key;
    QString Text;
    std::string Row;
  };
  const TCase cases[] = {
      {"English", Qt::Key_Eacute, QString::fromUtf8("é"), "...e"},
      {"English", Qt::Key_Ntilde, QString::fromUtf8("ñ"), "...n"},
      {"English", Qt::Key_Adiaeresis, QString::fromUtf8("ä"), "...a"},
      {"German", Qt::Key_Adiaeresis, QString::fromUtf8("ä"), "...ae"},
      {"German", Qt::Key_ssharp, QString::fromUtf8("ß"), "...ss"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Text.toStdString() + " in " + c.Dictionary);
    if (!Form)
      OpenActiveWindow();
    Keys({Ctrl | Qt::Key_N});
    Dialogs.FileAnswers = {DictionariesPath(std::string(c.Dictionary) + ".cvd")};
    Action("LoadDictionaryMenu")->trigger();
    SetStock("SSAENTR");
    TabToBoard();
    GoTo({3, 0});
    TypeKey(c.Key, c.Text);
    // The row begins so, and nothing more was laid.
    EXPECT_EQ(Board()[0].substr(0, c.Row.size() + 1), c.Row + ".");
  }
  // A key the dictionary writes with no letter beeps and says why.
  Dialogs.Beeps.clear();
  TypeKey(Qt::Key(0x03BB), QString::fromUtf8("λ"));
  EXPECT_EQ(Dialogs.Beeps.size(), 1u);
  EXPECT_EQ(StatusLine(), "λ has no letter in this dictionary.");
}

TEST_F(PlaySurfaceTest, QuitAsksAboutAModifiedGameAsClosingDoes) {
  StartGame("CATSRAT");
  DragPanelToCell(0, 1, 1);
  QAction* quit = Action("QuitMenu");
  EXPECT_EQ(quit->shortcut(), QKeySequence("Ctrl+Q"));
  // Cancel keeps the window and the game.
  Dialogs.BoxAnswers = {TBoxAnswer::Cancel};
  Keys({Ctrl | Qt::Key_Q});
  EXPECT_EQ(Dialogs.Texts(), std::vector<std::string>{"The game has been modified. Save it?"});
  EXPECT_TRUE(Form->isVisible());
  Dialogs.Boxes.clear();
  Dialogs.BoxAnswers = {TBoxAnswer::No};
  quit->trigger();
  EXPECT_EQ(Dialogs.Texts(), std::vector<std::string>{"The game has been modified. Save it?"});
  EXPECT_FALSE(Form->isVisible());
}

}  // namespace

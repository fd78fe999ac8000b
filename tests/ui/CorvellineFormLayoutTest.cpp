#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "FormControls.h"
#include "QtPrinters.h"
#include "support/ScriptedDialogs.h"

#include "foundation/Program.h"
#include "support/RecordingPresenter.h"
#include "ui/BoardView.h"
#include "ui/CorvellineForm.h"

namespace {

// A width or height of 0 stands for "sized to its text".
struct TDesigned {
  // The object name by which the control is looked up, not a text the player sees.
  const char* Name;
  const char* Parent;
  // Relative to the parent and not to the window, so moving a panel leaves the entries of its
  // children unchanged.
  QRect Geometry;
  // What CaptionOf reads from the control; for a combo box that is the current choice, such as
  // "15".
  const char* Caption;
  const char* Hint;
};

const TDesigned Design[] = {
    {"MainPanel", "Client", {5, 5, 320, 115}, "", ""},
    {"ColumnsCountLabel", "MainPanel", {10, 15, 0, 0}, "Columns", ""},
    {"ColumnsCountComboBox", "MainPanel", {55, 10, 50, 21}, "15", ""},
    {"RowsCountLabel", "MainPanel", {125, 15, 0, 0}, "Rows", ""},
    {"RowsCountComboBox", "MainPanel", {155, 10, 50, 21}, "15", ""},
    {"DictionaryLabel", "MainPanel", {10, 45, 0, 0}, "Dictionary", ""},
    {"DictionaryEdit", "MainPanel", {65, 40, 100, 21}, "", ""},
    {"WordsListLabel", "MainPanel", {180, 45, 0, 0}, "Words list", ""},
    {"WordsListEdit", "MainPanel", {230, 40, 80, 21}, "", ""},
    {"WordsInDictionaryLabel", "MainPanel", {30, 70, 0, 0}, "", ""},
    {"AddToWordsListCheckBox",
     "MainPanel",
     {30, 90, 250, 17},
     "Automatically add unknown words to words list",
     "The words list is automatically saved when the game is saved, if any words are added to it"},
    {"LettersPanel", "Client", {5, 125, 320, 340}, "", ""},
    {"StockLettersGroupBox", "LettersPanel", {10, 5, 300, 155}, "Stock letters", ""},
    {"StockLetter1Panel", "StockLettersGroupBox", {10, 20, 40, 40}, "", ""},
    {"StockLetter2Panel", "StockLettersGroupBox", {50, 20, 40, 40}, "", ""},
    {"StockLetter3Panel", "StockLettersGroupBox", {90, 20, 40, 40}, "", ""},
    {"StockLetter4Panel", "StockLettersGroupBox", {130, 20, 40, 40}, "", ""},
    {"StockLetter5Panel", "StockLettersGroupBox", {170, 20, 40, 40}, "", ""},
    {"StockLetter6Panel", "StockLettersGroupBox", {210, 20, 40, 40}, "", ""},
    {"StockLetter7Panel", "StockLettersGroupBox", {250, 20, 40, 40}, "", ""},
    {"DragTipLabel",
     "StockLettersGroupBox",
     {30, 65, 260, 30},
     "Drag letters from and to stock and board, to swap and move them. [RMB] to change the letter.",
     ""},
    {"NewStockLettersButton", "StockLettersGroupBox", {10, 100, 110, 25}, "New stock letters", ""},
    {"LetterChangesLabel",
     "StockLettersGroupBox",
     {135, 110, 0, 0},
     "Available letter changes 0",
     ""},
    {"LetterScoreLabel", "StockLettersGroupBox", {10, 130, 0, 0}, "", ""},
    {"WordGroupBox", "LettersPanel", {10, 165, 300, 165}, "Word", ""},
    {"PutWordButton",
     "WordGroupBox",
     {10, 20, 110, 25},
     "&Put word on board",
     "The word must be readable left to right or top to bottom"},
    {"PutFlippedWordButton",
     "WordGroupBox",
     {130, 20, 110, 25},
     "Put flipped word",
     "The word must be readable right to left or bottom to top"},
    {"AcceptWordTipLabel",
     "WordGroupBox",
     {30, 50, 260, 40},
     "Click a button to permanently put the word on the board. All loose letters (and the "
     "letters they connect to) must form only one word.",
     ""},
    {"AllowUnknownWordsCheckBox", "WordGroupBox", {30, 95, 130, 17}, "Allow unknown words", ""},
    {"ValidWordLabel", "WordGroupBox", {10, 120, 0, 0}, "", ""},
    {"ScoreLabel", "WordGroupBox", {10, 140, 0, 0}, "", ""},
    {"BoardGroupBox", "Client", {330, 0, 425, 505}, "Board", ""},
    {"BoardScrollArea", "BoardGroupBox", {5, 20, 415, 480}, "", ""},
    // 15 x 15 square cells of 27 pixels, centred in the area.
    {"BoardPaintBox", "BoardArea", {5, 37, 405, 405}, "", ""},
};

// Tries the kinds of control in turn, as a cast to the wrong one gives null. QAbstractButton
// covers push buttons and check boxes alike. A control of another kind, such as the board, has no
// caption and gives an empty string, which matches the "" in the table.
QString CaptionOf(const QWidget* control) {
  if (auto* label = qobject_cast<const QLabel*>(control))
    return label->text();
  if (auto* button = qobject_cast<const QAbstractButton*>(control))
    return button->text();
  if (auto* groupBox = qobject_cast<const QGroupBox*>(control))
    return groupBox->title();
  if (auto* comboBox = qobject_cast<const QComboBox*>(control))
    return comboBox->currentText();
  if (auto* edit = qobject_cast<const QLineEdit*>(control))
    return edit->text();
  return {};
}

class CorvellineFormLayoutTest : public testing::Test {
 protected:
  // Declared before the form, so it is built first and destroyed last and is there for the whole
  // life of the form.
  TRecordingPresenter Presenter;
  TCorvellineForm Form;
};

}  // namespace

TEST_F(CorvellineFormLayoutTest, EveryControlSitsWhereTheDesignPutsIt) {
  for (const TDesigned& designed : Design) {
    SCOPED_TRACE(designed.Name);
    const auto* control = Form.findChild<QWidget*>(designed.Name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->parentWidget()->objectName(), designed.Parent);
    EXPECT_EQ(control->pos(), designed.Geometry.topLeft());
    if (qobject_cast<const QCheckBox*>(control) != nullptr) {
      // A check box is never narrower than its whole caption.
      EXPECT_EQ(control->size(), designed.Geometry.size().expandedTo(control->sizeHint()));
    } else if (designed.Geometry.width() > 0) {
      EXPECT_EQ(control->size(), designed.Geometry.size());
    }
    EXPECT_EQ(CaptionOf(control), designed.Caption);
    EXPECT_EQ(control->toolTip(), designed.Hint);
  }
  // Sized to its text: the text fits and nothing more is taken.
  EXPECT_EQ(FindControl<QLabel>(Form, "LetterChangesLabel")->size(),
            FindControl<QLabel>(Form, "LetterChangesLabel")->sizeHint());
}

TEST_F(CorvellineFormLayoutTest, WindowAndControlsStartAsDesigned) {
  EXPECT_EQ(Form.windowTitle(), "Corvelline");
  Form.show();
  QApplication::processEvents();
  // As small as a 30 x 30 board of readable cells lets it be, and free to grow.
  EXPECT_EQ(Form.centralWidget()->size(), QSize(825, 510));
  EXPECT_EQ(Form.minimumSize(), Form.size());
  EXPECT_GT(Form.maximumSize().width(), Form.width());
  EXPECT_TRUE(Form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_TRUE(Form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_EQ(QFontInfo(Form.font()).family(), "Tahoma");
  EXPECT_EQ(Form.font().pixelSize(), 11);
  EXPECT_TRUE(FindControl<QLabel>(Form, "StockLetter1Panel")->font().bold());
  EXPECT_EQ(FindControl<QLabel>(Form, "StockLetter1Panel")->font().pixelSize(), 27);
  EXPECT_TRUE(FindControl<TBoardView>(Form, "BoardPaintBox")->font().bold());
  EXPECT_TRUE(FindControl<TBoardView>(Form, "BoardPaintBox")->isHidden());
  EXPECT_FALSE(FindControl<QPushButton>(Form, "NewStockLettersButton")->isEnabled());
  EXPECT_FALSE(FindControl<QPushButton>(Form, "PutWordButton")->isEnabled());
  EXPECT_FALSE(FindControl<QPushButton>(Form, "PutFlippedWordButton")->isEnabled());
  EXPECT_TRUE(FindControl<QCheckBox>(Form, "AddToWordsListCheckBox")->isChecked());
  EXPECT_TRUE(FindControl<QCheckBox>(Form, "AllowUnknownWordsCheckBox")->isChecked());
  EXPECT_EQ(FindControl<QComboBox>(Form, "ColumnsCountComboBox")->count(), 21);
  EXPECT_EQ(FindControl<QComboBox>(Form, "ColumnsCountComboBox")->itemText(0), "10");
  EXPECT_EQ(FindControl<QComboBox>(Form, "ColumnsCountComboBox")->itemText(20), "30");
  EXPECT_EQ(FindControl<QComboBox>(Form, "RowsCountComboBox")->maxVisibleItems(), 21);
  EXPECT_EQ(Form.PlayedGame().ColumnsCount(), 15);
  EXPECT_EQ(Form.PlayedGame().RowsCount(), 15);
  EXPECT_TRUE(Presenter.Reports.empty());
}

TEST_F(CorvellineFormLayoutTest, DesignedLabelsFitInTahoma) {
  // In a wider stand-in font this caption would be clipped by its 250-pixel box.
  const QFontMetrics metrics(FindControl<QCheckBox>(Form, "AddToWordsListCheckBox")->font());
  // Of the 250 pixels the text takes 229, which leaves 21 for the check mark and the gap. The
  // exact number also fails the test when another font is used in place of Tahoma.
  EXPECT_EQ(metrics.horizontalAdvance("Automatically add unknown words to words list"), 229);
}

TEST_F(CorvellineFormLayoutTest, MainMenuHoldsTheWorkMenuAndTheHelpCommand) {
  const QList<QAction*> bar = Form.menuBar()->actions();
  ASSERT_EQ(bar.size(), 2);
  EXPECT_EQ(bar[0]->text(), "&Work");
  EXPECT_EQ(bar[0]->menu(), FindControl<QMenu>(Form, "WorkMenu"));
  EXPECT_EQ(bar[1]->text(), "&Help");
  EXPECT_EQ(bar[1]->menu(), nullptr);
  EXPECT_EQ(bar[1], FindControl<QAction>(Form, "HelpMenu"));

  struct TItem {
    const char* Caption;
    const char* Shortcut;
  };
  const TItem items[] = {{"New game", "Ctrl+N"},
                         {"", ""},
                         {"Load last game", "Ctrl+Z"},
                         {"Load game", "L"},
                         {"Save game", "S"},
                         {"", ""},
                         {"Load dictionary", "D"},
                         {"Analyze words list", ""},
                         {"", ""},
                         {"Letter scores on tiles", ""},
                         {"", ""},
                         {"Hint", "Ctrl+H"},
                         {"", ""},
                         {"Undo turn", "Alt+Backspace"},
                         {"Redo turn", "Shift+Alt+Backspace"},
                         {"", ""},
                         {"Game of the day", ""},
                         {"Best scores", ""},
                         {"", ""},
                         {"Hide", "Space"},
                         {"", ""},
                         {"Quit", "Ctrl+Q"}};
  const QList<QAction*> work = FindControl<QMenu>(Form, "WorkMenu")->actions();
  ASSERT_EQ(work.size(), static_cast<qsizetype>(std::size(items)));
  for (qsizetype i = 0; i < work.size(); ++i) {
    SCOPED_TRACE(items[i].Caption);
    EXPECT_EQ(work[i]->isSeparator(), *items[i].Caption == '\0');
    EXPECT_EQ(work[i]->text(), items[i].Caption);
    EXPECT_EQ(work[i]->shortcut(), QKeySequence(items[i].Shortcut));
  }
}

TEST_F(CorvellineFormLayoutTest, ChangeLetterMenuOffersTheAlphabet) {
  const QList<QAction*> items = FindControl<QMenu>(Form, "ChangeLetterMenu")->actions();
  ASSERT_EQ(items.size(), 26);
  // 'A' + i runs from "A" at 0 to "Z" at 25, so the order of the items is checked too.
  for (int i = 0; i < 26; ++i)
    EXPECT_EQ(items[i]->text(), QString(QChar('A' + i)));
}

TEST_F(CorvellineFormLayoutTest, FileDialogsStartInTheGameFolders) {
  const std::string games = GetProgramPath() + "CorvellineGames/*.cvg";
  TScriptedDialogs dialogs;
  // One cancelled dialog for each of the three commands, so that only their requests are recorded
  // and no file is read or written.
  dialogs.FileAnswers = {std::nullopt, std::nullopt, std::nullopt};
  for (const char* command : {"LoadGameMenu", "SaveGameMenu", "LoadDictionaryMenu"})
    FindControl<QAction>(Form, command)->trigger();
  // The references below point into this list, so the test has to stop if one of the commands
  // opened no dialog.
  ASSERT_EQ(dialogs.FileRequests.size(), 3u);
  const TFileDialogRequest& open = dialogs.FileRequests[0];
  const TFileDialogRequest& save = dialogs.FileRequests[1];
  const TFileDialogRequest& dictionary = dialogs.FileRequests[2];
  EXPECT_EQ(open.Kind, TFileDialogKind::Open);
  EXPECT_EQ(open.Filter, "Corvelline game (*.cvg)|*.cvg");
  EXPECT_EQ(open.FileName, games);
  EXPECT_EQ(save.Kind, TFileDialogKind::Save);
  EXPECT_EQ(save.Filter, "Corvelline game (*.cvg)|*.cvg");
  EXPECT_EQ(save.FileName, games);
  EXPECT_EQ(save.DefaultExt, "");
  // After two cancelled dialogs the name is still the mask it started with, so cancelling does not
  // store a choice.
  EXPECT_EQ(Form.GameFiles().GameFileName, games);
  EXPECT_EQ(Form.GameFiles().Dictionary.DictionaryName, "English.cvd");
  EXPECT_EQ(dictionary.Kind, TFileDialogKind::Open);
  EXPECT_EQ(dictionary.Filter, "Corvelline dictionary (*.cvd)|*.cvd");
  EXPECT_EQ(dictionary.FileName, GetProgramPath() + "CorvellineDictionaries/English.cvd");
}

// A practised screen-reader player: cells that say where they lie, a row change that reads one
// cell, keys that ask for the position, the words, the turn, and every result said once.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QStatusBar>

#include "KeyboardFixture.h"
#include "QtPrinters.h"
#include "ScreenReaderOn.h"
#include "ui/BoardAccessible.h"
#include "ui/ErrorForm.h"
#include "ui/GameReports.h"
#include "ui/SpokenReport.h"

namespace {

constexpr auto Ctrl = Qt::ControlModifier;

std::vector<QAccessible::Event>* Recorded = nullptr;

void RecordEvent(QAccessibleEvent* event) {
  if (Recorded != nullptr)
    Recorded->push_back(event->type());
}

class ScreenReaderPlayTest : public TKeyboardFixture {
 protected:
  ScreenReaderPlayTest() {
    SetScreenReaderListening(true);
    Recorded = &Events;
    Previous = QAccessible::installUpdateHandler(RecordEvent);
  }
  ~ScreenReaderPlayTest() override {
    Form.reset();
    QAccessible::installUpdateHandler(Previous);
    Recorded = nullptr;
    SetScreenReaderListening(false);
  }
  std::string Spoken() const {
    return Form->findChild<TSpokenReport*>("SpokenReport")->LastReport().toStdString();
  }
  std::string Name(QWidget* widget) const {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name).toStdString();
  }
  std::string CurrentCellName() const {
    return QAccessible::queryAccessibleInterface(BoardView())
        ->focusChild()
        ->text(QAccessible::Name)
        .toStdString();
  }

  std::vector<QAccessible::Event> Events;
  QAccessible::UpdateHandler Previous = nullptr;
};

TEST(CellCoordinateTest, ColumnsAreLettersAndRowsNumbersFromOne) {
  EXPECT_EQ(CellCoordinate({0, 0}), "A1");
  EXPECT_EQ(CellCoordinate({7, 7}), "H8");
  EXPECT_EQ(CellCoordinate({25, 9}), "Z10");
  EXPECT_EQ(CellCoordinate({26, 29}), "AA30");
  EXPECT_EQ(CellCoordinate({29, 0}), "AD1");
}

TEST_F(ScreenReaderPlayTest, AnotherRowIsOneCellHeardAndNoRowRead) {
  NewKeyboardGame("CATSRAT");
  TabToBoard();
  QApplication::processEvents();
  EXPECT_EQ(CurrentCellName(), "F6");
  Events.clear();
  Keys({Qt::Key_Down});
  EXPECT_EQ(std::count(Events.begin(), Events.end(), QAccessible::Focus), 1);
  EXPECT_EQ(CurrentCellName(), "F7");
  // No table role: a screen reader reads a table's whole row at every row change.
  QAccessibleInterface* board = QAccessible::queryAccessibleInterface(BoardView());
  EXPECT_NE(board->role(), QAccessible::Table);
  EXPECT_NE(board->tableInterface(), nullptr);
}

TEST_F(ScreenReaderPlayTest, KeysAskWhereTheCursorIsWhatLiesThereAndHowTheTurnStands) {
  StartGame("..TSRAT", {"", "", "...CAT", "", "...c", "...a"});
  TabToBoard();
  GoTo({3, 4});
  struct TCase {
    QKeyCombination Key;
    std::string Spoken;
  };
  const TCase cases[] = {
      {Ctrl | Qt::Key_L, "Cursor on D5: C, placed this turn, scores 3. Typing across."},
      {Ctrl | Qt::Key_E, "Down from D5: CA."},
      {Ctrl | Qt::Key_T, "Placed this turn: C at D5, A at D6."},
      {Ctrl | Qt::Key_U,
       "Stock letters: empty, empty, T, S, R, A, T. Placed this turn: C at D5, A at D6. No word: "
       "The word is not joined to the letters on the board. Score 0; possible score now 5."},
      {Ctrl | Qt::Key_R, "Stock letters: empty, empty, T, S, R, A, T."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Spoken);
    Keys({c.Key});
    EXPECT_EQ(Spoken(), c.Spoken);
  }
  GoTo({4, 2});
  Keys({Ctrl | Qt::Key_E});
  EXPECT_EQ(Spoken(), "Across from D3: CAT.");
  // The same keys from the stock.
  Keys({Qt::Key_Tab});
  ASSERT_EQ(FocusName(), "StockLetter1Panel");
  Keys({Ctrl | Qt::Key_T});
  EXPECT_EQ(Spoken(), "Placed this turn: C at D5, A at D6.");
  Keys({Ctrl | Qt::Key_R});
  EXPECT_EQ(Spoken(), "Stock letters: empty, empty, T, S, R, A, T.");
}

TEST_F(ScreenReaderPlayTest, EachResultIsSpokenOnceAndSaysWhatItCameTo) {
  OpenActiveWindow();
  StartGame("CATSRAT", {}, 5);
  TabToBoard();
  GoTo({2, 2});
  struct TCase {
    const char* Action;
    std::function<void()> Do;
    std::string Spoken;
  };
  const std::vector<TCase> cases = {
      {"a refusal", [&] { Keys({Qt::Key_Return}); }, "No letter is placed this turn."},
      {"a letter change",
       [&] {
         Keys({Qt::Key_Tab, Qt::Key_Menu});
         QTest::keyClick(Find<QMenu>("ChangeLetterMenu"), Qt::Key_E);
       },
       "C changed to E. Available letter changes 4."},
      {"a save",
       [&] {
         Dialogs.FileAnswers = {GamePath("spoken.cvg")};
         Action("SaveGameMenu")->trigger();
       },
       "Saved spoken.cvg."},
      {"a load",
       [&] {
         Dialogs.FileAnswers = {GamePath("spoken.cvg")};
         Action("LoadGameMenu")->trigger();
       },
       "Loaded spoken.cvg: score 0, board 10 x 10."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Action);
    const auto before = Form->findChild<TSpokenReport*>("SpokenReport")->LastReport();
    int said = 0;
    const auto counter = QObject::connect(Form->findChild<TSpokenReport*>("SpokenReport"),
                                          &TSpokenReport::Said, [&](const QString&) { ++said; });
    c.Do();
    QApplication::processEvents();
    QObject::disconnect(counter);
    EXPECT_EQ(Spoken(), c.Spoken);
    EXPECT_EQ(said, 1) << "heard once";
    EXPECT_EQ(Form->statusBar()->currentMessage().toStdString(), c.Spoken);
  }
}

TEST_F(ScreenReaderPlayTest, TheHintIsHeardOnceWithWhereItLies) {
  OpenActiveWindow();
  StartGame("CATSRAT");
  std::vector<std::string> heard;
  QObject::connect(Form->findChild<TSpokenReport*>("SpokenReport"), &TSpokenReport::Said,
                   [&](const QString& report) { heard.push_back(report.toStdString()); });
  // The first hint of a game waits for its words to be gathered; the wait is not spoken.
  Keys({Ctrl | Qt::Key_H});
  ASSERT_TRUE(QTest::qWaitFor([&] { return Game().LooseLettersCount() > 0; }, 10000));
  QApplication::processEvents();
  EXPECT_EQ(heard, std::vector<std::string>{"Hint: TACT at D6 across for 14 points."});
}

TEST_F(ScreenReaderPlayTest, TheSizeBoxesSayTheirValueAndTheMenusTheirNamesAndKeys) {
  OpenActiveWindow();
  auto* columns = Named<QComboBox>("ColumnsCountComboBox");
  columns->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(Spoken(), "Columns 15.");
  EXPECT_EQ(Name(columns), "15");
  Keys({Qt::Key_Down});
  EXPECT_EQ(Spoken(), "Columns 16.");
  EXPECT_EQ(Name(columns), "16");
  Keys({Qt::Key_Tab});
  EXPECT_EQ(Spoken(), "Rows 15.");

  EXPECT_EQ(Name(Named<QMenu>("ChangeLetterMenu")), "Change letter to");
  QAccessibleInterface* work = QAccessible::queryAccessibleInterface(Named<QMenu>("WorkMenu"));
  std::map<std::string, std::string> shortcuts;
  for (int index = 0; index < work->childCount(); ++index) {
    QAccessibleInterface* item = work->child(index);
    shortcuts[item->text(QAccessible::Name).toStdString()] =
        item->text(QAccessible::Accelerator).toStdString();
  }
  EXPECT_EQ(shortcuts["New game"], "Ctrl+N");
  EXPECT_EQ(shortcuts["Save game"], "S");
  EXPECT_EQ(shortcuts["Hint"], "Ctrl+H");
  EXPECT_EQ(shortcuts["Quit"], "Ctrl+Q");
}

TEST(ErrorDialogSpeechTest, TheDescriptionIsPartOfWhatIsHeardAsTheDialogOpens) {
  TErrorForm form;
  std::string heard;
  form.SetModalRunner([&](TErrorForm& shown) {
    heard =
        QAccessible::queryAccessibleInterface(&shown)->text(QAccessible::Description).toStdString();
    return static_cast<int>(TErrorForm::ResultOkay);
  });
  form.ShowError("Failed to load game.", "CONTEXT", nullptr);
  EXPECT_EQ(heard, "Failed to load game.");
}

}  // namespace

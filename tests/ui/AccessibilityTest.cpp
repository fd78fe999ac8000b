// What a screen reader learns of the game window: the board as a table of named cells whose
// current cell follows the board cursor, the stock as a list of named places, names for the
// boxes, and the game's reports spoken as notifications.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

#include "KeyboardFixture.h"
#include "QtPrinters.h"
#include "ScreenReaderOn.h"

namespace {

// What a test needs from an event, copied while the event is delivered, because its interface may
// be gone when the test looks. Cell stays empty for anything that is not a table cell, so
// comparing it with a position also rules out other widgets.
struct TRecordedEvent {
  QAccessible::Event Type = QAccessible::InvalidEvent;
  QAccessible::Role Role = QAccessible::NoRole;
  std::string Name;
  std::optional<TBoardPosition> Cell;
};

// Qt's update handler is a plain function without a context argument, so it finds the running
// fixture's list here. While this is null, events are dropped.
std::vector<TRecordedEvent>* Recorded = nullptr;

void RecordEvent(QAccessibleEvent* event) {
  if (Recorded == nullptr)
    return;
  TRecordedEvent record;
  record.Type = event->type();
  if (QAccessibleInterface* reported = event->accessibleInterface()) {
    record.Role = reported->role();
    record.Name = reported->text(QAccessible::Name).toStdString();
    if (QAccessibleTableCellInterface* cell = reported->tableCellInterface())
      record.Cell = TBoardPosition{cell->columnIndex(), cell->rowIndex()};
  }
  Recorded->push_back(record);
}

// Events gathers everything from the constructor on, including what opening a window raises. A
// test that counts or compares whole lists clears it first.
class AccessibilityTest : public TKeyboardFixture {
 protected:
  // As with a screen reader running from the start: on before the window is made.
  AccessibilityTest() {
    SetScreenReaderListening(true);
    Recorded = &Events;
    Previous = QAccessible::installUpdateHandler(RecordEvent);
  }
  ~AccessibilityTest() override {
    // The window goes while the handler and Events still exist, since taking it down may raise
    // events. Left to the base class, it would be destroyed only after Events, with Recorded still
    // pointing there.
    Form.reset();
    QAccessible::installUpdateHandler(Previous);
    Recorded = nullptr;
    SetScreenReaderListening(false);
  }

  QAccessibleInterface* Table() const { return QAccessible::queryAccessibleInterface(BoardView()); }
  // Takes the column first, as the game does, and swaps the two for Qt, whose cellAt wants the row
  // first.
  std::string CellName(int column, int row) const {
    QAccessibleInterface* cell = Table()->tableInterface()->cellAt(row, column);
    return cell != nullptr ? cell->text(QAccessible::Name).toStdString() : "(null)";
  }
  // A spoken report is recognised by an ObjectShow event from something with the Notification
  // role; other widgets that appear are left out.
  std::vector<std::string> Notifications() const {
    std::vector<std::string> spoken;
    for (const TRecordedEvent& event : Events) {
      if (event.Type == QAccessible::ObjectShow && event.Role == QAccessible::Notification)
        spoken.push_back(event.Name);
    }
    return spoken;
  }
  std::string LastNotification() const {
    const auto spoken = Notifications();
    return spoken.empty() ? std::string("(none)") : spoken.back();
  }
  // Focus events in the order they came, so back() is what a screen reader heard last.
  std::vector<TRecordedEvent> Focus() const {
    std::vector<TRecordedEvent> focus;
    for (const TRecordedEvent& event : Events) {
      if (event.Type == QAccessible::Focus)
        focus.push_back(event);
    }
    return focus;
  }

  std::vector<TRecordedEvent> Events;
  QAccessible::UpdateHandler Previous = nullptr;
};

constexpr auto Ctrl = Qt::ControlModifier;

void ExpectWholeTable(QAccessibleInterface* table, int columns, int rows) {
  ASSERT_NE(table, nullptr);
  // Rows and columns to ask for, but no table role, whose every row change a screen reader
  // answers by reading the whole row.
  EXPECT_EQ(table->role(), QAccessible::Pane);
  QAccessibleTableInterface* grid = table->tableInterface();
  ASSERT_NE(grid, nullptr);
  EXPECT_EQ(grid->columnCount(), columns);
  EXPECT_EQ(grid->rowCount(), rows);
  ASSERT_EQ(table->childCount(), columns * rows);
  for (int index = 0; index < table->childCount(); ++index) {
    QAccessibleInterface* child = table->child(index);
    ASSERT_NE(child, nullptr) << index;
    ASSERT_TRUE(child->isValid()) << index;
    EXPECT_EQ(child->role(), QAccessible::Cell);
    EXPECT_EQ(child->parent(), table);
    EXPECT_EQ(table->indexOfChild(child), index);
    QAccessibleTableCellInterface* cell = child->tableCellInterface();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->rowIndex() * columns + cell->columnIndex(), index);
    EXPECT_EQ(grid->cellAt(cell->rowIndex(), cell->columnIndex()), child);
  }
  // Each cell lies on its own part of the screen.
  EXPECT_NE(table->child(0)->rect(), table->child(1)->rect());
  EXPECT_NE(table->child(0)->rect(), table->child(columns)->rect());
  // Whatever a screen reader asks for, it is handed a cell: the current one.
  QAccessibleInterface* current = table->focusChild();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(grid->cellAt(-1, -1), current);
  EXPECT_EQ(table->child(-1), current);
  EXPECT_EQ(grid->selectedCells(), QList<QAccessibleInterface*>{current});
  EXPECT_TRUE(table->actionInterface()->actionNames().contains(
      QAccessibleActionInterface::setFocusAction()));
}

}  // namespace

TEST_F(AccessibilityTest, TheBoardIsATableOfEveryCellWithAValidCurrentCell) {
  OpenActiveWindow();
  {
    SCOPED_TRACE("a new window");
    ExpectWholeTable(Table(), 15, 15);
  }
  NewKeyboardGame("CATSRAT", 12, 11);
  {
    SCOPED_TRACE("an empty board");
    ExpectWholeTable(Table(), 12, 11);
    EXPECT_EQ(CellName(11, 10), "L11");
  }
  ChangeGame([](TGameState& state) {
    for (int column = 0; column < 12; ++column) {
      for (int row = 0; row < 11; ++row)
        state.SetCell(column, row, {'E', false});
    }
  });
  {
    SCOPED_TRACE("a full board");
    ExpectWholeTable(Table(), 12, 11);
    EXPECT_EQ(CellName(0, 0), "A1: E, fixed");
    EXPECT_EQ(CellName(11, 10), "L11: E, fixed");
  }
  // A smaller board takes the cells off its edge away.
  NewKeyboardGame("CATSRAT", 10, 10);
  {
    SCOPED_TRACE("a smaller board");
    ExpectWholeTable(Table(), 10, 10);
  }
}

TEST_F(AccessibilityTest, ACellIsNamedAfterADropAPutWordAndATakeBack) {
  StartGame("CATRAT.");
  EXPECT_EQ(CellName(2, 4), "C5");
  DragPanelToCell(0, 2, 4);
  EXPECT_EQ(CellName(2, 4), "C5: C, placed this turn, scores 3");
  // The screen reader is told the name changed.
  ASSERT_FALSE(Events.empty());
  const auto named = std::find_if(Events.rbegin(), Events.rend(), [](const TRecordedEvent& e) {
    return e.Type == QAccessible::NameChanged && e.Cell == TBoardPosition{2, 4};
  });
  ASSERT_NE(named, Events.rend());
  EXPECT_EQ(named->Name, "C5: C, placed this turn, scores 3");
  DragPanelToCell(1, 3, 4);
  DragPanelToCell(2, 4, 4);
  QTest::mouseClick(Named<QPushButton>("PutWordButton"), Qt::LeftButton);
  EXPECT_EQ(CellName(2, 4), "C5: C, fixed");
  DragPanelToCell(3, 5, 5);
  EXPECT_EQ(CellName(5, 5), "F6: R, placed this turn, scores 2");
  DragCellToPanel(5, 5, 3);
  EXPECT_EQ(CellName(5, 5), "F6");
}

TEST_F(AccessibilityTest, TheCurrentCellFollowsTheBoardCursorAsTheFocus) {
  NewKeyboardGame("CATSRAT");
  Events.clear();
  TabToBoard();
  QApplication::processEvents();
  // First Qt's report of the board, then the cell: the last one heard is where the player is.
  const auto focus = Focus();
  ASSERT_GE(focus.size(), 2u);
  EXPECT_EQ(focus[focus.size() - 2].Role, QAccessible::Pane);
  EXPECT_EQ(focus.back().Cell, (TBoardPosition{5, 5}));
  EXPECT_EQ(focus.back().Name, "F6");
  EXPECT_TRUE(Table()->focusChild()->state().focused);

  Type("C");
  Keys({Qt::Key_Left});
  EXPECT_EQ(Focus().back().Cell, (TBoardPosition{5, 5}));
  EXPECT_EQ(Focus().back().Name, "F6: C, placed this turn, scores 3");
  Keys({Qt::Key_Down});
  EXPECT_EQ(Focus().back().Cell, (TBoardPosition{5, 6}));
  QAccessibleInterface* current = Table()->focusChild();
  EXPECT_TRUE(current->state().focused);
  EXPECT_FALSE(Table()->tableInterface()->cellAt(5, 5)->state().focused);
  // A key that leaves the cursor where it is reports nothing new.
  Keys({Ctrl | Qt::Key_End});
  const std::size_t reported = Focus().size();
  Keys({Qt::Key_Right});
  EXPECT_EQ(Focus().size(), reported);
}

TEST_F(AccessibilityTest, WhatTheGameReportsIsSpokenAsANotification) {
  NewKeyboardGame("CATSRAT");
  TabToBoard();
  Type("CA");
  EXPECT_EQ(LastNotification(), "Score 0; possible score now 5.");
  Keys({Ctrl | Qt::Key_W});
  EXPECT_EQ(LastNotification(), "Word CA.");
  Keys({Ctrl | Qt::Key_R});
  EXPECT_EQ(LastNotification(), "Stock letters: empty, empty, T, S, R, A, T.");
  Type("T");
  Keys({Qt::Key_Return});
  EXPECT_TRUE(LastNotification().starts_with("CAT put for 9 points. Score 9. New stock letters: "))
      << LastNotification();
  Keys({Ctrl | Qt::Key_P});
  EXPECT_EQ(LastNotification(), "Score 9.");

  SetStock("CATSRAT");
  Type("Q");
  EXPECT_EQ(LastNotification(), "No Q in the stock.");
  Keys({Qt::Key_Left});
  Type("C");
  EXPECT_EQ(LastNotification(), "H6 is taken.");
  EXPECT_EQ(Dialogs.Beeps, (std::vector<TBeep>{TBeep::Default, TBeep::Default}));
  Keys({Qt::Key_Space});
  EXPECT_EQ(LastNotification(), "Typing down.");

  // The report is a widget nobody sees, with the role a screen reader speaks as it appears.
  auto* report = Named<QWidget>("SpokenReport");
  EXPECT_TRUE(report->isVisible());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(report)->role(), QAccessible::Notification);
  EXPECT_LE(report->width() * report->height(), 1);

  // The mouse's moves are spoken too, once the event is over.
  Events.clear();
  DragPanelToCell(0, 1, 1);
  QApplication::processEvents();
  EXPECT_EQ(Notifications(), std::vector<std::string>{"Score 9; possible score now 3."});
}

// The dot in the stock string is an empty place. It still has an item in the list, named "empty",
// so the list keeps seven items and the later letters keep their index.
TEST_F(AccessibilityTest, TheStockIsAListOfItsSevenPlaces) {
  NewKeyboardGame("CAT.RAS");
  QAccessibleInterface* group =
      QAccessible::queryAccessibleInterface(Named<QGroupBox>("StockLettersGroupBox"));
  ASSERT_NE(group, nullptr);
  QAccessibleInterface* list = group->child(0);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->role(), QAccessible::List);
  EXPECT_EQ(list->parent(), group);
  EXPECT_EQ(group->indexOfChild(list), 0);
  // Checks role, parent and index of each place on every call, so reading the names again after
  // the swap also tests the links again.
  const auto names = [&] {
    std::vector<std::string> texts;
    for (int index = 0; index < list->childCount(); ++index) {
      QAccessibleInterface* place = list->child(index);
      EXPECT_EQ(place->role(), QAccessible::ListItem);
      EXPECT_EQ(place->parent(), list);
      EXPECT_EQ(list->indexOfChild(place), index);
      texts.push_back(place->text(QAccessible::Name).toStdString());
    }
    return texts;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"C, scores 3", "A, scores 1", "T, scores 2", "empty",
                                               "R, scores 2", "A, scores 1", "S, scores 1"}));
  // The places are in the list only; the box's other controls follow it, none missing.
  for (int index = 0; index < group->childCount(); ++index) {
    ASSERT_NE(group->child(index), nullptr) << index;
    EXPECT_NE(group->child(index)->role(), QAccessible::ListItem);
  }
  // The 1 is the list itself.
  EXPECT_EQ(group->childCount(), 1 + 4);  // the tip, the button and two value lines
  TabToBoard();
  // Tab goes from the board to the stock, and Ctrl+Right swaps the letter in place 0 with its
  // right neighbour. The focus moves along with the letter, so place 1 is the focused one
  // afterwards.
  Keys({Qt::Key_Tab, Ctrl | Qt::Key_Right});
  EXPECT_EQ(names()[0], "A, scores 1");
  EXPECT_EQ(names()[1], "C, scores 3");
  EXPECT_TRUE(list->child(1)->state().focused);
}

// Ties each box to its label through the accessibility relation, which is how a screen reader
// knows what a bare value such as a number of columns means.
TEST_F(AccessibilityTest, EveryBoxIsNamedAfterItsLabel) {
  OpenActiveWindow();
  const std::vector<std::pair<const char*, std::string>> boxes = {
      {"ColumnsCountComboBox", "Columns"},
      {"RowsCountComboBox", "Rows"},
      {"DictionaryEdit", "Dictionary"},
      {"WordsListEdit", "Words list"}};
  for (const auto& [name, spoken] : boxes) {
    SCOPED_TRACE(name);
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(Named<QWidget>(name));
    // A combo box's name is its value here; the screen reader takes what it is from its label.
    const auto labels = box->relations(QAccessible::Label);
    // Must hold before labels[0] is read; a second label would leave the spoken name open to
    // doubt.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name).toStdString(), spoken);
    if (qobject_cast<QLineEdit*>(box->object()) != nullptr) {
      EXPECT_EQ(box->text(QAccessible::Name).toStdString(), spoken);
    }
  }
  EXPECT_EQ(Table()->text(QAccessible::Name).toStdString(), "Board");
}

TEST_F(AccessibilityTest, AMoveMadeWithTheMouseOrTheKeysEndsTheSameAndIsSpokenTheSame) {
  const std::vector<std::string> looseC = {"", "", "", "", "", ".....c"};
  struct Case {
    const char* Name;
    std::string Stock;
    std::vector<std::string> Rows;
    std::function<void()> Mouse;
    std::function<void()> Keys;
  };
  const std::vector<Case> cases = {
      {"a stock letter onto the board",
       "CATSRAT",
       {},
       [&] { DragPanelToCell(0, 5, 5); },
       [&] {
         GoTo({5, 5});
         Events.clear();
         Type("C");
       }},
      {"a loose letter to another cell", ".ATSRAT", looseC, [&] { DragCellToCell(5, 5, 5, 6); },
       [&] {
         GoTo({5, 5});
         Events.clear();
         Keys({Ctrl | Qt::Key_Down});
       }},
      {"a loose letter back to the stock", ".ATSRAT", looseC, [&] { DragCellToPanel(5, 5, 0); },
       [&] {
         GoTo({5, 5});
         Events.clear();
         Keys({Qt::Key_Delete});
       }},
      {"a stock letter onto the next place",
       "CAT.RAS",
       {},
       [&] { DragPanelToPanel(0, 1); },
       [&] {
         Keys({Qt::Key_Tab});
         Events.clear();
         Keys({Ctrl | Qt::Key_Right});
       }},
  };
  OpenActiveWindow();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TGameState start;
    const auto play = [&](const std::function<void()>& move) {
      StartGame(c.Stock, c.Rows);
      start = Game().State();
      TabToBoard();
      QApplication::processEvents();
      Events.clear();
      move();
      QApplication::processEvents();
      return std::pair{Game().State(), Notifications()};
    };
    const auto [mouseState, mouseSpoken] = play(c.Mouse);
    const auto [keysState, keysSpoken] = play(c.Keys);
    EXPECT_FALSE(mouseState == start) << "the move was made";
    EXPECT_TRUE(keysState == mouseState);
    EXPECT_EQ(keysSpoken, mouseSpoken);
  }
}

TEST_F(AccessibilityTest, AHintIsHeardOnceWithTheScoreItLeaves) {
  StartGame("CATSRAT");
  QApplication::processEvents();
  Events.clear();
  Named<QAction>("HintMenu")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Game().LooseLettersCount() > 0; }, 10000));
  QApplication::processEvents();
  // Not each possible score on the way, as the letters were laid one by one, nor the score
  // line the hint leaves: the hint says where it lies and what it scores.
  EXPECT_EQ(LastNotification(), "Hint: TACT at D6 across for 14 points.");
}

#include "ui/KeyboardPlay.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>

#include "foundation/Dialogs.h"
#include "ui/BoardView.h"
#include "ui/GameEndTexts.h"
#include "ui/GameReports.h"
#include "ui/GameSpeech.h"
#include "ui/KeyFolding.h"
#include "ui/SpokenTexts.h"
#include "ui/StockAccessible.h"

namespace {

// The modifiers that count: the keypad's flag only says where the key is.
Qt::KeyboardModifiers ModifiersOf(const QKeyEvent& key) {
  return key.modifiers() & ~Qt::KeypadModifier;
}

bool IsLetterKey(int key) {
  return key >= Qt::Key_A && key <= Qt::Key_Z;
}

// Holds only for keys that pass IsLetterKey. The result is a capital with or without Shift: Key_C
// is two past Key_A and gives 'C'.
char LetterOf(int key) {
  return static_cast<char>('A' + (key - Qt::Key_A));
}

// With Ctrl, on the board and the stock: read the stock, the word, the score, where the cursor
// is, the words at it, the letters placed this turn, and the whole turn.
bool IsReadingKey(int key) {
  switch (key) {
    case Qt::Key_R:
    case Qt::Key_W:
    case Qt::Key_P:
    case Qt::Key_L:
    case Qt::Key_E:
    case Qt::Key_T:
    case Qt::Key_U:
      return true;
    default:
      return false;
  }
}

// A key that writes a letter beyond A to Z, such as é or ß.
bool IsFoldedLetterKey(const QKeyEvent& key) {
  const QString text = key.text();
  return text.size() == 1 && text.at(0).unicode() > 0x7f && text.at(0).isLetter();
}

bool IsEnterKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

TKeyboardPlay::TKeyboardPlay(TBoardView& board, const std::array<QLabel*, StockSize>& stock,
                             QMenu& changeLetterMenu, TBoardMoves& moves, TGameSpeech& speech,
                             QObject* parent)
    : QObject(parent),
      Board(board),
      Stock(stock),
      ChangeLetterMenu(changeLetterMenu),
      Moves(moves),
      Speech(speech) {
  Board.installEventFilter(this);
  // The stock is one stop for Tab; the arrow keys move between its places.
  for (int slot = 0; slot < StockSize; ++slot) {
    Stock[slot]->setFocusPolicy(slot == 0 ? Qt::TabFocus : Qt::NoFocus);
    Stock[slot]->installEventFilter(this);
  }
  ChangeLetterMenu.installEventFilter(this);
  // The window opens with the keys on the stock, the first stop while there is no board: there
  // Space still hides the window until a game starts, and the bare keys still run their
  // commands.
  Stock[0]->setFocus(Qt::OtherFocusReason);
}

// --- What the screen reader hears

void TKeyboardPlay::Refuse(const std::string& why) {
  BeepDefault();
  // On a finished board every move is refused, whatever it would have been refused for.
  Speech.Refuse(Game().State().Finished() ? Tr("Speech", GameIsOverSpoken.c_str()) : why);
}

// --- The board

bool TKeyboardPlay::BoardTakesKey(const QKeyEvent& key) const {
  const Qt::KeyboardModifiers modifiers = ModifiersOf(key);
  if (modifiers & (Qt::AltModifier | Qt::MetaModifier))
    return false;
  if (IsLetterKey(key.key()))
    return !(modifiers & Qt::ControlModifier) || IsReadingKey(key.key());
  if (IsFoldedLetterKey(key))
    return !(modifiers & Qt::ControlModifier);
  switch (key.key()) {
    case Qt::Key_Space:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
      return true;
    default:
      return false;
  }
}

bool TKeyboardPlay::BoardKeyPress(const QKeyEvent& key) {
  if (!BoardTakesKey(key))
    return false;
  KeysUsed = true;
  const int code = key.key();
  const bool control = ModifiersOf(key) & Qt::ControlModifier;
  const bool shift = ModifiersOf(key) & Qt::ShiftModifier;
  ForgetStaleTypedLetters();
  if (IsLetterKey(code)) {
    if (control) {
      ReadAloud(code);
    } else {
      TypeLetter(LetterOf(code));
    }
  } else if (IsFoldedLetterKey(key)) {
    TypeFolded(key.text());
  } else if (IsEnterKey(code)) {
    PutWord(shift);
  } else {
    const TCellGeometry& cells = Board.Geometry();
    const TBoardPosition at = Cursor();
    switch (code) {
      case Qt::Key_Left:
        control ? MoveLooseLetterBy(-1, 0) : MoveCursorBy(-1, 0);
        break;
      case Qt::Key_Right:
        control ? MoveLooseLetterBy(1, 0) : MoveCursorBy(1, 0);
        break;
      case Qt::Key_Up:
        control ? MoveLooseLetterBy(0, -1) : MoveCursorBy(0, -1);
        break;
      case Qt::Key_Down:
        control ? MoveLooseLetterBy(0, 1) : MoveCursorBy(0, 1);
        break;
      case Qt::Key_Home:
        MoveCursorTo(control ? TBoardPosition{0, 0} : TBoardPosition{0, at.Row});
        break;
      case Qt::Key_End:
        MoveCursorTo(control ? TBoardPosition{cells.ColumnsCount - 1, cells.RowsCount - 1}
                             : TBoardPosition{cells.ColumnsCount - 1, at.Row});
        break;
      case Qt::Key_Space:
        ToggleTypingDirection();
        break;
      case Qt::Key_Backspace:
        TakeBackLast();
        break;
      case Qt::Key_Delete:
        TakeBackUnderCursor();
        break;
      case Qt::Key_Escape:
        TakeBackAll();
        break;
      default:
        break;
    }
  }
  Speech.SayNow();
  return true;
}

TBoardPosition TKeyboardPlay::Cursor() const {
  const TCellGeometry& cells = Board.Geometry();
  return Board.CursorCell().value_or(TBoardPosition{cells.ColumnsCount / 2, cells.RowsCount / 2});
}

void TKeyboardPlay::MoveCursorTo(TBoardPosition cell) {
  if (!Board.Geometry().Contains(cell))
    return;
  Board.SetCursorCell(cell);
  // As the mouse pointer over a cell does, the letter score shows the cursor's letter.
  Moves.ShowLetterScoreAt(cell);
}

void TKeyboardPlay::MoveCursorBy(int columns, int rows) {
  const TBoardPosition at = Cursor();
  MoveCursorTo({at.Column + columns, at.Row + rows});
}

void TKeyboardPlay::ToggleTypingDirection() {
  const bool across = Board.TypingDirection() != TTypingDirection::Across;
  Board.SetTypingDirection(across ? TTypingDirection::Across : TTypingDirection::Down);
  Speech.Say(SpokenTypingDirection(across));
}

std::optional<int> TKeyboardPlay::StockSlotOf(char letter) const {
  for (int slot = 0; slot < StockSize; ++slot) {
    if (Game().StockLetter(slot) == letter)
      return slot;
  }
  return std::nullopt;
}

void TKeyboardPlay::TypeLetter(char letter) {
  const auto slot = StockSlotOf(letter);
  if (!slot) {
    Refuse(NoStockLetterSpoken(letter));
    return;
  }
  LayAtCursor(*slot);
}

bool TKeyboardPlay::LayAtCursor(int slot) {
  const TBoardPosition cell = Cursor();
  const char letter = Game().StockLetter(slot);
  if (Moves.Move(TStockPlace{slot}, cell) == TMoveOutcome::Refused) {
    Refuse(Game().Cell(cell.Column, cell.Row).IsEmpty() ? CannotPlaceSpoken(letter)
                                                        : CellTakenText(cell));
    return false;
  }
  TypedLetters.push_back({cell, slot});
  StepOn(cell);
  return true;
}

void TKeyboardPlay::TypeFolded(const QString& typed) {
  const std::string letters = FoldTypedText(typed, UmlautsWithE && UmlautsWithE());
  if (letters.empty()) {
    Refuse(NoLetterForKeyText(typed.toStdString()));
    return;
  }
  // Each letter as if typed by itself: a refusal stops the rest.
  for (const char letter : letters) {
    const int before = Game().LooseLettersCount();
    TypeLetter(letter);
    if (Game().LooseLettersCount() == before)
      return;
  }
}

void TKeyboardPlay::StepOn(TBoardPosition from) {
  const bool across = Board.TypingDirection() == TTypingDirection::Across;
  const TCellGeometry& cells = Board.Geometry();
  TBoardPosition next = from;
  do {
    next = across ? TBoardPosition{next.Column + 1, next.Row}
                  : TBoardPosition{next.Column, next.Row + 1};
  } while (cells.Contains(next) && !Game().Cell(next.Column, next.Row).IsEmpty());
  // At the edge the cursor stays on the letter just typed.
  MoveCursorTo(cells.Contains(next) ? next : from);
}

void TKeyboardPlay::MoveLooseLetterBy(int columns, int rows) {
  const TBoardPosition from = Cursor();
  const TBoardPosition to{from.Column + columns, from.Row + rows};
  if (!Game().Cell(from.Column, from.Row).IsLoose()) {
    Refuse(Tr("Speech", NoLooseLetterSpoken.c_str()));
    return;
  }
  // Off the board is no cell, and the game refuses the move.
  if (Moves.Move(from, to) == TMoveOutcome::Refused) {
    Refuse(Tr("Speech", CannotMoveSpoken.c_str()));
    return;
  }
  for (TTypedLetter& typed : TypedLetters) {
    if (typed.Cell == from)
      typed.Cell = to;
  }
  MoveCursorTo(to);
}

void TKeyboardPlay::ForgetStaleTypedLetters() {
  // A letter the mouse moved or a turn that ended leaves records that no longer hold.
  std::erase_if(TypedLetters, [this](const TTypedLetter& typed) {
    return !Game().Cell(typed.Cell.Column, typed.Cell.Row).IsLoose();
  });
  if (Game().LooseLettersCount() == 0)
    TypedLetters.clear();
}

std::optional<int> TKeyboardPlay::ReturnSlotFor(TBoardPosition cell) const {
  for (const TTypedLetter& typed : TypedLetters) {
    if (typed.Cell == cell && Game().StockLetter(typed.Slot) == 0)
      return typed.Slot;
  }
  for (int slot = 0; slot < StockSize; ++slot) {
    if (Game().StockLetter(slot) == 0)
      return slot;
  }
  return std::nullopt;
}

void TKeyboardPlay::TakeBack(TBoardPosition cell) {
  const auto slot = ReturnSlotFor(cell);
  if (!slot) {
    Refuse(Tr("Speech", NoRoomInStockSpoken.c_str()));
    return;
  }
  if (Moves.Move(cell, TStockPlace{*slot}) == TMoveOutcome::Refused) {
    Refuse(Tr("Speech", NoLooseLetterSpoken.c_str()));
    return;
  }
  std::erase_if(TypedLetters, [cell](const TTypedLetter& typed) { return typed.Cell == cell; });
  MoveCursorTo(cell);
}

void TKeyboardPlay::TakeBackLast() {
  // The last letter typed; letters the mouse laid come after those, newest first.
  std::optional<TBoardPosition> last;
  if (!TypedLetters.empty()) {
    last = TypedLetters.back().Cell;
  } else if (const auto loose = Game().LooseLetters(); !loose.empty()) {
    last = loose.back();
  }
  if (!last) {
    Refuse(Tr("Speech", NothingToTakeBackSpoken.c_str()));
    return;
  }
  TakeBack(*last);
}

void TKeyboardPlay::TakeBackUnderCursor() {
  const TBoardPosition cell = Cursor();
  if (!Game().Cell(cell.Column, cell.Row).IsLoose()) {
    Refuse(Tr("Speech", NoLooseLetterSpoken.c_str()));
    return;
  }
  TakeBack(cell);
}

void TKeyboardPlay::TakeBackAll() {
  if (Game().LooseLettersCount() == 0) {
    Refuse(Tr("Speech", NothingToTakeBackSpoken.c_str()));
    return;
  }
  // Last first, so each letter finds its own place free and the cursor ends on the first.
  for (int left = Game().LooseLettersCount(); left > 0; --left) {
    const int before = Game().LooseLettersCount();
    TakeBackLast();
    if (Game().LooseLettersCount() == before)
      return;
    ForgetStaleTypedLetters();
  }
}

void TKeyboardPlay::PutWord(bool flipped) {
  // The move unit says what became of the word, and why it was refused; the letters stay
  // loose then.
  if (Moves.PutWord(flipped).Outcome != TPutWordOutcome::Accepted)
    BeepDefault();
}

void TKeyboardPlay::ReadAloud(int key) {
  const bool across = Board.TypingDirection() == TTypingDirection::Across;
  switch (key) {
    case Qt::Key_R:
      Speech.ReadStock();
      break;
    case Qt::Key_W:
      Speech.ReadWord();
      break;
    case Qt::Key_L:
      Speech.ReadCursor(Cursor(), across);
      break;
    case Qt::Key_E:
      Speech.ReadWordsAt(Cursor());
      break;
    case Qt::Key_T:
      Speech.ReadPlaced();
      break;
    case Qt::Key_U:
      Speech.ReadTurn();
      break;
    default:
      Speech.ReadScore();
      break;
  }
}

// --- The stock

bool TKeyboardPlay::StockKeyPress(int slot, const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = ModifiersOf(key);
  const bool control = modifiers == Qt::ControlModifier;
  const bool plain = modifiers == Qt::NoModifier;
  const int code = key.key();
  if ((code == Qt::Key_Left || code == Qt::Key_Right) && (plain || control)) {
    const int to = slot + (code == Qt::Key_Left ? -1 : 1);
    if (plain) {
      if (to >= 0 && to < StockSize)
        FocusStockPlace(to);
    } else if (Moves.Move(TStockPlace{slot}, TStockPlace{to}) == TMoveOutcome::Done) {
      FocusStockPlace(to);
    } else {
      Refuse(Tr("Speech", CannotMoveSpoken.c_str()));
    }
  } else if (control && IsReadingKey(code) && Board.isVisible()) {
    ReadAloud(code);
  } else if ((code == Qt::Key_Home || code == Qt::Key_End) && plain) {
    FocusStockPlace(code == Qt::Key_Home ? 0 : StockSize - 1);
  } else if ((IsEnterKey(code) || code == Qt::Key_Down) && plain) {
    if (Board.isVisible())
      Board.setFocus(Qt::TabFocusReason);
  } else if (code == Qt::Key_Space && plain && Board.isVisible()) {
    // Space takes the place's letter to the board cursor, as typing it there would.
    if (Game().StockLetter(slot) == 0) {
      Refuse(Tr("Speech", NoLetterHereSpoken.c_str()));
    } else {
      LayAtCursor(slot);
    }
  } else if ((code == Qt::Key_Menu && plain) ||
             (code == Qt::Key_F10 && modifiers == Qt::ShiftModifier)) {
    OpenChangeLetterMenu(slot);
  } else {
    return false;
  }
  KeysUsed = true;
  Speech.SayNow();
  return true;
}

void TKeyboardPlay::FocusStockPlace(int slot) {
  KeysUsed = true;
  for (int place = 0; place < StockSize; ++place)
    Stock[place]->setFocusPolicy(place == slot ? Qt::TabFocus : Qt::NoFocus);
  Stock[slot]->setFocus(Qt::TabFocusReason);
}

void TKeyboardPlay::ShowStockFocus(QLabel* panel, bool focused) {
  // Sunk in, thick and in the highlight colour, as the board cursor is, while it has the keys;
  // raised as designed otherwise.
  panel->setFrameStyle(QFrame::Panel | (focused ? QFrame::Sunken : QFrame::Raised));
  panel->setLineWidth(focused ? 3 : 1);
  QPalette colours = panel->parentWidget()->palette();
  if (focused) {
    const QColor highlight = colours.color(QPalette::Highlight);
    for (const QPalette::ColorRole role :
         {QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::Dark, QPalette::Shadow})
      colours.setColor(role, highlight);
  }
  panel->setPalette(colours);
}

void TKeyboardPlay::OpenChangeLetterMenu(int slot) {
  if (!Game().CanChangeLetter(slot)) {
    Refuse(Tr("Speech", CannotChangeLetterSpoken.c_str()));
    return;
  }
  QLabel* panel = Stock[slot];
  Moves.AimChangeLetter(slot);
  ChangeLetterMenu.popup(panel->mapToGlobal(QPoint(0, panel->height())));
}

bool TKeyboardPlay::ChangeLetterMenuKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = ModifiersOf(key);
  if (!IsLetterKey(key.key()) || (modifiers & ~Qt::ShiftModifier) != Qt::NoModifier)
    return false;
  // The captions are the letters themselves, with no mnemonic to find them by.
  const QString caption(QChar::fromLatin1(LetterOf(key.key())));
  for (QAction* item : ChangeLetterMenu.actions()) {
    if (item->text() != caption)
      continue;
    ChangeLetterMenu.hide();
    const std::optional<int> slot = Moves.ChangeLetterSlot();
    // Done, the move unit says which letter became which.
    if (!slot || Moves.ChangeLetter(LetterOf(key.key())) == TMoveOutcome::Refused)
      Refuse(Tr("Speech", CannotChangeLetterSpoken.c_str()));
    return true;
  }
  return false;
}

// --- Where the keys arrive

bool TKeyboardPlay::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (watched == &ChangeLetterMenu) {
    return type == QEvent::KeyPress && ChangeLetterMenuKey(*static_cast<QKeyEvent*>(event));
  }
  if (watched == &Board) {
    // Letters and Space typed on the board are the board's, not the bare-key shortcuts'.
    if (type == QEvent::ShortcutOverride && BoardTakesKey(*static_cast<QKeyEvent*>(event))) {
      event->accept();
      return true;
    }
    return type == QEvent::KeyPress && BoardKeyPress(*static_cast<QKeyEvent*>(event));
  }
  const QVariant place = watched->property(StockPlaceProperty);
  if (place.isValid()) {
    auto* panel = static_cast<QLabel*>(watched);
    // Once there is a game, Space is the stock place's own, never the Hide shortcut's; before,
    // with no letter to lay, it means nothing else there.
    if (type == QEvent::ShortcutOverride && Board.isVisible()) {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Space && ModifiersOf(*key) == Qt::NoModifier) {
        event->accept();
        return true;
      }
    }
    if (type == QEvent::KeyPress)
      return StockKeyPress(place.toInt(), *static_cast<QKeyEvent*>(event));
    if (type == QEvent::FocusIn || type == QEvent::FocusOut) {
      // The window opening with the keys here shows nothing until the keys are used.
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      ShowStockFocus(
          panel, type == QEvent::FocusIn && (KeysUsed || reason != Qt::ActiveWindowFocusReason));
    }
  }
  return false;
}

#include "ui/TurnCommands.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <string>

#include "foundation/Text.h"
#include "foundation/Translate.h"
#include "ui/BoardMoves.h"
#include "ui/GameSpeech.h"

namespace {

// Right of the hints' count, wherever that line is.
constexpr int UndosCountOffset = 150;

QAction* AddItem(QMenu& menu, QAction* before, const char* name, const char* caption,
                 const char* shortcut) {
  auto* item = new QAction(QString::fromStdString(Tr("MainWindow", caption)), &menu);
  item->setObjectName(name);
  item->setShortcut(QKeySequence(shortcut));
  menu.insertAction(before, item);
  return item;
}

}  // namespace

std::string UndosCountText(int count) {
  return count > 0 ? WithArgs(Tr("MainWindow", "Turns undone: %1"), {IntToStr(count)})
                   : std::string();
}

TTurnCommands::TTurnCommands(QMenu& menu, QAction* before, TBoardMoves& moves, TGameSpeech& speech,
                             QLabel& hintsCount, QWidget* window)
    : QObject(window),
      Moves(moves),
      Speech(speech),
      HintsCountLabel(hintsCount),
      UndoTurnMenu(AddItem(menu, before, "UndoTurnMenu", TR_NOOP("MainWindow", "Undo turn"),
                           "Alt+Backspace")),
      RedoTurnMenu(AddItem(menu, before, "RedoTurnMenu", TR_NOOP("MainWindow", "Redo turn"),
                           "Shift+Alt+Backspace")),
      UndosCountLabel(new QLabel(hintsCount.parentWidget())) {
  menu.insertSeparator(before);
  UndosCountLabel->setObjectName("UndosCountLabel");
  connect(UndoTurnMenu, &QAction::triggered, this, &TTurnCommands::UndoTurnMenuClick);
  connect(RedoTurnMenu, &QAction::triggered, this, &TTurnCommands::RedoTurnMenuClick);
  Update();
}

void TTurnCommands::Update() {
  UndoTurnMenu->setEnabled(Moves.CanUndoTurn());
  RedoTurnMenu->setEnabled(Moves.CanRedoTurn());
  ShowUndosCount(Moves.Game().State().UndosCount());
}

void TTurnCommands::ShowUndosCount(int count) {
  UndosCountLabel->setText(QString::fromLocal8Bit(UndosCountText(count)));
  UndosCountLabel->adjustSize();
  UndosCountLabel->move(HintsCountLabel.x() + UndosCountOffset, HintsCountLabel.y());
}

// The items are off while their move cannot be made; a shortcut taken while the menu was not
// yet brought up to date still changes nothing.
void TTurnCommands::UndoTurnMenuClick() {
  if (Moves.UndoTurn() == TMoveOutcome::Done)
    Speech.Announce(Tr("Speech", "Turn undone"));
}

void TTurnCommands::RedoTurnMenuClick() {
  if (Moves.RedoTurn() == TMoveOutcome::Done)
    Speech.Announce(Tr("Speech", "Turn redone"));
}

// Work > "Undo turn" and "Redo turn": whole turns taken back and brought back through the move
// unit, on Alt+Backspace and Shift+Alt+Backspace, the desktop's other undo keys, since Ctrl+Z
// has always loaded the last game. Each item is on only while its move can be made, the turns
// taken back in a game are shown beside the hints taken, and each undo and redo is spoken with
// what it changed, as the keys' moves are.
#pragma once

#include <QObject>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QWidget;
class TBoardMoves;
class TGameSpeech;

class TTurnCommands final : public QObject {
 public:
  // The items go into menu before before; the count of undos beside hintsCount.
  TTurnCommands(QMenu& menu, QAction* before, TBoardMoves& moves, TGameSpeech& speech,
                QLabel& hintsCount, QWidget* window);

  // After every move, load and new game: the items on or off, and the count shown.
  void Update();

  void UndoTurnMenuClick();
  void RedoTurnMenuClick();

 private:
  void ShowUndosCount(int count);

  TBoardMoves& Moves;
  TGameSpeech& Speech;
  QLabel& HintsCountLabel;
  QAction* UndoTurnMenu;
  QAction* RedoTurnMenu;
  QLabel* UndosCountLabel;
};

// "Turns undone: 2", or nothing before the first.
std::string UndosCountText(int count);

// The game window on a program folder of its own, with a small dictionary, driven by real
// mouse events through its window as the player's mouse would drive it.
#pragma once

#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "FormControls.h"
#include "support/RecordingPresenter.h"
#include "support/ScriptedDialogs.h"
#include "ui/CorvellineForm.h"

// The words the test dictionary knows.
inline const std::vector<std::string> TestWords = {"CAT", "CATS", "ACT", "RAT", "ARC", "TACT"};

class TPlayFixture : public testing::Test {
 protected:
  TPlayFixture();
  ~TPlayFixture() override;

  // The program's folder, with its final delimiter.
  std::string Program() const;
  std::string GamePath(const std::string& name) const;
  std::string DictionariesPath(const std::string& name) const;
  // A dictionary beside "English.cvd", with its own words list.
  void WriteDictionary(const std::string& name, const std::vector<std::string>& words);

  // Makes the window, prepares it as the program does, and shows it.
  TCorvellineForm& OpenWindow();
  void CloseWindow();
  // A new 10 x 10 game, its stock drawn from the test dictionary.
  void StartNewGame();
  // A 10 x 10 game loaded from the game file "start.cvg" beside the program, as the player
  // would load one: its stock is
  // letters (seven, "." for an empty slot), its top rows are drawn as Board() draws them,
  // and it has letterChanges changes left.
  void StartGame(const std::string& letters, const std::vector<std::string>& rows = {},
                 int letterChanges = 5);
  // A copy of the game on the board, edited, saved beside the program as "start.cvg" and
  // loaded from there, as the player would load a game: a position of the test's choice
  // through the window's own load. A modified game is given up without the question.
  template <class Edit>
  void ChangeGame(Edit edit) {
    TGameState state = Game().State();
    edit(state);
    LoadState(state);
  }
  void SetStock(const std::string& letters);
  void LoadState(const TGameState& state);
  // Writes a game file of that name with text and loads it, as "Load game" would.
  void LoadGame(const std::string& name, const std::string& text);
  const TGame& Game() const { return Form->PlayedGame(); }

  template <class Control>
  Control* Find(const char* name) const {
    return FindControl<Control>(*Form, name);
  }
  QLabel* Label(const char* name) const { return Find<QLabel>(name); }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  QPushButton* Button(const char* name) const { return Find<QPushButton>(name); }

  // The board in play, one text per row: "." empty, a capital for a fixed letter, a small
  // letter for a loose one.
  std::vector<std::string> Board() const;
  std::string Stock() const;
  std::string Text(const QLabel* label) const { return label->text().toStdString(); }

  QLabel* Panel(int slot) const;
  QWidget* BoardWidget() const;
  QPoint CellPoint(int column, int row) const;

  // A whole drag: press at the source, move to the target and let go there. Returns the
  // cursor shape the player saw just before letting go.
  Qt::CursorShape Drag(QWidget* from, QPoint fromPoint, QWidget* to, QPoint toPoint,
                       Qt::MouseButton button = Qt::LeftButton);
  Qt::CursorShape DragPanelToCell(int slot, int column, int row);
  Qt::CursorShape DragCellToCell(int column, int row, int toColumn, int toRow,
                                 Qt::MouseButton button = Qt::LeftButton);
  Qt::CursorShape DragCellToPanel(int column, int row, int slot);
  Qt::CursorShape DragPanelToPanel(int slot, int toSlot);
  void Press(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
  void Release(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
  void MoveTo(QWidget* widget, QPoint point);
  void Click(QWidget* widget, QPoint point = {}, Qt::MouseButton button = Qt::LeftButton);

  QTemporaryDir Folder;
  TRecordingPresenter Presenter;
  TScriptedDialogs Dialogs;
  std::unique_ptr<TCorvellineForm> Form;
};

Qt::CursorShape OverrideCursorShape();

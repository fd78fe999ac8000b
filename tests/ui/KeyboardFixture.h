// The game window played from the keyboard alone: every key goes to the window as the
// player's keyboard sends it, to whichever control has the focus.
#pragma once

#include <QComboBox>
#include <QKeyCombination>
#include <QTest>
#include <initializer_list>
#include <optional>

#include "PlayFixture.h"
#include "ui/BoardView.h"

class TKeyboardFixture : public TPlayFixture {
 protected:
  // The window shown and active, so that the keys reach its focus.
  void OpenActiveWindow() {
    OpenWindow();
    Form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }

  // A new columns x rows game from the keyboard's New game, with the stock given.
  void NewKeyboardGame(const std::string& stock, int columns = 10, int rows = 10) {
    if (!Form)
      OpenActiveWindow();
    Named<QComboBox>("ColumnsCountComboBox")->setCurrentText(QString::number(columns));
    Named<QComboBox>("RowsCountComboBox")->setCurrentText(QString::number(rows));
    Keys({Qt::ControlModifier | Qt::Key_N});
    SetStock(stock);
  }

  template <class Control = QWidget>
  Control* Named(const char* name) const {
    auto* control = Form->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  TBoardView* BoardView() const { return Named<TBoardView>("BoardPaintBox"); }
  std::string LabelText(const char* name) const {
    return Named<QLabel>(name)->text().toStdString();
  }
  std::string FocusName() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName().toStdString() : std::string("(none)");
  }

  void Keys(std::initializer_list<QKeyCombination> keys) {
    for (const QKeyCombination key : keys)
      QTest::keyClick(Form->windowHandle(), key.key(), key.keyboardModifiers());
  }
  // Letters typed as the player types them, one key each.
  void Type(const std::string& letters) {
    for (const char letter : letters)
      Keys({Qt::Key(Qt::Key_A + (letter - 'A'))});
  }

  // Tab until the board has the keys, as a player would.
  void TabToBoard() {
    for (int presses = 0; presses < 20 && !BoardView()->hasFocus(); ++presses)
      Keys({Qt::Key_Tab});
    ASSERT_TRUE(BoardView()->hasFocus()) << FocusName();
  }

  // The board cursor to a cell, by keys: the top-left corner, then across and down.
  void GoTo(TBoardPosition cell) {
    Keys({Qt::ControlModifier | Qt::Key_Home});
    for (int column = 0; column < cell.Column; ++column)
      Keys({Qt::Key_Right});
    for (int row = 0; row < cell.Row; ++row)
      Keys({Qt::Key_Down});
  }

  std::optional<TBoardPosition> CursorCell() const { return BoardView()->CursorCell(); }
};

// The game window with a game one word from its end: the end of a game, the best scores it
// enters and the window that shows them.
#pragma once

#include <QTest>
#include <string>
#include <vector>

#include "KeyboardFixture.h"
#include "game/BestScores.h"
#include "ui/GameOverCheck.h"

// Q everywhere but the room for C, A and T before the S of the top row. Once CATS is put,
// no two letters find room in one line: each empty cell left has a letter above or below it
// and one beside it, or only letters between it and the edge.
inline const std::vector<std::string> NearlyFull = {
    "...S.QQQQQ", "...QQQQQQQ", "QQQQQQQQQQ", "QQQQQQQQQQ", "QQQQQQQQQQ",
    "QQQQQQQQQQ", "QQQQQQQQQQ", "QQQQQQQQQQ", "QQQQQQQQQQ", "QQQQQQQQQQ"};

class TGameEndFixture : public TKeyboardFixture {
 protected:
  TGameOverCheck* Check() const { return Find<TGameOverCheck>("GameOverCheck"); }
  // Until the check has run, with the tree of words made first where it needs one.
  void WaitForCheck() {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Check()->IsPending(); }, 10000));
    QCoreApplication::processEvents();
  }
  std::vector<TAskedBox> GameOverBoxes() const {
    std::vector<TAskedBox> boxes;
    for (const TAskedBox& box : Dialogs.Boxes) {
      if (box.Caption == "Game over")
        boxes.push_back(box);
    }
    return boxes;
  }
  // CATS for 9 points, the last word of the nearly full board.
  void PutCats() {
    DragPanelToCell(0, 0, 0);
    DragPanelToCell(1, 1, 0);
    DragPanelToCell(2, 2, 0);
    Click(Button("PutWordButton"));
  }
  // The nearly full game, played to its end.
  void FinishGame() {
    StartGame("CAT....", NearlyFull, 0);
    PutCats();
    WaitForCheck();
    EXPECT_TRUE(Game().State().Finished());
  }
  static TScoreTableKey Key(bool allowUnknownWords = true) {
    return {"English.cvd", 10, 10, allowUnknownWords, ""};
  }
};

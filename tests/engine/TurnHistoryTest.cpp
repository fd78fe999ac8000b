// Undo and redo of whole turns: after any run of moves, undoes and redoes give back exactly the
// games the turns began and ended with.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "GameFixture.h"
#include "engine/BestWords.h"
#include "engine/GameEnd.h"
#include "engine/TurnHistory.h"
#include "foundation/MyMath.h"

namespace {

class TurnHistoryTest : public GameFixture {
 protected:
  TurnHistoryTest() {
    UseWeights({{'A', 5}, {'E', 5}, {'T', 4}, {'S', 3}, {'R', 3}, {'C', 2}, {'N', 2}});
    UseScores({{'A', 1}, {'E', 1}, {'T', 1}, {'S', 1}, {'R', 2}, {'C', 3}, {'N', 2}},
              {{2, 2}, {3, 4}, {4, 8}});
    Game.Dictionary().WordsList.Assign({"at",   "as",   "eat",  "sea",  "tea",  "set",  "rat",
                                        "cat",  "net",  "ten",  "tan",  "star", "rats", "cast",
                                        "ants", "nest", "rest", "care", "acre", "race"});
    Lexicon.Build(Game.Dictionary().WordsList);
  }

  std::mt19937 Random{20261231};
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(Random); }

  // The game as a step left it, with what undo and redo carry over from the game now.
  static TGameState AsTaken(TGameState expected, const TGameState& now) {
    expected.SetHintsCount(now.HintsCount());
    expected.SetUndosCount(now.UndosCount());
    expected.SetGameModified(now.GameModified());
    return expected;
  }

  // Letters laid and taken back within a turn; no step.
  void FiddleWithLetters() {
    const int slot = Pick(StockSize);
    const int column = Pick(Game.ColumnsCount());
    const int row = Pick(Game.RowsCount());
    if (Pick(2) == 0 || Game.LooseLettersCount() == 0) {
      static_cast<void>(Game.PlaceStockLetter(slot, column, row));  // refused on a letter
      return;
    }
    const TBoardPosition loose = Game.LooseLetters()[0];
    for (int empty = 0; empty < StockSize; ++empty) {
      if (Game.ReturnBoardLetter(loose.Column, loose.Row, empty) == TMoveOutcome::Done)
        return;
    }
  }

  // One turn-ending move through the history; true when it made a step.
  bool MakeTurn() {
    const int stepsBefore = History.UndoSteps();
    switch (Pick(6)) {
      case 0:
        History.MakeTurn(Game, [](TGame& game) { return game.NewStockLetters(); });
        break;
      case 1:
        History.MakeTurn(Game, [&](TGame& game) {
          return game.ChangeLetter(Pick(StockSize), static_cast<char>('A' + Pick(26)));
        });
        break;
      default: {
        // Mostly a word: the hint's, or whatever lies loose.
        const auto best = FindBestPlacements(Game.State(), Game.Dictionary(), Lexicon, 1);
        if (!best.empty() && Pick(4) != 0) {
          const TPlacement* hint = &best.front();
          History.MakeTurn(Game, [&](TGame& game) {
            EXPECT_EQ(game.LayHint(*hint), TMoveOutcome::Done);
            return game.PutWord(hint->Flipped);
          });
        } else {
          History.MakeTurn(Game, [&](TGame& game) { return game.PutWord(Pick(2) == 0); });
        }
        break;
      }
    }
    return History.UndoSteps() != stepsBefore;
  }

  template <class Move>
  bool MakeTurnWith(Move move) {
    const int stepsBefore = History.UndoSteps();
    History.MakeTurn(Game, move);
    return History.UndoSteps() != stepsBefore;
  }

  TLexicon Lexicon;
  TTurnHistory History;
};

TEST_F(TurnHistoryTest, UndoingEverythingAndRedoingItGivesBackEveryTurnsGame) {
  Math.Seed(99);
  int steps = 0;
  int undone = 0;
  for (int run = 0; run < 40; ++run) {
    Game.StartGame(MinBoardSize + Pick(21), MinBoardSize + Pick(21));
    Game.DealNewStock();
    History.Clear();
    std::vector<TGameState> befores;
    std::vector<TGameState> afters;
    for (int action = 0; action < 60; ++action) {
      if (Pick(3) == 0) {
        FiddleWithLetters();
        continue;
      }
      // Now and then a few turns are taken back first: the next step drops them for good.
      if (Pick(8) == 0) {
        for (int n = Pick(3); n > 0 && History.CanUndo(Game.State()); --n) {
          ASSERT_EQ(History.Undo(Game), TMoveOutcome::Done);
          befores.pop_back();
          afters.pop_back();
        }
      }
      TGameState before = Game.State();
      if (MakeTurn()) {
        befores.push_back(std::move(before));
        afters.push_back(Game.State());
        ASSERT_EQ(History.RedoSteps(), 0) << "a new turn drops what redo would bring back";
      }
    }
    ASSERT_EQ(History.UndoSteps(), static_cast<int>(befores.size()));
    steps += History.UndoSteps();
    for (int k = static_cast<int>(befores.size()) - 1; k >= 0; --k) {
      const int undos = Game.State().UndosCount();
      ASSERT_EQ(History.Undo(Game), TMoveOutcome::Done);
      ASSERT_EQ(Game.State(), AsTaken(befores[k], Game.State())) << "run " << run << " step " << k;
      ASSERT_EQ(Game.State().UndosCount(), undos + 1);
      ASSERT_TRUE(Game.GameModified());
      ++undone;
    }
    ASSERT_EQ(History.Undo(Game), TMoveOutcome::Refused);
    for (std::size_t k = 0; k < afters.size(); ++k) {
      const int undos = Game.State().UndosCount();
      ASSERT_EQ(History.Redo(Game), TMoveOutcome::Done);
      ASSERT_EQ(Game.State(), AsTaken(afters[k], Game.State())) << "run " << run << " step " << k;
      ASSERT_EQ(Game.State().UndosCount(), undos) << "a redo is no undo";
    }
    ASSERT_EQ(History.Redo(Game), TMoveOutcome::Refused);
    ASSERT_TRUE(View.ShownBoard.Cells == Game.Board().Cells) << "a change went unannounced";
  }
  EXPECT_GT(steps, 600);
  EXPECT_GT(undone, 600);
}

TEST_F(TurnHistoryTest, AMoveAfterAnUndoEndsTheRedo) {
  SetStock(Game, "CATSRAE");
  ASSERT_TRUE(MakeTurnWith([](TGame& game) { return game.ChangeLetter(0, 'R'); }));
  const TGameState changed = Game.State();
  ASSERT_EQ(History.Undo(Game), TMoveOutcome::Done);
  EXPECT_EQ(StockText(Game), "CATSRAE");
  EXPECT_EQ(Game.LetterChangesCount(), changed.LetterChangesCount() + 1);

  // A letter laid and taken back leaves the game as the undo left it: redo still goes.
  ASSERT_EQ(Game.PlaceStockLetter(0, 4, 4), TMoveOutcome::Done);
  EXPECT_FALSE(History.CanRedo(Game.State()));
  EXPECT_EQ(History.Redo(Game), TMoveOutcome::Refused);
  ASSERT_EQ(Game.ReturnBoardLetter(4, 4, 0), TMoveOutcome::Done);
  ASSERT_EQ(History.Redo(Game), TMoveOutcome::Done);
  EXPECT_EQ(StockText(Game), "RATSRAE");

  ASSERT_EQ(History.Undo(Game), TMoveOutcome::Done);
  ASSERT_TRUE(MakeTurnWith([](TGame& game) { return game.ChangeLetter(1, 'E'); }));
  EXPECT_EQ(History.RedoSteps(), 0);
  EXPECT_EQ(History.UndoSteps(), 1);
  EXPECT_EQ(Game.State().UndosCount(), 2);

  // A refused move is no step.
  SetLetterChanges(0);
  EXPECT_FALSE(MakeTurnWith([](TGame& game) { return game.NewStockLetters(); }));

  // A finished game is counted as it ended: no turn of it is taken back any more.
  ASSERT_TRUE(History.CanUndo(Game.State()));
  MarkGameFinished(Game);
  EXPECT_TRUE(Game.State().Finished());
  EXPECT_TRUE(Game.GameModified());
  EXPECT_FALSE(History.CanUndo(Game.State()));
  EXPECT_EQ(History.Undo(Game), TMoveOutcome::Refused);
}

}  // namespace

#include <gtest/gtest.h>

#include <algorithm>

#include "GameFixture.h"
#include "foundation/Error.h"
#include "support/RecordingPresenter.h"

namespace {

using BoardStateTest = GameFixture;

// The order of the loose list changes as letters come and go, so tests that care only about its
// content compare it sorted. Listed keeps the order.
std::vector<TBoardPosition> Sorted(std::span<const TBoardPosition> positions) {
  std::vector<TBoardPosition> sorted(positions.begin(), positions.end());
  std::sort(sorted.begin(), sorted.end(), [](TBoardPosition a, TBoardPosition b) {
    return a.Column != b.Column ? a.Column < b.Column : a.Row < b.Row;
  });
  return sorted;
}

std::vector<TBoardPosition> Listed(const TGame& game) {
  return {game.LooseLetters().begin(), game.LooseLetters().end()};
}

TEST_F(BoardStateTest, PutWordButtonsComeOnWithTheSecondLooseLetter) {
  SetStock(Game, "AB");
  ASSERT_EQ(Game.PlaceStockLetter(0, 0, 0), TMoveOutcome::Done);
  EXPECT_EQ(Game.LooseLettersCount(), 1);
  EXPECT_FALSE(PutWordButtonsOn());
  EXPECT_FALSE(Game.CanPutWord());
  ASSERT_EQ(Game.PlaceStockLetter(1, 1, 0), TMoveOutcome::Done);
  EXPECT_EQ(Game.LooseLettersCount(), 2);
  EXPECT_TRUE(PutWordButtonsOn());
  EXPECT_TRUE(Game.CanPutWord());
}

TEST_F(BoardStateTest, EighthLooseLetterOfAStoredGameRaisesAndKeepsSeven) {
  TGameState state;
  LayOut(state, {"abcdefg"});
  const auto before = Sorted(state.LooseLetters());
  TRecordingPresenter presenter;
  // The presenter is not handed to GuardReport and yet receives its message, so it has to exist
  // before this call.
  GuardReport(ERR_SITE, "Failed to load file.", [&] { state.SetCell(3, 3, {'H', true}); });
  ASSERT_EQ(presenter.Messages(), std::vector<std::string>{"Failed to load file."});
  EXPECT_NE(presenter.Reports[0].ContextText.find("* Function: \"TGameState::AddLooseLetter\""),
            std::string::npos);
  EXPECT_NE(presenter.Reports[0].ContextText.find("* Description: \"Too many loose letters.\""),
            std::string::npos);
  EXPECT_EQ(state.LooseLettersCount(), 7);
  EXPECT_EQ(Sorted(state.LooseLetters()), before);
  EXPECT_TRUE(state.Cell(3, 3).IsEmpty()) << "a loose cell must never be missing from the list";
}

TEST_F(BoardStateTest, StoredCellsKeepTheLooseListInStep) {
  TGameState state;
  // A loose flag without a letter must leave the cell wholly empty; otherwise the cell would count
  // as loose while the list knows nothing of it.
  state.SetCell(2, 2, {0, true});
  EXPECT_EQ(state.LooseLettersCount(), 0) << "no letter, no loose letter";
  EXPECT_EQ(state.Cell(2, 2), TBoardCell{});
  LayOut(state, {"Xa"});
  state.SetCell(1, 0, {'B', true});
  EXPECT_EQ(state.LooseLettersCount(), 1) << "a loose letter replaced by another";
  state.SetCell(1, 0, {'B', false});
  EXPECT_EQ(state.LooseLettersCount(), 0) << "a loose letter made fixed";
  // The second call empties a cell that is empty already, which must be harmless.
  state.SetCell(1, 0, {});
  state.SetCell(1, 0, {});
  EXPECT_EQ(state.Cell(0, 0), (TBoardCell{'X', false})) << "other cells are never touched";
  // A new state has a 15 x 15 board, so 15 is the first index off it. Reading there gives an empty
  // cell and writing does nothing.
  for (const auto& [column, row] : {std::pair{-1, 0}, {0, -1}, {15, 0}, {0, 15}, {30, 30}}) {
    EXPECT_EQ(state.Cell(column, row), TBoardCell{});
    state.SetCell(column, row, {'A', true});
    EXPECT_EQ(state.LooseLettersCount(), 0) << "off the board at " << column << ", " << row;
  }
}

TEST_F(BoardStateTest, ReturningAnEarlierLetterMovesTheLastIntoItsSlot) {
  LayOut(Game, {".abc"});
  ASSERT_EQ(Listed(Game), (std::vector<TBoardPosition>{{1, 0}, {2, 0}, {3, 0}}));
  View.ForgetCalls();
  EXPECT_EQ(Game.ReturnBoardLetter(1, 0, 0), TMoveOutcome::Done);
  EXPECT_EQ(Listed(Game), (std::vector<TBoardPosition>{{3, 0}, {2, 0}}));
  EXPECT_TRUE(Game.Cell(1, 0).IsEmpty());
  EXPECT_EQ(View.Painted, (std::vector<TBoardPosition>{{1, 0}}));
  EXPECT_TRUE(PutWordButtonsOn());
  ASSERT_EQ(Game.ReturnBoardLetter(3, 0, 1), TMoveOutcome::Done);
  EXPECT_FALSE(PutWordButtonsOn()) << "one loose letter left";
}

TEST_F(BoardStateTest, PutWordFixesTheLooseLettersAndRepaintsOnlyThem) {
  // The picture's second row puts the letters at (1, 1) and (2, 1), so a mix-up of columns and
  // rows shows in the checks below.
  LayOut(Game, {"..", ".ab"});
  View.ForgetCalls();
  ASSERT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  EXPECT_EQ(Game.Cell(1, 1), (TBoardCell{'A', false}));
  EXPECT_EQ(Game.Cell(2, 1), (TBoardCell{'B', false}));
  EXPECT_EQ(Game.LooseLettersCount(), 0);
  EXPECT_FALSE(PutWordButtonsOn());
  EXPECT_EQ(Sorted(View.Painted), (std::vector<TBoardPosition>{{1, 1}, {2, 1}}));
  EXPECT_EQ(View.ShownBoard.Cells, Game.Board().Cells);
}

TEST_F(BoardStateTest, MovedLetterIsListedWhereItLies) {
  SetStock(Game, "AB");
  ASSERT_EQ(Game.PlaceStockLetter(0, 0, 0), TMoveOutcome::Done);
  ASSERT_EQ(Game.PlaceStockLetter(1, 1, 0), TMoveOutcome::Done);
  ASSERT_EQ(Game.MoveBoardLetter(0, 0, 4, 4), TMoveOutcome::Done);
  EXPECT_EQ(Sorted(Game.LooseLetters()), (std::vector<TBoardPosition>{{1, 0}, {4, 4}}));
  EXPECT_TRUE(Game.Cell(0, 0).IsEmpty());
  EXPECT_EQ(Game.Cell(4, 4), (TBoardCell{'A', true}));
}

TEST_F(BoardStateTest, NewGameEmptiesTheWholeArray) {
  Game.SetBoardSize(30, 30);
  ChangeState(Game, [](TGameState& state) {
    LayOut(state, {"Ab"});
    state.SetCell(29, 29, {'Z', false});
    state.SetCell(29, 0, {'Y', true});
  });
  Game.StartGame(30, 30);
  // Goes over the array itself rather than through Cell, so leftovers cannot hide behind a bounds
  // check.
  for (const auto& column : Game.Board().Cells) {
    for (const TBoardCell& cell : column)
      EXPECT_EQ(cell, TBoardCell{});
  }
  EXPECT_EQ(Game.LooseLettersCount(), 0);
  EXPECT_FALSE(PutWordButtonsOn());
  EXPECT_EQ(View.ShownBoard.Cells, Game.Board().Cells);
}

TEST_F(BoardStateTest, SmallerBoardDropsWhatLiesOffIt) {
  Game.SetBoardSize(30, 30);
  ChangeState(Game, [](TGameState& state) {
    state.SetCell(29, 29, {'Z', false});
    state.SetCell(20, 3, {'Y', true});
    state.SetCell(3, 3, {'X', true});
  });
  // The loose letter in column 20 has to leave the list as well as the array, while the one at (3,
  // 3) fits in 15 x 12 and stays listed.
  Game.SetBoardSize(15, 12);
  EXPECT_EQ(Game.ColumnsCount(), 15);
  EXPECT_EQ(Game.RowsCount(), 12);
  EXPECT_EQ(Game.Board().Cells[29][29], TBoardCell{});
  EXPECT_EQ(Game.Board().Cells[20][3], TBoardCell{});
  EXPECT_EQ(Listed(Game), (std::vector<TBoardPosition>{{3, 3}}));
  EXPECT_EQ(Game.Cell(20, 3), TBoardCell{});
}

// Each side is limited on its own: 9 columns become 10 and 31 rows become 30.
TEST_F(BoardStateTest, BoardSizeStaysWithinTenToThirty) {
  Game.SetBoardSize(9, 31);
  EXPECT_EQ(Game.ColumnsCount(), 10);
  EXPECT_EQ(Game.RowsCount(), 30);
  EXPECT_GT(View.BoardSizeChanges, 0);
}

TEST_F(BoardStateTest, FixedLettersOnlyCountInsideTheGivenSize) {
  EXPECT_TRUE(Game.BoardHasNoFixedLetters(15, 15)) << "empty board";
  LayOut(Game, {"ab", "cd"});
  EXPECT_TRUE(Game.BoardHasNoFixedLetters(15, 15)) << "only loose letters";
  // Sizes are counts, not last indexes. The letter in column 5, row 7 lies outside 5 columns (0 to
  // 4) and outside 7 rows (0 to 6); 6 x 8 is the smallest size that holds it.
  ChangeState(Game, [](TGameState& state) { state.SetCell(5, 7, {'X', false}); });
  EXPECT_FALSE(Game.BoardHasNoFixedLetters(15, 15));
  EXPECT_TRUE(Game.BoardHasNoFixedLetters(5, 15));
  EXPECT_TRUE(Game.BoardHasNoFixedLetters(15, 7));
  EXPECT_FALSE(Game.BoardHasNoFixedLetters(6, 8));
}

TEST_F(BoardStateTest, TakingAStateShowsItWhole) {
  SetStock(Game, "C");
  ASSERT_EQ(Game.PlaceStockLetter(0, 5, 5), TMoveOutcome::Done);
  TGameState next;
  next.SetBoardSize(20, 12);
  LayOut(next, {"Qab"});
  SetStock(next, "RST");
  next.SetScore(40);
  next.SetLetterChangesCount(3);
  next.SetGameModified(true);
  View.ForgetCalls();
  Game.TakeState(next);
  EXPECT_EQ(Game.State(), next);
  EXPECT_EQ(View.ShownBoard.Cells, Game.Board().Cells) << "the old letter is gone from view";
  EXPECT_EQ(View.ShownStock, (std::array<char, StockSize>{'R', 'S', 'T'}));
  EXPECT_TRUE(PutWordButtonsOn());
  EXPECT_TRUE(NewStockLettersOn());
  EXPECT_EQ(View.LetterChanges, 3);

  Game.TakeState(TGameState{});
  EXPECT_EQ(Game.Score(), 0);
  EXPECT_EQ(Game.LetterChangesCount(), 0);
  EXPECT_FALSE(Game.GameModified());
  EXPECT_EQ(View.LetterChanges, 0);
  EXPECT_FALSE(NewStockLettersOn());
  EXPECT_FALSE(PutWordButtonsOn());
}

TEST_F(BoardStateTest, ANewGameEmptiesTheLabelsAndTheCounts) {
  LayOut(Game, {"ab"});
  SetScore(40);
  Game.SetGameModified(true);
  ASSERT_EQ(Game.PutWord(false), TPutWordOutcome::Accepted);
  Game.ShowLetterScore('A');
  // The labels must hold something first, or finding them empty after StartGame would prove
  // nothing.
  ASSERT_TRUE(View.LookUp && View.WordsCount && View.LetterScore);
  Game.StartGame(10, 10);
  EXPECT_EQ(Game.Score(), 0);
  EXPECT_EQ(Game.LetterChangesCount(), 5);
  EXPECT_FALSE(Game.GameModified());
  EXPECT_EQ(View.Score, (TScoreValue{0, 0}));
  EXPECT_EQ(View.LetterScore, std::nullopt);
  EXPECT_EQ(View.LookUp, std::nullopt);
  EXPECT_EQ(View.WordsCount, std::nullopt);
  EXPECT_EQ(View.LetterChanges, 5);
}

TEST(GameStateTest, StatesAreEqualWhenEveryValueIs) {
  TGameState base;
  LayOut(base, {"Xab"});
  SetStock(base, "CDE");
  // The same letters, but here b is laid before a, so the loose lists differ in order while the
  // cells agree.
  TGameState reordered;
  LayOut(reordered, {"X.b"});
  LayOut(reordered, {".a"});
  SetStock(reordered, "CDE");
  EXPECT_EQ(base, reordered) << "the order the letters were laid in is no part of a game";

  // Each entry changes a single value of base to one it does not have, so a value left out of the
  // comparison fails under its own name. The loose flag entry keeps the letter A at (1, 0) and
  // only makes it fixed. A value added to TGameState needs an entry here.
  const struct {
    const char* What;
    void (*Change)(TGameState&);
  } changes[] = {
      {"a cell",
       [](TGameState& s) {
         s.SetCell(9, 9, {'Z', false});
       }},
      {"a loose flag",
       [](TGameState& s) {
         s.SetCell(1, 0, {'A', false});
       }},
      {"the board size", [](TGameState& s) { s.SetBoardSize(16, 15); }},
      {"a stock letter", [](TGameState& s) { s.SetStockLetter(6, 'Q'); }},
      {"the score", [](TGameState& s) { s.SetScore(1); }},
      {"the letter changes", [](TGameState& s) { s.SetLetterChangesCount(1); }},
      {"the modified flag", [](TGameState& s) { s.SetGameModified(true); }},
      {"allowing unknown words", [](TGameState& s) { s.SetAllowUnknownWords(false); }},
      {"adding unknown words", [](TGameState& s) { s.SetAddToWordsList(false); }},
  };
  for (const auto& change : changes) {
    // Starting from a fresh copy keeps an earlier change from hiding a later one that goes
    // unnoticed.
    TGameState changed = base;
    change.Change(changed);
    EXPECT_FALSE(changed == base) << change.What;
  }
}

}  // namespace
